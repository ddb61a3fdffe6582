#pragma once

// An exact decimal number: a coefficient of up to 38 significant digits, a decimal
// exponent and a not-a-number value. Every price, lot, rate and amount is computed
// with it, never with double.
//
// Results are exact while they fit in 38 digits; beyond that they are rounded to 38
// digits with the operation's rounding mode. Exponents run from -128 to 127 as on the
// phone: a result too large for them is not-a-number, one too small rounds towards 0.
// There is no negative zero.

#include <QString>
#include <QStringView>
#include <string>

class DecimalNumber {
public:
    // Numbered as the phone numbers them.
    enum RoundingMode {
        Plain = 0,    // nearest, a half away from zero
        Down = 1,     // towards minus infinity
        Up = 2,       // towards plus infinity
        Bankers = 3,  // nearest, a half to the even digit
    };

    static constexpr int maxDigits = 38;
    static constexpr int minExponent = -128;
    static constexpr int maxExponent = 127;

    DecimalNumber() = default;  // zero
    DecimalNumber(qint64 value);
    static DecimalNumber notANumber();

    // Reads the number at the start of the text: optional blanks, an optional sign,
    // digits with an optional "." and an optional exponent ("e" or "E", sign, digits).
    // Whatever follows is not read; *consumed tells how many units the number took
    // (0 when the text does not start as a number, which reads as not-a-number).
    // More than 38 significant digits are rounded plain.
    static DecimalNumber fromString(QStringView text, qsizetype* consumed = nullptr);
    static DecimalNumber fromLatin1(const char* text, qsizetype length, qsizetype* consumed = nullptr);

    bool isNaN() const { return m_nan; }
    bool isZero() const { return !m_nan && m_coefficient == 0; }
    bool isNegative() const { return m_negative; }

    DecimalNumber add(const DecimalNumber& other, RoundingMode mode = Plain) const;
    DecimalNumber subtract(const DecimalNumber& other, RoundingMode mode = Plain) const;
    DecimalNumber multiply(const DecimalNumber& other, RoundingMode mode = Plain) const;
    // Not-a-number when dividing by zero.
    DecimalNumber divide(const DecimalNumber& other, RoundingMode mode = Plain) const;
    // The quotient rounded to `scale` fraction digits, the same as divide(other, mode)
    // .rounded(scale, mode) but working out only the digits the scale keeps.
    DecimalNumber divide(const DecimalNumber& other, int scale, RoundingMode mode) const;

    // Rounded to `scale` fraction digits (a negative scale rounds to tens, hundreds...).
    DecimalNumber rounded(int scale, RoundingMode mode) const;

    // The text of `a op b` as toString(scale, mode) writes it (op: 0 add, 1 subtract,
    // 2 multiply, 3 divide rounded once to the scale), for the common operands: each
    // text wholly an optional sign and at most 19 digits with an optional ".". The same
    // text as reading each operand, operating and writing step by step, in one pass with
    // nothing copied between the steps. False, and *out untouched, for other operands,
    // another op or a negative scale.
    static bool calculateText(int op, QStringView a, QStringView b, int scale, RoundingMode mode, QString* out);
    // The same text returned, a null text for the operands calculateText leaves alone.
    static QString calculatedText(int op, QStringView a, QStringView b, int scale, RoundingMode mode);

    // Plain text, shortest: "1.5", "-2", "0.001", "120000"; never an exponent or
    // grouping. "NaN" for not-a-number.
    QString toString() const;
    // Rounded to `scale` fraction digits and written with exactly that many (none and
    // no "." for a scale of 0 or less), at least one integer digit. "NaN" stays "NaN".
    QString toString(int scale, RoundingMode mode) const;

    // The coefficient's digits and the exponent: the value is digits x 10^exponent.
    std::string coefficientDigits() const;
    int exponent() const { return m_exponent; }

    bool operator==(const DecimalNumber& other) const;

private:
    using U128 = unsigned __int128;
    friend struct DecimalMath;

    U128 m_coefficient = 0;
    int m_exponent = 0;
    bool m_negative = false;
    bool m_nan = false;
};
