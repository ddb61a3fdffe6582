#pragma once

// The bonus alert: a bottom sheet as wide as the screen that repeats the bonus the user
// earned and this month's lots, says how much equity the bonus has been exchanged into and
// shows two paragraphs of the bonus rules. Raised by the month card's detail button.

#include "rewards/core/bonus/OVRINBonusRuleModelzqv.h"
#include "rewards/core/bonus/OVRINUserBonusModelzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

namespace platform {
class Label;
}

class OVRINUserBonusAlertzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    // The content is built once, from these two.
    OVRINUserBonusAlertzqv(const OVRINUserBonusModelzqv& bonus, const OVRINBonusRuleModelzqv& rules);

    double widthAdaptePercent() const override { return 1.0; }
    const OVRINUserBonusModelzqv& bonus() const { return m_bonus; }
    const OVRINBonusRuleModelzqv& rules() const { return m_rules; }

    platform::Label* amountLabel() const { return m_amountL; }
    platform::Label* lotsLabel() const { return m_lotsL; }
    platform::Label* exchangedLabel() const { return m_exchangedL; }
    platform::Label* ruleTitleLabel() const { return m_ruleTitleL; }
    platform::Label* ruleLabel() const { return m_ruleL; }

protected:
    void layoutSubviews() override;

private:
    void ovrin_setupViews();

    OVRINUserBonusModelzqv m_bonus;
    OVRINBonusRuleModelzqv m_rules;
    platform::Label* m_amountL = nullptr;
    platform::Label* m_lotsL = nullptr;
    platform::Label* m_exchangedL = nullptr;
    platform::Label* m_ruleTitleL = nullptr;
    platform::Label* m_ruleL = nullptr;
};
