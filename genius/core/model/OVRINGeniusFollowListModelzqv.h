#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"
#include "foundation/util/OrderSide.h"

#include <QJsonObject>
#include <QString>
#include <memory>

// One order a genius published for copying, as the copy-trading order endpoints send it,
// with its floating profit kept live on the device: the screens showing it hand it the
// ticks of its symbol and the exchange rates of its profit currency, and it recomputes in
// exact decimals. Every key is optional. The same record serves the feed, the user's
// copied and published orders, the order detail page, a genius's order lists and the copy
// hand-off.
//
// Shared by identity (std::shared_ptr): a page and its header hold the same record, so the
// prices a header writes into it are those the copy hand-off then reads.
struct OVRINGeniusFollowListModelzqv : OVRINBaseModelzqv {
    QString direction;             // "BUY"; anything else is a sell
    qint64 followPeopleCount = 0;  // users who copied the order
    QString nickname;              // the publisher's
    QString openPrice;             // normalised on mapping
    QString openTime;              // ms since 1970
    QString orderTime;             // carried as sent
    QString lastCloseTime;         // ms since 1970, once closes happened
    QString profilePhoto;
    QString profitPercent;         // the publisher's week, in percent without "%"; normalised when sent
    QString sl;                    // null: no stop-loss
    QString symbol;
    QString tp;                    // null: no take-profit
    QString openVolume;            // lots opened
    QString surplusVolume;         // lots still open
    QString followOrderId;
    QString totalCloseProfit;      // realised by the closed lots
    QString userId;                // the publisher's
    QString openMargin;
    QString profitCurrency;
    QString totalBonusProfit;
    bool alreadyCloseAll = false;
    QString askExchangeRate;       // of the profit currency
    QString bidExchangeRate;
    QString storage;
    QString commission;
    QString contractSize;
    qint64 limitLevel = 0;         // least stop distance, in ticks
    QString tickSize;
    QString askPrice;              // the symbol's prices when the server answered
    QString bidPrice;
    bool tradeOpen = false;
    qint64 nextOpenTime = 0;
    bool master = false;           // the publisher is a genius now
    QString profit;                // the server's, normalised; then the live computation's

    // Derived on the device.
    QString currentPrice;          // the closing-side price: the bid for a buy, the ask for a sell
    QString u_priceChange;         // currentPrice - openPrice

    OVRIN_MODEL(OVRINGeniusFollowListModelzqv, OVRIN_FIELD(direction), OVRIN_FIELD(followPeopleCount),
                OVRIN_FIELD(nickname), OVRIN_FIELD(openPrice), OVRIN_FIELD(openTime), OVRIN_FIELD(orderTime),
                OVRIN_FIELD(lastCloseTime), OVRIN_FIELD(profilePhoto), OVRIN_FIELD(profitPercent), OVRIN_FIELD(sl),
                OVRIN_FIELD(symbol), OVRIN_FIELD(tp), OVRIN_FIELD(openVolume), OVRIN_FIELD(surplusVolume),
                OVRIN_FIELD(followOrderId), OVRIN_FIELD(totalCloseProfit), OVRIN_FIELD(userId),
                OVRIN_FIELD(openMargin), OVRIN_FIELD(profitCurrency), OVRIN_FIELD(totalBonusProfit),
                OVRIN_FIELD(alreadyCloseAll), OVRIN_FIELD(askExchangeRate), OVRIN_FIELD(bidExchangeRate),
                OVRIN_FIELD(storage), OVRIN_FIELD(commission), OVRIN_FIELD(contractSize), OVRIN_FIELD(limitLevel),
                OVRIN_FIELD(tickSize), OVRIN_FIELD(askPrice), OVRIN_FIELD(bidPrice), OVRIN_FIELD(tradeOpen),
                OVRIN_FIELD(nextOpenTime), OVRIN_FIELD(master), OVRIN_FIELD(profit))

    // After mapping (also from a cache): normalises the open price, takes the current price
    // from the side's price, normalises the profit and a sent weekly rate, and recomputes.
    // A weekly rate that was not sent stays absent, so that screens show "--" for it.
    void didReadJson(const QJsonObject& object);

    // The lots shown, valued and copied: the opened lots once fully closed, else those
    // still open.
    QString volume() const { return alreadyCloseAll ? openVolume : surplusVolume; }
    bool isBuy() const { return direction == QLatin1String("BUY"); }
    // The side a copy takes: a buy for a buy order, a sell otherwise.
    OrderSide orderSide() const { return isBuy() ? OrderSide::Buy : OrderSide::Sell; }

    // A tick of the symbol: the bid for a buy, the ask for a sell becomes the current
    // price as sent; a price equal (as text) to the current one changes nothing.
    void syncAsk(const QString& ask, const QString& bid);
    // An exchange-rate push of the profit currency: both rates are kept and the profit
    // recomputed.
    void ovrin_syncProfitRateWithAskRate(const QString& askRate, const QString& bidRate);
    // The price change, then the profit.
    void calcute();
    // change (negated for a sell) x lots x contract size x rate (the bid rate for a gain,
    // the ask rate for a loss) - commission + swap, exact. Nothing changes while the price
    // change, the direction or the ask rate is empty.
    void calcutePorfit();
};

using OVRINGeniusFollowListModelPtr = std::shared_ptr<OVRINGeniusFollowListModelzqv>;
