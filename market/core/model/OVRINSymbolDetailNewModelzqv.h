#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"
#include "market/core/model/OVRINSymbolDetailModelzqv.h"
#include "market/core/model/OVRINSymbolPriceRiseFallModelzqv.h"
#include "market/core/model/OVRINTradeSymbolInfoModelzqv.h"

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

    // The price ranges read in their order: 5 minutes, 60 minutes, today.
    QList<OVRINSymbolPriceRiseFallModelzqv> u_priceRiseFallList() const {
        return platform::modelsFromJson<OVRINSymbolPriceRiseFallModelzqv>(priceRiseFallList);
    }
};
