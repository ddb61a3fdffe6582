#pragma once

#include "trade/account/OVRINTradeCapitalModelzqv.h"
#include "trade/position/OVRINTradePositionModelzqv.h"

#include <QList>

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

} // namespace trade_capital
