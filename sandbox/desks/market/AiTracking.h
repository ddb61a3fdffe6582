#pragma once

#include "sandbox/desks/market/MarketViews.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace sandbox {

// The AI tracking lists, worked out from the simulated market as it stands:
//   RISE_TOP / FALL_TOP    the symbols with the largest rise / fall of their trading day
//   VOLUME_TOP             the most traded symbols of the day (ticks counted)
//   CONTINUE_RISE_FALL     symbols whose daily closes moved the same way two days or more
//   RECENT_GT_HIGH / _LOW  symbols whose bid is above the highest (below the lowest) of the
//                          previous hour
//   market fluctuations    sudden moves: a five-minute change of at least three times the
//                          symbol's typical five-minute change over the last six hours, at
//                          most one per symbol every half hour; newest first
// Items: {id, symbol, askPrice, bidPrice, preClose, direction (UP / DOWN), totalVolume,
// type, volatilityPercent (a fraction), continueDays, sort, diagramList [{o, h, l, c, t}],
// createTime (ms), subscribeStatus}.
class AiTracking {
public:
    static constexpr int kTopCount = 10;

    explicit AiTracking(MarketViews& views, MarketSimulator& market) : m_views(views), m_market(market) {}

    static bool isListType(const QString& type);
    // The list of the type, in the category when one is given.
    QJsonArray list(const QString& type, const QString& category);
    // Every fluctuation event, newest first; `subscribed` marks the items.
    QList<QJsonObject> fluctuations();

private:
    QJsonObject item(const MarketSymbol& symbol, const QString& type, double change, qint64 time);
    QJsonArray diagram(const MarketSymbol& symbol, qint64 now);

    MarketViews& m_views;
    MarketSimulator& m_market;
};

} // namespace sandbox
