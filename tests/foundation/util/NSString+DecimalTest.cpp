#include "foundation/util/NSString+Decimal.h"
#include "foundation/util/DecimalOperations.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct DecimalCase {
    int type;
    const char* first;
    const char* second;
    const char* exact;
    int scale;
    const char* rounded[4];  // plain, down, up, bankers
};

// Reference results from Python's decimal module at 38 digits (data/gen_decimal_cases.py).
const DecimalCase kCases[] = {
#include "data/DecimalCases.inc"
};

const DecimalNumber::RoundingMode kModes[] = {DecimalNumber::Plain, DecimalNumber::Down, DecimalNumber::Up,
                                              DecimalNumber::Bankers};

QString q(const char* text) { return QString::fromLatin1(text); }

} // namespace

TEST(NSStringDecimal, ExactFormMatchesReferenceTable) {
    int failures = 0;
    for (const DecimalCase& c : kCases) {
        const QString got = qj_decimalWithType(c.type, q(c.first), q(c.second));
        EXPECT_EQ(got, q(c.exact)) << "type " << c.type << ": " << c.first << ", " << c.second;
        if (got != q(c.exact) && ++failures > 20)
            FAIL() << "too many differences";
    }
}

TEST(NSStringDecimal, RoundedFormMatchesReferenceTableInEveryMode) {
    int failures = 0;
    for (const DecimalCase& c : kCases) {
        for (int m = 0; m < 4; ++m) {
            const QString got = qj_decimalWithType(c.type, q(c.first), q(c.second), c.scale, kModes[m], QString());
            EXPECT_EQ(got, q(c.rounded[m]))
                << "type " << c.type << ": " << c.first << ", " << c.second << " scale " << c.scale << " mode " << m;
            if (got != q(c.rounded[m]) && ++failures > 20)
                FAIL() << "too many differences";
        }
    }
}

TEST(NSStringDecimal, ScaleOnlyFormRoundsPlain) {
    EXPECT_EQ(qj_decimalWithType(0, "1.005", "0", 2), "1.01");
    EXPECT_EQ(qj_decimalWithType(1, "1", "3", 2), "-2.00");
    EXPECT_EQ(qj_decimalWithType(3, "2", "3", 2), "0.67");
    EXPECT_EQ(qj_decimalWithType(3, "5", "2", 0), "3");
    EXPECT_EQ(qj_decimalWithType(3, "-5", "2", 0), "-3");
    EXPECT_EQ(qj_decimalWithType(3, "1", "3", 4, DecimalNumber::Up, QString()), "0.3334");
    EXPECT_EQ(qj_decimalWithType(2, "2.5", "3", 0), "8");
}

TEST(NSStringDecimal, TypesOutsideTheFourGiveNoResult) {
    for (qint64 type : {qint64(4), qint64(-1), qint64(100)}) {
        EXPECT_TRUE(qj_decimalWithType(type, "1", "2").isNull()) << type;
        EXPECT_TRUE(qj_decimalWithType(type, "1", "2", 2).isNull()) << type;
        EXPECT_TRUE(qj_decimalWithType(type, "1", "2", 2, DecimalNumber::Down, QString()).isNull()) << type;
    }
}

TEST(NSStringDecimal, EmptyAndNullOperandsReadAsZero) {
    const QString zeros[] = {QString(), QString(""), QString("null"), QString("(null)"), QString("1null")};
    for (const QString& z : zeros) {
        EXPECT_EQ(qj_decimalWithType(0, z, "2.5"), "2.5") << qPrintable(z);
        EXPECT_EQ(qj_decimalWithType(0, "2.5", z), "2.5") << qPrintable(z);
        EXPECT_EQ(qj_decimalWithType(0, "2.5", z, 2), "2.50") << qPrintable(z);
        EXPECT_EQ(qj_decimalWithType(1, "2.5", z, 1), "2.5") << qPrintable(z);
    }
    EXPECT_EQ(qj_decimalWithType(1, "", "4", 1), "-4.0");
    EXPECT_EQ(qj_decimalWithType(1, "(null)", "4", 1), "-4.0");
}

TEST(NSStringDecimal, MissingFirstOperandGivesNoRoundedResult) {
    EXPECT_EQ(qj_decimalWithType(0, QString(), "3"), "3");
    EXPECT_TRUE(qj_decimalWithType(0, QString(), "3", 2).isNull());
    EXPECT_TRUE(qj_decimalWithType(0, QString(), "3", 2, DecimalNumber::Up, QString()).isNull());
    // A missing second operand reads as 0 in both.
    EXPECT_EQ(qj_decimalWithType(0, "3", QString(), 2), "3.00");
    EXPECT_EQ(p_stringByCalculationWithType("3", 2, QString(), 1, DecimalNumber::Plain, QString()), "0.0");
}

