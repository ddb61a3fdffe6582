#pragma once

#include "sandbox/desks/genius/GeniusDesk.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace sandbox {

// A genius's figures worked out from the closes booked on the user's accounts: the
// profile with its period's results, the portfolio by market category, the result of each
// day, the progress of a user towards genius status and the periods gone by. A period is
// "WEEK" (the running week, from Monday 00:00 UTC), "MONTH" (the running month) or none (the
// month as well): the periods the rankings rank, with the same result (GeniusRankings).
// A close counts as profitable when what it booked (profit, swaps and commission) is above
// zero and as losing when below.
class GeniusFigures {
public:
    // What a period asks of a user who wants genius status.
    struct Requirement {
        int closeCount;
        const char* volume;
        const char* profit;
        const char* profitRate;
    };
    static const Requirement kWeekRequirement;
    static const Requirement kMonthRequirement;

    explicit GeniusFigures(GeniusDesk& desk);

    // The profile as the viewer (empty: nobody signed in) sees it; whether the genius shows
    // his trading data ("tradeDataFlag") is the API's to add.
    QJsonObject profile(const QString& userId, const QString& masterType, const QString& viewerId);
    QJsonObject portfolio(const QString& userId, const QString& masterType);
    // One entry a day of the last 7 days ("WEEK") or 30, oldest first: {profit, profitPercent
    // (a fraction), time}.
    QJsonArray dailyTradeData(const QString& userId, const QString& masterType);
    // The running week (from Monday 00:00 UTC) and month (from the 1st), in that order.
    QJsonArray progress(const QString& userId);
    // The weeks (or months) before the running one that the user's account lived in (none
    // that ended before it was opened), newest first, with the final place.
    QJsonArray history(const QString& userId, bool month, int periods);

    // The published orders of the genius, newest first: its open ones ("NEW") or those
    // closed to the last lot ("HISTORY").
    QList<PublishedOrder> publishedOrders(const QString& userId, bool open);

    qint64 now() const { return m_now; }

private:
    struct Closes {
        int count = 0;
        int profitCount = 0;
        int lossCount = 0;
        ExactDecimal booked;
        ExactDecimal lost;
        ExactDecimal volume;
        qint64 heldSeconds = 0;
        ExactDecimal startBalance;
        QList<TradeDeal> deals;
    };
    Closes closes(const QString& userId, qint64 fromMs, qint64 toMs);
    qint64 periodStart(const QString& masterType) const;
    QJsonObject record(const QString& userId, qint64 fromMs, qint64 toMs, const Requirement& requirement);

    GeniusDesk& m_desk;
    qint64 m_now = 0;
};

} // namespace sandbox
