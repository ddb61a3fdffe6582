#pragma once

// Bars, minute points and indicator layers for the chart tests.

#include "charts/bases/kline/KLineIndexLayer.h"
#include "charts/core/model/OVRINKLineDatazqv.h"
#include "charts/core/model/OVRINKLineTypeModelzqv.h"
#include "charts/core/model/OVRINTimeModelzqv.h"
#include "platform/chart/ChartPaths.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/view/Layer.h"

#include <QDateTime>
#include <QPainterPath>
#include <QTimeZone>
#include <cmath>
#include <ctime>
#include <functional>

namespace charttest {

// Runs a test in a device time zone, restoring the previous one.
class DeviceZone {
public:
    explicit DeviceZone(const char* zone) : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~DeviceZone() {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool m_had;
    QByteArray m_old;
};

inline qint64 utcMs(int year, int month, int day, int hour = 0, int minute = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc()).toMSecsSinceEpoch();
}

inline std::shared_ptr<OVRINKLineDatazqv> makeBar(double time, const QString& open, const QString& high,
                                                  const QString& low, const QString& close, qint64 volume = 0) {
    auto bar = std::make_shared<OVRINKLineDatazqv>();
    bar->setTime(time);
    bar->openPrice = open;
    bar->highestPrice = high;
    bar->lowestPrice = low;
    bar->closePrice = close;
    bar->newvol = volume;
    return bar;
}

// A wavy series of `count` bars, `step` milliseconds apart from `start`, prices around
// 100 with two decimals; every third bar falls.
inline KLineBars waveBars(int count, qint64 start = utcMs(2024, 1, 2), qint64 step = 60'000) {
    KLineBars bars;
    for (int i = 0; i < count; ++i) {
        const double mid = 100 + 6 * std::sin(i / 7.0) + i * 0.02;
        const bool falls = i % 3 == 0;
        const double open = falls ? mid + 0.4 : mid - 0.4;
        const double close = falls ? mid - 0.4 : mid + 0.4;
        const auto text = [](double v) { return QString::number(v, 'f', 2); };
        bars.append(makeBar(double(start + i * step), text(open), text(mid + 1.1), text(mid - 1.3), text(close), 100 + i));
    }
    return bars;
}

// The symbol page's periods: the time line followed by the nine K-line periods.
inline QList<OVRINKLineTypeModelzqv::Ptr> symbolPagePeriods() {
    QList<OVRINKLineTypeModelzqv::Ptr> periods{OVRINKLineTypeModelzqv::timeTypeModel()};
    return periods + OVRINKLineTypeModelzqv::ovrin_defaultLineTypeArray();
}

// A minute point at `time` with the price text.
inline std::shared_ptr<OVRINTimeModelzqv> makePoint(double time, const QString& price) {
    auto point = std::make_shared<OVRINTimeModelzqv>();
    point->price = price;
    point->setTime(time);
    return point;
}

// An indicator layer for the tests: one line of values per bar from a formula of the bar,
// drawn across the layer like the engine's layers; it records what the chart asks.
class TestIndexLayer : public KLineIndexLayer {
public:
    using Formula = std::function<double(const OVRINKLineDatazqv& bar)>;
    static inline Formula formula = [](const OVRINKLineDatazqv& bar) { return bar.ggClose().toDouble(); };
    static inline int made = 0;

    TestIndexLayer() {
        ++made;
        m_line = new platform::ShapeLayer;
        m_line->setStrokeColor(QColor(0xD7, 0xA1, 0x68));
        addSublayer(m_line);
    }

    void setKLineArray(const KLineBars& bars) override {
        ++fullRuns;
        values.clear();
        for (const auto& bar : bars)
            values.append(formula(*bar));
    }
    void lastBarChanged(const KLineBars& bars) override {
        ++lastChanges;
        if (!values.isEmpty())
            values.last() = formula(*bars.last());
    }
    void barAppended(const KLineBars& bars) override {
        ++appends;
        values.append(formula(*bars.last()));
    }
    void getIndexWithRange(platform::chart::Range range, double& max, double& min) const override {
        const platform::chart::Range r = range.clipped(values.size());
        for (qint64 i = r.location; i < r.end(); ++i) {
            max = std::max(max, values[i]);
            min = std::min(min, values[i]);
        }
    }
    void updateLayerWithRange(platform::chart::Range range, double max, double min) override {
        drawnMax = max;
        drawnMin = min;
        drawnRange = range;
        const platform::chart::Range r = range.clipped(values.size());
        const double slot = values.isEmpty() ? 0 : frame().width() / double(values.size());
        const double span = max - min == 0 ? 1 : max - min;
        QPainterPath path;
        for (qint64 i = r.location; i < r.end(); ++i) {
            const QPointF p((double(i) + 0.5) * slot, frame().height() - (values[i] - min) / span * frame().height());
            if (i == r.location)
                path.moveTo(p);
            else
                path.lineTo(p);
        }
        m_line->setPath(path);
    }
    std::optional<platform::AttributedString> attrStringWithIndex(qint64 index) const override {
        if (index < 0 || index >= values.size())
            return std::nullopt;
        return platform::AttributedString(QStringLiteral("   TEST:%1").arg(values[index], 0, 'f', 6));
    }
    qint64 dataCount() const override { return values.size(); }

    QList<double> values;
    int fullRuns = 0;
    int lastChanges = 0;
    int appends = 0;
    double drawnMax = 0;
    double drawnMin = 0;
    platform::chart::Range drawnRange;

protected:
    void frameDidChange() override { m_line->setFrame(QRectF(QPointF(0, 0), frame().size())); }

private:
    platform::ShapeLayer* m_line = nullptr;
};

// Registers the test layer under the slot names for the life of the guard.
class TestLayers {
public:
    explicit TestLayers(QStringList names) : m_names(std::move(names)) {
        for (const QString& name : m_names)
            platform::TypeRegistry::shared().add<KLineIndexLayer, TestIndexLayer>(kLineIndexLayerClassName(name));
        TestIndexLayer::made = 0;
    }
    ~TestLayers() {
        for (const QString& name : m_names)
            platform::TypeRegistry::shared().remove(kLineIndexLayerClassName(name));
        TestIndexLayer::formula = [](const OVRINKLineDatazqv& bar) { return bar.ggClose().toDouble(); };
    }

private:
    QStringList m_names;
};

// How many candles a candle path holds (three pieces each: two wicks and the body).
inline int candleCount(const QPainterPath& path) { return int(path.toSubpathPolygons().size()) / 3; }

} // namespace charttest
