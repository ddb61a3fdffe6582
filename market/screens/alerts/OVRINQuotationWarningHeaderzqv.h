#pragma once

#include "market/core/model/OVRINSymbolModelzqv.h"
#include "platform/ui/view/View.h"

namespace platform {
class Label;
}

// The top of a symbol's alert list: the symbol code and one line "Bid: 1.08520 Ask:
// 1.08532", each price in the colour of its last move ("--" for a missing one).
class OVRINQuotationWarningHeaderzqv : public platform::View {
    Q_OBJECT
public:
    OVRINQuotationWarningHeaderzqv();

    OVRINSymbolModelPtr model() const { return m_model; }
    // Keeps the symbol and redraws; none is only kept.
    void setModel(const OVRINSymbolModelPtr& model);

    platform::Label* titleL() const { return m_titleL; }
    platform::Label* priceL() const { return m_priceL; }

private:
    OVRINSymbolModelPtr m_model;
    platform::Label* m_titleL = nullptr;
    platform::Label* m_priceL = nullptr;
};
