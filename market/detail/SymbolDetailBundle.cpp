#include "market/detail/SymbolDetailBundle.h"

#include "foundation/util/NSString+Decimal.h"

QString SymbolDetailBundle::u_profit() const {
    QString total = QStringLiteral("0");
    for (const OVRINTradePositionModelPtr& position : u_tradingHoldPositionList)
        if (position)
            total = qj_decimalWithType(0, total, position->profit);
    return total;
}
