#include "market/core/DecimalCompare.h"

#include "foundation/util/DecimalNumber.h"

namespace market {

int compareDecimals(const QString& first, const QString& second) {
    const DecimalNumber a = DecimalNumber::fromString(first);
    const DecimalNumber b = DecimalNumber::fromString(second);
    if (a.isNaN() || b.isNaN())
        return a.isNaN() == b.isNaN() ? 0 : (a.isNaN() ? -1 : 1);
    const DecimalNumber difference = a.subtract(b);
    if (difference.isZero())
        return 0;
    return difference.isNegative() ? -1 : 1;
}

bool isZeroOrEmptyDecimal(const QString& text) {
    if (text.trimmed().isEmpty())
        return true;
    const DecimalNumber value = DecimalNumber::fromString(text);
    return !value.isNaN() && value.isZero();
}

} // namespace market
