// A genius profile's performance tab as the phone shows it: the trading figures, the
// profit-rate chart over one year of daily points (cubic line, circles, extremes labelled,
// a highlighted day with its balloon) and the portfolio ring of six categories with its
// legend, laid out once. One round paints the whole tab at two device pixels a point.
// Goal: under 8 ms.

#include "genius/core/model/OVRINGeniusInfoModelzqv.h"
#include "genius/core/model/OVRINGeniusPerformanceModels.h"
#include "genius/screens/performance/OVRINGeniusPerformanceTradingDataView.h"
#include "genius/screens/performance/OVRINGeniusPerformanceTradingPortfolioView.h"
#include "genius/screens/performance/OVRINGeniusPerformanceTradingRateDataView1.h"
#include "platform/core/AppPaths.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/View.h"
#include "bench/support/BenchMain.h"

#include <QApplication>
#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

constexpr int kBenchDays = 365;
constexpr int kBenchWidth = 390;

QList<OVRINGeniusDailyTradeDataModel> benchYear() {
    QList<OVRINGeniusDailyTradeDataModel> days;
    const qint64 start = QDateTime(QDate(2025, 1, 1), QTime(0, 0)).toMSecsSinceEpoch();
    for (int i = 0; i < kBenchDays; ++i) {
        OVRINGeniusDailyTradeDataModel day;
        // A smooth curve that stays within 160 of zero and crosses it many times, so the chart
        // gets both gains and losses. Day 0 gives 0 + 40, written as "40.00" and, divided by
        // 10,000, as "0.0040".
        const double wave = std::sin(i / 9.0) * 120 + std::cos(i / 23.0) * 40;
        day.profit = QString::number(wave, 'f', 2);
        day.profitPercent = QString::number(wave / 10000, 'f', 4);
        // Milliseconds, one day apart. The LL suffix makes the product 64-bit: the last day is 364
        // * 86,400,000, about 31 billion, which an int cannot hold.
        day.time = double(start + i * 86400000LL);
        days.append(day);
    }
    return days;
}

OVRINGeniusPortfolioModel benchPortfolio() {
    OVRINGeniusPortfolioModel portfolio;
    portfolio.closeCount = 240;
    const char* codes[] = {"FOREX", "SHARE", "METALS", "ENERGY", "INDICES", "CRYPTO"};
    const char* names[] = {"Forex", "Stocks", "Metals", "Energy", "Indices", "Crypto"};
    // The three arrays are read by the same index, so their order must agree. The ratios add up to
    // 1, a full ring.
    const char* ratios[] = {"0.35", "0.2", "0.15", "0.1", "0.12", "0.08"};
    for (int i = 0; i < 6; ++i) {
        OVRINGeniusPortfolioCategoryDataModel category;
        category.categoryCode = QLatin1String(codes[i]);
        category.categoryName = QLatin1String(names[i]);
        category.ratio = QLatin1String(ratios[i]);
        category.profitCount = 10 + i;
        category.lossCount = 5;
        portfolio.tradeDataListByCategoryCode.append(category);
    }
    return portfolio;
}

void BM_GeniusPerformanceTabWithBothCharts(benchmark::State& state) {
    // Declared before the views and so destroyed after them: the folder is still there while they
    // are torn down. The data folder is set before any model or view is made.
    QTemporaryDir data;
    platform::AppPaths::setDataDir(data.path());
    auto info = std::make_shared<OVRINGeniusInfoModelzqv>();
    info->lastProfitPercent = QStringLiteral("12.5");
    info->totalProfit = QStringLiteral("15234.5");
    // 160 winning and 80 losing trades make the 240 of the total, the same number benchPortfolio
    // gives as its close count.
    info->profitCount = 160;
    info->lossCount = 80;
    info->totalTradeCount = 240;
    info->tradeCycle = 5400;

    platform::View tab;
    auto* column = new QVBoxLayout(&tab);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The sections are made without a parent. addWidget below puts them under the tab, which then
    // owns and deletes them, so nothing here frees them.
    auto* figures = new OVRINGeniusPerformanceTradingDataView;
    figures->setInfoModel(info);
    auto* chart = new OVRINGeniusPerformanceTradingRateDataView1;
    chart->setInfoModel(info);
    chart->setModels(benchYear());
    auto* portfolio = new OVRINGeniusPerformanceTradingPortfolioView(benchPortfolio());
    for (platform::View* section : std::initializer_list<platform::View*>{figures, chart, portfolio}) {
        // Asks for the height each section needs at the phone's width.
        const QSize size = platform::AutoLayout::fittingSize(section, kBenchWidth, std::nullopt);
        // A section that reports no width keeps the size of its own frame. Fixing the sizes makes
        // the column's size hint the sum of the section heights, which the tab is resized to
        // below.
        section->setFixedSize(size.width() > 0 ? size : section->frame().size());
        column->addWidget(section);
    }
    tab.resize(kBenchWidth, column->sizeHint().height());
    tab.show();
    // The line as it stands once revealed.
    while (chart->lineChart()->revealPhase() < 1)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // Index 182, the middle of the year.
    chart->lineChart()->highlightValue(kBenchDays / 2, true);

    // 780 pixels wide. With the device pixel ratio at 2, the painter still works in points.
    // Premultiplied ARGB is a format Qt's raster painter handles directly. The image is reused, so
    // its allocation is not timed.
    QImage frame(tab.size() * 2, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(2);
    for (auto _ : state) {
        QPainter painter(&frame);
        tab.render(&painter);
        // Painting is finished inside the timed part, before the pixels are handed to
        // DoNotOptimize.
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["points"] = chart->lineChart()->data() ? chart->lineChart()->data()->entries.size() : 0;
    // Guards the figure itself: a chart that holds no data, or not all 365 entries, would paint
    // quickly and look like a good result, so the run is reported as an error instead.
    if (!chart->lineChart()->data() || chart->lineChart()->data()->entries.size() != kBenchDays)
        state.SkipWithError("the chart did not take the year");
}
BENCHMARK(BM_GeniusPerformanceTabWithBothCharts)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when the application object is constructed, so the variable
    // must be set before runBenchmarksIn makes it. The offscreen plugin needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return benchsupport::runBenchmarksIn<QApplication>(argc, argv);
}
