#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"
#include "market/core/OVRINSymbolDetailModelzqv.h"
#include "market/core/OVRINSymbolPendingOrderzqv.h"
#include "market/core/OVRINSymbolPriceRiseFallModelzqv.h"
#include "market/core/OVRINTradeSymbolInfoModelzqv.h"
#include "trade/position/OVRINTradePositionModelzqv.h"

#include <QJsonArray>
#include <QList>
#include <QString>
#include <optional>

// The detail bundle of "/market/symbol/newDetail": the symbol's price list (its first
// entry carries "description"), how far the VIP spread lies below the current one
// (`priceDiff`, in the spread's unit), the price ranges of the last 5 and 60 minutes and
// of today, the trading day and the trading terms.
struct OVRINSymbolDetailNewModelzqv : OVRINBaseModelzqv {
    QString symbolCode;
    QString priceDiff;
    QJsonArray symbolPriceList;
    QJsonArray priceRiseFallList;
    std::optional<OVRINSymbolDetailModelzqv> symbolTradeDetailsDTO;
    OVRINTradeSymbolInfoModelzqv symbolTradeInfoDTO;

    OVRIN_MODEL(OVRINSymbolDetailNewModelzqv, OVRIN_FIELD(symbolCode), OVRIN_FIELD(priceDiff),
                OVRIN_FIELD(symbolPriceList), OVRIN_FIELD(priceRiseFallList), OVRIN_FIELD(symbolTradeDetailsDTO),
                OVRIN_FIELD(symbolTradeInfoDTO))

    // Kept on the device: the user's open positions and pending orders in the symbol, copied
    // in from "/trade/query/holdingAndPending" by the page that loaded the bundle.
    QList<OVRINTradePositionModelPtr> u_tradingHoldPositionList;
    QList<OVRINSymbolPendingOrderPtr> u_tradingPendingList;

    qsizetype u_data_count() const { return u_tradingHoldPositionList.size() + u_tradingPendingList.size(); }
    // "0" plus the floating profit of every position, in exact decimals.
    QString u_profit() const;

    // The price ranges read in their order: 5 minutes, 60 minutes, today.
    QList<OVRINSymbolPriceRiseFallModelzqv> u_priceRiseFallList() const {
        return platform::modelsFromJson<OVRINSymbolPriceRiseFallModelzqv>(priceRiseFallList);
    }
};
