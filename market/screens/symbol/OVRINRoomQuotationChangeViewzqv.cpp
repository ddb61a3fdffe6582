/*
 * Opens the panel from the show event, once per showing.
 */
#include "market/screens/symbol/OVRINRoomQuotationChangeViewzqv.h"

#include "market/core/util/OVRINQuotationUtilzqv.h"

OVRINRoomQuotationChangeViewzqv::OVRINRoomQuotationChangeViewzqv()
    : OVRINQuotationChangeViewzqv(QString(), false, Right, true, [](const OVRINSymbolModelPtr& symbol) {
          OVRINQuotationUtilzqv::pushQuotationDetailWithSymbol(symbol.get());
      }) {}

void OVRINRoomQuotationChangeViewzqv::showEvent(QShowEvent* event) {
    OVRINQuotationChangeViewzqv::showEvent(event);
    if (m_opening || isPanelShown())
        return;
    // Raised around showPanel so that a show event fired from inside it returns above instead of
    // opening the panel again.
    m_opening = true;
    showPanel(QString());
    m_opening = false;
}
