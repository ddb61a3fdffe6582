#pragma once

#include "funding/core/payment/OVRINFirstDepositNoviceRechargeModelzqv.h"
#include "platform/ui/view/View.h"

namespace platform {
class ImageView;
class Label;
} // namespace platform

// The strip of the activity-mode amount cell: the activity's tag on a picture at the left
// and, to its right, what the tier earns: "+$bonus Cashback  +$cash Cash bonus", the cash
// counting the transfer offer the tier carries.
class OVRINVashelFirstDepositCashBackViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINVashelFirstDepositCashBackViewzqv();

    void setModel(const OVRINFirstDepositNoviceRechargeModelPtr& model);
    void setBonusTag(const QString& tag);

    platform::Label* firstDepositL() const { return m_firstDepositL; }
    platform::Label* cashBackL() const { return m_cashBackL; }
    // The reward text the tier gives.
    static QString rewardText(const OVRINFirstDepositNoviceRechargeModelzqv& model);

private:
    OVRINFirstDepositNoviceRechargeModelPtr m_model;
    platform::ImageView* m_bgImageV = nullptr;
    platform::Label* m_firstDepositL = nullptr;
    platform::Label* m_cashBackL = nullptr;
};
