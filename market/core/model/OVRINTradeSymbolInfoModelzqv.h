#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// A symbol's trading terms, as the symbol detail bundle and "/trade/symbol/info"
// answer it. Prices, sizes and rates are decimal texts.
//   limitLevel   the least distance of stops and pending prices from the price, in ticks
//   type         the margin type: "FOREX", "CFD_LEVERAGE" or "CFD"
//   volumeScale  fraction digits of lots
//   volumeSize, volumeInterval and their demo forms: the lot step and the quick-pick lots
//                (",") of live and demo accounts
struct OVRINTradeSymbolInfoModelzqv : OVRINBaseModelzqv {
    QString symbolCode;
    qint64 priceScale = 0;
    QString tickSize;
    bool tradeOpen = false;
    qint64 nextOpenTime = 0; // the next opening, ms since 1970
    qint64 limitLevel = 0;
    QString contractSize;
    QString initialMarginRate;
    qint64 leverage = 0;
    QString type;
    QString marginAskExchangeRate;
    QString marginBidExchangeRate;
    QString profitAskExchangeRate;
    QString profitBidExchangeRate;
    QString minVolume;
    QString maxVolume;
    qint64 volumeScale = 0;
    QString volumeSize;
    QString volumeInterval;
    QString demoVolumeSize;
    QString demoVolumeInterval;

    // limitLevel x tickSize, worked out when the model is read.
    QString u_limitLevelPrice;

    OVRIN_MODEL(OVRINTradeSymbolInfoModelzqv, OVRIN_FIELD(symbolCode), OVRIN_FIELD(priceScale), OVRIN_FIELD(tickSize),
                OVRIN_FIELD(tradeOpen), OVRIN_FIELD(nextOpenTime), OVRIN_FIELD(limitLevel), OVRIN_FIELD(contractSize),
                OVRIN_FIELD(initialMarginRate), OVRIN_FIELD(leverage), OVRIN_FIELD(type),
                OVRIN_FIELD(marginAskExchangeRate), OVRIN_FIELD(marginBidExchangeRate),
                OVRIN_FIELD(profitAskExchangeRate), OVRIN_FIELD(profitBidExchangeRate), OVRIN_FIELD(minVolume),
                OVRIN_FIELD(maxVolume), OVRIN_FIELD(volumeScale), OVRIN_FIELD(volumeSize),
                OVRIN_FIELD(volumeInterval), OVRIN_FIELD(demoVolumeSize), OVRIN_FIELD(demoVolumeInterval),
                OVRIN_FIELD(u_limitLevelPrice))

    void didReadJson(const QJsonObject&);

    // The lot step, the quick-pick lots and the least lots of the current account: the
    // demo values while the demo account is current, else the live ones. Asked anew on
    // every read, so an account switch shows at once.
    QString u_volumeSize() const;
    QString u_volumeInterval() const;
    QString u_minVolume() const;
};
