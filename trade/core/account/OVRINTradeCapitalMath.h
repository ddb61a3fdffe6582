#pragma once

#include "market/core/model/OVRINLatestQuotationModelzqv.h"
#include "market/core/model/OVRINLatestRateModelzqv.h"
#include "trade/core/account/OVRINTradeCapitalModelzqv.h"
#include "trade/core/records/OVRINTradePositionModelzqv.h"

#include <QList>
#include <utility>

namespace trade_capital {

// The account totals from its open positions, in exact decimals:
//   floating profit  the sum of the positions' profit; a coupon position counts only
//                    while in profit, so its losses never do
//   equity           balance + credit + floating profit
//   free margin      equity - margin
//   margin level     equity / margin x 100, rounded to 2 decimals (halves away from
//                    zero); "0" unless the margin is above zero
// Balance, credit and margin stay as the server sent them.
void applyFloatingProfit(OVRINTradeCapitalModelzqv& capital, const QList<OVRINTradePositionModelPtr>& positions);

// The margin level as the capital views show it, at two decimals ("150.50%"), or "--" while no margin is in
// use (a level of 0 or less, or none), which is no level at all rather than 0 %.
QString marginLevelText(const QString& level);

// What a tick or a rate did to a list of positions.
struct RepriceOutcome {
    bool matched = false;       // some position took the new prices
    bool crossedStop = false;   // some repriced position is past half way to a stop
};

// Reprices, in list order, the positions of the tick's symbol at its ask and bid, and
// hands each repriced position to `repriced`.
template <class Repriced>
RepriceOutcome repriceWithTick(const QList<OVRINTradePositionModelPtr>& positions,
                               const OVRINLatestQuotationModelzqv& tick, Repriced&& repriced) {
    RepriceOutcome outcome;
    for (const OVRINTradePositionModelPtr& position : positions) {
        if (!position || position->symbol != tick.s)
            continue;
        position->syncAsk(tick.a, tick.b);
        repriced(position);
        outcome.matched = true;
        outcome.crossedStop = outcome.crossedStop || position->isExceedSLTP();
    }
    return outcome;
}

// Revalues, in list order, the positions whose profit is in the rate's currency, and
// hands each to `repriced`.
template <class Repriced>
RepriceOutcome repriceWithRate(const QList<OVRINTradePositionModelPtr>& positions, const OVRINLatestRateModelzqv& rate,
                               Repriced&& repriced) {
    RepriceOutcome outcome;
    for (const OVRINTradePositionModelPtr& position : positions) {
        if (!position || position->profitCurrency != rate.c)
            continue;
        position->ovrin_syncProfitRateWithAskRate(rate.a, rate.b);
        repriced(position);
        outcome.matched = true;
    }
    return outcome;
}

} // namespace trade_capital
