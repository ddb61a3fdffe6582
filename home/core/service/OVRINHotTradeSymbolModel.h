#pragma once

#include "market/core/model/OVRINSymbolModelzqv.h"

#include <memory>

// A symbol of the hot-trade lists: the symbol with its heat (0 to 3 flames, more counts
// as 3), and the shares of buyers and sellers in percent as decimal texts (none when the
// list was asked without the sentiment).
struct OVRINHotTradeSymbolModel : OVRINSymbolModelzqv {
    qint64 hotLevel = 0;
    QString buy;
    QString sell;

    OVRIN_MODEL_DERIVED(OVRINHotTradeSymbolModel, OVRINSymbolModelzqv, OVRIN_FIELD(hotLevel), OVRIN_FIELD(buy),
                        OVRIN_FIELD(sell))
};

using OVRINHotTradeSymbolModelPtr = std::shared_ptr<OVRINHotTradeSymbolModel>;
