#pragma once

#include <QString>

namespace market {

// Compares two price texts as exact decimals: -1 when the first is smaller, 0 when equal,
// 1 when larger. A text that is no number, the empty text included, orders before every
// number; two such texts are equal.
int compareDecimals(const QString& first, const QString& second);

// True when the text is empty or its value is zero ("0", "0.00").
bool isZeroOrEmptyDecimal(const QString& text);

} // namespace market
