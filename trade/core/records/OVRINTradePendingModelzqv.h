#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"
#include "foundation/util/OrderSide.h"

#include <QString>
#include <memory>

// A pending order of the current trading account, as "/trade/query/pendingRealtime/list"
// sends it. The pending list, its detail page and its edit and cancel sheets share one
// record object; ticks write the opening-side price into it (the ask for a buy, the bid
// for a sell) and it remembers which way the last move went, for colouring.
//
// A stop the order does not carry stays null (not empty): the screens show "--" for it
// and the edit request leaves it out.
struct OVRINTradePendingModelzqv : OVRINBaseModelzqv {
    // Which way the last price move went.
    enum class RiseType : qint64 { Unchanged = 0, Rose = 1, Fell = 2 };

    qint64 orderId = 0;
    QString symbol;
    QString symbolDesc;
    QString direction;      // "BUY"; anything else is a sell
    QString type;           // "BUY_LIMIT", "SELL_STOP", "BUY_STOP", "SELL_LIMIT"
    QString volume;
    QString pendingPrice;
    QString currentPrice;   // the opening-side price, replaced by ticks
    QString sl;             // null: no stop-loss
    QString tp;             // null: no take-profit
    double time = 0;        // placed, ms since 1970
    qint64 priceDigits = 0;
    qint64 priceScale = 0;
    QString tickSize;
    qint64 limitLevel = 0;  // least distance of the pending price and stops, in ticks
    QString contractSize;
    QString profitCurrency;  // the rates below follow this currency's rate pushes
    QString profitAskExchangeRate;
    QString profitBidExchangeRate;
    bool tradeOpen = false;
    double nextOpenTime = 0;

    // Derived on the device.
    QString u_limitLevelPrice;  // limitLevel x tickSize
    qint64 u_RiseType = 0;      // a RiseType

    OVRIN_MODEL(OVRINTradePendingModelzqv, OVRIN_FIELD(orderId), OVRIN_FIELD(symbol), OVRIN_FIELD(symbolDesc),
                OVRIN_FIELD(direction), OVRIN_FIELD(type), OVRIN_FIELD(volume), OVRIN_FIELD(pendingPrice),
                OVRIN_FIELD(currentPrice), OVRIN_FIELD(sl), OVRIN_FIELD(tp), OVRIN_FIELD(time),
                OVRIN_FIELD(priceDigits), OVRIN_FIELD(priceScale), OVRIN_FIELD(tickSize), OVRIN_FIELD(limitLevel),
                OVRIN_FIELD(contractSize), OVRIN_FIELD(profitCurrency), OVRIN_FIELD(profitAskExchangeRate), OVRIN_FIELD(profitBidExchangeRate),
                OVRIN_FIELD(tradeOpen), OVRIN_FIELD(nextOpenTime))

    // After mapping (also from the cache): normalises the current price, sets the limit
    // distance and starts without a move.
    void didReadJson(const QJsonObject& object);

    // Takes the ask for a buy and the bid for a sell. A text equal to the current price
    // changes nothing; any other becomes the current price and records whether it rose or
    // fell (compared as numbers: "1.20" after "1.2" is no move).
    void syncAsk(const QString& ask, const QString& bid);
    // Stores the profit currency's rates for the stop previews of the edit sheet.
    void ovrin_syncProfitRateWithAskRate(const QString& askRate, const QString& bidRate);

    bool isBuy() const { return side() == OrderSide::Buy; }
    OrderSide side() const { return order_side::fromText(direction); }
    RiseType riseType() const { return RiseType(u_RiseType); }
};

using OVRINTradePendingModelPtr = std::shared_ptr<OVRINTradePendingModelzqv>;
