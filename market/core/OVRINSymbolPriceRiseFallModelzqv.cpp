#include "market/core/OVRINSymbolPriceRiseFallModelzqv.h"

#include "foundation/util/NSString+Decimal.h"
#include "market/core/DecimalCompare.h"

void OVRINSymbolPriceRiseFallModelzqv::didReadJson(const QJsonObject&) {
    setMaxPrice(maxPrice);
    setMinPrice(minPrice);
}

void OVRINSymbolPriceRiseFallModelzqv::setMaxPrice(const QString& price) {
    maxPrice = qj_decimalWithType(0, price, QStringLiteral("0"));
}

void OVRINSymbolPriceRiseFallModelzqv::setMinPrice(const QString& price) {
    minPrice = qj_decimalWithType(0, price, QStringLiteral("0"));
}

void OVRINSymbolPriceRiseFallModelzqv::setCurrentPrice(const QString& price) {
    currentPrice = price;
    if (market::compareDecimals(price, maxPrice) > 0)
        maxPrice = price;
    if (market::compareDecimals(price, minPrice) < 0)
        minPrice = price;
}
