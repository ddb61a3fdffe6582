#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <stdexcept>

namespace sandbox {

// An exact decimal number of the broker's arithmetic: a whole number of units of 10^-scale
// in 128 bits, kept without trailing zeros. Sums, differences and products are exact;
// quotients and rounded() round half away from zero to the scale asked for. Nothing here
// ever goes through double.
//
// Values read from outside are at most 12 integer and 12 fraction digits (parse()). Every
// operation checks that its result fits the 38 digits of the units: one that does not
// throws ExactDecimalRangeError (an order whose margin at a price no market reaches, say),
// which the server's request handling answers as a refusal (see HttpRouter) and its own
// checks as the market moves log and skip; nothing is ever held at a limit or wrapped.
class ExactDecimalRangeError : public std::range_error {
public:
    ExactDecimalRangeError() : std::range_error("The amount is out of the range the server calculates with") {}
};

class ExactDecimal {
public:
    static constexpr int kMaxScale = 24;
    static constexpr int kMaxReadDigits = 12;

    ExactDecimal() = default;
    explicit ExactDecimal(qint64 whole) : m_units(whole) {}
    // units x 10^-scale: (108520, 5) is 1.08520.
    static ExactDecimal fromUnits(qint64 units, int scale);

    // "-12.340", "5", "0.01": an optional "-", digits, and an optional "." with digits.
    // None for anything else, also for more digits than kMaxReadDigits on either side.
    static std::optional<ExactDecimal> parse(QStringView text);
    // parse() for values that come from the broker's own tables.
    static ExactDecimal of(const char* text);

    ExactDecimal operator+(const ExactDecimal& other) const;
    ExactDecimal operator-(const ExactDecimal& other) const;
    ExactDecimal operator*(const ExactDecimal& other) const;
    ExactDecimal operator-() const;
    ExactDecimal& operator+=(const ExactDecimal& other) { return *this = *this + other; }
    ExactDecimal& operator-=(const ExactDecimal& other) { return *this = *this - other; }

    // The quotient rounded half away from zero to `scale` fraction digits; the divisor must
    // not be zero (a zero divisor throws ExactDecimalRangeError too).
    ExactDecimal dividedBy(const ExactDecimal& divisor, int scale) const;
    // Rounded half away from zero to `scale` (0 or more) fraction digits.
    ExactDecimal rounded(int scale) const;
    ExactDecimal abs() const { return m_units < 0 ? -*this : *this; }

    int sign() const { return m_units > 0 ? 1 : m_units < 0 ? -1 : 0; }
    bool isZero() const { return m_units == 0; }
    // Fraction digits needed to write the number exactly.
    int scale() const { return m_scale; }
    // Whether the number is a whole multiple of a positive step.
    bool isMultipleOf(const ExactDecimal& step) const;
    // The number as whole units of 10^-scale; none when it has more fraction digits.
    std::optional<qint64> unitsAt(int scale) const;

    int compare(const ExactDecimal& other) const;
    bool operator==(const ExactDecimal& other) const { return m_units == other.m_units && m_scale == other.m_scale; }
    bool operator!=(const ExactDecimal& other) const { return !(*this == other); }
    bool operator<(const ExactDecimal& other) const { return compare(other) < 0; }
    bool operator<=(const ExactDecimal& other) const { return compare(other) <= 0; }
    bool operator>(const ExactDecimal& other) const { return compare(other) > 0; }
    bool operator>=(const ExactDecimal& other) const { return compare(other) >= 0; }

    // Shortest plain text: "1.5", "-2", "0.001", "0"; no exponent, no grouping.
    QString toString() const;
    // Rounded to `scale` (0 or more) and written with exactly that many fraction digits ("1.50").
    QString toString(int scale) const;

private:
    using Units = __int128;
    ExactDecimal(Units units, int scale);
    void normalise();

    Units m_units = 0;
    int m_scale = 0;
};

} // namespace sandbox
