// The rounded add, subtract, multiply and divide of number texts, checked against a slow
// reference worked out here digit by digit: exact arithmetic on digit strings, then the
// rounding to 38 significant digits a result gets, then the rounding to the scale. Many
// operand shapes are drawn at random (a fixed seed, so a failure repeats): signs, lengths
// up to 38 digits, fractions, leading and trailing zeros, runs of nines that carry, fives
// that make halves, short exponents; every rounding mode and scales from 0 to 40.

#include "foundation/util/DecimalNumber.h"
#include "foundation/util/NSString+Decimal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using Mode = DecimalNumber::RoundingMode;

// A non-negative integer as decimal digits, most significant first, no leading zeros
// (empty for 0).
using Digits = std::vector<int>;

void trim(Digits& d) {
    const auto first = std::find_if(d.begin(), d.end(), [](int x) { return x != 0; });
    d.erase(d.begin(), first);
}

int compareDigits(const Digits& a, const Digits& b) {
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

Digits addDigits(const Digits& a, const Digits& b) {
    Digits r(std::max(a.size(), b.size()) + 1, 0);
    int carry = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const int x = i < a.size() ? a[a.size() - 1 - i] : 0;
        const int y = i < b.size() ? b[b.size() - 1 - i] : 0;
        const int s = x + y + carry;
        r[r.size() - 1 - i] = s % 10;
        carry = s / 10;
    }
    trim(r);
    return r;
}

// a - b for a >= b.
Digits subtractDigits(const Digits& a, const Digits& b) {
    Digits r(a.size(), 0);
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int x = a[a.size() - 1 - i];
        const int y = i < b.size() ? b[b.size() - 1 - i] : 0;
        int d = x - y - borrow;
        borrow = d < 0;
        if (d < 0)
            d += 10;
        r[r.size() - 1 - i] = d;
    }
    trim(r);
    return r;
}

Digits multiplyDigits(const Digits& a, const Digits& b) {
    if (a.empty() || b.empty())
        return {};
    std::vector<int> acc(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            acc[i + j + 1] += a[i] * b[j];
    for (std::size_t k = acc.size() - 1; k > 0; --k) {
        acc[k - 1] += acc[k] / 10;
        acc[k] %= 10;
    }
    Digits r(acc.begin(), acc.end());
    trim(r);
    return r;
}

// a / b (b not 0): the quotient, and whether a remainder is left.
Digits divideDigits(const Digits& a, const Digits& b, bool* remainder) {
    Digits q, r;
    for (int digit : a) {
        r.push_back(digit);
        trim(r);
        int times = 0;
        while (compareDigits(r, b) >= 0) {
            r = subtractDigits(r, b);
            ++times;
        }
        q.push_back(times);
    }
    trim(q);
    *remainder = !r.empty();
    return q;
}

// A signed value: digits x 10^exponent; `sticky` marks non-zero digits left out below
// the last one (a quotient's remainder).
struct Exact {
    Digits digits;
    int exponent = 0;
    bool negative = false;
    bool sticky = false;
};

Exact read(const std::string& text) {
    Exact v;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        v.negative = text[i++] == '-';
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            for (++i; i < text.size() && text[i] != 'e'; ++i) {
                v.digits.push_back(text[i] - '0');
                --v.exponent;
            }
            break;
        }
        v.digits.push_back(text[i] - '0');
    }
    if (i < text.size() && text[i] == 'e')
        v.exponent += std::stoi(text.substr(i + 1));
    trim(v.digits);
    if (v.digits.empty())
        v.negative = false;
    return v;
}

Digits withZeros(Digits d, int zeros) {
    if (!d.empty())
        d.insert(d.end(), std::size_t(zeros), 0);
    return d;
}

Exact addExact(Exact a, Exact b) {
    const int exponent = std::min(a.exponent, b.exponent);
    const Digits x = withZeros(a.digits, a.exponent - exponent), y = withZeros(b.digits, b.exponent - exponent);
    Exact r;
    r.exponent = exponent;
    if (a.negative == b.negative) {
        r.digits = addDigits(x, y);
        r.negative = a.negative;
    } else if (compareDigits(x, y) >= 0) {
        r.digits = subtractDigits(x, y);
        r.negative = a.negative;
    } else {
        r.digits = subtractDigits(y, x);
        r.negative = b.negative;
    }
    if (r.digits.empty())
        r.negative = false;
    return r;
}

