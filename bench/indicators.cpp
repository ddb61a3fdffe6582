// Every indicator script over 10,000 bars beside the same formulas in plain C++, and what a
// tick costs the visible indicators with 5,000 bars loaded.
//
// Script_* runs a full computation through the scripts: every iteration hands the engine
// a series it has not seen (new bar objects), so nothing is reused but the loaded
// interpreter. Plain_* reads the same bars in the same turn, parses the same price texts
// and computes the same formulas the same way in C++ into the same result columns; before
// timing, Script_* checks that both give the same numbers. RowForm_* is the
// scripts' own row form (input rows of price texts in, one dictionary per bar out), the
// way a caller without the engine's columns would use them.
//
// Tick_* moves the live last bar the way a tick does and updates a main-area and a
// sub-area indicator of a chart with 5,000 bars; TickLayers_* does it through the chart's
// two indicator layers, which then also redraw the 80 bars in view.
//
// NewBar_FourIndicators/N opens a new bar on a chart of N bars (1,000, 10,000, 100,000)
// showing four indicators (MA, BOLL, MACD, KDJ) through their layers, which bring their
// values up to date and redraw the 80 bars in view; bytes_per_bar is the heap the bars and
// the four layers hold per bar. Goal: at 100,000 bars within 1.3x the time at 1,000.

#include "charts/core/engine/KLineIndexBars.h"
#include "charts/bases/layers/OVRINBOLLLayerzqv.h"
#include "charts/bases/layers/OVRINKDJLayerzqv.h"
#include "charts/core/engine/OVRINKLineIndexManagerzqv.h"
#include "charts/bases/layers/OVRINMACDLayerzqv.h"
#include "charts/bases/layers/OVRINMALayerzqv.h"
#include "charts/core/scale/NSArray+GGGraphics.h"

#include "bench/support/BenchMain.h"
#include "bench/support/HeapInUse.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// The benchmark names below spell out 10000 as text, so a change here has to be made there too.
constexpr int kFullBars = 10000;
// As above, the Tick names carry 5000 as text.
constexpr int kTickBars = 5000;
// Distinct copies of a series, more than the engine remembers, so that each iteration is
// a series it has not seen.
constexpr int kSeriesCopies = 12;
// Marks a bar that has no value yet. The plain formulas must write the very marker the engine
// writes, since sameAsPlain compares whole columns. It is also tested with == in plainBBI, so it
// has to be a number equal to itself, which a NaN is not.
constexpr double kNone = kIndexNoValue;

// A random walk in which each bar opens at the price where the one before closed. The seed fixes
// the walk, so two calls with the same count and seed give equal bars. The walk goes on from the
// unrounded price, while the bars carry texts of five decimals.
KLineBars makeBars(int count, unsigned seed) {
    std::mt19937 gen(seed);
    std::normal_distribution<double> step(0.0, 0.0008);
    std::uniform_real_distribution<double> wick(0.0, 0.0006);
    KLineBars bars;
    double price = 1.1;
    for (int i = 0; i < count; ++i) {
        auto bar = std::make_shared<OVRINKLineDatazqv>();
        const double open = price;
        // The floor of 0.5 keeps a long walk positive, also after the low's wick of at most 0.0006
        // is taken off.
        price = std::max(0.5, price + step(gen));
        bar->openPrice = QString::number(open, 'f', 5);
        bar->closePrice = QString::number(price, 'f', 5);
        // The wicks are never negative, so the high is at or above both open and close and the low
        // at or below both.
        bar->highestPrice = QString::number(std::max(open, price) + wick(gen), 'f', 5);
        bar->lowestPrice = QString::number(std::min(open, price) - wick(gen), 'f', 5);
        bar->newvol = 100 + i % 900;
        // One minute apart in milliseconds. The product is taken in double, as 100,000 bars times
        // 60,000 would overflow an int.
        bar->setTime(1.6e12 + i * 60000.0);
        bars.append(bar);
    }
    return bars;
}

// Copies the bar objects, not just the pointers to them. Copying the list alone would share the
// bars, and the engine would meet objects it has already seen.
KLineBars copyBars(const KLineBars& bars) {
    KLineBars copy;
    for (const auto& bar : bars)
        copy.append(std::make_shared<OVRINKLineDatazqv>(*bar));
    return copy;
}

