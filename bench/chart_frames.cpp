// Frames of the charts as the symbol page shows them, rendered offscreen into a raster
// image: the K-line chart at 390 x 844 with 5,000 bars loaded and 80 in view, an
// indicator layer in each slot, for a scroll step and for a tick that moves the last bar
// (and, for comparison, a tick that opens a new bar); and the minute chart with a full
// day of points for a tick. Goal: under 2 ms per K-line frame.
// The same K-line frames grow with the bars loaded: BM_KLineScrollFrameBars and
// BM_KLineNewBarFrameBars at 1,000, 10,000 and 100,000 bars (the argument), with the heap
// the chart holds per bar (bytes_per_bar). Goals: at 100,000 bars within 1.3x the time at
// 1,000, and every frame under 2 ms.
#include "charts/bases/container/OVRINChartContentViewzqv.h"
#include "charts/bases/kline/OVRINKLineChartzqv.h"
#include "charts/bases/minute/OVRINMinuteChartzqv.h"
#include "platform/core/TypeRegistry.h"
#include "bench/support/BenchMain.h"
#include "bench/support/HeapInUse.h"

#include <QApplication>
#include <QImage>
#include <QPainterPath>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

constexpr int kBars = 5000;
constexpr int kVisible = 80;
constexpr qint64 kMinute = 60'000;
constexpr qint64 kStart = 1'714'982'400'000;   // 2024-05-06 08:00 UTC

QString benchPrice(double v) { return QString::number(v, 'f', 5); }

KLineBars benchBars(int count = kBars) {
    KLineBars bars;
    bars.reserve(count);
    for (int i = 0; i < count; ++i) {
        const double mid = 1.08 + 0.004 * std::sin(i / 40.0) + 0.001 * std::sin(i / 5.0);
        auto bar = std::make_shared<OVRINKLineDatazqv>();
        bar->setTime(double(kStart + i * kMinute));
        bar->openPrice = benchPrice(mid - (i % 2 ? 0.0002 : -0.0002));
        bar->closePrice = benchPrice(mid + (i % 2 ? 0.0002 : -0.0002));
        bar->highestPrice = benchPrice(mid + 0.0005);
        bar->lowestPrice = benchPrice(mid - 0.0006);
        bars.append(bar);
    }
    return bars;
}

