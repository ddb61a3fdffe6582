/*
 * Runs short Lua scripts in a real interpreter and compares what they return with values worked
 * out by hand, which pins down how columns and the functions that fill them behave. Each script
 * body is wrapped in a global function, parsed, called and converted back to a list. The scripts
 * define NONE themselves, so it must stay equal to the number a column gives for a bar without a
 * value.
 */
#include "charts/core/lua/OVRINLuaContextzqv.h"

#include <gtest/gtest.h>

namespace {

// Runs the body as a function in a fresh interpreter and answers what it returned, or
// the error's text.
QVariant runColumns(const QString& body, LuaError* error = nullptr) {
    // Parsing only defines f; the call afterwards runs it. A body that does not compile is
    // reported here, but the call is still made.
    OVRINLuaContextzqv context;
    EXPECT_TRUE(context.parse(QStringLiteral("NONE = 1.1754943508222875e-38\nfunction f() %1 end").arg(body)));
    return context.call("f", {}, error);
}

// A column of the values (bar 1 first).
const char* const kColumnOf = R"(
local function columnOf(values)
  local c = IndexColumn(#values)
  for i = 1, #values do c[i] = values[i] end
  return c
end
)";

} // namespace

TEST(LuaColumns, AColumnHoldsNumbersByBarAndNoValueForAnythingElse) {
    const QVariantList got = runColumns(R"(
      local c = IndexColumn(3)
      c[1] = 1.5
      c[2] = "2.25"      -- a number's text is the number, as a table would convert it
      c[3] = "no number"
      c[6] = 4           -- grows the column; bars between have no value
      return {c[1], c[2], c[3] == NONE, c[4] == NONE, c[5] == NONE, c[6], #c, c[7] == nil, c[-1] == nil, c.x == nil}
    )").toList();
    const QVariantList expected{1.5, 2.25, true, true, true, 4.0, 6.0, true, true, true};
    ASSERT_EQ(got.size(), expected.size());
    for (qsizetype i = 0; i < got.size(); ++i)
        EXPECT_EQ(got.at(i).toDouble(), expected.at(i).toDouble()) << "value " << i;
}

// The bar limits passed to a primitive are inclusive, and a bar with too little history gets NONE.
// For the moving average the totals are 1, 3, 7, 15, 31, so bar 5 is (31 - 7) / 2 = 12 and bar 1
// has no value.
TEST(LuaColumns, ThePrimitivesWorkOutWhatTheirFormulasSay) {
    // Each case returns the primitive's result beside the formula worked out bar by bar
    // in the script; they must agree to the last bit.
    struct Case {
        const char* what;
        // Lua statements that return two tables, the computed values first and the expected ones
        // second.
        const char* body;
    };
    // Smooth goes from the mean 3 to (3 + 6) / 2 = 4.5, and from the seed 50 to (50 + 2) / 2 = 26.
    // Combine divides by its last argument: (2 * 1 - 4) / 2 = -1. Stochastic takes w as the low
    // and u as the high, so bar 2 is 100 * (7 - 0) / (2 - 0) = 350; at bar 3 the high is below the
    // low and the result is 50.
    const Case cases[] = {
        {"moving average from running totals",
         "local x, t, d = columnOf({1, 2, 4, 8, 16}), IndexColumn(), IndexColumn()"
         " RunningTotals(x, t, 1, 5) MovingAverage(t, 2, d, 1, 5)"
         " return {d[1] == NONE, d[2], d[3], d[4], d[5]}, {true, 1.5, 3.0, 6.0, 12.0}"},
        {"exponential average",
         "local x, d = columnOf({1, 2, 4}), IndexColumn() ExpAverage(x, 3, d, 1, 3)"
         " local a = (2.0 * 2 + 2.0 * 1) / 4.0 return {d[1], d[2], d[3]}, {1.0, a, (2.0 * 4 + 2.0 * a) / 4.0}"},
        {"smoothing from the mean of a full period, and from a seed",
         "local x, d, s = columnOf({2, 4, 6, 8}), IndexColumn(), IndexColumn()"
         " Smooth(x, 2, d, 1, 4, 2) Smooth(x, 2, s, 1, 4, 1, 50.0)"
         " return {d[1] == NONE, d[2], d[3], d[4], s[1], s[2]}, {true, 3.0, 4.5, 6.25, 26.0, 15.0}"},
        {"highest and lowest over a window",
         "local x, h, l = columnOf({3, 1, 4, 1, 5, 9, 2}), IndexColumn(), IndexColumn()"
         " Highest(x, 3, h, 1, 7) Lowest(x, 3, l, 1, 7)"
         " return {h[2] == NONE, h[3], h[4], h[5], h[6], h[7], l[3], l[5], l[7]}, {true, 4, 4, 5, 9, 9, 1, 1, 2}"},
        {"standard deviation divided by the period",
         "local x, d = columnOf({2, 4, 4, 4, 5, 5, 7, 9}), IndexColumn() Deviation(x, 8, d, 1, 8)"
         " return {d[7] == NONE, d[8]}, {true, 2.0}"},
        {"a combination keeps no value where an input has none",
         "local x, y, d = columnOf({1, NONE, 3}), columnOf({4, 5, 6}), IndexColumn()"
         " Combine(d, 1, 3, 2.0, x, -1.0, y, 2.0) return {d[1], d[2] == NONE, d[3]}, {-1.0, true, 0.0}"},
        {"mean of columns",
         "local a, b, d = columnOf({1, NONE, 3}), columnOf({3, 5, 4}), IndexColumn() Mean(d, 1, 3, {a, b})"
         " return {d[1], d[2] == NONE, d[3]}, {2.0, true, 3.5}"},
        {"rises and falls, then their share and a stochastic position",
         "local x, u, w, r, s = columnOf({5, 7, 4, 4}), IndexColumn(), IndexColumn(), IndexColumn(), IndexColumn()"
         " Changes(x, u, w, 1, 4) Ratio(u, w, 100.0, 50.0, r, 1, 4) Stochastic(x, w, u, s, 2, 3)"
         " return {u[1], w[1], u[2], w[2], u[3], w[3], u[4], w[4], r[1], r[2], r[3], s[2], s[3]},"
         " {0, 0, 2, 0, 0, 3, 0, 0, 50.0, 100.0, 0.0, 350.0, 50.0}"},
        {"true range against the close before",
         "local h, l, c, d = columnOf({10, 12, 9}), columnOf({8, 11, 7}), columnOf({9, 11.5, 8}), IndexColumn()"
         " TrueRange(h, l, c, d, 1, 3) return {d[1], d[2], d[3]}, {2, 3, 4.5}"},
        {"values into a table and back",
         "local x, t, y = columnOf({1, 2, 3}), {}, IndexColumn() Values(x, t, 2, 3) t[3] = t[3] * 10"
         " Store(t, y, 2, 3) return {t[1] == nil, y[1] == NONE, y[2], y[3]}, {true, true, 2, 30}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OVRINLuaContextzqv context;
        // Both texts go into one arg call, which replaces the markers in a single pass, so a
        // percent sign in the first text cannot be taken for a marker.
        ASSERT_TRUE(context.parse(QStringLiteral("NONE = 1.1754943508222875e-38\n%1\nfunction f() %2 end")
                                      .arg(QLatin1String(kColumnOf), QLatin1String(c.body))));
        // The function returns two tables: a second call answers the expected one.
        ASSERT_TRUE(context.parse(QStringLiteral("function g() local a, b = f() return {a, b} end")));
        // A call hands back only the first value a function returns, so g packs both tables of f
        // into one.
        const QVariantList both = context.call("g", {}).toList();
        ASSERT_EQ(both.size(), 2);
        const QVariantList got = both.at(0).toList(), expected = both.at(1).toList();
        ASSERT_EQ(got.size(), expected.size());
        for (qsizetype i = 0; i < got.size(); ++i)
            EXPECT_EQ(got.at(i).toDouble(), expected.at(i).toDouble()) << "value " << i;
    }
}

TEST(LuaColumns, WrongArgumentsFailTheCallAndNeverReachMemory) {
    // In order: two bad indexes, a table where a column belongs, a period of 0, a first bar of 0,
    // a last bar far too large, a smoothing without seed whose start at bar 3 leaves no full
    // period of 5, and a number among columns.
    const char* const bodies[] = {
        "IndexColumn(3)[-1] = 1",
        "IndexColumn(3)[1 << 40] = 1",
        "MovingAverage({1, 2}, 1, IndexColumn(), 1, 2)",
        "MovingAverage(IndexColumn(), 0, IndexColumn(), 1, 2)",
        "RunningTotals(IndexColumn(), IndexColumn(), 0, 2)",
        "RunningTotals(IndexColumn(), IndexColumn(), 1, 1 << 40)",
        "Smooth(IndexColumn(), 5, IndexColumn(), 1, 9, 3)",
        "Mean(IndexColumn(), 1, 2, {IndexColumn(), 7})",
    };
    for (const char* body : bodies) {
        LuaError error;
        // An invalid result alone proves little, since a body that returns nothing gives one too;
        // the error code is what shows that the call failed.
        EXPECT_FALSE(runColumns(QString::fromLatin1(body), &error).isValid()) << body;
        EXPECT_EQ(error.code, LuaErrorCode::Runtime) << body;
    }
}