TEST(NSStringDecimal, NotANumberAndDivisionByZeroGiveNaN) {
    EXPECT_EQ(qj_decimalWithType(0, "abc", "1"), "NaN");
    EXPECT_EQ(qj_decimalWithType(0, "1", "abc"), "NaN");
    EXPECT_EQ(qj_decimalWithType(2, "abc", "0", 2), "NaN");
    EXPECT_EQ(qj_decimalWithType(0, "NaN", "1", 2), "NaN");
    EXPECT_EQ(qj_decimalWithType(0, "-", "1"), "NaN");
    EXPECT_EQ(qj_decimalWithType(0, ".", "1"), "NaN");
    for (const char* zero : {"0", "", "null", "0.000", "-0"}) {
        EXPECT_EQ(qj_decimalWithType(3, "1", zero), "NaN") << zero;
        EXPECT_EQ(qj_decimalWithType(3, "1", zero, 2), "NaN") << zero;
        EXPECT_EQ(qj_decimalWithType(3, "0", zero, 0, DecimalNumber::Bankers, QString()), "NaN") << zero;
    }
    // A NaN result fed back in stays NaN.
    EXPECT_EQ(qj_decimalWithType(0, qj_decimalWithType(3, "1", "0"), "1"), "NaN");
}

TEST(NSStringDecimal, ExactFormKeepsAllDigitsWithoutTrailingZeros) {
    EXPECT_EQ(qj_decimalWithType(0, "1.50", "0"), "1.5");
    EXPECT_EQ(qj_decimalWithType(2, "2", "3"), "6");
    EXPECT_EQ(qj_decimalWithType(3, "1", "3"), "0." + QString(38, u'3'));
    EXPECT_EQ(qj_decimalWithType(1, "0.1", "0.3"), "-0.2");
    EXPECT_EQ(qj_decimalWithType(2, "1e3", "2"), "2000");
    EXPECT_EQ(qj_decimalWithType(0, "1.23e-5", "0"), "0.0000123");
    EXPECT_EQ(qj_decimalWithType(1, "1.1", "1.10"), "0");
    EXPECT_EQ(qj_decimalWithType(2, "-0.5", "0"), "0");
}

TEST(NSStringDecimal, ScaleWritesExactlyThatManyDigitsWithoutGrouping) {
    EXPECT_EQ(qj_decimalWithType(0, "5", "0", 3), "5.000");
    EXPECT_EQ(qj_decimalWithType(0, "5", "0", 0), "5");
    EXPECT_EQ(qj_decimalWithType(1, "2", "5.5", 1), "-3.5");
    EXPECT_EQ(qj_decimalWithType(0, "1234567.5", "0", 2), "1234567.50");
    EXPECT_EQ(qj_decimalWithType(0, "0.5", "0", 2), "0.50");
    EXPECT_EQ(qj_decimalWithType(0, "-0.001", "0", 2), "0.00");  // no negative zero
    EXPECT_EQ(qj_decimalWithType(0, "-0.001", "0", 2, DecimalNumber::Down, QString()), "-0.01");
    EXPECT_EQ(qj_decimalWithType(0, "1e20", "0", 1), "100000000000000000000.0");
}

TEST(NSStringDecimal, ScaleIsCutToSixteenBits) {
    EXPECT_EQ(qj_decimalWithType(0, "1.2345", "0", 65536 + 2), "1.23");
    EXPECT_EQ(qj_decimalWithType(0, "1.2345", "0", 65536), "1");
}

TEST(NSStringDecimal, NegativeScaleRoundsToTensAndShowsThePoint) {
    // The decimal point is shown whenever the scale is not 0.
    EXPECT_EQ(qj_decimalWithType(0, "1234.5", "0", -2), "1200.");
    EXPECT_EQ(qj_decimalWithType(0, "1250", "0", -2, DecimalNumber::Bankers, QString()), "1200.");
    EXPECT_EQ(qj_decimalWithType(0, "1250", "0", -2, DecimalNumber::Up, QString()), "1300.");
    EXPECT_EQ(qj_decimalWithType(0, "-1250", "0", -2, DecimalNumber::Plain, QString()), "-1300.");
}

TEST(NSStringDecimal, PositivePatternFormatsNonNegativeResults) {
    const auto fmt = [](const char* a, int scale, const char* pattern, DecimalNumber::RoundingMode mode = DecimalNumber::Plain) {
        return qj_decimalWithType(0, a, "0", scale, mode, QString::fromUtf8(pattern));
    };
    EXPECT_EQ(fmt("1.5", 2, ""), "1.50");  // empty pattern: the defaults
    EXPECT_EQ(fmt("1.5", 2, "+0.00"), "+1.50");
    EXPECT_EQ(fmt("0", 2, "+0.00"), "+0.00");
    EXPECT_EQ(fmt("-1.5", 2, "+0.00"), "-1.50");  // negatives keep the defaults
    EXPECT_EQ(fmt("1234567.5", 2, "#,##0.00"), "1,234,567.50");
    EXPECT_EQ(fmt("999", 0, "#,##0"), "999");
    EXPECT_EQ(fmt("1.5", 4, "0.##"), "1.5");
    EXPECT_EQ(fmt("1.125", 3, "0.##"), "1.13");
    EXPECT_EQ(fmt("1.125", 3, "0.##", DecimalNumber::Down), "1.12");
    EXPECT_EQ(fmt("0.5", 1, "#.0"), ".5");
    EXPECT_EQ(fmt("7", 0, "00"), "07");
    EXPECT_EQ(fmt("12.3", 1, "'USD' 0.00 'it''s'"), "USD 12.30 it's");
    EXPECT_EQ(fmt("12.3", 1, "0.0%;-0.0%"), "12.3%");
    EXPECT_EQ(fmt("abc", 1, "+0.0"), "NaN");
}

