#pragma once

// Operations on chart series: the range searches that give an area its vertical scale,
// axis and percentage label texts, stacked sums, and the input tables of the indicator
// scripts. All are free of state. Element values come through a getter (a callable
// taking the element) or, for plain numbers and texts, as their single-precision value.
// Maximum searches start at the no-value marker (just above 0), minimum searches at the
// largest float.

#include "charts/core/model/OVRINKLineDatazqv.h"
#include "charts/core/model/OVRINTimeModelzqv.h"
#include "charts/core/scale/OVRINDLineScalerzqv.h"
#include "platform/chart/ChartValues.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <cmath>

namespace GGGraphics {

// The console line of a search over an empty series.
void logEmptyArray();

// The single-precision value of a number or a number text.
inline double singleValue(double value) { return double(float(value)); }
inline double singleValue(const QString& text) { return double(text.toFloat()); }
inline double singleValue(const QVariant& value) { return double(value.toFloat()); }

// The value stored under the key in each element, in order (an invalid value where an
// element has none).
QVariantList numbarArrayForKey(const QList<QVariantMap>& ary, const QString& key);

// The largest |getter(element)|, at least the marker.
template <class List, class Getter>
void getAbsMax(const List& ary, double& max, Getter getter) {
    max = platform::chart::kNoValue;
    for (const auto& element : ary)
        max = std::max(max, std::abs(double(getter(chart_scale::elementOf(element)))));
}

// Widens the search's extremes by |max - min| x ratio on each side.
inline void applyMargin(double& max, double& min, double ratio) {
    const double margin = std::abs(max - min) * ratio;
    max += margin;
    min -= margin;
}

// The range of objects read through the getter over a range of indexes, with the
// margin; no empty check.
template <class List, class Getter>
void getMax(const List& ary, double& max, double& min, Getter getter, platform::chart::Range range, double base) {
    double hi = platform::chart::kNoValue, lo = platform::chart::kFloatMax;
    for (qint64 i = range.location; i < range.end(); ++i) {
        const double v = double(getter(chart_scale::elementOf(ary[i])));
        hi = std::max(hi, v);
        lo = std::min(lo, v);
    }
    applyMargin(hi, lo, base);
    max = hi;
    min = lo;
}
// The same over the whole series; an empty series logs "array is empty" and leaves both
// outputs as they are.
template <class List, class Getter>
void getMax(const List& ary, double& max, double& min, Getter getter, double base) {
    if (ary.isEmpty()) {
        logEmptyArray();
        return;
    }
    getMax(ary, max, min, getter, platform::chart::Range{0, ary.size()}, base);
}
// The range of a series of numbers or texts, read in single precision.
template <class List>
void getMax(const List& ary, double& max, double& min, double base) {
    getMax(ary, max, min, [](const auto& element) { return singleValue(element); }, base);
}
// The range over several series, each taken with its margin (an empty one counting as 0
// to 0); no further margin.
void getTwoDimensionaMax(const QList<QList<double>>& ary, double& max, double& min, double base);

// The range of every value of every row, marker values skipped, no margin; the two start
// values when there is no value.
template <class Rows>
void getDictionaryArray(const Rows& rows, double& max, double& min) {
    max = platform::chart::kNoValue;
    min = platform::chart::kFloatMax;
    for (const auto& row : rows) {
        for (auto it = row.cbegin(); it != row.cend(); ++it) {
            const double v = singleValue(*it);
            if (platform::chart::isNoValue(v))
                continue;
            max = std::max(max, v);
            min = std::min(min, v);
        }
    }
}

// The highest high and lowest low of a range of bars and where they are; ties keep the
// earlier bar.
void getKLineMax(const KLineBars& bars, double& max, double& min, qint64& maxIndex, qint64& minIndex,
                 platform::chart::Range range);

// n + 1 axis labels from max down to min in equal steps, each the printf format applied
// to its value, followed by `attached` when that is not empty.
QStringList splitWithMax(double max, double min, qint64 split, const QString& format, const QString& attached);

// The percentage change of each text's value against the base: the difference cut to four
// decimals toward zero, "%.2f%%" of it over the base; "0%" for every element when the
// base is 0.
QStringList percentageStringWithBase(const QStringList& ary, double base);

// Stacked sums: every series added to the sums below it (aryAddUp), or positives and
// negatives stacked apart (aryPNAddUp). An empty input gives an empty result.
QList<QList<double>> aryAddUp(const QList<QList<double>>& ary);
QList<QList<double>> aryPNAddUp(const QList<QList<double>>& ary);

// The script input tables, in series order: {open, close, high, low} price texts per bar,
// {volum} per bar, {minute} per point.
QVariantList JsonFromObj(const KLineBars& bars);
QVariantList JsonFrmVolums(const KLineBars& bars);
QVariantList JsonFromMinutes(const MinutePoints& points);

} // namespace GGGraphics
