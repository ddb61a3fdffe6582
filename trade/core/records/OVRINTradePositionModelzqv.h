#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"
#include "foundation/util/OrderSide.h"
#include "trade/core/records/OVRINTradeMarkModel.h"

#include <QJsonObject>
#include <QString>
#include <memory>
#include <optional>

// An open position, as the position lists of the trade query service send it. The record
// values itself on the device: the trading-account manager pushes every tick and exchange
// rate of its symbol into it (syncAsk, ovrin_syncProfitRateWithAskRate) and the record
// recomputes its price change, change rate and floating profit in exact decimals.
// Numbers that take part in arithmetic are decimal texts; an empty one reads as 0.
//
// Positions are shared by identity (std::shared_ptr): the manager owns the list and the
// screens showing it hold the same objects, so an in-place repricing is seen everywhere.
struct OVRINTradePositionModelzqv : OVRINBaseModelzqv {
    qint64 orderId = 0;
    QString symbol;
    QString symbolDesc;
    QString symbolCategory;
    QString direction;       // "BUY"; anything else is a sell
    QString volume;          // lots
    QString volumeSize;      // lots step of a partial close
    qint64 volumeScale = 0;  // decimal places of lots
    QString openPrice;
    QString currentPrice;    // the closing-side price, replaced by ticks
    double openTime = 0;     // ms since 1970
    QString sl;              // empty: no stop-loss
    QString tp;              // empty: no take-profit
    QString slPoint;
    QString tpPoint;
    QString profit;          // floating profit in the account currency
    QString storage;         // swap
    QString commission;
    QString margin;
    QString contractSize;
    QString profitCurrency;
    QString profitAskExchangeRate;  // converts losses into the account currency
    QString profitBidExchangeRate;  // converts gains
    QString tickSize;
    qint64 priceScale = 0;
    qint64 limitLevel = 0;   // least stop distance, in ticks
    bool tradeOpen = false;
    double nextOpenTime = 0;
    QString tradeOpenType;   // "VOUCHER": opened with a trading coupon
    QString voucherOrderNo;
    bool publishOrderFlag = false;
    QJsonObject mark;

    // Derived on the device, recomputed whenever the record is read from JSON.
    QString u_priceChange;              // currentPrice - openPrice
    qint64 u_priceCompareResult = 0;    // sign of the change: 1, 0, -1
    QString u_priceChangeRate;          // "1.23%"; none while the open price is zero
    QString u_profitWithOutStorage;     // gross profit - commission
    QString u_limitLevelPrice;          // limitLevel x tickSize
    std::optional<OVRINTradeMarkModel> u_mark;

    OVRIN_MODEL(OVRINTradePositionModelzqv, OVRIN_FIELD(orderId), OVRIN_FIELD(symbol), OVRIN_FIELD(symbolDesc),
                OVRIN_FIELD(symbolCategory), OVRIN_FIELD(direction), OVRIN_FIELD(volume), OVRIN_FIELD(volumeSize),
                OVRIN_FIELD(volumeScale), OVRIN_FIELD(openPrice), OVRIN_FIELD(currentPrice), OVRIN_FIELD(openTime),
                OVRIN_FIELD(sl), OVRIN_FIELD(tp), OVRIN_FIELD(slPoint), OVRIN_FIELD(tpPoint), OVRIN_FIELD(profit),
                OVRIN_FIELD(storage), OVRIN_FIELD(commission), OVRIN_FIELD(margin), OVRIN_FIELD(contractSize),
                OVRIN_FIELD(profitCurrency), OVRIN_FIELD(profitAskExchangeRate), OVRIN_FIELD(profitBidExchangeRate),
                OVRIN_FIELD(tickSize), OVRIN_FIELD(priceScale), OVRIN_FIELD(limitLevel), OVRIN_FIELD(tradeOpen),
                OVRIN_FIELD(nextOpenTime), OVRIN_FIELD(tradeOpenType), OVRIN_FIELD(voucherOrderNo),
                OVRIN_FIELD(publishOrderFlag), OVRIN_FIELD(mark))

    // After mapping (also from the cache): normalises the open and current price and the
    // profit, sets the derived values and values the position.
    void didReadJson(const QJsonObject& object);

    // Takes the bid for a buy and the ask for a sell; a text equal to the current price
    // changes nothing, any other becomes the current price and the position is revalued.
    void syncAsk(const QString& ask, const QString& bid);
    // Stores the profit currency's rates and revalues.
    void ovrin_syncProfitRateWithAskRate(const QString& askRate, const QString& bidRate);
    // Price change, compare result and change rate from the stored prices, then the profit.
    void calcute();
    // Gross profit (gains at the bid rate, losses at the ask rate) minus commission, then
    // plus swap. Nothing changes without a price change, a direction or an ask rate.
    void calcutePorfit();
    // Copies the live values (price, profit, rates, change) of the same position.
    void syncPosition(const OVRINTradePositionModelzqv& other);
    // The price has come nearer to the take-profit or the stop-loss than to the open
    // price (or passed it): worth asking the server at once.
    bool isExceedSLTP() const;
    bool u_voucher() const { return tradeOpenType == QLatin1String("VOUCHER"); }
    bool isBuy() const { return side() == OrderSide::Buy; }
    OrderSide side() const { return order_side::fromText(direction); }
};

using OVRINTradePositionModelPtr = std::shared_ptr<OVRINTradePositionModelzqv>;
