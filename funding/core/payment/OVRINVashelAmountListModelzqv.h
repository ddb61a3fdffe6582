#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>
#include <QStringList>

// The preset amounts of a deposit channel: `amount` in the channel's currency, in display
// order, and `amountInUSD` the same amounts in US dollars, index for index. Choosing a
// preset deposits its dollar value. `customAmountDisable` allows the presets only.
struct OVRINVashelAmountListModelzqv : OVRINBaseModelzqv {
    QStringList amount;
    QStringList amountInUSD;
    QString currency;
    QString currencySymbol;
    bool customAmountDisable = false;

    OVRIN_MODEL(OVRINVashelAmountListModelzqv, OVRIN_FIELD(amount), OVRIN_FIELD(amountInUSD), OVRIN_FIELD(currency),
                OVRIN_FIELD(currencySymbol), OVRIN_FIELD(customAmountDisable))

    // The dollar value of preset i; none when the server sent fewer dollar values than
    // presets (the lists are parallel by contract, but a short list must not be read
    // past its end).
    std::optional<QString> usdAt(qsizetype index) const {
        if (index < 0 || index >= amountInUSD.size())
            return std::nullopt;
        return amountInUSD.at(index);
    }
};
