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
    const char16_t* a = reinterpret_cast<const char16_t*>(first.constData());
    const char16_t* b = reinterpret_cast<const char16_t*>(second.constData());
    auto isDigit = [](char16_t c) { return char16_t(c - u'0') <= 9; };
    int points = 0;
    // The common start (most of a price that moved) needs one look per place.
    qsizetype i = 0;
    for (; i < size && a[i] == b[i]; ++i)
        if (!isDigit(a[i]) && (a[i] != u'.' || ++points > 1))
            return std::nullopt;
    if (i == size)
        return 0;
    const int order = a[i] < b[i] ? -1 : 1;
    for (; i < size; ++i) {
        const bool xDigit = isDigit(a[i]), yDigit = isDigit(b[i]);
        if (xDigit && yDigit)
            continue;
        if (xDigit != yDigit || a[i] != u'.' || b[i] != u'.' || ++points > 1)
            return std::nullopt;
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
