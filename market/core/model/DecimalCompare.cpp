#include "market/core/model/DecimalCompare.h"

#include "foundation/util/DecimalNumber.h"

#include <array>
#include <cstring>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace market {
namespace {

#if defined(__SSE2__)
// Plain decimals written alike (see compareAlike below) of 4 to 8 characters, as most
// prices are, every place of both looked at at once: the first four characters and the
// last four (which overlap below 8) side by side in one register.
// The byte mask of the register's eight places (two bits each), and one bit of each.
constexpr int kEveryPlace = (1 << 16) - 1;
constexpr int kOneBitAPlace = kEveryPlace / 3;

std::optional<int> compareShortAlike(const char16_t* a, const char16_t* b, qsizetype size) {
    auto load = [size](const char16_t* text) {
        qint64 front, back;
        std::memcpy(&front, text, sizeof front);
        std::memcpy(&back, text + size - 4, sizeof back);
        return _mm_set_epi64x(back, front);
    };
    const __m128i x = load(a);
    const __m128i y = load(b);
    const __m128i belowZero = _mm_set1_epi16(u'0' - 1);
    const __m128i aboveNine = _mm_set1_epi16(u'9' + 1);
    const __m128i pointChar = _mm_set1_epi16(u'.');
    // Signed lanes: characters from U+8000 on are below '0'.
    auto digits = [&](__m128i v) {
        return _mm_and_si128(_mm_cmpgt_epi16(v, belowZero), _mm_cmpgt_epi16(aboveNine, v));
    };
    const __m128i xPoints = _mm_cmpeq_epi16(x, pointChar);
    const __m128i yPoints = _mm_cmpeq_epi16(y, pointChar);
    const __m128i plain = _mm_and_si128(_mm_or_si128(digits(x), xPoints), _mm_or_si128(digits(y), yPoints));
    if (_mm_movemask_epi8(plain) != kEveryPlace)
        return std::nullopt;
    const int points = _mm_movemask_epi8(xPoints);
    if (points != _mm_movemask_epi8(yPoints))
        return std::nullopt;
    // One mask bit a place (of the two each has); the back half's places below 8 - size
    // repeat front ones. At most one point.
    static constexpr auto kRepeated = [] {
        std::array<int, 5> repeated{};
        for (int length = 4; length <= 8; ++length)
            repeated[size_t(length - 4)] = kOneBitAPlace & (((1 << (2 * (8 - length))) - 1) << 8);
        return repeated;
    }();
    const int ownPoints = points & kOneBitAPlace & ~kRepeated[size_t(size - 4)];
    if (ownPoints & (ownPoints - 1))
        return std::nullopt;
    const int same = _mm_movemask_epi8(_mm_cmpeq_epi16(x, y));
    if (same == kEveryPlace)
        return 0;
    const int place = int(qCountTrailingZeroBits(uint(~same & kEveryPlace))) / 2;
    const qsizetype at = place < 4 ? place : size - 8 + place;
    return a[at] < b[at] ? -1 : 1;
}
#endif

// Plain decimals written alike ("1.08520" and "1.08519": digits only, the point at the same
// place) order as their text does; prices of one symbol always come so.
std::optional<int> compareAlike(const QString& first, const QString& second) {
    const qsizetype size = first.size();
    if (size == 0 || size != second.size())
        return std::nullopt;
    const char16_t* a = reinterpret_cast<const char16_t*>(first.constData());
    const char16_t* b = reinterpret_cast<const char16_t*>(second.constData());
#if defined(__SSE2__)
    if (size >= 4 && size <= 8)
        return compareShortAlike(a, b, size);
#endif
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

// Texts not written alike are read as numbers.
Q_NEVER_INLINE int compareAsNumbers(const QString& first, const QString& second) {
    const DecimalNumber a = DecimalNumber::fromString(first);
    const DecimalNumber b = DecimalNumber::fromString(second);
    if (a.isNaN() || b.isNaN())
        return a.isNaN() == b.isNaN() ? 0 : (a.isNaN() ? -1 : 1);
    const DecimalNumber difference = a.subtract(b);
    if (difference.isZero())
        return 0;
    return difference.isNegative() ? -1 : 1;
}

} // namespace

int compareDecimals(const QString& first, const QString& second) {
    if (const std::optional<int> order = compareAlike(first, second))
        return *order;
    return compareAsNumbers(first, second);
}

bool isZeroOrEmptyDecimal(const QString& text) {
    if (text.trimmed().isEmpty())
        return true;
    const DecimalNumber value = DecimalNumber::fromString(text);
    return !value.isNaN() && value.isZero();
}

} // namespace market
