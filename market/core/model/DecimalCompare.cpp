#include "market/core/model/DecimalCompare.h"

#include "foundation/util/DecimalNumber.h"

#include <optional>

namespace market {
namespace {

// Plain decimals written alike ("1.08520" and "1.08519": digits only, the point at the same
// place) order as their text does; prices of one symbol always come so.
std::optional<int> compareAlike(const QString& first, const QString& second) {
    const qsizetype size = first.size();
    if (size == 0 || size != second.size())
        return std::nullopt;
    const QChar* a = first.constData();
    const QChar* b = second.constData();
    int order = 0;
    int points = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t x = a[i].unicode(), y = b[i].unicode();
        const bool xDigit = x >= u'0' && x <= u'9', yDigit = y >= u'0' && y <= u'9';
        if (xDigit != yDigit || (!xDigit && (x != u'.' || y != u'.' || ++points > 1)))
            return std::nullopt;
        if (order == 0 && x != y)
            order = x < y ? -1 : 1;
    }
    return order;
}

} // namespace

int compareDecimals(const QString& first, const QString& second) {
    if (const std::optional<int> order = compareAlike(first, second))
        return *order;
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
