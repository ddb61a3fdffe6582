/*
 * Checks DecimalNumber, a decimal type, by comparing its results with literal texts or with a
 * second route to the same result. Most tests go from text through reading and arithmetic to
 * toString, so a failure can come from any of the three steps. The tables cover reading, the
 * 38-digit coefficient, the exponent limits, the four rounding modes and NaN. Two larger sweeps
 * then hold the shortcuts, division at a scale and calculateText, to the result of the
 * step-by-step calls. The tests share no state, only the helper dec.
 */
#include "foundation/util/DecimalNumber.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace {

// Drops the count of characters read, so a text with a bad tail would silently give the value of
// its valid start.
DecimalNumber dec(const char* text) { return DecimalNumber::fromString(QString::fromLatin1(text)); }

} // namespace

TEST(DecimalNumber, ReadsTheNumberAtTheStartOfTheText) {
    struct Case {
        const char* text;
        const char* value;
        qsizetype consumed;
    };
    // The count covers leading white space and the sign: "  12" gives 4. An exponent counts only
    // if it has a digit, so "1e+" reads as 1 and stops after one character. Where no number
    // starts, the value is NaN and the count 0.
    const Case cases[] = {
        {"1.25", "1.25", 4},
        {"-0.5", "-0.5", 4},
        {"+7", "7", 2},
        {".5", "0.5", 2},
        {"5.", "5", 2},
        {"-.25", "-0.25", 4},
        {"  12", "12", 4},
        {"\t\n3", "3", 3},
        {"1e3", "1000", 3},
        {"1.5E-2", "0.015", 6},
        {"2e+2", "200", 4},
        {"12abc", "12", 2},
        {"1.2.3", "1.2", 3},
        {"1e", "1", 1},
        {"1e+", "1", 1},
        {"1,000", "1", 1},
        {"007.50", "7.5", 6},
        {"-0", "0", 2},
        {"0.000", "0", 5},
        {"abc", "NaN", 0},
        {"", "NaN", 0},
        {"-", "NaN", 0},
        {".", "NaN", 0},
        {"+-1", "NaN", 0},
        {"- 1", "NaN", 0},
        {"NaN", "NaN", 0},
        {"e5", "NaN", 0},
    };
    for (const Case& c : cases) {
        // Starts at -1 so that the rows expecting 0 also prove that fromString writes the count
        // when it fails.
        qsizetype consumed = -1;
        const DecimalNumber d = DecimalNumber::fromString(QString::fromLatin1(c.text), &consumed);
        EXPECT_EQ(d.toString(), QString::fromLatin1(c.value)) << c.text;
        EXPECT_EQ(consumed, c.consumed) << c.text;
        const DecimalNumber fromLatin1 = DecimalNumber::fromLatin1(c.text, qsizetype(strlen(c.text)));
        EXPECT_EQ(fromLatin1.toString(), QString::fromLatin1(c.value)) << c.text;
    }
}

TEST(DecimalNumber, MoreThanThirtyEightDigitsAreRoundedPlainOnReading) {
    // The first 38 digits end in 678 and the 39th is 5, a tie, so they become 679 and a zero fills
    // the dropped place.
    EXPECT_EQ(dec("123456789012345678901234567890123456785").toString(), "123456789012345678901234567890123456790");
    // The dropped tail 4999 is below half and goes as a whole. Rounding it digit by digit would
    // carry 4999 up to 5 and give 679.
    EXPECT_EQ(dec("123456789012345678901234567890123456784999").toString(),
              "123456789012345678901234567890123456780000");
    // The carry runs through all the nines and leaves a plain 1.
    EXPECT_EQ(dec("0.999999999999999999999999999999999999995").toString(), "1");
    // A tie goes away from zero, so the negative value mirrors the positive one.
    EXPECT_EQ(dec("-0.999999999999999999999999999999999999995").toString(), "-1");
    EXPECT_EQ(dec("1.0000000000000000000000000000000000000499").toString(), "1");
    EXPECT_EQ(dec("1.0000000000000000000000000000000000000500").toString(),
              "1.0000000000000000000000000000000000001");
}

