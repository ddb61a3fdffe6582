#pragma once

// The open-position list as the screens of other areas hold it in a bottom sheet (the live
// room's position sheet), made by its registered name: the sheet it is put in becomes its
// parent sheet, which it closes before it leaves the sheet's screen.

#include "trade/screens/position/OVRINPositionListView.h"

class OVRINSheetPositionListView : public OVRINPositionListView {
    Q_OBJECT
public:
    static inline const QString kRegisteredName = QStringLiteral("OVRINSheetPositionListView");

    using OVRINPositionListView::OVRINPositionListView;

protected:
    bool event(QEvent* event) override;
};
