#pragma once

#include "funding/core/payment/OVRINFirstDepositNoviceRechargeModelzqv.h"
#include "platform/ui/view/View.h"

#include <functional>

namespace platform {
class Label;
}
class OVRINLabelzqv;

// A bonus tier of the activity header as a tappable card: the amount, the tier's extra
// cash bonus and its percentage badge. A tap runs `selectBlock`; the tile does not select
// itself.
class OVRINFirstDepositStarterCreditViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINFirstDepositStarterCreditViewzqv();

    OVRINFirstDepositNoviceRechargeModelPtr model() const { return m_model; }
    void setModel(const OVRINFirstDepositNoviceRechargeModelPtr& model);
    bool selected() const { return m_selected; }
    void setSelected(bool selected);
    std::function<void()> selectBlock;

    platform::Label* amountL() const { return m_amountL; }
    platform::Label* cashL() const { return m_cashL; }
    OVRINLabelzqv* percentL() const { return m_percentL; }

protected:
    void layoutSubviews() override;

private:
    void ovrin_setupViews();
    void applySelection();

    OVRINFirstDepositNoviceRechargeModelPtr m_model;
    bool m_selected = false;
    platform::Label* m_amountL = nullptr;
    platform::Label* m_cashL = nullptr;
    OVRINLabelzqv* m_percentL = nullptr;
};
