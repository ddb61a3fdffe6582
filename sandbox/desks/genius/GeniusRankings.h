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
// of one UTC day by the profit their closes booked, whose first places earn a reward.
//
// A genius's period result is what the period's closes booked, over the balance the period
// started from (the live balance now without what was booked since the period began), in
// percent to two decimals. It is the one figure every list, card and profile shows for the
// period: it comes from here alone.
class GeniusRankings {
public:
    struct Period {
        qint64 start = 0;
        qint64 end = 0; // the period's last millisecond
    };
    struct Result {
        ExactDecimal booked;
        ExactDecimal startBalance;
        ExactDecimal percent; // 0 when the period started from no money
        int closeCount = 0;
    };
    struct GeniusPlace {
        QString userId;
        ExactDecimal percent;
        qint64 since = 0; // the first order published
        int closeCount = 0;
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
    // The result in percent (two decimals, half away from zero) of what was booked over the
    // balance started from; 0 when that balance is none.
    static ExactDecimal percentOf(const ExactDecimal& booked, const ExactDecimal& startBalance);

    // The user's result of the period (closes up to its end), live accounts only.
    Result result(const QString& userId, const Period& period);
    // When the user's days as a genius began: the first order published (now when none).
    qint64 since(const QString& userId, qint64 nowMs);
    // Whole days as a genius up to now; 0 for a user who holds no genius status.
    qint64 masterDays(const QString& userId, qint64 nowMs);
    // The user's place in the running period's genius ranking (1 first); 0 for one who is
    // no genius.
    int place(const QString& userId, bool month, qint64 nowMs);
    // The final place of a period gone by among the geniuses who closed trades in it (by the
    // same result); 0 when the user closed none in it.
    int finalPlace(const QString& userId, const Period& period);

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
