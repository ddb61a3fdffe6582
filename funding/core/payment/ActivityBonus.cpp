#include "funding/core/payment/ActivityBonus.h"

#include "foundation/util/DecimalOperations.h"
#include "funding/core/payment/DepositAmounts.h"

namespace activity_bonus {

OVRINFirstDepositNoviceRechargeModelPtr calculate(const OVRINFirstDepositNoviceRechargeModelPtr& holder,
                                                  const OVRINActivityDepositInfoModelzqv* info,
                                                  const OVRINChannelModelzqv* channel) {
    if (!holder)
        return nullptr;
    const QString money = holder->money;
    QString bonus = decimal::multiply(money, info ? info->cashbackFactor : QString());
    QString cash = QStringLiteral("0");
    if (info) {
        for (const OVRINFirstDepositNoviceRechargeModelPtr& tier : info->u_depositBonus()) {
            if (!tier)
                continue;
            if (deposit_amounts::compare(money, tier->money) < 0)
                break;
            cash = tier->cashReward;
        }
        if (!info->firstDeposit) {
            const OVRINLimitedTimeActivityInfoModelzqv limits =
                info->limitedTimeActivityInfo.value_or(OVRINLimitedTimeActivityInfoModelzqv{});
            QString cap = decimal::subtract(limits.cashBonusLimit, limits.acquiredCashBonus);
            // A user who has collected more than the limit may collect nothing more, never
            // a negative amount.
            if (deposit_amounts::compare(cap, QStringLiteral("0")) < 0)
                cap = QStringLiteral("0");
            if (deposit_amounts::compare(cash, cap) > 0)
                cash = cap;
        }
    }
    if (channel) {
        if (!channel->rewardCashback.isEmpty()) {
            const QString rate = decimal::multiply(QStringLiteral("0.01"), channel->rewardCashback);
            bonus = decimal::add(bonus, decimal::multiply(money, rate));
        }
        if (!channel->rewardCashbonus.isEmpty()) {
            const QString rate = decimal::multiply(QStringLiteral("0.01"), channel->rewardCashbonus);
            cash = decimal::add(cash, decimal::multiply(money, rate));
        }
    }
    OVRINFirstDepositNoviceRechargeModelPtr result = holder->copy();
    result->cashReward = cash;
    result->bonus = bonus;
    return result;
}

} // namespace activity_bonus
