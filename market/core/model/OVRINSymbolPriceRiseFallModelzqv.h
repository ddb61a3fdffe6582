#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// One price range of a symbol (the last 5 minutes, the last 60 minutes, today): close,
// current, highest, lowest and opening price, the range's length and its change as a
// fraction (`volatility`), all decimal texts, and its time.
struct OVRINSymbolPriceRiseFallModelzqv : OVRINBaseModelzqv {
    QString c;
    QString currentPrice;
    QString maxPrice;
    QString minPrice;
    QString minute;
    QString openPrice;
    QString volatility;
    double t = 0;

    OVRIN_MODEL(OVRINSymbolPriceRiseFallModelzqv, OVRIN_FIELD(c), OVRIN_FIELD(currentPrice), OVRIN_FIELD(maxPrice),
                OVRIN_FIELD(minPrice), OVRIN_FIELD(minute), OVRIN_FIELD(openPrice), OVRIN_FIELD(volatility),
                OVRIN_FIELD(t))

    // Answers are read through the setters: the high and low normalised.
    void didReadJson(const QJsonObject&);

    // The high and low are kept normalised ("1.2300" is "1.23", empty is "0").
    void setMaxPrice(const QString& price);
    void setMinPrice(const QString& price);
    // Stores the latest price; one beyond the high or the low also becomes that bound, as
    // it was given.
    void setCurrentPrice(const QString& price);
};