// The value rounded by the mode to no digit below 10^exponent.
Exact roundAt(const Exact& v, int exponent, Mode mode) {
    if (v.exponent >= exponent && !v.sticky)
        return v;
    const int drop = exponent - v.exponent;
    const int n = int(v.digits.size());
    Digits kept(v.digits.begin(), v.digits.begin() + std::max(0, n - drop));
    int first = 0;  // the first digit dropped
    bool rest = v.sticky;  // any non-zero digit after it
    for (int i = std::max(0, n - drop); i < n; ++i) {
        if (i == n - drop)
            first = v.digits[std::size_t(i)];
        else if (v.digits[std::size_t(i)] != 0)
            rest = true;
    }
    const bool exact = first == 0 && !rest;
    const bool odd = !kept.empty() && kept.back() % 2 == 1;
    bool away = false;
    switch (mode) {
    case DecimalNumber::Down: away = !exact && v.negative; break;
    case DecimalNumber::Up: away = !exact && !v.negative; break;
    case DecimalNumber::Bankers: away = first > 5 || (first == 5 && (rest || odd)); break;
    default: away = first >= 5; break;
    }
    Exact r;
    r.digits = away ? addDigits(kept, {1}) : kept;
    trim(r.digits);
    r.exponent = exponent;
    r.negative = v.negative && !r.digits.empty();
    return r;
}

// A result as the arithmetic keeps it: at most 38 significant digits.
Exact toThirtyEightDigits(const Exact& v, Mode mode) {
    const int n = int(v.digits.size());
    if (n <= 38 && !v.sticky)
        return v;
    return roundAt(v, v.exponent + (n - 38), mode);
}

Exact calculate(int op, const Exact& a, Exact b, Mode mode, bool* byZero) {
    *byZero = false;
    if (op == 1) {
        b.negative = !b.negative && !b.digits.empty();
        op = 0;
    }
    if (op == 0)
        return toThirtyEightDigits(addExact(a, b), mode);
    Exact r;
    r.negative = a.negative != b.negative;
    if (op == 2) {
        r.digits = multiplyDigits(a.digits, b.digits);
        r.exponent = a.exponent + b.exponent;
    } else {
        if (b.digits.empty()) {
            *byZero = true;
            return r;
        }
        // Enough digits in the quotient to round to 38: at least 40.
        const int shift = 40 + int(b.digits.size());
        r.digits = divideDigits(withZeros(a.digits, shift), b.digits, &r.sticky);
        r.exponent = a.exponent - b.exponent - shift;
    }
    if (r.digits.empty())
        r = Exact();
    return toThirtyEightDigits(r, mode);
}

// Rounded to the scale (0 or more) and written with exactly that many fraction digits.
std::string writeAtScale(const Exact& value, int scale, Mode mode) {
    const Exact r = roundAt(value, -scale, mode);
    Digits d = withZeros(r.digits, r.exponent + scale);  // the value x 10^scale
    std::string text;
    for (int x : d)
        text += char('0' + x);
    if (text.size() < std::size_t(scale) + 1)
        text.insert(0, std::size_t(scale) + 1 - text.size(), '0');
    if (scale > 0)
        text.insert(text.size() - std::size_t(scale), ".");
    return (r.negative ? "-" : "") + text;
}

std::string reference(int op, const std::string& a, const std::string& b, int scale, Mode mode) {
    bool byZero = false;
    const Exact r = calculate(op, read(a), read(b), mode, &byZero);
    return byZero ? "NaN" : writeAtScale(r, scale, mode);
}

// Operands of many shapes.
class Shapes {
public:
    explicit Shapes(unsigned seed) : m_random(seed) {}

    std::string next() {
        std::string text;
        const int sign = pick(5);
        if (sign < 2)
            text += '-';
        else if (sign == 2)
            text += '+';
        // Digits of one kind: any, fives and zeros (halves), nines (carries), few.
        static const char* const alphabets[] = {"0123456789", "0123456789", "05", "9", "019", "0"};
        const char* alphabet = alphabets[pick(6)];
        const int alphabetSize = int(std::char_traits<char>::length(alphabet));
        const int total = pick(5) == 0 ? 30 + pick(9) : 1 + pick(19);  // 1 to 38 digits
        const int fraction = pick(3) == 0 ? 0 : std::min(total, pick(21));
        const int whole = total - fraction;
        const bool leadingZeros = pick(8) == 0;
        if (leadingZeros)
            text += "00";
        for (int i = 0; i < whole; ++i)
            text += alphabet[pick(alphabetSize)];
        if (fraction > 0 || pick(10) == 0) {
            if (whole == 0 && !leadingZeros && pick(2) == 0)
                text += '0';
            text += '.';
        }
        for (int i = 0; i < fraction; ++i)
            text += alphabet[pick(alphabetSize)];
        if (pick(8) == 0)
            text += "000";  // trailing zeros
        if (pick(7) == 0) {
            const int e = pick(25) - 12;
            text += 'e';
            text += std::to_string(e);
        }
        return text;
    }

