#pragma once

#include "sandbox/desks/trade/ExactDecimal.h"

#include <QList>
#include <QString>

namespace sandbox {

class GeniusDesk;
class SandboxDatabase;

// The rankings worked out from the broker's closed deals on live accounts (demo money earns
// no place and no reward): the geniuses of the running week (from Monday 00:00 UTC) or month
// by their result in percent of the balance the period started from, and the users
// of one UTC day by the profit their closes booked, whose first places earn a reward. A
// genius's period result is its closes and what its open positions stand at now.
class GeniusRankings {
public:
    struct Period {
        qint64 start = 0;
        qint64 end = 0; // the period's last millisecond
    };
    struct GeniusPlace {
        QString userId;
        ExactDecimal percent;
        qint64 since = 0; // the first order published
    };
    struct DayResult {
        QString userId;
        ExactDecimal profit;
        ExactDecimal volume;
        qint64 closeCount = 0;
    };
    static constexpr qint64 kDayMs = 24LL * 3600 * 1000;
    // The rewards in USD of the first places of a day, best first.
    static const QList<const char*>& dayRewards();
    // The reward of a place of the day ("0" beyond the rewarded ones and for place 0).
    static QString dayReward(int place);

    explicit GeniusRankings(GeniusDesk& desk);

    static Period period(bool month, qint64 nowMs);
    static qint64 dayStart(qint64 nowMs);

    // The geniuses holding the status, best first (ties by user id).
    QList<GeniusPlace> geniuses(bool month, qint64 nowMs);
    // The users whose closes of the day booked a profit, the largest first (ties by user id).
    QList<DayResult> day(qint64 dayStart);
    // The user's own closes of the day, whatever they booked.
    DayResult own(const QString& userId, qint64 dayStart);

private:
    GeniusDesk& m_desk;
    SandboxDatabase& m_db;
};

} // namespace sandbox
