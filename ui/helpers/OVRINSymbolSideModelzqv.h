#pragma once

// What a price, position or trade cell offers to trade at one moment: a symbol code and a
// side (0 buy, 1 sell). A plain value; the market screens make it, the kit's long press
// and tap handlers read it.

#include <QString>

struct OVRINSymbolSideModelzqv {
    QString symbol;
    int side = 0;

    static OVRINSymbolSideModelzqv modelWithSymbol(const QString& symbol, int side) {
        return OVRINSymbolSideModelzqv{symbol, side};
    }
    bool operator==(const OVRINSymbolSideModelzqv&) const = default;
};
