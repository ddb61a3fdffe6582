/*
 * Turns chart data into value ranges, axis labels, stacked series and lists of maps. The two range
 * searches start from sentinel values, which come out unchanged when there is nothing to scan.
 * aryAddUp and aryPNAddUp share stackedSeriesSums and differ only in the lower sum they put a
 * value on. The JsonFrom functions keep one entry per element, in order, so positions match the
 * source list.
 */
#include "charts/core/scale/NSArray+GGGraphics.h"
#include "charts/core/model/PriceValue.h"

#include "platform/core/Log.h"

namespace GGGraphics {

void logEmptyArray() { platform::Log::debug(QStringLiteral("chart"), QStringLiteral("array is empty")); }

// An element without the key adds an invalid variant rather than being skipped, so indexes still
// match the input.
QVariantList numbarArrayForKey(const QList<QVariantMap>& ary, const QString& key) {
    QVariantList values;
    values.reserve(ary.size());
    for (const QVariantMap& element : ary)
        values.append(element.value(key));
    return values;
}

void getTwoDimensionaMax(const QList<QList<double>>& ary, double& max, double& min, double base) {
    double hi = platform::chart::kNoValue, lo = platform::chart::kFloatMax;
    for (const QList<double>& series : ary) {
        // An empty series keeps these zeros and takes part with them, so the overall maximum is
        // then at least 0 and the minimum at most 0.
        double innerMax = 0, innerMin = 0;
        if (!series.isEmpty())
            getMax(series, innerMax, innerMin, base);
        hi = std::max(hi, innerMax);
        lo = std::min(lo, innerMin);
    }
    max = hi;
    min = lo;
}

void getKLineMax(const KLineBars& bars, double& max, double& min, qint64& maxIndex, qint64& minIndex,
                 platform::chart::Range range) {
    max = platform::chart::kNoValue;
    min = platform::chart::kFloatMax;
    maxIndex = 0;
    minIndex = 0;
    // The loop indexes the list unchecked and relies on the clipped range. The reported indexes
    // count from the start of the whole list, not of the range.
    const platform::chart::Range r = range.clipped(bars.size());
    for (qint64 i = r.location; i < r.end(); ++i) {
        const double high = chart_price::toDouble(bars[i]->ggHigh());
        // The strict comparison, here and for the low, keeps the earliest bar when several share
        // the extreme.
        if (high > max) {
            max = high;
            maxIndex = i;
        }
        const double low = chart_price::toDouble(bars[i]->ggLow());
        if (low < min) {
            min = low;
            minIndex = i;
        }
    }
}

// Answers split + 1 labels from max down to min: max 10, min 4 and split 3 give a step of 2 and
// the labels 10, 8, 6, 4. A split of 0 or less leaves just the min label.
QStringList splitWithMax(double max, double min, qint64 split, const QString& format, const QString& attached) {
    QStringList labels;
    const QByteArray pattern = format.toUtf8();
    const auto text = [&](double value) {
        // The format is a printf pattern that receives one double, so its conversion has to be a
        // floating-point one such as "%.2f".
        const QString label = QString::asprintf(pattern.constData(), value);
        return attached.isEmpty() ? label : label + attached;
    };
    const double step = split > 0 ? std::abs(max - min) / double(split) : 0;
    for (qint64 i = 0; i < split; ++i)
        labels.append(text(max - step * double(i)));
    // The last label uses min itself, so no rounding error from repeated steps reaches it.
    labels.append(text(min));
    return labels;
}

QStringList percentageStringWithBase(const QStringList& ary, double base) {
    QStringList texts;
    texts.reserve(ary.size());
    for (const QString& element : ary) {
        // The base is the divisor below, so a zero base answers a fixed text.
        if (base == 0) {
            texts.append(QStringLiteral("0%"));
            continue;
        }
        const float v = element.toFloat();
        // The difference is cut, not rounded, to four decimals. For 1.50019 over base 1 it becomes
        // 0.5001 and shows 50.01%, where the uncut value would show 50.02%.
        const float d = float(std::trunc((double(v) - base) * 10000)) / 10000.0f;
        texts.append(QString::asprintf("%.2f%%", double(d) / base * 100));
    }
    return texts;
}

namespace {

// Every series after the first added to a value found in the sums below it.
template <class Below>
QList<QList<double>> stackedSeriesSums(const QList<QList<double>>& ary, Below below) {
    QList<QList<double>> sums;
    for (qint64 k = 0; k < ary.size(); ++k) {
        // The first series has nothing below it and is copied as it is; later rows are added in
        // float precision.
        if (k == 0) {
            sums.append(ary[0]);
            continue;
        }
        QList<double> row;
        row.reserve(ary[k].size());
        for (qint64 j = 0; j < ary[k].size(); ++j) {
            const float v = float(ary[k][j]);
            // The lookup sees finished sums, not the raw series, which makes each row a running
            // total.
            row.append(double(v + below(sums, k, j, v)));
        }
        sums.append(row);
    }
    return sums;
}

} // namespace

QList<QList<double>> aryAddUp(const QList<QList<double>>& ary) {
    return stackedSeriesSums(ary, [](const QList<QList<double>>& sums, qint64 k, qint64 j, float) {
        // A shorter series below counts as 0 at the missing index. For {1, 2}, {3, 4}, {5, 6} the
        // rows are {1, 2}, {4, 6}, {9, 12}.
        return float(sums[k - 1].value(j, 0));
    });
}

QList<QList<double>> aryPNAddUp(const QList<QList<double>>& ary) {
    return stackedSeriesSums(ary, [](const QList<QList<double>>& sums, qint64 k, qint64 j, float v) {
        // Searches downwards for the nearest sum of the same sign, so positive and negative values
        // stack apart. The values 3, -2, 4 at one index give 3, -2 and 7: the 4 passes over -2 and
        // lands on 3.
        for (qint64 b = k - 1; b >= 0; --b) {
            // A series without index j offers -v, which agrees only when v is 0.
            const float candidate = j < sums[b].size() ? float(sums[b][j]) : -v;
            // A product of zero also matches, so a value of 0 takes the sum directly below it,
            // whatever its sign.
            if (candidate * v >= 0)
                return j < sums[b].size() ? candidate : 0.0f;
        }
        return 0.0f;
    });
}

// Prices stay decimal text here, while the volume and minute tables below hold numbers.
QVariantList JsonFromObj(const KLineBars& bars) {
    QVariantList table;
    table.reserve(bars.size());
    for (const auto& bar : bars) {
        table.append(QVariantMap{{QStringLiteral("open"), bar->ggOpen()},
                                 {QStringLiteral("close"), bar->ggClose()},
                                 {QStringLiteral("high"), bar->ggHigh()},
                                 {QStringLiteral("low"), bar->ggLow()}});
    }
    return table;
}

QVariantList JsonFrmVolums(const KLineBars& bars) {
    QVariantList table;
    table.reserve(bars.size());
    for (const auto& bar : bars)
        table.append(QVariantMap{{QStringLiteral("volum"), bar->ggVolume()}});
    return table;
}

QVariantList JsonFromMinutes(const MinutePoints& points) {
    QVariantList table;
    table.reserve(points.size());
    for (const auto& point : points)
        table.append(QVariantMap{{QStringLiteral("minute"), point->ggTimePrice()}});
    return table;
}

} // namespace GGGraphics