TEST(NSStringDecimal, DoublesBecomeShortestTextOfSixFractionDigits) {
    EXPECT_EQ(qj_decimalNumberWithDouble(0.1), "0.1");
    EXPECT_EQ(qj_decimalNumberWithDouble(2.0), "2");
    EXPECT_EQ(qj_decimalNumberWithDouble(1.23456789), "1.234568");
    EXPECT_EQ(qj_decimalNumberWithDouble(0.0000004), "0");
    EXPECT_EQ(qj_decimalNumberWithDouble(0.0000006), "0.000001");
    EXPECT_EQ(qj_decimalNumberWithDouble(-0.0), "0");
    EXPECT_EQ(qj_decimalNumberWithDouble(-12.5), "-12.5");
    EXPECT_EQ(qj_decimalNumberWithDouble(1e15), "1000000000000000");
    EXPECT_EQ(qj_decimalNumberWithDouble(std::numeric_limits<double>::infinity()), "NaN");
    EXPECT_EQ(qj_decimalNumberWithDouble(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(qj_decimalNumberWithDouble(1e300), "NaN");  // beyond the exponent range

    EXPECT_EQ(qj_decimalNumberWithNSNumber(QVariant(0.25)), "0.25");
    EXPECT_EQ(qj_decimalNumberWithNSNumber(QVariant(qint64(42))), "42");
    EXPECT_EQ(qj_decimalNumberWithNSNumber(QVariant()), "0");

    EXPECT_EQ(qj_decimalNumberString("1.2300"), "1.23");
    EXPECT_EQ(qj_decimalNumberString(" -3.5kg"), "-3.5");
    EXPECT_EQ(qj_decimalNumberString("2e3"), "2000");
    EXPECT_EQ(qj_decimalNumberString("+0.0000015"), "0.000002");
    EXPECT_EQ(qj_decimalNumberString("abc"), "0");
    EXPECT_EQ(qj_decimalNumberString(QString()), "0");
    EXPECT_EQ(qj_decimalNumberString("1e400"), "NaN");
    EXPECT_EQ(qj_decimalNumberString("1e-400"), "0");
}

TEST(NSStringDecimal, PositiveNumberFormatPrefixesZeroAndAbove) {
    EXPECT_EQ(qj_positiveNumberFormat("1.5", "+"), "+1.5");
    EXPECT_EQ(qj_positiveNumberFormat("0", "+"), "+0");
    EXPECT_EQ(qj_positiveNumberFormat("-2", "+"), "-2");
    EXPECT_EQ(qj_positiveNumberFormat("-0.001", "$"), "-0.001");
    EXPECT_EQ(qj_positiveNumberFormat("abc", "+"), "+abc");
    EXPECT_EQ(qj_positiveNumberFormat("2", ""), "2");
    EXPECT_TRUE(qj_positiveNumberFormat("1.5", QString()).isNull());
    EXPECT_TRUE(qj_positiveNumberFormat(QString(), "+").isNull());
}

TEST(NSStringDecimal, NamedOperationsMatchTheReferenceTable) {
    const auto check = [](const auto& op, const DecimalCase& c) {
        EXPECT_EQ(op(q(c.first), q(c.second)), q(c.exact)) << "type " << c.type;
        for (int m = 0; m < 4; ++m)
            EXPECT_EQ(op(q(c.first), q(c.second), c.scale, kModes[m]), q(c.rounded[m])) << "type " << c.type << " mode " << m;
    };
    int failures = 0;
    for (const DecimalCase& c : kCases) {
        switch (c.type) {
        case 0: check(decimal::add, c); break;
        case 1: check(decimal::subtract, c); break;
        case 2: check(decimal::multiply, c); break;
        case 3: check(decimal::divide, c); break;
        default: continue;
        }
        if (::testing::Test::HasFailure() && ++failures > 20)
            FAIL() << "too many differences";
    }
    EXPECT_EQ(decimal::add("1.005", "0", 2), "1.01");
    EXPECT_EQ(decimal::divide("2", "3", 2), "0.67");
    EXPECT_EQ(decimal::apply(decimal::Operation::Subtract, "1", "3", 2), "-2.00");
}