// The plain formulas have these same numbers written into them (plainMACD its 12, 26 and 9,
// plainBOLL its 20 and 2, and so on). Changing a parameter here without its counterpart makes
// sameAsPlain fail, and the Script benchmark of that indicator is then skipped with an error.
QVariant paramFor(IndexKind kind) {
    switch (kind) {
    case IndexKind::MA:
    case IndexKind::EMA:
        return QVariantList{5, 10, 20, 40};
    case IndexKind::RSI:
        return QVariantList{6, 12, 24};
    case IndexKind::MACD:
        return QVariantMap{{"SHORT", 12}, {"LONG", 26}, {"M", 9}};
    case IndexKind::BOLL:
        return QVariantMap{{"SD", 20}, {"WIDTH", 2}};
    case IndexKind::KDJ:
        return QVariantMap{{"n", 9}, {"m1", 3}, {"m2", 3}};
    case IndexKind::MAVOL:
        return QVariantList{5, 10, 20, 40};
    case IndexKind::BBI:
        return QVariantList{3, 6, 9};
    case IndexKind::MIKE:
        return 12;
    case IndexKind::ATR:
        return 24;
    case IndexKind::TD:
        return 9;
    default:
        return {};
    }
}

// ---- the formulas in plain C++, computed as the scripts compute them -------------------

using Column = std::vector<double>;

// Parsing is part of each plain formula's time, as each one starts from the price texts. The
// result has one value per bar, in bar order.
Column readPrices(const IndexBarSeries& bars, IndexBarField field) {
    Column out(size_t(bars.count()));
    for (qsizetype i = 0; i < bars.count(); ++i)
        index_input::parsePrice(bars.price(i, field), out[size_t(i)]);
    return out;
}

// totals[i] is the sum of the first i values.
Column runningTotals(const Column& x) {
    // One place longer than the input, so that any window is a difference of two entries,
    // including one that begins at the first value. Values 1, 2, 3 give 0, 1, 3, 6.
    Column totals(x.size() + 1);
    totals[0] = 0;
    for (size_t i = 0; i < x.size(); ++i)
        totals[i + 1] = totals[i] + x[i];
    return totals;
}

// Takes the result of runningTotals, not the prices, and writes one value fewer than it is given.
// Each bar costs one subtraction and one division whatever the period. With totals 0, 1, 3, 6 and
// p = 2 the output is kNone, (3 - 0) / 2 = 1.5 and (6 - 1) / 2 = 2.5.
void movingAverage(const Column& totals, int p, double* out) {
    for (size_t i = 1; i < totals.size(); ++i)
        out[i - 1] = i >= size_t(p) ? (totals[i] - totals[i - size_t(p)]) / p : kNone;
}

// Starts from the first value itself, so every bar has a result and no kNone is written. With n =
// 9, values 10 and 20 give 10 and then (2 * 20 + 8 * 10) / 10 = 12. The order of the operations
// matters: an equal formula arranged otherwise may round differently and fail the exact comparison
// with the script.
void expAverage(const double* x, size_t count, int n, double* out) {
    double prev = count > 0 ? x[0] : 0;
    for (size_t i = 0; i < count; ++i) {
        if (i > 0)
            prev = (2 * x[i] + (n - 1) * prev) / (n + 1);
        out[i] = prev;
    }
}

IndexRows plainRows(const QStringList& keys, size_t count) {
    IndexRows rows(keys, QList<QList<double>>(keys.size()));
    // Columns get their full length here, before the callers take columnData pointers. A resize
    // after that could move the storage and leave those pointers dangling.
    rows.resize(qsizetype(count));
    return rows;
}

IndexRows plainMA(const IndexBarSeries& bars, const char* prefix, bool exponential) {
    Column close;
    // The prefix decides the input as well as the column names: MAVOL averages volumes, while MA
    // and EMA average closing prices.
    if (QLatin1String(prefix) == QLatin1String("MAVOL")) {
        close.resize(size_t(bars.count()));
        for (qsizetype i = 0; i < bars.count(); ++i)
            close[size_t(i)] = bars.volume(i);
    } else {
        close = readPrices(bars, IndexBarField::Close);
    }
    const int periods[] = {5, 10, 20, 40};
    QStringList keys;
    for (int p : periods)
        keys.append(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(p));
    IndexRows rows = plainRows(keys, close.size());
    // Totals serve only the simple average, so the exponential form skips building them.
    const Column totals = exponential ? Column() : runningTotals(close);
    // Column k belongs to periods[k], the order in which the keys were appended: with the prefix
    // MA, column 0 is MA5 and column 3 is MA40.
    for (int k = 0; k < 4; ++k) {
        if (exponential)
            expAverage(close.data(), close.size(), periods[k], rows.columnData(k));
        else
            movingAverage(totals, periods[k], rows.columnData(k));
    }
    return rows;
}

