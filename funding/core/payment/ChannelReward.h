#pragma once

#include "funding/core/payment/OVRINChannelModelzqv.h"

#include <QString>
#include <optional>

// The reward a deposit channel advertises on its row: its cash-bonus percentage, else its
// cashback percentage, and how long it runs.
namespace channel_reward {

enum class Kind { CashBonus, Cashback };

struct Reward {
    Kind kind = Kind::CashBonus;
    QString percent;  // the percentage in its shortest form: "10.00" is "10", "5.50" "5.5"
    QString deadline; // ms since 1970 as text; null when the reward has no deadline
};

// The cash bonus when its percentage is above 0, else the cashback when its percentage
// is above 0, else none.
std::optional<Reward> of(const OVRINChannelModelzqv& channel);
// "+5% Cash bonus": "+%@%% %@" with the percentage and the localised kind.
QString badgeText(const Reward& reward);

// Where a reward's countdown stands: three days or more ahead a whole number of days,
// less than that but still ahead a clock of whole seconds, otherwise over.
struct Countdown {
    enum class State { Days, Clock, Over } state = State::Over;
    qint64 days = 0;
    qint64 seconds = 0;
};
// The deadline text read as a number (empty reads as 0) against now.
Countdown countdown(const QString& deadline, qint64 nowMs);
// "HH:MM:SS" with the hours not wrapped at 24.
QString clockText(qint64 seconds);
// The localised days-left text.
QString daysText(qint64 days);

} // namespace channel_reward
