#pragma once

// Number columns for scripts that work over long series (the indicator scripts), and the
// native primitives that work on them, registered in every interpreter.
//
// A column is a Lua value (userdata) holding an array of doubles indexed by bar, 0 up.
// Scripts index it like a table (col[i], col[i] = v, #col); a value that is not a number
// is stored as "no value" (kLuaColumnNoValue), and a bar never written reads as no value.
// The app reads and writes the doubles in place (luaColumnAt), without a call per value.
//
// The primitives take their columns and a range of bars first..last (1 = oldest) and write
// every bar of the range from bars up to it only, so a series can be computed again from
// any bar on with the results of a full run. No value in an input gives no value out.
//   IndexColumn(n)                                   a column with room for n bars
//   RunningTotals(src, totals, first, last)          totals[i] = src[1] + ... + src[i], totals[0] = 0
//   MovingAverage(totals, p, dst, first, last)       (totals[i] - totals[i - p]) / p from bar p on
//   ExpAverage(src, n, dst, first, last)             dst[1] = src[1], then (2 src[i] + (n - 1) dst[i - 1]) / (n + 1)
//   Smooth(src, n, dst, first, last, start[, seed])  from bar start on (dst[i - 1] (n - 1) + src[i]) / n;
//                                                    dst[start] from the seed, or the mean of the n bars
//                                                    ending there without one
//   Highest(src, p, dst, first, last)                the highest (lowest) value of the p bars ending at
//   Lowest(src, p, dst, first, last)                 each bar, from bar p on
//   Deviation(src, n, dst, first, last)              the standard deviation of the n bars ending at each
//                                                    bar, from bar n on (sums of deviations from the first
//                                                    price of blocks of n bars, moved along bar by bar)
//   Combine(dst, first, last, a, x, b, y[, d])       (a x[i] + b y[i]) / d (d 1 when not given)
//   Mean(dst, first, last, {columns})                the mean of the columns at each bar
//   Changes(src, up, down, first, last)              the rise and the fall of each bar against the one
//                                                    before (0 for the first bar and for no change)
//   Stochastic(x, low, high, dst, first, last)       100 (x - low) / (high - low), 50 for an empty range
//   Ratio(x, y, a, default, dst, first, last)        a x / (x + y), the default when x + y is 0
//   TrueRange(high, low, close, dst, first, last)    the largest of high - low and the distances of high
//                                                    and low from the close before
//   Values(col, t, from, to) / Store(t, col, from, to)  copy bars from..to into a plain table and back,
//                                                    for loops that read their own results of earlier bars

#include <cstddef>
#include <vector>

struct lua_State;

// The "no value" of a bar (the indicator results' own: the smallest positive normal float).
inline constexpr double kLuaColumnNoValue = 1.1754943508222875e-38;

struct LuaColumn {
    std::vector<double> values;   // by bar, 0 up

    // Makes room up to bar `last`, new bars having no value.
    void reach(std::size_t last) {
        if (values.size() <= last)
            values.resize(last + 1, kLuaColumnNoValue);
    }
};

// The column at the stack index, or null when the value is none.
LuaColumn* luaColumnAt(lua_State* L, int index);
// Registers the column type and the primitives as globals. May raise an interpreter error.
void registerLuaColumns(lua_State* L);