TEST(DecimalNumber, ExponentLimitsGiveNaNAboveAndRoundBelow) {
    // 38 digits x 10^127 is the largest value; the coefficient takes up what it can.
    EXPECT_FALSE(dec("1e164").isNaN());
    // Held as 10^37 x 10^127, which fills all 38 digits; one more power of ten has no room left.
    EXPECT_EQ(dec("1e164").toString(), "1" + QString(164, u'0'));
    EXPECT_TRUE(dec("1e165").isNaN());
    // This exponent does not fit in 32 bits, so it must end as NaN and not wrap round to a small
    // one.
    EXPECT_TRUE(dec("1e1000000000000").isNaN());
    EXPECT_TRUE(dec("1e100").multiply(dec("1e100")).isNaN());
    // Both operands fit, but their sum, 1e165, does not.
    EXPECT_TRUE(dec("9e164").add(dec("1e164")).isNaN());

    EXPECT_EQ(dec("1e-128").toString(), "0." + QString(127, u'0') + "1");
    // A tenth of the smallest step, 1e-128, is below half and becomes zero.
    EXPECT_TRUE(dec("1e-129").isZero());
    EXPECT_EQ(dec("5e-129").toString(), "0." + QString(127, u'0') + "1");  // plain: half away
    EXPECT_TRUE(dec("1e-100").multiply(dec("1e-100")).isZero());
    // Up goes towards plus infinity, so even 1e-200 becomes one whole smallest step.
    EXPECT_EQ(dec("1e-100").multiply(dec("1e-100"), DecimalNumber::Up).toString(), "0." + QString(127, u'0') + "1");
    // Down goes towards minus infinity, not towards zero, so a tiny negative product grows in size
    // to one step.
    EXPECT_EQ(dec("-1e-100").multiply(dec("1e-100"), DecimalNumber::Down).toString(),
              "-0." + QString(127, u'0') + "1");
    // This is 12.5 steps of 1e-128; the tie goes to 13.
    EXPECT_EQ(dec("1.25e-127").toString(), "0." + QString(126, u'0') + "13");
}

TEST(DecimalNumber, RoundsToScaleByEachMode) {
    struct Case {
        const char* value;
        int scale;
        const char* plain;
        const char* down;
        const char* up;
        const char* bankers;
    };
    // Down and Up follow the number line: -2.345 goes down to -2.35 and up to -2.34. Bankers takes
    // the even neighbour on an exact tie only, so 2.345 gives 2.34 but 2.3450001 gives 2.35. A
    // negative value that rounds to zero loses its minus sign. Scale -1 rounds to tens.
    const Case cases[] = {
        {"2.345", 2, "2.35", "2.34", "2.35", "2.34"},
        {"2.355", 2, "2.36", "2.35", "2.36", "2.36"},
        {"-2.345", 2, "-2.35", "-2.35", "-2.34", "-2.34"},
        {"2.3450001", 2, "2.35", "2.34", "2.35", "2.35"},
        {"0.004", 2, "0.00", "0.00", "0.01", "0.00"},
        {"-0.004", 2, "0.00", "-0.01", "0.00", "0.00"},
        {"9.995", 2, "10.00", "9.99", "10.00", "10.00"},
        {"99999999999999999999999999999999999999", -1, "100000000000000000000000000000000000000.",
         "99999999999999999999999999999999999990.", "100000000000000000000000000000000000000.",
         "100000000000000000000000000000000000000."},
        {"1.5", 5, "1.50000", "1.50000", "1.50000", "1.50000"},
        {"123", 0, "123", "123", "123", "123"},
    };
    for (const Case& c : cases) {
        const DecimalNumber d = dec(c.value);
        // The order must match the enum values 0 to 3, because the loop below casts the index to
        // RoundingMode.
        const char* expected[] = {c.plain, c.down, c.up, c.bankers};
        for (int m = 0; m < 4; ++m) {
            QString text = d.toString(c.scale, DecimalNumber::RoundingMode(m));
            // The row with a negative scale ends in a point that toString does not write, so it is
            // added before comparing.
            if (c.scale < 0)
                text += u'.';
            EXPECT_EQ(text, QString::fromLatin1(expected[m])) << c.value << " mode " << m;
        }
    }
}

TEST(DecimalNumber, LargeScaleWritesEveryZero) {
    EXPECT_EQ(dec("1.5").toString(200, DecimalNumber::Plain), "1.5" + QString(199, u'0'));
    // The value takes 128 decimals, and two more zeros fill the scale of 130.
    EXPECT_EQ(dec("1e-128").toString(130, DecimalNumber::Plain), "0." + QString(127, u'0') + "100");
    EXPECT_EQ(dec("0").toString(3, DecimalNumber::Plain), "0.000");
}

