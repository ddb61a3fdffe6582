#pragma once

#include "funding/core/payment/OVRINFirstDepositNoviceRechargeModelzqv.h"
#include "platform/ui/view/View.h"

#include <functional>

namespace platform {
class Label;
}

// A bonus tier as a light bordered card showing its amount alone; selected, its border
// takes the title colour. A tap runs `selectBlock`; the tile does not select itself.
class OVRINNewFirstDepositStarterCreditViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINNewFirstDepositStarterCreditViewzqv();

    OVRINFirstDepositNoviceRechargeModelPtr model() const { return m_model; }
    void setModel(const OVRINFirstDepositNoviceRechargeModelPtr& model);
    bool selected() const { return m_selected; }
    void setSelected(bool selected);
    std::function<void()> selectBlock;

    platform::Label* amountL() const { return m_amountL; }

private:
    OVRINFirstDepositNoviceRechargeModelPtr m_model;
    bool m_selected = false;
    platform::Label* m_amountL = nullptr;
};
