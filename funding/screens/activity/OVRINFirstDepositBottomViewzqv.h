#pragma once

#include "funding/core/payment/OVRINFirstDepositNoviceRechargeModelzqv.h"
#include "funding/core/payment/OVRINTransferInfoModel.h"
#include "platform/ui/view/View.h"

#include <functional>

namespace platform {
class Button;
class Label;
} // namespace platform

// The bar at the bottom of the activity deposit page: the chosen amount, its cashback and
// its extra cash bonus (with the total that counts a running transfer offer), and the
// Deposit button, which the page enables.
class OVRINFirstDepositBottomViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINFirstDepositBottomViewzqv();

    OVRINFirstDepositNoviceRechargeModelPtr model() const { return m_model; }
    OVRINTransferInfoModelPtr transferInfo() const { return m_transferInfo; }
    // Stores both and hands the transfer offer to the tier; a missing tier keeps the texts.
    void setModel(const OVRINFirstDepositNoviceRechargeModelPtr& model, const OVRINTransferInfoModelPtr& transferInfo);
    void ovrin_handleDepositButtonEnabled(bool enabled);
    std::function<void()> depositBlock;

    platform::Label* amountL() const { return m_amountL; }
    platform::Label* topLabel() const { return m_topLabel; }
    platform::Label* bottomLabel() const { return m_bottomLabel; }
    platform::Button* depositB() const { return m_depositB; }

private:
    void ovrin_setupViews();

    OVRINFirstDepositNoviceRechargeModelPtr m_model;
    OVRINTransferInfoModelPtr m_transferInfo;
    platform::Label* m_amountL = nullptr;
    platform::Label* m_topLabel = nullptr;
    platform::Label* m_bottomLabel = nullptr;
    platform::Button* m_depositB = nullptr;
};
