/*
 * Sums the positions' profit strings with decimal::add, skipping null entries; with no positions
 * the result stays "0".
 */
#include "market/bases/detail/SymbolDetailBundle.h"

#include "foundation/util/DecimalOperations.h"

QString SymbolDetailBundle::u_profit() const {
    QString total = QStringLiteral("0");
    for (const OVRINTradePositionModelPtr& position : u_tradingHoldPositionList)
        if (position)
            total = decimal::add(total, position->profit);
    return total;
}
