#pragma once

// What a price, position or trade cell offers to trade at one moment: a symbol code and a
// side. A plain value; the market screens make it, the kit's long press
// and tap handlers read it.

#include "foundation/util/OrderSide.h"

#include <QString>

struct OVRINSymbolSideModelzqv {
    QString symbol;
    OrderSide side = OrderSide::Buy;

    static OVRINSymbolSideModelzqv modelWithSymbol(const QString& symbol, OrderSide side) {
        return OVRINSymbolSideModelzqv{symbol, side};
    }
    bool operator==(const OVRINSymbolSideModelzqv&) const = default;
};
