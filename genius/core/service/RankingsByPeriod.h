#pragma once

#include "foundation/livestate/LivePagedList.h"
#include "foundation/livestate/LiveValue.h"
#include "genius/core/rankdata/OVRINGeniusRankModelzqv.h"
#include "genius/core/rankdata/OVRINProfitRankModelzqv.h"
#include "market/core/publictopic/PublicTopicMessages.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <memory>
#include <optional>

// The geniuses' rankings by period as the server last told them, live states the ranking
// screens bind to: the week's and the month's ranking (its places, its figures and its
// period), and the daily profit ranking (the days it offers, each day's ranking page by page
// and the signed-in user's own result on it). A deal that moves a ranked figure, and a new
// day, week or month beginning, come on the public topic of rankings (PublicTopics), followed
// while a screen showing a ranking is open: the rankings of that period a screen shows are
// read again (the others when they are shown). Signing in or out empties the daily ranking
// (it holds the user's own result). Shows nothing.
//
// Main thread only.
class RankingsByPeriod : public QObject {
    Q_OBJECT
public:
    using Ranking = LiveValue<std::optional<OVRINGeniusRankModelzqv>>;
    using DailyProfit = LivePagedList<OVRINProfitRankListModelzqv>;
    using ProfitDays = LiveValue<QList<OVRINProfitTimeModelzqv>>;
    static constexpr unsigned kDailyPageSize = 20;

    static RankingsByPeriod& shared();
    // Ends the shared rankings; the next shared() makes new ones (tests).
    static void resetShared();

    // The week's ranking, or the month's.
    Ranking& geniuses(bool month);
    // The days the daily profit ranking offers, newest first.
    ProfitDays& profitDays();
    // The daily profit ranking of the day `daysAgo` days before today.
    DailyProfit& dailyProfit(qint64 daysAgo);
    // The signed-in user's own result on that day, as its latest page told it; none without one.
    std::optional<OVRINProfitRankListModelzqv> ownProfit(qint64 daysAgo) const { return m_own.value(daysAgo); }

    // The public topic's word: a ranking of the period changed ("WEEK", "MONTH"; "DAY" is
    // the daily profit ranking's; empty for any).
    void publicChanged(const public_topic::RankingChanged& changed);

signals:
    // The server asked for a sign-in before it shows the daily ranking.
    void signInAsked();

private:
    RankingsByPeriod();
    std::unique_ptr<Ranking> made(bool month);

    std::unique_ptr<Ranking> m_week;
    std::unique_ptr<Ranking> m_month;
    std::unique_ptr<ProfitDays> m_days;
    QHash<qint64, std::shared_ptr<DailyProfit>> m_daily;
    QHash<qint64, std::optional<OVRINProfitRankListModelzqv>> m_own;
};

// Hands the public topic's ranking messages to the rankings; the composition root calls it.
void ovrin_installRankingHooks();
