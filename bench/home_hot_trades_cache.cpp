// The Home tab's hot-trade symbols through their first-screen cache: every symbol of the
// back end (37) with its day of five-minute points (288), as the hot-trade answer brings
// them. Write: the list set after an answer whose prices moved (every symbol's text is
// new); read: the list read from the defaults at a cold start of the tab.

#include "services/cache/OVRINCacheManager.h"
#include "home/core/service/HomeCaches.h"
#include "platform/core/AppPaths.h"
#include "bench/support/BenchMain.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

constexpr int kSymbols = 37;
constexpr int kPoints = 288;

QString price(double value) { return QString::number(value, 'f', 5); }

QList<OVRINHotTradeSymbolModelPtr> hotSymbols(int round) {
    QList<OVRINHotTradeSymbolModelPtr> list;
    for (int s = 0; s < kSymbols; ++s) {
        auto symbol = std::make_shared<OVRINHotTradeSymbolModel>();
        symbol->symbolCode = QStringLiteral("SYM%1USD").arg(s);
        symbol->desc = QStringLiteral("Symbol %1 against the dollar").arg(s);
        const double mid = 1.08 + 0.01 * s + 0.0001 * round;
        symbol->bid = price(mid);
        symbol->ask = price(mid + 0.00012);
        symbol->yc = price(1.08 + 0.01 * s);
        symbol->u_max = price(mid + 0.002);
        symbol->u_min = price(mid - 0.002);
        symbol->t = 1'714'982'400'000.0 + round * 1000.0;
        symbol->priceScale = 5;
        symbol->tickSize = QStringLiteral("0.00001");
        symbol->hotLevel = s < 3 ? 3 : s < 8 ? 2 : 1;
        for (int p = 0; p < kPoints; ++p) {
            OVRINMinuteModelzqv point;
            const double v = mid + 0.001 * std::sin(p / 20.0);
            point.o = price(v - 0.0001);
            point.c = price(v + 0.0001);
            point.h = price(v + 0.0003);
            point.l = price(v - 0.0003);
            point.t = 1'714'953'600'000.0 + p * 300'000.0;
            symbol->u_selectKlineCache.append(point);
        }
        list.append(symbol);
    }
    return list;
}

void BM_HotTradesCacheWrite(benchmark::State& state) {
    QTemporaryDir data;
    platform::AppPaths::setDataDir(data.path());
    OVRINCacheManager& caches = OVRINCacheManager::sharedManager();
    caches.dropHeldValues();
    QList<QList<OVRINHotTradeSymbolModelPtr>> answers;
    for (int round = 0; round < 8; ++round)
        answers.append(hotSymbols(round));
    qsizetype next = 0;
    for (auto _ : state) {
        caches.set(kHomeHotTradesCache, answers.at(next));
        next = (next + 1) % answers.size();
    }
    caches.dropHeldValues();
    if (caches.get(kHomeHotTradesCache).size() != kSymbols)
        state.SkipWithError("the list did not come back from the cache");
}
BENCHMARK(BM_HotTradesCacheWrite)->Unit(benchmark::kMillisecond);

void BM_HotTradesCacheRead(benchmark::State& state) {
    QTemporaryDir data;
    platform::AppPaths::setDataDir(data.path());
    OVRINCacheManager& caches = OVRINCacheManager::sharedManager();
    // A new data folder: the texts the caches still hold from the write benchmark would
    // count as stored already, and the list would never reach this folder.
    caches.dropHeldValues();
    caches.set(kHomeHotTradesCache, hotSymbols(0));
    qsizetype points = 0;
    for (auto _ : state) {
        caches.dropHeldValues();
        const QList<OVRINHotTradeSymbolModelPtr> list = caches.get(kHomeHotTradesCache);
        points = list.isEmpty() ? 0 : list.last()->u_selectKlineCache.size();
    }
    if (points != kPoints)
        state.SkipWithError("the points did not come back from the cache");
}
BENCHMARK(BM_HotTradesCacheRead)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarksIn<QCoreApplication>(argc, argv); }
