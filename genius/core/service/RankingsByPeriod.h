#pragma once

#include "foundation/livestate/LiveValue.h"
#include "genius/core/rankdata/OVRINGeniusRankModelzqv.h"
#include "market/core/publictopic/PublicTopicMessages.h"

#include <QObject>
#include <memory>
#include <optional>

// The geniuses' rankings by period as the server last told them, live states the ranking
// screens bind to: the week's and the month's ranking (its places, its figures and its
// period). A deal that moves a ranked genius's figures, and a new week or month beginning,
// come on the public topic of rankings (PublicTopics), followed while a screen showing a
// ranking is open: the rankings of that period a screen shows are read again (the others
// when they are shown). Shows nothing.
//
// Main thread only.
class RankingsByPeriod : public QObject {
    Q_OBJECT
public:
    using Ranking = LiveValue<std::optional<OVRINGeniusRankModelzqv>>;

    static RankingsByPeriod& shared();
    // Ends the shared rankings; the next shared() makes new ones (tests).
    static void resetShared();

    // The week's ranking, or the month's.
    Ranking& geniuses(bool month);

    // The public topic's word: a ranking of the period changed ("WEEK", "MONTH"; "DAY" is
    // the daily profit ranking's; empty for any).
    void publicChanged(const public_topic::RankingChanged& changed);

private:
    RankingsByPeriod();
    std::unique_ptr<Ranking> made(bool month);

    std::unique_ptr<Ranking> m_week;
    std::unique_ptr<Ranking> m_month;
};

// Hands the public topic's ranking messages to the rankings; the composition root calls it.
void ovrin_installRankingHooks();