TEST(DecimalNumber, EqualityComparesValues) {
    EXPECT_EQ(dec("1.50"), dec("1.5"));
    EXPECT_EQ(dec("1e2"), dec("100"));
    EXPECT_EQ(dec("-0"), dec("0"));
    EXPECT_FALSE(dec("1.5") == dec("-1.5"));
    EXPECT_FALSE(dec("1.5") == dec("1.51"));
    EXPECT_EQ(DecimalNumber(qint64(-42)), dec("-42"));
    // The size of this value, 2^63, does not fit in a qint64, so negating it as one would
    // overflow.
    EXPECT_EQ(DecimalNumber(std::numeric_limits<qint64>::min()).toString(), "-9223372036854775808");
}

TEST(DecimalNumber, NaNSpreadsThroughEveryOperation) {
    const DecimalNumber nan = DecimalNumber::notANumber();
    const DecimalNumber one(1);
    EXPECT_TRUE(nan.add(one).isNaN());
    EXPECT_TRUE(one.subtract(nan).isNaN());
    EXPECT_TRUE(nan.multiply(DecimalNumber()).isNaN());
    EXPECT_TRUE(DecimalNumber().divide(nan).isNaN());
    EXPECT_TRUE(nan.rounded(2, DecimalNumber::Plain).isNaN());
    EXPECT_EQ(nan.toString(2, DecimalNumber::Up), "NaN");
}

TEST(DecimalNumber, DivisionAtAScaleEqualsDivisionThenRounding) {
    // Quotients of many sizes, exact, repeating, halves, near halves whose first 38 digits
    // round onto a half (374999.../3E38 is 0.12499... with 35 nines, then 666...), and
    // operands far apart.
    const char* const operands[] = {
        "1.08345", "1.08297", "0.35", "100000", "-12.50", "3", "7", "0.01", "1.2E3", "-0.00021", "2.5", "0.125",
        "0.375", "37499999999999999999999999999999999999", "3E38", "37500000000000000000000000000000000001",
        "12345678901234567890123456789012345678", "9.99999999999999999999999999999999999", "1e-100", "1e100",
        "18446744073709551616", "18446744073709551615", "0.000000000000000000001", "-7", "0", "1E-60"};
    // Reaches from rounding to thousands to scales finer than the 38 digits a quotient can hold.
    const int scales[] = {-3, -1, 0, 1, 2, 3, 5, 8, 20, 38, 39, 60};
    for (const char* x : operands)
        for (const char* y : operands)
            for (int scale : scales)
                for (int m = 0; m < 4; ++m) {
                    const auto mode = DecimalNumber::RoundingMode(m);
                    // The reference rounds twice, first to 38 digits and then to the scale, and
                    // the direct call must give the same.
                    const DecimalNumber expected = dec(x).divide(dec(y), mode).rounded(scale, mode);
                    const DecimalNumber got = dec(x).divide(dec(y), scale, mode);
                    // Zero is among the divisors, so both sides can be NaN; the check then holds
                    // only if == treats two NaNs as equal.
                    EXPECT_EQ(got, expected) << x << " / " << y << " scale " << scale << " mode " << m;
                    EXPECT_EQ(got.toString(scale, mode), expected.toString(scale, mode));
                }
    // Where the first 38 digits of the quotient decide, they still do.
    const DecimalNumber nearHalf = dec("37499999999999999999999999999999999999").divide(dec("3E38"), 2, DecimalNumber::Plain);
    // The exact quotient lies just below 0.125 and would round to 0.12. Its first 38 digits round
    // to 0.125, and that gives 0.13.
    EXPECT_EQ(nearHalf.toString(2, DecimalNumber::Plain), "0.13");
    EXPECT_EQ(dec("2").divide(dec("3"), 4, DecimalNumber::Bankers).toString(4, DecimalNumber::Bankers), "0.6667");
    // -0.125 is an exact tie, and the even neighbour is -0.12.
    EXPECT_EQ(dec("-1").divide(dec("8"), 2, DecimalNumber::Bankers).toString(2, DecimalNumber::Bankers), "-0.12");
    EXPECT_TRUE(dec("1").divide(dec("0"), 2, DecimalNumber::Plain).isNaN());
}