// A stand-in for the engine's layers: `lines` lines of values kept per bar (taken from the
// closes; the formulas are the engine's business), drawn for the visible bars as the
// engine's layers draw them, and updated only at the end on a tick.
class BenchIndexLayer : public KLineIndexLayer {
public:
    explicit BenchIndexLayer(int lines = 4) {
        for (int k = 0; k < lines; ++k) {
            auto* line = new platform::ShapeLayer;
            line->setStrokeColor(QColor::fromHsv(40 * k, 160, 200));
            addSublayer(line);
            m_lines.append(line);
            m_values.append(QList<double>());
        }
    }
    void setKLineArray(const KLineBars& bars) override {
        for (int k = 0; k < m_lines.size(); ++k) {
            m_values[k].clear();
            m_values[k].reserve(bars.size());
            for (const auto& bar : bars)
                m_values[k].append(valueOf(*bar, k));
        }
    }
    void lastBarChanged(const KLineBars& bars) override {
        for (int k = 0; k < m_lines.size(); ++k)
            m_values[k].last() = valueOf(*bars.last(), k);
    }
    void barAppended(const KLineBars& bars) override {
        for (int k = 0; k < m_lines.size(); ++k)
            m_values[k].append(valueOf(*bars.last(), k));
    }
    void getIndexWithRange(platform::chart::Range range, double& max, double& min) const override {
        for (const QList<double>& values : m_values) {
            const platform::chart::Range r = range.clipped(values.size());
            for (qint64 i = r.location; i < r.end(); ++i) {
                max = std::max(max, values[i]);
                min = std::min(min, values[i]);
            }
        }
    }
    void updateLayerWithRange(platform::chart::Range range, double max, double min) override {
        const double span = max - min == 0 ? 1 : max - min;
        for (int k = 0; k < m_lines.size(); ++k) {
            const QList<double>& values = m_values[k];
            const platform::chart::Range r = range.clipped(values.size());
            const double slot = values.isEmpty() ? 0 : frame().width() / double(values.size());
            QPainterPath path;
            for (qint64 i = r.location; i < r.end(); ++i) {
                const QPointF p((double(i) + 0.5) * slot, frame().height() * (1 - (values[i] - min) / span));
                if (i == r.location)
                    path.moveTo(p);
                else
                    path.lineTo(p);
            }
            m_lines[k]->setPath(path);
        }
    }
    std::optional<platform::AttributedString> attrStringWithIndex(qint64 index) const override {
        if (index < 0 || m_values.isEmpty() || index >= m_values.first().size())
            return std::nullopt;
        platform::AttributedString title;
        for (int k = 0; k < m_lines.size(); ++k)
            title.append(QStringLiteral("   L%1:%2").arg(k).arg(m_values[k][index], 0, 'f', 6));
        return title;
    }
    qint64 dataCount() const override { return m_values.isEmpty() ? 0 : m_values.first().size(); }

protected:
    void frameDidChange() override {
        for (platform::ShapeLayer* line : m_lines)
            line->setFrame(QRectF(QPointF(0, 0), frame().size()));
    }

private:
    static double valueOf(const OVRINKLineDatazqv& bar, int k) {
        return bar.ggClose().toDouble() + (k - 1.5) * 0.0004;
    }
    QList<platform::ShapeLayer*> m_lines;
    QList<QList<double>> m_values;
};

class BenchSubLayer : public BenchIndexLayer {
public:
    BenchSubLayer() : BenchIndexLayer(2) {}
};

void registerBenchLayers() {
    auto& registry = platform::TypeRegistry::shared();
    if (!registry.contains(kLineIndexLayerClassName(QStringLiteral("MA"))))
        registry.add<KLineIndexLayer, BenchIndexLayer>(kLineIndexLayerClassName(QStringLiteral("MA")));
    if (!registry.contains(kLineIndexLayerClassName(QStringLiteral("MACD"))))
        registry.add<KLineIndexLayer, BenchSubLayer>(kLineIndexLayerClassName(QStringLiteral("MACD")));
}

// The symbol page's chart in its compact form: the K-line chart with its period bar.
struct KLineScene {
    std::unique_ptr<OVRINChartContentViewzqv> view;
    QImage frame{390, 844, QImage::Format_ARGB32_Premultiplied};

    explicit KLineScene(int bars = kBars) {
        registerBenchLayers();
        const double heapBefore = benchsupport::heapInUse();
        view = std::make_unique<OVRINChartContentViewzqv>(QRect(0, 0, 390, 844),
                                                          OVRINKLineTypeModelzqv::ovrin_defaultLineTypeArray(),
                                                          ChartLayoutStyle::Compact);
        view->setQuotationDecimalPlaces(5);
        view->show();
        view->layoutIfNeeded();
        chart()->setKLineCountVisibale(kVisible);
        view->ovrin_updatePqdKLineInChartViewUsingData(benchBars(bars), true);
        chart()->scrollChartToRightAnimated(false);
        render();
        bytesPerBar = (benchsupport::heapInUse() - heapBefore) / bars;
    }
    double bytesPerBar = 0;
    OVRINKLineChartzqv* chart() const { return view->lineChart(); }
    void render() { chart()->render(&frame); }
};

