#include "charts/core/model/PriceValue.h"

#include <charconv>

namespace chart_price {
namespace {

// At most this many units: a plain decimal that short lies far inside float's range and
// far from its smallest values, so a float is the double narrowed.
constexpr qsizetype kPlainMaxUnits = 30;

inline bool isPlainDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// An optional "-", digits without a leading zero before another digit, and an optional "."
// followed by digits; copied into buffer as Latin-1.
bool copyPlainDecimal(const QString& text, char* buffer) {
    const qsizetype n = text.size();
    if (n == 0 || n > kPlainMaxUnits)
        return false;
    const char16_t* s = reinterpret_cast<const char16_t*>(text.constData());
    qsizetype i = 0;
    if (s[0] == u'-')
        buffer[i++] = '-';
    const qsizetype wholeStart = i;
    for (; i < n && isPlainDigit(s[i]); ++i)
        buffer[i] = char(s[i]);
    const qsizetype wholeDigits = i - wholeStart;
    if (wholeDigits == 0 || (wholeDigits > 1 && s[wholeStart] == u'0'))
        return false;
    if (i == n)
        return true;
    if (s[i] != u'.')
        return false;
    buffer[i++] = '.';
    const qsizetype fractionStart = i;
    for (; i < n && isPlainDigit(s[i]); ++i)
        buffer[i] = char(s[i]);
    return i == n && i > fractionStart;
}

bool readPlain(const QString& text, double* out) {
    char buffer[kPlainMaxUnits];
    if (!copyPlainDecimal(text, buffer))
        return false;
    const char* end = buffer + text.size();
    const auto result = std::from_chars(buffer, end, *out);
    return result.ec == std::errc() && result.ptr == end;
}

} // namespace

double toDouble(const QString& text) {
    double value = 0;
    return readPlain(text, &value) ? value : text.toDouble();
}

float toFloat(const QString& text) {
    double value = 0;
    return readPlain(text, &value) ? float(value) : text.toFloat();
}

} // namespace chart_price
