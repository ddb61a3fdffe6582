// The broker's exact decimal arithmetic, against results worked by hand.

#include "sandbox/desks/trade/ExactDecimal.h"

#include <functional>
#include <gtest/gtest.h>

using sandbox::ExactDecimal;

namespace {

// Makes a number from a literal the test expects to be readable. A bad literal fails the test by
// name and goes on as zero, since a function returning a value cannot use ASSERT.
ExactDecimal d(const char* text) {
    const std::optional<ExactDecimal> value = ExactDecimal::parse(QString::fromLatin1(text));
    EXPECT_TRUE(value) << text;
    return value.value_or(ExactDecimal());
}

} // namespace

TEST(ExactDecimal, ReadsOnlyPlainDecimalsAndWritesTheShortestText) {
    // The accepted rows show that trailing and leading zeros go and that a zero has no sign. The
    // refused rows put the limit at 12 digits on either side of the point: 13 on one side are too
    // many.
    const struct {
        const char* text;
        const char* written; // nullptr: refused
    } cases[] = {
        {"1.08520", "1.0852"}, {"-0.500", "-0.5"},  {"0", "0"},           {"-0.000", "0"},  {"120000", "120000"},
        {"0.00001", "0.00001"}, {"007.10", "7.1"}, {"999999999999.999999999999", "999999999999.999999999999"},
        {"", nullptr},          {"-", nullptr},    {".5", nullptr},       {"5.", nullptr},  {"1e3", nullptr},
        {"+1", nullptr},        {"1,5", nullptr},  {" 1", nullptr},       {"1.2.3", nullptr},
        {"1234567890123", nullptr},                {"0.1234567890123", nullptr},           {"NaN", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<ExactDecimal> value = ExactDecimal::parse(QString::fromLatin1(c.text));
        if (!c.written) {
            EXPECT_FALSE(value) << c.text;
            continue;
        }
        // Must stop the test on a refused text, because the next line dereferences the value.
        ASSERT_TRUE(value) << c.text;
        EXPECT_EQ(value->toString(), QString::fromLatin1(c.written)) << c.text;
    }
}

TEST(ExactDecimal, SumsDifferencesAndProductsAreExact) {
    // Binary floating point gives 0.30000000000000004 for this sum.
    EXPECT_EQ((d("0.1") + d("0.2")).toString(), "0.3");
    EXPECT_EQ((d("1.2000") - d("0.001")).toString(), "1.199");
    EXPECT_EQ((d("11.3") - d("0.3")).toString(), "11");
    EXPECT_EQ((d("-12.5") + d("12.5")).toString(), "0");
    // A currency pair's profit: 0.486 price change x 0.1 lot x 100000 x 0.00668834 JPY rate.
    EXPECT_EQ((d("0.486") * d("0.1") * d("100000") * d("0.00668834")).toString(), "32.5053324");
    EXPECT_EQ((d("-0.00093") * d("0.1") * d("100000")).toString(), "-9.3");
    // Five and three decimals make eight in the product, and all of them are kept.
    EXPECT_EQ((d("1.08012") * d("170.012")).toString(), "183.63336144");
    EXPECT_EQ((-d("3.5")).toString(), "-3.5");
    EXPECT_EQ(d("-2.25").abs().toString(), "2.25");
}

TEST(ExactDecimal, RoundsHalvesAwayFromZero) {
    // With a scale, toString() rounds and then pads to exactly that many decimals, so 7 becomes
    // 7.00. The negative rows mirror the positive ones: -2.345 goes to -2.35, not up to -2.34.
    const struct {
        const char* value;
        int scale;
        const char* rounded;
    } cases[] = {
        {"2.345", 2, "2.35"},  {"-2.345", 2, "-2.35"}, {"2.344999", 2, "2.34"}, {"0.005", 2, "0.01"},
        {"-0.005", 2, "-0.01"}, {"0.004", 2, "0.00"},  {"32.5053324", 2, "32.51"}, {"7", 2, "7.00"},
        {"1.5", 0, "2"},       {"-1.5", 0, "-2"},      {"1.0852", 5, "1.08520"},  {"19.5", 1, "19.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(d(c.value).toString(c.scale), QString::fromLatin1(c.rounded)) << c.value << " at " << c.scale;
}

TEST(ExactDecimal, DividesToAScaleRoundingTheLastDigit) {
    // Margin level: equity / margin x 100 to two decimals.
    EXPECT_EQ((d("100049.3") * ExactDecimal(100)).dividedBy(d("110.012"), 2).toString(), "90943.99");
    EXPECT_EQ((d("785.2") * ExactDecimal(100)).dividedBy(d("800.12"), 2).toString(), "98.14");
    EXPECT_EQ(ExactDecimal(1).dividedBy(ExactDecimal(3), 4).toString(), "0.3333");
    EXPECT_EQ(ExactDecimal(2).dividedBy(ExactDecimal(3), 4).toString(), "0.6667");
    EXPECT_EQ(ExactDecimal(-2).dividedBy(ExactDecimal(3), 4).toString(), "-0.6667");
    // The quotient is -0.125, a half at two decimals, so it goes away from zero to -0.13.
    EXPECT_EQ(d("1").dividedBy(d("-8"), 2).toString(), "-0.13");
    // A leverage that divides a power of ten divides exactly.
    EXPECT_EQ(d("2000.3").dividedBy(ExactDecimal(50), ExactDecimal::kMaxScale).toString(), "40.006");
    EXPECT_EQ(d("110012").dividedBy(ExactDecimal(100), ExactDecimal::kMaxScale).toString(), "1100.12");
}

TEST(ExactDecimal, ComparesStepsAndUnits) {
    EXPECT_TRUE(d("1.10") == d("1.1"));
    EXPECT_LT(d("-0.01"), d("0"));
    // The texts have different numbers of decimals: 1.000009 has more digits but is the smaller
    // value.
    EXPECT_GT(d("1.00001"), d("1.000009"));
    EXPECT_EQ(d("2.50").compare(d("2.5")), 0);
    EXPECT_TRUE(d("0.03").isMultipleOf(d("0.01")));
    EXPECT_FALSE(d("0.015").isMultipleOf(d("0.01")));
    // fromUnits(1, 5) is one unit at five decimals, 0.00001, the price step that 1.085201 does not
    // fit.
    EXPECT_TRUE(d("1.08520").isMultipleOf(ExactDecimal::fromUnits(1, 5)));
    EXPECT_FALSE(d("1.085201").isMultipleOf(ExactDecimal::fromUnits(1, 5)));
    EXPECT_EQ(d("1.0852").unitsAt(5), 108520);
    // A value with a sixth decimal has no whole count of units at five, so the answer is empty and
    // not a rounded 108520.
    EXPECT_EQ(d("1.085201").unitsAt(5), std::nullopt);
    EXPECT_EQ(ExactDecimal::fromUnits(108520, 5).toString(), "1.0852");
    EXPECT_EQ(ExactDecimal::fromUnits(-5, 3).toString(), "-0.005");
}

TEST(ExactDecimal, AResultPastTheRangeIsAnErrorNeverAWrappedOrHeldValue) {
    const ExactDecimal widest = d("999999999999.999999999999"); // 24 digits: 10^24 - 1 units
    const ExactDecimal lots = d("200");
    // widest * big is just below 10^38 units at 12 decimals and still fits; twice that does not.
    // The sum and difference rows rest on this.
    const ExactDecimal big(99999999999999LL); // 10^14 - 1
    const struct {
        const char* what;
        // Each operation is wrapped so that it runs, and throws, inside EXPECT_THROW and not while
        // the table is built.
        std::function<ExactDecimal()> operation;
    } cases[] = {
        {"product", [&] { return widest * widest; }},
        {"sum", [&] { return (widest * big) + (widest * big); }},
        {"difference", [&] { return (-widest * big) - (widest * big); }},
        // The margin of two lots of gold at 999999999999, to 24 places.
        {"quotient", [&] { return (lots * d("999999999999")).dividedBy(d("100"), ExactDecimal::kMaxScale); }},
        {"quotient by zero", [&] { return d("1").dividedBy(ExactDecimal(), 2); }},
        {"scaled to a step", [&] {
             // The rounded value is near 10^26, so counting it in steps of 10^-24 would take about
             // 10^50 units.
             const bool multiple = (widest * big).rounded(0).isMultipleOf(ExactDecimal::fromUnits(1, 24));
             // Only turns the bool into the return type the table asks for; the line above is
             // expected to throw first.
             return ExactDecimal(multiple ? 1 : 0);
         }},
    };
    for (const auto& c : cases)
        EXPECT_THROW((void)c.operation(), sandbox::ExactDecimalRangeError) << c.what;
    // Right below the limit everything stays exact.
    EXPECT_EQ((widest * big).toString(), "99999999999998999999999900.000000000001");
    // The dividend at 24 places is just under 10^38 units and passes. In the refused quotient
    // above it is about 2 x 10^38, though the result itself would be only about 2 x 10^36.
    EXPECT_EQ((d("999999999999") * d("100")).dividedBy(d("100"), 24), d("999999999999"));
    // The fraction of 10^-12 is rounded away, and toString() without a scale writes no .00.
    EXPECT_EQ((-widest * big).rounded(2).toString(), "-99999999999998999999999900");
}
