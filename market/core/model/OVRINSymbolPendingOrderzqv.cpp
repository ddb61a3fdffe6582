/*
 * Moves an order's current price along with the ticks and records the direction of each real
 * change.
 */
#include "market/core/model/OVRINSymbolPendingOrderzqv.h"

#include "market/core/model/DecimalCompare.h"

void OVRINSymbolPendingOrderzqv::syncAsk(const QString& ask, const QString& bid) {
    const QString price = isBuy() ? ask : bid;
    if (price.isEmpty())
        return;
    const int order = market::compareDecimals(price, currentPrice);
    if (!currentPrice.isEmpty() && order == 0)
        return;
    // The first price has nothing before it, so it sets no direction.
    if (!currentPrice.isEmpty())
        u_RiseType = order > 0 ? 1 : 2;
    currentPrice = price;
}