// sigma from the deviations of the window's prices from an anchor price: blocks of n bars
// from bar n, each anchored at its first bar's price, its first window summed in full and
// then moved along bar by bar.
IndexRows plainBOLL(const IndexBarSeries& bars) {
    const Column close = readPrices(bars, IndexBarField::Close);
    const size_t n = 20, count = close.size();
    const double width = 2;
    IndexRows rows = plainRows({"m", "t", "b"}, count);
    double *m = rows.columnData(0), *t = rows.columnData(1), *b = rows.columnData(2);
    // The middle line comes from running totals over the whole series, apart from the anchored
    // sums used for the band. It already holds kNone before the first full window; the two band
    // columns get theirs in the loop below.
    movingAverage(runningTotals(close), int(n), m);
    for (size_t i = 0; i + 1 < n && i < count; ++i)
        t[i] = b[i] = kNone;
    // With n = 20 the blocks start at bars 19, 39, 59 and so on, and each covers 20 bars. Starting
    // the sums afresh in each block keeps the rounding errors of the sliding update from building
    // up over the series.
    for (size_t s = n - 1; s < count; s += n) {
        // Measuring prices from a nearby one leaves the variance as it is but keeps the squares
        // small, so less precision is lost when two close sums are subtracted.
        const double c = close[s];
        double s1 = 0, s2 = 0;
        for (size_t j = s + 1 - n; j <= s; ++j) {
            const double d = close[j] - c;
            s1 += d;
            s2 += d * d;
        }
        for (size_t j = s; j < std::min(s + n, count); ++j) {
            // Bar j enters the window and bar j - n leaves it. The block's first bar is skipped,
            // because its window has just been summed in full.
            if (j > s) {
                const double d = close[j] - c, e = close[j - n] - c;
                s1 = s1 + d - e;
                s2 = s2 + d * d - e * e;
            }
            // The population variance from the two sums. For a window 1, 2, 3 with anchor 3, the
            // deviations are -2, -1, 0, so s1 = -3, s2 = 5 and the result is (5 - 9 / 3) / 3 =
            // 2/3.
            const double variance = (s2 - s1 * s1 / double(n)) / double(n);
            // On a flat window, rounding can leave the variance a little below zero, and its
            // square root would be a NaN. The band is then 0 and both lines fall on the middle
            // one.
            const double band = variance > 0 ? width * std::sqrt(variance) : 0;
            t[j] = m[j] + band;
            b[j] = m[j] - band;
        }
    }
    return rows;
}

// The steps run column by column because DEA is an average of DIFF and STICK needs both. Each
// average starts at its first value, so on bar 0 the short and long averages are both the close
// and all three columns are 0. No bar holds kNone.
IndexRows plainMACD(const IndexBarSeries& bars) {
    const Column close = readPrices(bars, IndexBarField::Close);
    const size_t count = close.size();
    Column shortEma(count), longEma(count);
    expAverage(close.data(), count, 12, shortEma.data());
    expAverage(close.data(), count, 26, longEma.data());
    IndexRows rows = plainRows({"DIFF", "DEA", "STICK"}, count);
    double *diff = rows.columnData(0), *dea = rows.columnData(1), *stick = rows.columnData(2);
    for (size_t i = 0; i < count; ++i)
        diff[i] = shortEma[i] - longEma[i];
    expAverage(diff, count, 9, dea);
    for (size_t i = 0; i < count; ++i)
        stick[i] = 2 * (diff[i] - dea[i]);
    return rows;
}

// The highest high and lowest low follow the window: a new extreme takes over, and the
// window is searched again when the bar leaving it held the extreme.
IndexRows plainKDJ(const IndexBarSeries& bars) {
    const Column low = readPrices(bars, IndexBarField::Low), high = readPrices(bars, IndexBarField::High),
                 close = readPrices(bars, IndexBarField::Close);
    const size_t n = 9;
    const double m1 = 3, m2 = 3;
    IndexRows rows = plainRows({"k", "d", "j"}, close.size());
    double *kk = rows.columnData(0), *dd = rows.columnData(1), *jj = rows.columnData(2);
    // Searches the bars from i + 1 - n to i. Callers must have i + 1 >= n, since the unsigned
    // start would otherwise wrap around.
    auto highest = [n](const Column& x, size_t i) {
        return *std::max_element(x.begin() + long(i + 1 - n), x.begin() + long(i) + 1);
    };
    auto lowest = [n](const Column& x, size_t i) {
        return *std::min_element(x.begin() + long(i + 1 - n), x.begin() + long(i) + 1);
    };
    // k and d carry over from bar to bar and start at the neutral 50. The first eight bars leave
    // them untouched, so the first full window smooths from 50.
    double k = 50, d = 50, hh = 0, ll = 0;
    for (size_t i = 0; i < close.size(); ++i) {
        if (i + 1 < n) {
            kk[i] = dd[i] = jj[i] = kNone;
            continue;
        }
        // The first full window has no earlier extremes to follow, so it is searched in full.
        if (i + 1 == n) {
            hh = highest(high, i);
            ll = lowest(low, i);
        } else {
            // Bar i - n is the one that has just left. The exact comparison with hh is sound
            // because hh is a copy of one of the highs, never a computed value. Testing the new
            // bar first, with >=, avoids a search when it equals or beats the old extreme.
            if (high[i] >= hh)
                hh = high[i];
            else if (high[i - n] == hh)
                hh = highest(high, i);
            if (low[i] <= ll)
                ll = low[i];
            else if (low[i - n] == ll)
                ll = lowest(low, i);
        }
        // A window with no range at all would divide zero by zero, so it counts as the middle, 50.
        const double rsv = hh > ll ? (close[i] - ll) / (hh - ll) * 100 : 50;
        // An rsv of 80 on the first full window gives k = (80 + 2 * 50) / 3 = 60 and d = (60 + 2 *
        // 50) / 3 = 53.33, hence j = 180 - 106.67 = 73.33. d uses the k just computed, so the
        // order of these lines matters. j may leave the range 0 to 100.
        k = (rsv + (m1 - 1) * k) / m1;
        d = (k + (m2 - 1) * d) / m2;
        kk[i] = k;
        dd[i] = d;
        jj[i] = 3 * k - 2 * d;
    }
    return rows;
}

