/*
 * Computes each indicator over a whole series and returns columns as long as the input, one entry
 * per bar, with NONE where the window is not yet full. The moving averages are the base: the bands
 * and the multi-period average build on sma, and the MACD columns on ema. The high-low indicators
 * share highest and lowest, which expect the caller to start at the first full window. No state
 * outlives a call, and periods must be at least one.
 */
#pragma once

// The indicator formulas worked out the plain way, bar by bar from their textbook
// definitions (every window summed again, nothing carried over), to check the scripts
// against.

#include "charts/core/engine/IndexRows.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace index_reference {

using Column = std::vector<double>;
// Warm-up bars are recognised by comparing with this value using ==, so it has to stay a value
// that equals itself; a NaN would break those tests.
constexpr double NONE = kIndexNoValue;

inline Column sma(const Column& x, int p) {
    Column out(x.size(), NONE);
    for (size_t i = 0; i < x.size(); ++i) {
        if (int(i) + 1 < p)
            continue;
        double sum = 0;
        // The check above keeps i + 1 - p from wrapping below zero in unsigned arithmetic. With p
        // = 3 the first sum is at i = 2 and covers bars 0 to 2.
        for (size_t j = i + 1 - size_t(p); j <= i; ++j)
            sum += x[j];
        out[i] = sum / p;
    }
    return out;
}

// Seeded with the first price, so there is no warm-up gap. For 1, 2, 3 and n = 3 it gives 1, then
// (4 + 2) / 4 = 1.5, then (6 + 3) / 4 = 2.25.
inline Column ema(const Column& x, int n) {
    Column out(x.size(), NONE);
    for (size_t i = 0; i < x.size(); ++i)
        out[i] = i == 0 ? x[0] : (2 * x[i] + (n - 1) * out[i - 1]) / (n + 1);
    return out;
}

struct Boll {
    Column m, t, b;
};
inline Boll boll(const Column& x, int n, double width) {
    Boll out{sma(x, n), Column(x.size(), NONE), Column(x.size(), NONE)};
    for (size_t i = 0; i < x.size(); ++i) {
        // A missing mean also means that the window below would start before bar 0.
        if (out.m[i] == NONE)
            continue;
        double squares = 0;
        for (size_t j = i + 1 - size_t(n); j <= i; ++j)
            squares += (x[j] - out.m[i]) * (x[j] - out.m[i]);
        // Divides by n, not n - 1: this is the population deviation.
        const double sigma = std::sqrt(squares / n);
        out.t[i] = out.m[i] + width * sigma;
        out.b[i] = out.m[i] - width * sigma;
    }
    return out;
}

struct Macd {
    Column diff, dea, stick;
};
// Both averages start from x[0], so the first diff, dea and stick are 0 and every bar has a value.
inline Macd macd(const Column& x, int shortPeriod, int longPeriod, int m) {
    const Column s = ema(x, shortPeriod), l = ema(x, longPeriod);
    Macd out;
    for (size_t i = 0; i < x.size(); ++i)
        out.diff.push_back(s[i] - l[i]);
    out.dea = ema(out.diff, m);
    for (size_t i = 0; i < x.size(); ++i)
        out.stick.push_back(2 * (out.diff[i] - out.dea[i]));
    return out;
}

inline Column rsi(const Column& x, int n) {
    Column out(x.size(), NONE);
    double gain = 0, loss = 0;
    // n changes need n + 1 prices, so the first value is on bar n, and a series of n bars or fewer
    // has none.
    for (size_t i = size_t(n); i < x.size(); ++i) {
        if (i == size_t(n)) {
            double g = 0, l = 0;
            for (size_t j = 1; j <= i; ++j) {
                const double change = x[j] - x[j - 1];
                g += std::max(change, 0.0);
                l += std::max(-change, 0.0);
            }
            gain = g / n;
            loss = l / n;
        } else {
            const double change = x[i] - x[i - 1];
            // From the second value on, the old average weighs n - 1 parts and the new change one
            // part.
            gain = (gain * (n - 1) + std::max(change, 0.0)) / n;
            loss = (loss * (n - 1) + std::max(-change, 0.0)) / n;
        }
        // Without gains or losses the ratio would be 0 / 0, so the middle value is used.
        out[i] = gain + loss == 0 ? 50 : 100 * gain / (gain + loss);
    }
    return out;
}

inline double highest(const Column& x, size_t i, int p) {
    return *std::max_element(x.begin() + long(i) + 1 - p, x.begin() + long(i) + 1);
}
inline double lowest(const Column& x, size_t i, int p) {
    return *std::min_element(x.begin() + long(i) + 1 - p, x.begin() + long(i) + 1);
}

