#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>
#include <memory>

// What the withdrawal amount page shows of one channel: the limits of one withdrawal,
// the cash bonus that cannot be withdrawn (`riskAmount`) with its explanation, the share
// of a withdrawal taken off the cash bonus (`bonusLossFactor`) with its alert texts, the
// cash-bonus notice (`cashBonusUseRuleTips`, empty for none) and the rules text.
struct OVRINDrawPageInfoModelzqv : OVRINBaseModelzqv {
    QString bottomLimit;
    QString topLimit;
    QString withdrawAmountDesc;
    QString riskAmount;
    QString riskAmountDescTitle;
    QString riskAmountDescContent;
    QString bonusLossFactor;
    QString bonusLossDesc;
    QString bonusLossClosePositionDesc;
    QString bonusLossReason;
    QString cashBonusUseRuleTips;
    QString extraPrompt;
    QString fee;

    OVRIN_MODEL(OVRINDrawPageInfoModelzqv, OVRIN_FIELD(bottomLimit), OVRIN_FIELD(topLimit),
                OVRIN_FIELD(withdrawAmountDesc), OVRIN_FIELD(riskAmount), OVRIN_FIELD(riskAmountDescTitle),
                OVRIN_FIELD(riskAmountDescContent), OVRIN_FIELD(bonusLossFactor), OVRIN_FIELD(bonusLossDesc),
                OVRIN_FIELD(bonusLossClosePositionDesc), OVRIN_FIELD(bonusLossReason),
                OVRIN_FIELD(cashBonusUseRuleTips), OVRIN_FIELD(extraPrompt), OVRIN_FIELD(fee))

    // The cash bonus a withdrawal of `amount` costs: amount x factor, at most the risk
    // amount (which then comes back as sent).
    QString lossAmount(const QString& amount) const;
    // `bonusLossDesc` with every "{amount}" replaced by the loss; none without a template.
    QString ovrin_handledBonusLossDesc(const QString& amount) const;
};

using OVRINDrawPageInfoModelPtr = std::shared_ptr<OVRINDrawPageInfoModelzqv>;