IndexRows plainRSI(const IndexBarSeries& bars) {
    const Column close = readPrices(bars, IndexBarField::Close);
    const int periods[] = {6, 12, 24};
    IndexRows rows = plainRows({"RSI6", "RSI12", "RSI24"}, close.size());
    for (int k = 0; k < 3; ++k) {
        const int n = periods[k];
        double* out = rows.columnData(k);
        double gain = 0, loss = 0;
        for (size_t i = 0; i < close.size(); ++i) {
            // n price changes need n + 1 closes, so the first value falls on bar n, one later than
            // the first of a moving average over n bars.
            if (i < size_t(n)) {
                out[i] = kNone;
                continue;
            }
            // The first value rests on the plain average of the first n changes. Losses are kept
            // as positive amounts.
            if (i == size_t(n)) {
                gain = loss = 0;
                for (size_t j = 1; j <= i; ++j) {
                    const double change = close[j] - close[j - 1];
                    if (change > 0)
                        gain += change;
                    else
                        loss -= change;
                }
                gain /= n;
                loss /= n;
            } else {
                const double change = close[i] - close[i - 1];
                // Wilder's smoothing: the old average weighs n - 1 parts and the new change one
                // part. Both averages move on every bar, the one not concerned by taking in a
                // zero.
                gain = (gain * (n - 1) + (change > 0 ? change : 0)) / n;
                loss = (loss * (n - 1) + (change > 0 ? 0 : -change)) / n;
            }
            // Prices that have not moved leave both averages at 0, and the result is 50 instead of
            // 0 / 0. Otherwise it is the share of gains: 0.3 against 0.1 gives 75.
            out[i] = gain + loss == 0 ? 50 : 100 * gain / (gain + loss);
        }
    }
    return rows;
}

IndexRows plainBBI(const IndexBarSeries& bars) {
    const Column close = readPrices(bars, IndexBarField::Close);
    const int periods[] = {3, 6, 9};
    const Column totals = runningTotals(close);
    std::vector<Column> averages(3, Column(close.size()));
    // One set of totals serves all three periods. Each pass fills its own column of averages,
    // which are combined bar by bar below.
    for (int k = 0; k < 3; ++k)
        movingAverage(totals, periods[k], averages[size_t(k)].data());
    IndexRows rows = plainRows({"bbi"}, close.size());
    double* bbi = rows.columnData(0);
    for (size_t i = 0; i < close.size(); ++i) {
        double total = 0;
        bool complete = true;
        for (const Column& a : averages) {
            // A bar gets a value only when all three averages have one, so the longest period
            // decides: the first value is on bar 8, counted from 0.
            if (a[i] == kNone) {
                complete = false;
                break;
            }
            total += a[i];
        }
        bbi[i] = complete ? total / 3 : kNone;
    }
    return rows;
}

// The highest and lowest of the n bars ending at each bar, none before the n-th.
void windowExtremes(const Column& high, const Column& low, size_t n, Column& hh, Column& ll) {
    // Filled with kNone first, so the loop only has to write bars that have a full window. Each
    // window is searched afresh, unlike in plainKDJ. n must be at least 1, as n - 1 is unsigned.
    hh.assign(high.size(), kNone);
    ll.assign(low.size(), kNone);
    for (size_t i = n - 1; i < high.size(); ++i) {
        hh[i] = *std::max_element(high.begin() + long(i + 1 - n), high.begin() + long(i) + 1);
        ll[i] = *std::min_element(low.begin() + long(i + 1 - n), low.begin() + long(i) + 1);
    }
}