void scrollFrames(benchmark::State& state, KLineScene& scene) {
    platform::ScrollView* scroll = scene.chart()->scrollView();
    const double slot = scene.chart()->candleWidth() + scene.chart()->candleGap();
    const double end = scroll->contentSize().width() - scroll->width();
    double x = end;
    for (auto _ : state) {
        x -= slot * 0.7;
        if (x < 0)
            x = end;
        scroll->setContentOffset(QPointF(x, 0));
        scene.render();
    }
    state.counters["visible"] = double(scene.chart()->visibleRange().length);
}

void BM_KLineScrollFrame(benchmark::State& state) {
    KLineScene scene;
    scrollFrames(state, scene);
}
BENCHMARK(BM_KLineScrollFrame)->Unit(benchmark::kMicrosecond);

void BM_KLineScrollFrameBars(benchmark::State& state) {
    KLineScene scene(int(state.range(0)));
    scrollFrames(state, scene);
    state.counters["bytes_per_bar"] = scene.bytesPerBar;
}
BENCHMARK(BM_KLineScrollFrameBars)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_KLineTickFrame(benchmark::State& state) {
    KLineScene scene;
    const double last = scene.chart()->kLineArray().last()->time();
    int n = 0;
    for (auto _ : state) {
        const double price = 1.08 + 0.0004 * std::sin(++n / 3.0);
        scene.view->ovrin_onReceivedLatestQuotation(benchPrice(price), last + 1000 + (n % 50) * 1000, n % 2);
        scene.render();
    }
}
BENCHMARK(BM_KLineTickFrame)->Unit(benchmark::kMicrosecond);

void newBarFrames(benchmark::State& state, KLineScene& scene) {
    double time = scene.chart()->kLineArray().last()->time();
    // The first new bar grows the buffers sized for the loaded bars (to twice the size):
    // the bars after it are the steady case timed.
    time += double(kMinute);
    scene.view->ovrin_onReceivedLatestQuotation(benchPrice(1.0811), time, 1);
    scene.render();
    for (auto _ : state) {
        time += double(kMinute);
        scene.view->ovrin_onReceivedLatestQuotation(benchPrice(1.0811), time, 1);
        scene.render();
    }
}

void BM_KLineNewBarFrame(benchmark::State& state) {
    KLineScene scene;
    newBarFrames(state, scene);
}
BENCHMARK(BM_KLineNewBarFrame)->Unit(benchmark::kMicrosecond);

void BM_KLineNewBarFrameBars(benchmark::State& state) {
    KLineScene scene(int(state.range(0)));
    newBarFrames(state, scene);
    state.counters["bytes_per_bar"] = scene.bytesPerBar;
}
// A fixed count of new bars: the chart at each size ends with its size and a few more.
BENCHMARK(BM_KLineNewBarFrameBars)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(300)->Unit(benchmark::kMicrosecond);

void BM_MinuteDayTickFrame(benchmark::State& state) {
    OVRINMinuteChartzqv chart;
    chart.setGeometry(0, 0, 390, 430);
    chart.setQuotationDecimalPlaces(5);
    chart.setPreClosePrice(QStringLiteral("1.08"));
    chart.show();
    MinutePoints points;
    for (int i = 0; i < 1440; ++i) {
        auto point = std::make_shared<OVRINTimeModelzqv>();
        point->price = benchPrice(1.08 + 0.003 * std::sin(i / 90.0));
        point->setTime(double(kStart + i * kMinute));
        points.append(point);
    }
    chart.setMinuteTimeArray(points, 1440);
    chart.drawChart();
    QImage frame(390, 430, QImage::Format_ARGB32_Premultiplied);
    int n = 0;
    for (auto _ : state) {
        points.last()->price = benchPrice(1.08 + 0.001 * std::sin(++n / 4.0));
        chart.updateLastMinutePoint();
        chart.drawChart();
        chart.render(&frame);
    }
}
BENCHMARK(BM_MinuteDayTickFrame)->Unit(benchmark::kMicrosecond);

} // namespace

// The application lives in main's frame, so it is gone before the program's statics are.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return benchsupport::runBenchmarksIn<QApplication>(argc, argv);
}
