/*
 * Does checked decimal arithmetic on 128-bit integers, where a value is its units times 10^-scale.
 * The free helpers multiply, add and divide units and throw ExactDecimalRangeError when a result
 * does not fit. Sums, comparisons and the multiple test first bring both operands to the larger
 * scale through these helpers. Results are built by the private constructor, which strips trailing
 * zeros, so that a value has one representation and equality can compare the two fields directly.
 */
#include "sandbox/desks/trade/ExactDecimal.h"

#include <QtGlobal>
#include <algorithm>
#include <limits>

namespace sandbox {
namespace {

using ExactUnits = __int128;

// 2^127 is about 1.70 x 10^38, so 10^38 is the largest power of ten the units can hold.
constexpr int kExactDigitsOfUnits = 38;
// -2^127, kept out of every result so that each one can be negated.
constexpr ExactUnits kExactMostNegative = static_cast<ExactUnits>(static_cast<unsigned __int128>(1) << 127);

[[noreturn]] void exactOverflow();

ExactUnits exactPowerOfTen(int exponent) {
    Q_ASSERT(exponent >= 0);
    if (exponent > kExactDigitsOfUnits)
        exactOverflow();
    ExactUnits value = 1;
    while (exponent-- > 0)
        value *= 10;
    return value;
}

// A result past the 38 digits of the units.
void exactOverflow() { throw ExactDecimalRangeError(); }

ExactUnits exactMultiply(ExactUnits a, ExactUnits b) {
    ExactUnits out = 0;
    if (__builtin_mul_overflow(a, b, &out) || out == kExactMostNegative)
        exactOverflow();
    return out;
}

ExactUnits exactAdd(ExactUnits a, ExactUnits b) {
    ExactUnits out = 0;
    if (__builtin_add_overflow(a, b, &out) || out == kExactMostNegative)
        exactOverflow();
    return out;
}

// a / b rounded half away from zero. Neither is the most negative value (see above), so
// their magnitudes fit.
ExactUnits exactDivideRounded(ExactUnits a, ExactUnits b) {
    if (b == 0)
        exactOverflow();
    // Integer division truncates toward zero, so a remainder of at least half the divisor moves
    // the quotient one step outward: -7 / 2 gives -3 with remainder -1, and 1 >= 2 - 1 makes it
    // -4. The direction comes from the signs of a and b because the quotient may be 0, as in -1 /
    // 2.
    ExactUnits quotient = a / b;
    const ExactUnits remainder = a % b;
    const ExactUnits left = remainder < 0 ? -remainder : remainder;
    const ExactUnits magnitude = b < 0 ? -b : b;
    // left >= magnitude / 2, without doubling what may be near the limit.
    if (left >= magnitude - left)
        quotient += ((a < 0) != (b < 0)) ? -1 : 1;
    return quotient;
}

QString exactUnitsText(ExactUnits units) {
    if (units == 0)
        return QStringLiteral("0");
    const bool negative = units < 0;
    // The most negative value never occurs (see exactMultiply and exactAdd), so the
    // magnitude fits.
    ExactUnits magnitude = negative ? -units : units;
    QString digits;
    while (magnitude > 0) {
        digits.prepend(QChar(u'0' + int(magnitude % 10)));
        magnitude /= 10;
    }
    return negative ? u'-' + digits : digits;
}

} // namespace

ExactDecimal::ExactDecimal(Units units, int scale) : m_units(units), m_scale(scale) { normalise(); }

ExactDecimal ExactDecimal::fromUnits(qint64 units, int scale) {
    Q_ASSERT(scale >= 0 && scale <= kMaxScale);
    return ExactDecimal(Units(units), scale);
}

// Takes 1500 at scale 3 down to 15 at scale 1. Stops at scale 0, so a whole 100 keeps its units of
// 100. operator== depends on this, since 1.50 and 1.5 must end up with the same fields.
void ExactDecimal::normalise() {
    while (m_scale > 0 && m_units % 10 == 0) {
        m_units /= 10;
        --m_scale;
    }
    if (m_units == 0)
        m_scale = 0;
}

// Gathers all digits into one integer and counts those after the point: "-12.340" becomes -12340
// with three fraction digits, then -1234 at scale 2. A point is accepted once and only after a
// digit, so ".5" fails here, while "-" and "5." fail the counts at the end. Leading zeros count
// toward the digit limit.
std::optional<ExactDecimal> ExactDecimal::parse(QStringView text) {
    qsizetype at = 0;
    const bool negative = !text.isEmpty() && text.front() == u'-';
    if (negative)
        ++at;
    Units units = 0;
    int whole = 0;
    int fraction = 0;
    bool inFraction = false;
    for (; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (c == u'.' && !inFraction && whole > 0) {
            inFraction = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        units = units * 10 + (c.unicode() - u'0');
        if (inFraction)
            ++fraction;
        else
            ++whole;
    }
    if (whole == 0 || whole > kMaxReadDigits || fraction > kMaxReadDigits || (inFraction && fraction == 0))
        return std::nullopt;
    return ExactDecimal(negative ? -units : units, fraction);
}

ExactDecimal ExactDecimal::of(const char* text) {
    const std::optional<ExactDecimal> value = parse(QString::fromLatin1(text));
    Q_ASSERT_X(value, "ExactDecimal::of", text);
    // Where assertions are compiled out, text that parse() refuses yields zero.
    return value.value_or(ExactDecimal());
}

ExactDecimal ExactDecimal::operator+(const ExactDecimal& other) const {
    // 1.5 + 0.25 is worked at scale 2 as 150 + 25 = 175 units, which is 1.75.
    const int scale = std::max(m_scale, other.m_scale);
    return ExactDecimal(exactAdd(exactMultiply(m_units, exactPowerOfTen(scale - m_scale)),
                                 exactMultiply(other.m_units, exactPowerOfTen(scale - other.m_scale))),
                        scale);
}

ExactDecimal ExactDecimal::operator-(const ExactDecimal& other) const { return *this + (-other); }

ExactDecimal ExactDecimal::operator-() const { return ExactDecimal(-m_units, m_scale); }

ExactDecimal ExactDecimal::operator*(const ExactDecimal& other) const {
    // The constructor has already stripped trailing zeros when the scale is checked, so rounding
    // happens only if more than kMaxScale significant fraction digits remain.
    const ExactDecimal product(exactMultiply(m_units, other.m_units), m_scale + other.m_scale);
    return product.m_scale > kMaxScale ? product.rounded(kMaxScale) : product;
}

ExactDecimal ExactDecimal::dividedBy(const ExactDecimal& divisor, int scale) const {
    if (divisor.isZero())
        exactOverflow();
    // units / 10^s1  /  (d / 10^s2)  =  units * 10^(scale + s2 - s1) / d   in units of 10^-scale
    const int shift = scale + divisor.m_scale - m_scale;
    // The power of ten goes to whichever side keeps both integers whole, so the quotient is
    // rounded just once. 1 / 3 to two digits has shift 2 and divides 100 by 3, giving 0.33; 1.2345
    // / 1 to two digits has shift -2 and divides 12345 by 100, giving 1.23.
    Units numerator = m_units;
    Units denominator = divisor.m_units;
    if (shift >= 0)
        numerator = exactMultiply(numerator, exactPowerOfTen(shift));
    else
        denominator = exactMultiply(denominator, exactPowerOfTen(-shift));
    return ExactDecimal(exactDivideRounded(numerator, denominator), scale);
}

ExactDecimal ExactDecimal::rounded(int scale) const {
    Q_ASSERT(scale >= 0);
    if (scale >= m_scale)
        return *this;
    return ExactDecimal(exactDivideRounded(m_units, exactPowerOfTen(m_scale - scale)), scale);
}

bool ExactDecimal::isMultipleOf(const ExactDecimal& step) const {
    Q_ASSERT(step.sign() > 0);
    if (step.sign() <= 0)
        return false;
    const int scale = std::max(m_scale, step.m_scale);
    const Units value = exactMultiply(m_units, exactPowerOfTen(scale - m_scale));
    const Units unit = exactMultiply(step.m_units, exactPowerOfTen(scale - step.m_scale));
    return value % unit == 0;
}

std::optional<qint64> ExactDecimal::unitsAt(int scale) const {
    // With trailing zeros already gone, a smaller scale would lose a digit that counts. 1.5 at
    // scale 3 gives 1500, at scale 0 none. A count outside 64 bits also gives none.
    if (scale < m_scale)
        return std::nullopt;
    const Units units = exactMultiply(m_units, exactPowerOfTen(scale - m_scale));
    if (units > std::numeric_limits<qint64>::max() || units < std::numeric_limits<qint64>::min())
        return std::nullopt;
    return qint64(units);
}

int ExactDecimal::compare(const ExactDecimal& other) const {
    // The subtraction aligns the scales, so an ordering test can throw ExactDecimalRangeError for
    // operands too far apart in size and scale; operator== cannot.
    const ExactDecimal difference = *this - other;
    return difference.sign();
}

QString ExactDecimal::toString() const {
    QString digits = exactUnitsText(m_units < 0 ? -m_units : m_units);
    if (m_scale > 0) {
        // Pads so that a digit stands before the point: 5 units at scale 3 become "0005", then
        // "0.005".
        if (digits.size() <= m_scale)
            digits.prepend(QString(m_scale + 1 - digits.size(), u'0'));
        digits.insert(digits.size() - m_scale, u'.');
    }
    return m_units < 0 ? u'-' + digits : digits;
}

QString ExactDecimal::toString(int scale) const {
    const ExactDecimal value = rounded(scale);
    QString text = value.toString();
    if (scale <= 0)
        return text;
    // Puts back the zeros that normalising removed. For two digits, 1.5 gets one "0", while 2 has
    // no point yet and gets "." and then "00".
    if (value.m_scale == 0)
        text.append(u'.');
    text.append(QString(scale - value.m_scale, u'0'));
    return text;
}

} // namespace sandbox