struct Kdj {
    Column k, d, j;
};
inline Kdj kdj(const Column& high, const Column& low, const Column& close, int n, int m1, int m2) {
    Kdj out{Column(close.size(), NONE), Column(close.size(), NONE), Column(close.size(), NONE)};
    // Both lines start from 50 before the first full window; the seed itself is not written out.
    double k = 50, d = 50;
    for (size_t i = size_t(n) - 1; i < close.size(); ++i) {
        const double hh = highest(high, i, n), ll = lowest(low, i, n);
        // A window without any height would divide by zero and counts as the middle.
        const double rsv = hh == ll ? 50 : (close[i] - ll) / (hh - ll) * 100;
        k = (rsv + (m1 - 1) * k) / m1;
        // Uses the k just updated for this bar, so the order of these two lines matters.
        d = (k + (m2 - 1) * d) / m2;
        out.k[i] = k;
        out.d[i] = d;
        out.j[i] = 3 * k - 2 * d;
    }
    return out;
}

struct Mike {
    Column wr, mr, sr, ws, ms, ss;
};
inline Mike mike(const Column& high, const Column& low, const Column& close, int n) {
    const size_t size = close.size();
    Mike out{Column(size, NONE), Column(size, NONE), Column(size, NONE),
             Column(size, NONE), Column(size, NONE), Column(size, NONE)};
    for (size_t i = size_t(n) - 1; i < size; ++i) {
        const double typ = (high[i] + low[i] + close[i]) / 3;
        const double hh = highest(high, i, n), ll = lowest(low, i, n);
        out.wr[i] = typ + (typ - ll);
        out.mr[i] = typ + (hh - ll);
        out.sr[i] = 2 * hh - ll;
        out.ws[i] = typ - (hh - typ);
        out.ms[i] = typ - (hh - ll);
        out.ss[i] = 2 * ll - hh;
    }
    return out;
}

struct Atr {
    Column tr, atr;
};
inline Atr atr(const Column& high, const Column& low, const Column& close, int n) {
    Atr out{Column(close.size(), NONE), Column(close.size(), NONE)};
    for (size_t i = 0; i < close.size(); ++i) {
        double range = high[i] - low[i];
        // The first bar has no previous close, so its range is just high minus low.
        if (i > 0)
            range = std::max({range, std::fabs(high[i] - close[i - 1]), std::fabs(low[i] - close[i - 1])});
        out.tr[i] = range;
        // The plain mean of the first n ranges seeds the smoothing, which reads the bar before it
        // from then on.
        if (int(i) + 1 == n) {
            double sum = 0;
            for (size_t j = 0; j <= i; ++j)
                sum += out.tr[j];
            out.atr[i] = sum / n;
        } else if (int(i) + 1 > n) {
            out.atr[i] = (out.atr[i - 1] * (n - 1) + range) / n;
        }
    }
    return out;
}

inline Column bbi(const Column& x, const std::vector<int>& periods) {
    std::vector<Column> averages;
    for (int p : periods)
        averages.push_back(sma(x, p));
    Column out(x.size(), NONE);
    for (size_t i = 0; i < x.size(); ++i) {
        double sum = 0;
        bool complete = true;
        for (const Column& a : averages) {
            complete = complete && a[i] != NONE;
            // May add NONE into the sum, but then complete is false and the sum is dropped.
            sum += a[i];
        }
        if (complete)
            out[i] = sum / double(periods.size());
    }
    return out;
}

struct Td {
    Column dir, arrow;
};
inline Td td(const Column& high, const Column& low, const Column& close, int length) {
    // Bars without a count hold 0, not NONE, in both columns.
    Td out{Column(close.size(), 0), Column(close.size(), 0)};
    for (size_t i = 4; i < close.size(); ++i) {
        const double prev = out.dir[i - 1];
        double count = 0;
        // A run that has reached length starts again at 1, and a close equal to the one four bars
        // back resets the count to 0.
        if (close[i] > close[i - 4])
            count = prev > 0 && prev < length ? prev + 1 : 1;
        else if (close[i] < close[i - 4])
            count = prev < 0 && prev > -length ? prev - 1 : -1;
        out.dir[i] = count;
        if (count == length && std::max(high[i], high[i - 1]) >= std::max(high[i - 2], high[i - 3]))
            out.arrow[i] = -1;
        if (count == -length && std::min(low[i], low[i - 1]) <= std::min(low[i - 2], low[i - 3]))
            out.arrow[i] = 1;
    }
    return out;
}

} // namespace index_reference