TEST(DecimalNumber, OnePassTextEqualsReadingOperatingAndWriting) {
    // Every sign, fraction lengths from none to 19, 19-digit coefficients at both ends,
    // zeros with a sign, halves and near halves at each scale, leading and trailing zeros.
    const char* const operands[] = {
        "0", "-0", "+0.000", "1", "-1", "+7", "5.", ".5", "-.5", "0.5", "1.005", "-1.005", "2.675", "0.125",
        "0.375", "-12.50", "1.08345", "1.08297", "1935.27", "0.35", "100000", "39215.8", "0.65432",
        "-2.75", "1.0000", "365", "7.1234567", "-0.00021", "0.000000000000000001", "9999999999999999999",
        "-9999999999999999999", "999999999.9999999999", ".9999999999999999999", "18446744073709551.61",
        "0000000000000000012", "-4.4999999999999999", "4.500000000000000001", "1.2E3", "1e3", "-2.5e-3",
        "7E+2", "0e7", "-0E-4", "1.5e-18", "9e18", "1234567890123456789e0", "1e-19", "123e-19", "1.08345E2",
        "0.00001e5"};
    // No negative scales here, since calculateText declines them.
    const int scales[] = {0, 1, 2, 3, 4, 6, 8, 12, 18, 19, 20, 38, 39, 45};
    for (const char* x : operands)
        for (const char* y : operands)
            for (int op = 0; op < 4; ++op)
                for (int scale : scales)
                    for (int m = 0; m < 4; ++m) {
                        const auto mode = DecimalNumber::RoundingMode(m);
                        const DecimalNumber a = dec(x), b = dec(y);
                        // Fixes the operation codes: 0 adds, 1 subtracts, 2 multiplies, 3 divides.
                        // Only division takes the scale; the other results meet it in toString.
                        const DecimalNumber r = op == 0   ? a.add(b, mode)
                                                : op == 1 ? a.subtract(b, mode)
                                                : op == 2 ? a.multiply(b, mode)
                                                          : a.divide(b, scale, mode);
                        QString got;
                        // Each operand in the table must be accepted, with at most 19 digits once
                        // the exponent is applied: 9e18 just fits, 1e19 does not.
                        ASSERT_TRUE(DecimalNumber::calculateText(op, QString::fromLatin1(x), QString::fromLatin1(y),
                                                                 scale, mode, &got))
                            << x << " op " << op << " " << y;
                        ASSERT_EQ(got, r.toString(scale, mode))
                            << x << " op " << op << " " << y << " scale " << scale << " mode " << m;
                    }
}

TEST(DecimalNumber, OnePassTextLeavesOtherOperandsToTheFullReading) {
    // Exponents that leave more than 19 digits (before or after the point), exponents of more
    // than three digits and cut-short exponents as well.
    const char* const others[] = {"", " 1", "1 ", "1.5x", "+", "-", ".", "1..2", "null", "12345678901234567890",
                                  "0.12345678901234567890", "00000000000000000001", "1e", "1e+", "2E-", "e3",
                                  ".e3", "1e3 ", "1e3.5", "1e19", "10e18", "1e-20", "1e0001", "1e-1000",
                                  "1.5e1000"};
    // Unlike fromString, calculateText needs the whole text to be a number, so " 1" and "1.5x" are
    // declined. Leading zeros count towards the 19 digits, and "1e0001" fails on its exponent's
    // length although its value is 10.
    for (const char* other : others) {
        QString out = QStringLiteral("untouched");
        EXPECT_FALSE(DecimalNumber::calculateText(0, QString::fromLatin1(other), u"1", 2, DecimalNumber::Plain, &out))
            << other;
        EXPECT_FALSE(DecimalNumber::calculateText(2, u"1", QString::fromLatin1(other), 2, DecimalNumber::Plain, &out))
            << other;
        // A declined call must leave the output as it was, whichever operand caused it.
        EXPECT_EQ(out, "untouched");
    }
    QString out;
    EXPECT_FALSE(DecimalNumber::calculateText(4, u"1", u"2", 2, DecimalNumber::Plain, &out));
    EXPECT_FALSE(DecimalNumber::calculateText(0, u"1", u"2", -1, DecimalNumber::Plain, &out));
    // Division by zero is a handled case: the call returns true and writes NaN. False means only
    // that the inputs were declined.
    EXPECT_TRUE(DecimalNumber::calculateText(3, u"1", u"0", 2, DecimalNumber::Plain, &out));
    EXPECT_EQ(out, "NaN");
}