    int pick(int n) { return int(m_random() % unsigned(n)); }

private:
    std::mt19937 m_random;
};

TEST(DecimalCrossCheck, RandomOperandsGiveTheReferenceText) {
    Shapes shapes(20261229);
    int checked = 0;
    for (int i = 0; i < 25000; ++i) {
        const std::string a = shapes.next(), b = shapes.next();
        const int op = shapes.pick(4);
        const int scale = shapes.pick(4) == 0 ? shapes.pick(41) : shapes.pick(9);
        const auto mode = Mode(shapes.pick(4));
        const std::string expected = reference(op, a, b, scale, mode);
        const QString first = QString::fromLatin1(a), second = QString::fromLatin1(b);
        ASSERT_EQ(qj_decimalWithType(op, first, second, scale, mode, QString()).toStdString(), expected)
            << a << " op " << op << " " << b << " scale " << scale << " mode " << int(mode);
        // The general path (read, operate, write), which the one-pass text must equal.
        const DecimalNumber x = DecimalNumber::fromString(first), y = DecimalNumber::fromString(second);
        const DecimalNumber r = op == 0   ? x.add(y, mode)
                                : op == 1 ? x.subtract(y, mode)
                                : op == 2 ? x.multiply(y, mode)
                                          : x.divide(y, mode);
        ASSERT_EQ(r.toString(scale, mode).toStdString(), expected)
            << a << " op " << op << " " << b << " scale " << scale << " mode " << int(mode) << " (general path)";
        ++checked;
    }
    EXPECT_EQ(checked, 25000);
}

// Cases picked by hand where a fast path could go wrong: carries across words and into a
// new digit, halves at each mode, signs that cancel, 38-digit operands and results that
// need rounding to 38 digits before the scale.
TEST(DecimalCrossCheck, EdgeCasesGiveTheReferenceText) {
    const char* const operands[] = {"0", "-0", "9999999999999999999", "-9999999999999999999", "0.5", "-0.5",
                                    "1.005", "-2.675", "18446744073709551615", "18446744073709551616",
                                    "99999999999999999999999999999999999999", "-0.00000000000000000000000000000000000001",
                                    "12345678901234567890.123456789012345678", "0.0000000000000000001", "1e12",
                                    "-5e-12", "4.9999999999999999995", "3", "7", "-1"};
    const int scales[] = {0, 2, 19, 38};
    for (const char* a : operands)
        for (const char* b : operands)
            for (int op = 0; op < 4; ++op)
                for (int scale : scales)
                    for (int m = 0; m < 4; ++m) {
                        const auto mode = Mode(m);
                        EXPECT_EQ(qj_decimalWithType(op, QString::fromLatin1(a), QString::fromLatin1(b), scale, mode,
                                                     QString())
                                      .toStdString(),
                                  reference(op, a, b, scale, mode))
                            << a << " op " << op << " " << b << " scale " << scale << " mode " << m;
                    }
}

// The reference itself, on figures worked out by hand.
TEST(DecimalCrossCheck, TheReferenceWorksByHand) {
    EXPECT_EQ(reference(0, "1.005", "0", 2, DecimalNumber::Plain), "1.01");
    EXPECT_EQ(reference(0, "1.005", "0", 2, DecimalNumber::Bankers), "1.00");
    EXPECT_EQ(reference(1, "-1.001", "0", 2, DecimalNumber::Down), "-1.01");
    EXPECT_EQ(reference(1, "-1.001", "0", 2, DecimalNumber::Up), "-1.00");
    EXPECT_EQ(reference(2, "-0.5", "0.01", 2, DecimalNumber::Plain), "-0.01");
    EXPECT_EQ(reference(2, "-0.5", "0.01", 2, DecimalNumber::Up), "0.00");
    EXPECT_EQ(reference(3, "2", "3", 4, DecimalNumber::Plain), "0.6667");
    EXPECT_EQ(reference(3, "1", "0", 2, DecimalNumber::Plain), "NaN");
    EXPECT_EQ(reference(0, "9.99", "0.01", 0, DecimalNumber::Plain), "10");
    EXPECT_EQ(reference(2, "1e3", "1.5", 1, DecimalNumber::Plain), "1500.0");
    // 39 nines and a five: the 38-digit rounding carries before the scale sees it.
    EXPECT_EQ(reference(0, "99999999999999999999999999999999999999", "0.5", 0, DecimalNumber::Down),
              "99999999999999999999999999999999999999");
    EXPECT_EQ(reference(0, "99999999999999999999999999999999999999", "0.5", 0, DecimalNumber::Plain),
              "100000000000000000000000000000000000000");
}

} // namespace
