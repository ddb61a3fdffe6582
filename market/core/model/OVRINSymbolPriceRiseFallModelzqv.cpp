/*
 * Keeps a price range's high and low as normalised decimals and widens them as current prices
 * arrive.
 */
#include "market/core/model/OVRINSymbolPriceRiseFallModelzqv.h"

#include "foundation/util/DecimalOperations.h"
#include "market/core/model/DecimalCompare.h"

void OVRINSymbolPriceRiseFallModelzqv::didReadJson(const QJsonObject&) {
    setMaxPrice(maxPrice);
    setMinPrice(minPrice);
}

void OVRINSymbolPriceRiseFallModelzqv::setMaxPrice(const QString& price) {
    maxPrice = decimal::add(price, QStringLiteral("0"));
}

void OVRINSymbolPriceRiseFallModelzqv::setMinPrice(const QString& price) {
    minPrice = decimal::add(price, QStringLiteral("0"));
}

void OVRINSymbolPriceRiseFallModelzqv::setCurrentPrice(const QString& price) {
    currentPrice = price;
    // With a range of 1.2 to 1.3, a price of 1.35 moves only the high and 1.25 moves neither.
    if (market::compareDecimals(price, maxPrice) > 0)
        maxPrice = price;
    if (market::compareDecimals(price, minPrice) < 0)
        minPrice = price;
}