IndexRows plainMIKE(const IndexBarSeries& bars) {
    const Column high = readPrices(bars, IndexBarField::High), low = readPrices(bars, IndexBarField::Low),
                 close = readPrices(bars, IndexBarField::Close);
    const size_t n = 12, count = close.size();
    Column hh, ll;
    windowExtremes(high, low, n, hh, ll);
    IndexRows rows = plainRows({"wr", "mr", "sr", "ws", "ms", "ss"}, count);
    // The pointers follow the order of the keys above, and the six assignments below rely on it:
    // out[0] is wr and out[5] is ss.
    double* out[6];
    for (int k = 0; k < 6; ++k)
        out[k] = rows.columnData(k);
    for (size_t i = 0; i < count; ++i) {
        if (i + 1 < n) {
            for (double* o : out)
                o[i] = kNone;
            continue;
        }
        // With high 12, low 8, close 10, window high 14 and window low 6, typ is 10. The columns
        // are then 14, 18 and 22 above and 6, 2 and -2 below, in key order.
        const double typ = (high[i] + low[i] + close[i]) / 3;
        out[0][i] = typ + (typ - ll[i]);
        out[1][i] = typ + (hh[i] - ll[i]);
        out[2][i] = 2 * hh[i] - ll[i];
        out[3][i] = typ - (hh[i] - typ);
        out[4][i] = typ - (hh[i] - ll[i]);
        out[5][i] = 2 * ll[i] - hh[i];
    }
    return rows;
}

IndexRows plainATR(const IndexBarSeries& bars) {
    const Column low = readPrices(bars, IndexBarField::Low), high = readPrices(bars, IndexBarField::High),
                 close = readPrices(bars, IndexBarField::Close);
    const size_t n = 24, count = close.size();
    IndexRows rows = plainRows({"tr", "atr"}, count);
    double *tr = rows.columnData(0), *atr = rows.columnData(1);
    for (size_t i = 0; i < count; ++i) {
        double range = high[i] - low[i];
        // The first bar has no close before it, so its range is high minus low. Later bars count a
        // gap too: high 11, low 10 and a previous close of 8 give 3, not 1.
        if (i > 0) {
            range = std::max({range, std::fabs(high[i] - close[i - 1]), std::fabs(low[i] - close[i - 1])});
        }
        tr[i] = range;
        if (i + 1 < n) {
            // tr has a value from the first bar, atr only from the 24th.
            atr[i] = kNone;
        } else if (i + 1 == n) {
            // The first average is the plain mean of the 24 ranges so far. Each later one needs
            // only the average before it, so bars must be handled in order.
            double total = 0;
            for (size_t j = 0; j < n; ++j)
                total += tr[j];
            atr[i] = total / double(n);
        } else {
            atr[i] = (atr[i - 1] * double(n - 1) + range) / double(n);
        }
    }
    return rows;
}

IndexRows plainTD(const IndexBarSeries& bars) {
    const Column low = readPrices(bars, IndexBarField::Low), close = readPrices(bars, IndexBarField::Close),
                 high = readPrices(bars, IndexBarField::High);
    const int length = 9;
    const size_t count = close.size();
    IndexRows rows = plainRows({"dir", "arrow"}, count);
    double *dir = rows.columnData(0), *arrow = rows.columnData(1);
    // The count of the bar before: positive in a rising run, negative in a falling one, 0 when
    // there is none.
    int prev = 0;
    for (size_t i = 0; i < count; ++i) {
        int c = 0, signal = 0;
        // Each close is compared with the one four bars earlier, so the first four bars keep count
        // 0.
        if (i >= 4) {
            // Counts 1 to 9 while the closes stay above, then starts again at 1 on the tenth bar
            // in a row. A change of direction starts at 1 or -1 at once, and an equal close leaves
            // the count at 0.
            if (close[i] > close[i - 4])
                c = prev > 0 && prev < length ? prev + 1 : 1;
            else if (close[i] < close[i - 4])
                c = prev < 0 && prev > -length ? prev - 1 : -1;
        }
        // A signal can come only on the bar that completes nine. After a rising run it is -1, if
        // the higher of the last two highs reaches the higher of the two before them; a falling
        // run gives 1 by the mirrored test on the lows.
        if (c == length && i >= 3) {
            if (std::max(high[i], high[i - 1]) >= std::max(high[i - 2], high[i - 3]))
                signal = -1;
        } else if (c == -length && i >= 3) {
            if (std::min(low[i], low[i - 1]) <= std::min(low[i - 2], low[i - 3]))
                signal = 1;
        }
        dir[i] = c;
        arrow[i] = signal;
        prev = c;
    }
    return rows;
}

