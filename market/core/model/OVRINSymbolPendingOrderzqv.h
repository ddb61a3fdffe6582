#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"
#include "foundation/util/OrderSide.h"

#include <QString>
#include <memory>

// A pending order of the user in the symbol a page shows, a row made from the book's order. Ticks write the opening-side price into it (the ask for a buy, the bid for a
// sell), and it remembers which way that price last moved.
struct OVRINSymbolPendingOrderzqv : OVRINBaseModelzqv {
    qint64 orderId = 0;
    QString symbol;
    QString direction; // "BUY"; anything else is a sell
    QString volume;
    QString pendingPrice;
    QString currentPrice;
    QString profitCurrency;
    QString profitAskExchangeRate;
    QString profitBidExchangeRate;
    qint64 u_RiseType = 0; // 1 the price rose at the last change, 2 it fell, 0 none yet

    OVRIN_MODEL(OVRINSymbolPendingOrderzqv, OVRIN_FIELD(orderId), OVRIN_FIELD(symbol), OVRIN_FIELD(direction),
                OVRIN_FIELD(volume), OVRIN_FIELD(pendingPrice), OVRIN_FIELD(currentPrice), OVRIN_FIELD(profitCurrency),
                OVRIN_FIELD(profitAskExchangeRate), OVRIN_FIELD(profitBidExchangeRate))

    bool isBuy() const { return side() == OrderSide::Buy; }
    OrderSide side() const { return order_side::fromText(direction); }
    // Takes the ask for a buy and the bid for a sell; an equal price (as a number) is no move.
    void syncAsk(const QString& ask, const QString& bid);
    void ovrin_syncProfitRateWithAskRate(const QString& askRate, const QString& bidRate) {
        profitAskExchangeRate = askRate;
        profitBidExchangeRate = bidRate;
    }
};

using OVRINSymbolPendingOrderPtr = std::shared_ptr<OVRINSymbolPendingOrderzqv>;
