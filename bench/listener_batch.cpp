// What main-queue listeners cost a burst of messages: one tick repricing 20 positions
// sends 20 position messages and one capital message through a listener list, and the
// main loop then turns once, as in the app.
//
//   BM_ListenerBurst/0   no listeners: the sending alone
//   BM_ListenerBurst/3   three listeners on the main queue (a capital card, a position
//                        list and the account switcher)

#include "foundation/util/GCDMulticastDelegate.h"

#include "bench/support/BenchMain.h"

#include <QCoreApplication>
#include <QString>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kMessagesPerTick = 21;

class PriceListener {
public:
    virtual ~PriceListener() = default;
    virtual void positionChanged(const std::shared_ptr<QString>& profit) = 0;
};

// Notes what changed, as a screen does cheaply.
class NotingListener : public QObject, public PriceListener {
public:
    void positionChanged(const std::shared_ptr<QString>& profit) override {
        last = *profit;
        ++changes;
    }
    QString last;
    qint64 changes = 0;
};

void BM_ListenerBurst(benchmark::State& state) {
    GCDMulticastDelegate<PriceListener> listeners;
    std::vector<std::unique_ptr<NotingListener>> screens;
    for (int i = 0; i < state.range(0); ++i) {
        screens.push_back(std::make_unique<NotingListener>());
        listeners.addDelegate(screens.back().get(), DelegateQueue::Main);
    }
    std::vector<std::shared_ptr<QString>> positions;
    for (int i = 0; i < kMessagesPerTick; ++i)
        positions.push_back(std::make_shared<QString>(QString::number(i * 1.25)));
    for (auto _ : state) {
        for (const auto& position : positions)
            listeners.forwardInvocation(&PriceListener::positionChanged, position);
        QCoreApplication::processEvents();
    }
    qint64 delivered = 0;
    for (const auto& screen : screens)
        delivered += screen->changes;
    benchmark::DoNotOptimize(delivered);
    state.counters["ticks/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ListenerBurst)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarksIn<QCoreApplication>(argc, argv); }