IndexRows plainIndex(IndexKind kind, const IndexBarSeries& bars) {
    switch (kind) {
    case IndexKind::MA: return plainMA(bars, "MA", false);
    case IndexKind::EMA: return plainMA(bars, "EMA", true);
    case IndexKind::BOLL: return plainBOLL(bars);
    case IndexKind::MACD: return plainMACD(bars);
    case IndexKind::KDJ: return plainKDJ(bars);
    case IndexKind::RSI: return plainRSI(bars);
    case IndexKind::MAVOL: return plainMA(bars, "MAVOL", false);
    case IndexKind::BBI: return plainBBI(bars);
    case IndexKind::MIKE: return plainMIKE(bars);
    case IndexKind::ATR: return plainATR(bars);
    case IndexKind::TD: return plainTD(bars);
    // A kind without a plain formula gives empty rows.
    default: return {};
    }
}

// ---- benchmarks --------------------------------------------------------------------------

// Copies of one series of 10,000 bars, each its own bar objects.
std::vector<KLineIndexBars> seriesCopies() {
    // One base series, copied: all copies hold equal prices, so every iteration does the same work
    // whichever copy it takes, and plain and script runs see the same data.
    const KLineBars base = makeBars(kFullBars, 1);
    std::vector<KLineIndexBars> series;
    for (int c = 0; c < kSeriesCopies; ++c)
        series.emplace_back(copyBars(base));
    return series;
}

// The script and the plain formula give the same numbers, bit for bit.
bool sameAsPlain(IndexKind kind, const IndexBarSeries& bars) {
    // A manager of its own, apart from the one scriptFull times afterwards.
    OVRINKLineIndexManagerzqv manager;
    const IndexRows script = manager.computeIndex(kind, paramFor(kind), bars);
    const IndexRows plain = plainIndex(kind, bars);
    // keys() is compared as a list, so the names and also their order must match before any column
    // is looked at.
    if (script.keys() != plain.keys() || script.count() != plain.count())
        return false;
    for (const QString& key : plain.keys()) {
        // Exact comparison with no tolerance, so a formula that is equal in algebra but rounds
        // differently counts as a disagreement.
        if (script.column(key) != plain.column(key))
            return false;
    }
    return true;
}

void scriptFull(benchmark::State& state, IndexKind kind) {
    const std::vector<KLineIndexBars> series = seriesCopies();
    // Checked before the loop, so it costs no measured time. If the two differ, the run is marked
    // as failed and no figures are given, as the comparison of speeds would mean nothing.
    if (!sameAsPlain(kind, series.front())) {
        state.SkipWithError("the script and the plain formula disagree");
        return;
    }
    OVRINKLineIndexManagerzqv manager;
    const QVariant param = paramFor(kind);
    size_t next = 0;
    for (auto _ : state) {
        IndexRows rows = manager.computeIndex(kind, param, series[next]);
        // Goes round the copies: a series comes back only after the eleven others have been handed
        // over.
        next = (next + 1) % series.size();
        if (rows.count() != kFullBars)
            state.SkipWithError("the script gave no rows");
        benchmark::DoNotOptimize(rows);
    }
    // Counted in bars, not in runs, so the report gives bars per second.
    state.SetItemsProcessed(state.iterations() * kFullBars);
}

