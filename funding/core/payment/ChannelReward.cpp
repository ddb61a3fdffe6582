#include "funding/core/payment/ChannelReward.h"

#include "config/OVRINBundleExzqv.h"
#include "foundation/util/DecimalOperations.h"
#include "funding/core/payment/DepositAmounts.h"
#include "funding/core/payment/DepositText.h"

#include <cmath>

namespace channel_reward {

std::optional<Reward> of(const OVRINChannelModelzqv& channel) {
    if (deposit_amounts::isPositive(channel.rewardCashbonus))
        return Reward{Kind::CashBonus, decimal::add(channel.rewardCashbonus, QStringLiteral("0")),
                      channel.cashbonusDeadline};
    if (deposit_amounts::isPositive(channel.rewardCashback))
        return Reward{Kind::Cashback, decimal::add(channel.rewardCashback, QStringLiteral("0")),
                      channel.cashbackDeadline};
    return std::nullopt;
}

QString badgeText(const Reward& reward) {
    const QString kind = NSLocalizedString(reward.kind == Kind::CashBonus ? QStringLiteral("Ranking_Bonus")
                                                                          : QStringLiteral("Bonus_CashBack"));
    return QStringLiteral("+%1% %2").arg(reward.percent, kind);
}

Countdown countdown(const QString& deadline, qint64 nowMs) {
    const double deadlineMs = deadline.trimmed().toDouble();
    const double remaining = deadlineMs / 1000.0 - double(nowMs) / 1000.0;
    Countdown out;
    out.days = qint64(std::trunc(remaining / 86400.0));
    if (out.days >= 3) {
        out.state = Countdown::State::Days;
    } else if (remaining > 0) {
        out.state = Countdown::State::Clock;
        out.seconds = qint64(std::trunc(remaining));
    }
    return out;
}

QString clockText(qint64 seconds) {
    const qint64 hours = seconds / 3600;
    const qint64 minutes = (seconds - hours * 3600) / 60;
    const qint64 rest = seconds - hours * 3600 - minutes * 60;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(rest, 2, 10, QLatin1Char('0'));
}

QString daysText(qint64 days) {
    return deposit_text::format(NSLocalizedString(QStringLiteral("Demo_Account_Expired_In_Days")),
                                {QString::number(days)});
}

} // namespace channel_reward
