/*
 * Gives Lua scripts an array of doubles as a userdata value, plus global functions that run
 * indicator loops over such arrays natively. The metatable functions reach one bar at a time,
 * while the global functions check their arguments, grow the columns to the last bar and then loop
 * on raw pointers. Growing comes before a pointer is taken, since it can move the array. Some
 * functions continue from results stored before the first bar, so a partial run needs those bars
 * computed with the same settings. An empty range writes nothing.
 */
#include "charts/core/lua/LuaColumns.h"

#include "platform/chart/LuaModule.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>

using platform::lua;

namespace {

const char* const kLuaColumnMetatable = "IndexColumn";
// An ordinary finite number, not NaN: arithmetic would swallow it unnoticed, so code that honours
// it compares with == before calculating.
constexpr double kNone = kLuaColumnNoValue;
// The most bars a script may ask room for at once; a longer column still grows as it fills.
constexpr lua_Integer kMaxColumnRoom = lua_Integer(1) << 20;
// The highest bar a column takes (32 MB of numbers).
constexpr lua_Integer kMaxColumnBar = lua_Integer(1) << 22;

// Raises a Lua error when the value is of another type, so callers need no null test. The
// reference points into Lua's memory and holds while the script value is reachable, from the stack
// or from a table on it.
LuaColumn& columnArg(lua_State* L, int index) {
    return *static_cast<LuaColumn*>(lua().luaL_checkudata(L, index, kLuaColumnMetatable));
}

// The bars first..last of a primitive's call; false when the range is empty.
bool barRange(lua_State* L, int firstIndex, lua_Integer& first, lua_Integer& last) {
    first = lua().luaL_checkinteger(L, firstIndex);
    last = lua().luaL_checkinteger(L, firstIndex + 1);
    lua().argcheck(L, first >= 1, firstIndex, "bars start at 1");
    lua().argcheck(L, last <= kMaxColumnBar, firstIndex + 1, "too many bars");
    // A range such as 5..4 passes the checks and counts as empty.
    return first <= last;
}

lua_Integer periodArg(lua_State* L, int index) {
    const lua_Integer p = lua().luaL_checkinteger(L, index);
    lua().argcheck(L, p >= 1 && p <= kMaxColumnBar, index, "a period is at least one bar");
    return p;
}

// The N columns at the first stack indexes and the range of bars after them, every column
// reaching the range's last bar; false when the range is empty.
template <std::size_t N>
bool columnsAndRange(lua_State* L, std::array<double*, N>& columns, lua_Integer& first, lua_Integer& last) {
    std::array<LuaColumn*, N> found;
    for (std::size_t k = 0; k < N; ++k)
        found[k] = &columnArg(L, int(k + 1));
    if (!barRange(L, int(N + 1), first, last))
        return false;
    // The arguments were checked before any column grows. The same column may be passed twice: its
    // second reach finds it long enough and moves nothing, so the first pointer stays valid.
    for (std::size_t k = 0; k < N; ++k) {
        found[k]->reach(std::size_t(last));
        columns[k] = found[k]->values.data();
    }
    return true;
}

// The columns' values for the range, every one reaching bar `last`.
template <class... Columns>
void reachAll(lua_Integer last, Columns&... columns) {
    (columns.reach(std::size_t(last)), ...);
}

// The arguments (src, p, dst, first, last) of the primitives over a period, both columns
// reaching the last bar; false when the range is empty.
struct PeriodCall {
    const double* x = nullptr;
    lua_Integer p = 1;
    double* out = nullptr;
    lua_Integer first = 1, last = 0;
};

// Reads stack places 1 to 5; Smooth takes its extra arguments from 6 on. When this returns false
// the pointers in the call are still null.
bool periodCall(lua_State* L, PeriodCall& call) {
    LuaColumn& src = columnArg(L, 1);
    call.p = periodArg(L, 2);
    LuaColumn& dst = columnArg(L, 3);
    if (!barRange(L, 4, call.first, call.last))
        return false;
    reachAll(call.last, src, dst);
    call.x = src.values.data();
    call.out = dst.values.data();
    return true;
}

int luaColumnNew(lua_State* L) {
    // A negative request becomes 0 and an oversized one is cut to the limit, without an error. Bar
    // 0 takes a place too, so room 5 gives 6 values and a length of 5.
    const lua_Integer room = std::clamp<lua_Integer>(lua().luaL_optinteger(L, 1, 0), 0, kMaxColumnRoom);
    void* memory = lua().lua_newuserdata(L, sizeof(LuaColumn));
    auto* column = new (memory) LuaColumn;
    // Set after the constructor has run, because __gc calls the destructor, which must not meet
    // raw memory.
    lua().luaL_setmetatable(L, kLuaColumnMetatable);
    column->reach(std::size_t(room));
    return 1;
}

int luaColumnGc(lua_State* L) {
    static_cast<LuaColumn*>(lua().luaL_checkudata(L, 1, kLuaColumnMetatable))->~LuaColumn();
    return 0;
}

int luaColumnIndex(lua_State* L) {
    const LuaColumn& column = columnArg(L, 1);
    int isInteger = 0;
    const lua_Integer bar = lua().lua_tointegerx(L, 2, &isInteger);
    // Reading does not grow the column: a bar outside it or a key that is no integer gives nil. An
    // unwritten bar inside it gives the marker number, not nil.
    if (!isInteger || bar < 0 || std::size_t(bar) >= column.values.size())
        lua().lua_pushnil(L);
    else
        lua().lua_pushnumber(L, column.values[std::size_t(bar)]);
    return 1;
}

int luaColumnNewIndex(lua_State* L) {
    LuaColumn& column = columnArg(L, 1);
    const lua_Integer bar = lua().luaL_checkinteger(L, 2);
    lua().argcheck(L, bar >= 0 && bar <= kMaxColumnBar, 2, "no such bar");
    int isNumber = 0;
    const double value = lua().lua_tonumberx(L, 3, &isNumber);
    // Storing bar 10 in a column that ends at bar 4 leaves bars 5 to 9 without a value. Storing
    // nil clears a bar.
    column.reach(std::size_t(bar));
    column.values[std::size_t(bar)] = isNumber ? value : kNone;
    return 0;
}

int luaColumnLength(lua_State* L) {
    const LuaColumn& column = columnArg(L, 1);
    // The last bar's index, not the number of doubles, as bar 0 is not counted. Bars that were
    // reached but not written do count.
    lua().lua_pushinteger(L, column.values.empty() ? 0 : lua_Integer(column.values.size() - 1));
    return 1;
}

// RunningTotals(src, totals, first, last)
int luaRunningTotals(lua_State* L) {
    std::array<double*, 2> c;
    lua_Integer first, last;
    if (!columnsAndRange(L, c, first, last))
        return 0;
    const double* x = c[0];
    double* t = c[1];
    double s = 0.0;
    // A later start continues from the stored total. With src 2, 3, 5 the totals are 0, 2, 5, 10;
    // a run from bar 3 takes the 5 of bar 2 and adds 5.
    if (first > 1)
        s = t[first - 1];
    else
        t[0] = s;
    for (lua_Integer i = first; i <= last; ++i) {
        s = s + x[i];
        t[i] = s;
    }
    return 0;
}

// MovingAverage(totals, p, dst, first, last)
int luaMovingAverage(lua_State* L) {
    PeriodCall call;
    if (!periodCall(L, call))
        return 0;
    const auto [t, p, out, first, last] = call;
    lua_Integer start = first;
    // Bar p is the first with a full period. It subtracts totals[0], which is why RunningTotals
    // stores a zero there.
    if (start < p) {
        for (lua_Integer i = start; i <= std::min(p - 1, last); ++i)
            out[i] = kNone;
        start = p;
    }
    const double length = double(p);
    // Two reads per bar, whatever the period. With totals 0, 2, 5, 10 and p = 2, bar 3 gives (10 -
    // 2) / 2 = 4.
    for (lua_Integer i = start; i <= last; ++i)
        out[i] = (t[i] - t[i - p]) / length;
    return 0;
}

// ExpAverage(src, n, dst, first, last)
int luaExpAverage(lua_State* L) {
    PeriodCall call;
    if (!periodCall(L, call))
        return 0;
    auto [x, n, out, first, last] = call;
    const double m = double(n) - 1.0, k = double(n) + 1.0;
    double prev;
    // Bar 1 takes the source value itself; a later start needs the result at first - 1. With n =
    // 3, a previous 10 and a new 14 give (28 + 20) / 4 = 12.
    if (first == 1) {
        prev = x[1];
        out[1] = prev;
        first = 2;
    } else {
        prev = out[first - 1];
    }
    for (lua_Integer i = first; i <= last; ++i) {
        prev = (2.0 * x[i] + m * prev) / k;
        out[i] = prev;
    }
    return 0;
}

// Smooth(src, n, dst, first, last, start[, seed])
int luaSmooth(lua_State* L) {
    PeriodCall call;
    if (!periodCall(L, call))
        return 0;
    const auto [x, n, out, first, last] = call;
    const lua_Integer start = lua().luaL_checkinteger(L, 6);
    const bool seeded = !lua().isnoneornil(L, 7);
    // Without a seed the mean at bar start reads back to start - n + 1, which this check keeps at
    // 1 or later.
    lua().argcheck(L, seeded ? start >= 1 : start >= n, 6, "the first smoothed bar needs a full period before it");
    const double seed = seeded ? lua().luaL_checknumber(L, 7) : 0.0;
    const double m = double(n - 1), length = double(n);
    for (lua_Integer i = first; i <= last; ++i) {
        if (i < start) {
            out[i] = kNone;
            continue;
        }
        double prev;
        if (i == start) {
            if (!seeded) {
                double total = 0.0;
                bool complete = true;
                for (lua_Integer j = start - n + 1; j <= start; ++j) {
                    complete = complete && x[j] != kNone;
                    total = total + x[j];
                }
                out[i] = complete ? total / length : kNone;
                continue;
            }
            // The seed stands for the result of the bar before start, so bar start already mixes
            // in its own value.
            prev = seed;
        } else {
            prev = out[i - 1];
        }
        // A missing result after bar start spreads to the bars after it, since each builds on the
        // one before. With n = 3, a previous 6 and a source of 12 give (6 * 2 + 12) / 3 = 8.
        out[i] = prev == kNone || x[i] == kNone ? kNone : (prev * m + x[i]) / length;
    }
    return 0;
}

// Highest / Lowest(src, p, dst, first, last)
template <bool kHighest>
int luaWindowExtreme(lua_State* L) {
    PeriodCall call;
    if (!periodCall(L, call))
        return 0;
    const auto [x, p, out, first, last] = call;
    for (lua_Integer i = first; i <= last; ++i) {
        if (i < p) {
            out[i] = kNone;
            continue;
        }
        // The window is scanned afresh for each bar, so a run can begin anywhere, at a cost of p
        // steps per bar.
        double extreme = x[i];
        bool complete = extreme != kNone;
        for (lua_Integer j = i - p + 1; j < i; ++j) {
            const double v = x[j];
            complete = complete && v != kNone;
            // The marker is a tiny positive number and can win a search for the lowest, but
            // complete then drops the result.
            if (kHighest ? v > extreme : v < extreme)
                extreme = v;
        }
        out[i] = complete ? extreme : kNone;
    }
    return 0;
}

// Deviation(src, n, dst, first, last)
int luaDeviation(lua_State* L) {
    PeriodCall call;
    if (!periodCall(L, call))
        return 0;
    const auto [x, n, out, first, last] = call;
    for (lua_Integer i = first; i <= std::min(n - 1, last); ++i)
        out[i] = kNone;
    const double length = double(n);
    // From the start of the block that holds the first bar (its bars before the first
    // come out as they were).
    lua_Integer start = n;
    // Going back to a block start repeats the full run's sums, rounding included. With n = 5
    // blocks start at bars 5, 10, 15, so first = 13 goes back 8 % 5 = 3 bars to 10.
    if (first > n)
        start = first - (first - n) % n;
    for (lua_Integer s = start; s <= last; s += n) {
        // Differences from a nearby value keep the sums small, so fewer digits are lost in the
        // subtraction below. New sums per block stop rounding errors from building up along the
        // series.
        const double c = x[s];
        double s1 = 0.0, s2 = 0.0;
        for (lua_Integer j = s - n + 1; j <= s; ++j) {
            const double d = x[j] - c;
            s1 = s1 + d;
            s2 = s2 + d * d;
        }
        const lua_Integer stop = std::min(s + n - 1, last);
        for (lua_Integer j = s; j <= stop; ++j) {
            if (j > s) {
                const double d = x[j] - c, e = x[j - n] - c;
                s1 = s1 + d - e;
                s2 = s2 + d * d - e * e;
            }
            // Divides by n, not n - 1. For n = 2 and values 1, 3 the differences from 3 are -2 and
            // 0, so s1 = -2, s2 = 4 and the variance is (4 - 4 / 2) / 2 = 1.
            const double variance = (s2 - s1 * s1 / length) / length;
            // Rounding can push the variance of a flat window just below zero, where the square
            // root would be NaN.
            out[j] = variance > 0.0 ? std::sqrt(variance) : 0.0;
        }
    }
    return 0;
}

// Combine(dst, first, last, a, x, b, y[, d])
int luaCombine(lua_State* L) {
    LuaColumn& dst = columnArg(L, 1);
    lua_Integer first, last;
    if (!barRange(L, 2, first, last))
        return 0;
    const double a = lua().luaL_checknumber(L, 4);
    LuaColumn& xs = columnArg(L, 5);
    const double b = lua().luaL_checknumber(L, 6);
    LuaColumn& ys = columnArg(L, 7);
    const double d = lua().luaL_optnumber(L, 8, 1.0);
    // dst may also be one of the inputs, since each bar is computed from that same bar alone.
    reachAll(last, dst, xs, ys);
    const double* x = xs.values.data();
    const double* y = ys.values.data();
    double* out = dst.values.data();
    for (lua_Integer i = first; i <= last; ++i)
        out[i] = x[i] == kNone || y[i] == kNone ? kNone : (a * x[i] + b * y[i]) / d;
    return 0;
}

// Mean(dst, first, last, {columns})
int luaMean(lua_State* L) {
    LuaColumn& dst = columnArg(L, 1);
    lua_Integer first, last;
    if (!barRange(L, 2, first, last))
        return 0;
    lua().luaL_checktype(L, 4, LUA_TTABLE);
    const lua_Integer count = lua().luaL_len(L, 4);
    std::vector<const double*> columns;
    dst.reach(std::size_t(last));
    for (lua_Integer k = 1; k <= count; ++k) {
        lua().lua_rawgeti(L, 4, k);
        LuaColumn& column = columnArg(L, lua().lua_gettop(L));
        // Each column reaches the last bar before its pointer is kept and no later reach goes
        // further, so the pointers hold even when dst or a repeated column is in the table.
        column.reach(std::size_t(last));
        columns.push_back(column.values.data());
        lua().lua_pop(L, 1);
    }
    double* out = dst.values.data();
    for (lua_Integer i = first; i <= last; ++i) {
        double total = 0.0;
        // An empty table gives no value at every bar, which also avoids a division by zero.
        bool complete = count > 0;
        for (const double* column : columns) {
            const double v = column[i];
            if (v == kNone) {
                complete = false;
                break;
            }
            total = total + v;
        }
        out[i] = complete ? total / double(count) : kNone;
    }
    return 0;
}

// Changes(src, up, down, first, last)
int luaChanges(lua_State* L) {
    std::array<double*, 3> c;
    lua_Integer first, last;
    if (!columnsAndRange(L, c, first, last))
        return 0;
    const double* x = c[0];
    double *up = c[1], *down = c[2];
    for (lua_Integer i = first; i <= last; ++i) {
        const double change = i > 1 ? x[i] - x[i - 1] : 0.0;
        up[i] = change > 0.0 ? change : 0.0;
        // Falls are stored as positive sizes: 10, 12, 11 gives up 0, 2, 0 and down 0, 0, 1.
        // Subtracting from 0.0 keeps an unchanged bar at plain zero, where negating would give
        // -0.0.
        down[i] = change > 0.0 ? 0.0 : 0.0 - change;
    }
    return 0;
}

// Stochastic(x, low, high, dst, first, last)
int luaStochastic(lua_State* L) {
    std::array<double*, 4> c;
    lua_Integer first, last;
    if (!columnsAndRange(L, c, first, last))
        return 0;
    const double *x = c[0], *low = c[1], *high = c[2];
    double* out = c[3];
    for (lua_Integer i = first; i <= last; ++i) {
        // With x = 18, low = 10 and high = 20 the result is 80; a high that is not above the low
        // takes the 50.
        if (x[i] == kNone || low[i] == kNone || high[i] == kNone)
            out[i] = kNone;
        else
            out[i] = high[i] > low[i] ? (x[i] - low[i]) / (high[i] - low[i]) * 100.0 : 50.0;
    }
    return 0;
}

// Ratio(x, y, a, default, dst, first, last)
int luaRatio(lua_State* L) {
    LuaColumn& xs = columnArg(L, 1);
    LuaColumn& ys = columnArg(L, 2);
    const double a = lua().luaL_checknumber(L, 3);
    const double fallback = lua().luaL_checknumber(L, 4);
    LuaColumn& dst = columnArg(L, 5);
    lua_Integer first, last;
    if (!barRange(L, 6, first, last))
        return 0;
    reachAll(last, xs, ys, dst);
    const double *x = xs.values.data(), *y = ys.values.data();
    double* out = dst.values.data();
    for (lua_Integer i = first; i <= last; ++i) {
        if (x[i] == kNone || y[i] == kNone) {
            out[i] = kNone;
            continue;
        }
        const double total = x[i] + y[i];
        // With a = 100, x = 3 and y = 1 this gives 75.
        out[i] = total == 0.0 ? fallback : a * x[i] / total;
    }
    return 0;
}

// TrueRange(high, low, close, dst, first, last)
int luaTrueRange(lua_State* L) {
    std::array<double*, 4> c;
    lua_Integer first, last;
    if (!columnsAndRange(L, c, first, last))
        return 0;
    const double *high = c[0], *low = c[1], *close = c[2];
    double* out = c[3];
    for (lua_Integer i = first; i <= last; ++i) {
        double range = high[i] - low[i];
        // A gap from the close before counts as movement: high 12, low 11 and an earlier close of
        // 9 give max(1, 3, 2) = 3. Bar 1 has no earlier close and keeps high - low.
        if (i > 1) {
            const double c = close[i - 1];
            const double up = std::fabs(high[i] - c), down = std::fabs(low[i] - c);
            if (up > range)
                range = up;
            if (down > range)
                range = down;
        }
        out[i] = range;
    }
    return 0;
}

// Values(col, t, from, to)
int luaColumnValues(lua_State* L) {
    LuaColumn& column = columnArg(L, 1);
    lua().luaL_checktype(L, 2, LUA_TTABLE);
    lua_Integer first, last;
    if (!barRange(L, 3, first, last))
        return 0;
    // Bars the column lacked arrive in the table as the marker number, not as nil.
    column.reach(std::size_t(last));
    for (lua_Integer i = first; i <= last; ++i) {
        lua().lua_pushnumber(L, column.values[std::size_t(i)]);
        lua().lua_rawseti(L, 2, i);
    }
    return 0;
}

// Store(t, col, from, to)
int luaColumnStore(lua_State* L) {
    lua().luaL_checktype(L, 1, LUA_TTABLE);
    LuaColumn& column = columnArg(L, 2);
    lua_Integer first, last;
    if (!barRange(L, 3, first, last))
        return 0;
    column.reach(std::size_t(last));
    for (lua_Integer i = first; i <= last; ++i) {
        lua().lua_rawgeti(L, 1, i);
        int isNumber = 0;
        const double value = lua().lua_tonumberx(L, -1, &isNumber);
        // A nil in the table becomes no value, and a marker copied out by Values comes back
        // unchanged.
        column.values[std::size_t(i)] = isNumber ? value : kNone;
        lua().lua_pop(L, 1);
    }
    return 0;
}

const luaL_Reg kLuaColumnMethods[] = {
    {"__index", luaColumnIndex},
    {"__newindex", luaColumnNewIndex},
    {"__len", luaColumnLength},
    {"__gc", luaColumnGc},
    {nullptr, nullptr},
};

const luaL_Reg kLuaColumnPrimitives[] = {
    {"IndexColumn", luaColumnNew},
    {"RunningTotals", luaRunningTotals},
    {"MovingAverage", luaMovingAverage},
    {"ExpAverage", luaExpAverage},
    {"Smooth", luaSmooth},
    {"Highest", luaWindowExtreme<true>},
    {"Lowest", luaWindowExtreme<false>},
    {"Deviation", luaDeviation},
    {"Combine", luaCombine},
    {"Mean", luaMean},
    {"Changes", luaChanges},
    {"Stochastic", luaStochastic},
    {"Ratio", luaRatio},
    {"TrueRange", luaTrueRange},
    {"Values", luaColumnValues},
    {"Store", luaColumnStore},
};

} // namespace

// Unlike columnArg this raises no error, so host code can test a value of unknown type.
LuaColumn* luaColumnAt(lua_State* L, int index) {
    return static_cast<LuaColumn*>(lua().luaL_testudata(L, index, kLuaColumnMetatable));
}

void registerLuaColumns(lua_State* L) {
    lua().luaL_newmetatable(L, kLuaColumnMetatable);
    lua().luaL_setfuncs(L, kLuaColumnMethods, 0);
    lua().lua_pop(L, 1);
    for (const luaL_Reg& primitive : kLuaColumnPrimitives)
        lua().registerfunction(L, primitive.name, primitive.func);
}