void plainFull(benchmark::State& state, IndexKind kind) {
    const std::vector<KLineIndexBars> series = seriesCopies();
    size_t next = 0;
    for (auto _ : state) {
        IndexRows rows = plainIndex(kind, series[next]);
        // Takes the copies in the same turn as scriptFull, so both read bars spread over memory in
        // the same way.
        next = (next + 1) % series.size();
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(state.iterations() * kFullBars);
}

void rowForm(benchmark::State& state, IndexKind kind) {
    const KLineBars bars = makeBars(kFullBars, 1);
    OVRINKLineIndexManagerzqv manager;
    const QVariant param = paramFor(kind);
    for (auto _ : state) {
        // The input rows are made inside the loop, as a caller of this form has to build them for
        // each computation. MAVOL gets rows made from volumes, the other kinds rows made from
        // prices.
        const QVariantList input = kind == IndexKind::MAVOL ? GGGraphics::JsonFrmVolums(bars) : GGGraphics::JsonFromObj(bars);
        OVRINKLineIndexManagerzqv::Rows rows;
        switch (kind) {
        case IndexKind::MA: rows = manager.getMAIndexWith(input, param, "close"); break;
        case IndexKind::EMA: rows = manager.getEMAIndexWith(input, param, "close"); break;
        case IndexKind::BOLL: rows = manager.getBOLLIndexWith(input, param, "close"); break;
        case IndexKind::MACD: rows = manager.getMACDIndexWith(input, param, "close"); break;
        case IndexKind::KDJ: rows = manager.getKDJIndexWith(input, param, "high", "low", "close"); break;
        case IndexKind::RSI: rows = manager.getRSIIndexWith(input, param, "close"); break;
        case IndexKind::MAVOL: rows = manager.getMAVOLIndexWith(input, param, "volum"); break;
        case IndexKind::BBI: rows = manager.getBBIIndexWith(input, param, "close"); break;
        case IndexKind::MIKE: rows = manager.getMikeIndexWith(input, param, "high", "low", "close"); break;
        case IndexKind::ATR: rows = manager.getAtrIndexWith(input, param, "high", "low", "close"); break;
        case IndexKind::TD: rows = manager.getTDIndexWith(input, param, "high", "low", "close"); break;
        default: break;
        }
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(state.iterations() * kFullBars);
}

// A tick on a chart with 5,000 bars showing a main-area and a sub-area indicator: the
// live bar moves in place, then both indicators are brought up to date.
void tick(benchmark::State& state, IndexKind main, IndexKind sub) {
    const KLineBars bars = makeBars(kTickBars, 2);
    OVRINKLineIndexManagerzqv manager;
    const QVariant mainParam = paramFor(main), subParam = paramFor(sub);
    // Both indicators are computed once before timing, so the loop measures bringing known bars up
    // to date and not a first computation.
    manager.computeIndex(main, mainParam, KLineIndexBars(bars));
    manager.computeIndex(sub, subParam, KLineIndexBars(bars));
    // A reference to the bar object that the list shares, so moving its price changes what the
    // engine reads without touching the list.
    OVRINKLineDatazqv& live = *bars.last();
    const double base = live.closePrice.toDouble();
    int n = 0;
    for (auto _ : state) {
        // The remainder keeps the price within 0.00049 of its start however many iterations run.
        // Two ticks in a row always differ, so each one has a change to compute. On the 50th the
        // offset is back at 0.
        live.closePrice = QString::number(base + 0.00001 * (++n % 50), 'f', 5);
        // Wrapped anew on each tick around the same bar objects, and both indicators read it.
        const KLineIndexBars series(bars);
        IndexRows a = manager.computeIndex(main, mainParam, series);
        IndexRows b = manager.computeIndex(sub, subParam, series);
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
    }
}

template <class Main, class Sub>
void tickLayers(benchmark::State& state) {
    const KLineBars bars = makeBars(kTickBars, 3);
    Main main;
    Sub sub;
    const double barWidth = 8;
    // Eight points for each bar, so the frame spans the whole series, 40,000 points, and not just
    // the part in view.
    main.setFrame(QRectF(0, 0, barWidth * kTickBars, 240));
    sub.setFrame(QRectF(0, 0, barWidth * kTickBars, 120));
    main.setKLineArray(bars);
    sub.setKLineArray(bars);
    // First bar and number of bars: 4920 and 80, the end of the chart, where the live bar is.
    const platform::chart::Range visible{kTickBars - 80, 80};
    OVRINKLineDatazqv& live = *bars.last();
    const double base = live.closePrice.toDouble();
    int n = 0;
    for (auto _ : state) {
        live.closePrice = QString::number(base + 0.00001 * (++n % 50), 'f', 5);
        // Both layers are told of the change before anything is read from them, so that the range
        // and the drawing below rest on the new price.
        main.lastBarChanged(bars);
        sub.lastBarChanged(bars);
        double max = 1.2, min = 1.0;
        // The same two variables go through both calls, so the range has to be asked for before
        // the drawing that is scaled by it. The main area starts from fixed price limits, the sub
        // area from the markers for no range yet.
        main.getIndexWithRange(visible, max, min);
        main.updateLayerWithRange(visible, max, min);
        double subMax = platform::chart::kNoValue, subMin = platform::chart::kFloatMax;
        sub.getIndexWithRange(visible, subMax, subMin);
        sub.updateLayerWithRange(visible, subMax, subMin);
        // Text for the live bar, asked for on each tick as part of the timed work.
        benchmark::DoNotOptimize(main.attrStringWithIndex(kTickBars - 1));
    }
}

void newBarFourIndicators(benchmark::State& state) {
    const int count = int(state.range(0));
    // Read before the bars and the layers exist, so the difference taken below covers both.
    const double heapBefore = benchsupport::heapInUse();
    KLineBars bars = makeBars(count, 4);
    OVRINMALayerzqv ma;
    OVRINBOLLLayerzqv boll;
    OVRINMACDLayerzqv macd;
    OVRINKDJLayerzqv kdj;
    // Pointers to the four local layers, so setup and updates can treat them alike through their
    // common base.
    const std::initializer_list<KLineIndexLayer*> layers{&ma, &boll, &macd, &kdj};
    const double barWidth = 8;
    for (KLineIndexLayer* layer : layers) {
        layer->setFrame(QRectF(0, 0, barWidth * count, layer == &ma || layer == &boll ? 240 : 120));
        layer->setKLineArray(bars);
    }
    // Taken before the spare bars below are made, so those do not count towards the heap per bar.
    const double bytesPerBar = (benchsupport::heapInUse() - heapBefore) / count;
    // One bar for each timed iteration and one for the untimed first call, 201 with the 200
    // iterations set below. An index beyond the list would be out of range.
    const KLineBars more = makeBars(int(state.max_iterations) + 1, 5);
    qint64 next = 0;
    auto newBar = [&] {
        auto bar = std::make_shared<OVRINKLineDatazqv>(*more[next++]);
        // The spare bars have times of their own that start over from the beginning of a series.
        // Each is moved to one minute after the last bar, so time keeps rising along the chart.
        bar->setTime(bars.last()->time() + 60000.0);
        bars.append(bar);
        // Taken after the append, so the view moves on with the chart and always ends at the new
        // bar.
        const platform::chart::Range visible{bars.size() - 80, 80};
        for (KLineIndexLayer* layer : layers) {
            layer->barAppended(bars);
            // Reset for each layer, so the range of one indicator does not stretch the scale of
            // the next.
            double max = platform::chart::kNoValue, min = platform::chart::kFloatMax;
            layer->getIndexWithRange(visible, max, min);
            layer->updateLayerWithRange(visible, max, min);
        }
    };
    // The first new bar grows the buffers sized for the loaded bars (to twice the size):
    // the bars after it are the steady case timed.
    newBar();
    for (auto _ : state)
        newBar();
    // Measured once, after loading, so it does not depend on how many bars the loop adds.
    state.counters["bytes_per_bar"] = bytesPerBar;
}

} // namespace

// A fixed count of new bars: each chart ends with its size and a few more.
BENCHMARK(newBarFourIndicators)->Name("NewBar_FourIndicators")->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(200)->Unit(benchmark::kMicrosecond);

// Registers the three forms of one indicator in a row, so the report shows them together. NAME
// serves as the enumerator of IndexKind and, through #NAME, as part of the printed name, so it has
// to be spelled exactly like the enumerator.
#define OVRIN_INDEX_BENCH(NAME)                                                                                 \
    BENCHMARK_CAPTURE(scriptFull, NAME, IndexKind::NAME)->Name("Script_" #NAME "_10000")->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(plainFull, NAME, IndexKind::NAME)->Name("Plain_" #NAME "_10000")->Unit(benchmark::kMillisecond);   \
    BENCHMARK_CAPTURE(rowForm, NAME, IndexKind::NAME)->Name("RowForm_" #NAME "_10000")->Unit(benchmark::kMillisecond);

// An indicator added to this list also needs a case in paramFor, plainIndex and rowForm. Without a
// plain formula its Script run would have nothing to agree with.
OVRIN_INDEX_BENCH(MA)
OVRIN_INDEX_BENCH(EMA)
OVRIN_INDEX_BENCH(BOLL)
OVRIN_INDEX_BENCH(MACD)
OVRIN_INDEX_BENCH(KDJ)
OVRIN_INDEX_BENCH(RSI)
OVRIN_INDEX_BENCH(MAVOL)
OVRIN_INDEX_BENCH(BBI)
OVRIN_INDEX_BENCH(MIKE)
OVRIN_INDEX_BENCH(ATR)
OVRIN_INDEX_BENCH(TD)

BENCHMARK_CAPTURE(tick, MA_MACD, IndexKind::MA, IndexKind::MACD)->Name("Tick_MA_MACD_5000")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(tick, BOLL_KDJ, IndexKind::BOLL, IndexKind::KDJ)->Name("Tick_BOLL_KDJ_5000")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(tick, EMA_RSI, IndexKind::EMA, IndexKind::RSI)->Name("Tick_EMA_RSI_5000")->Unit(benchmark::kMicrosecond);
// The same pairs MA with MACD and BOLL with KDJ as the engine ticks above, so the difference
// between the two figures shows what the layers and their drawing add.
BENCHMARK(tickLayers<OVRINMALayerzqv, OVRINMACDLayerzqv>)->Name("TickLayers_MA_MACD_5000")->Unit(benchmark::kMicrosecond);
BENCHMARK(tickLayers<OVRINBOLLLayerzqv, OVRINKDJLayerzqv>)->Name("TickLayers_BOLL_KDJ_5000")->Unit(benchmark::kMicrosecond);

// A QCoreApplication is enough as long as no benchmark here creates a widget, which would need a
// QApplication.
int main(int argc, char** argv) { return benchsupport::runBenchmarksIn<QCoreApplication>(argc, argv); }
