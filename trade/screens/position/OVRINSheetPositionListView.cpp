/*
 * Searches the parents upwards at every parent change and takes the nearest sheet, or null when
 * there is none, before normal event handling.
 */
#include "trade/screens/position/OVRINSheetPositionListView.h"

#include <QEvent>

bool OVRINSheetPositionListView::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) {
        OVRINBaseAlertSheetViewzqv* sheet = nullptr;
        for (QWidget* above = parentWidget(); above && !sheet; above = above->parentWidget())
            sheet = qobject_cast<OVRINBaseAlertSheetViewzqv*>(above);
        setParentSheet(sheet);
    }
    return OVRINPositionListView::event(event);
}
