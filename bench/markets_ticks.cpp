// The Markets tab on a 390 x 844 screen, its first category (12 currency pairs) in sight,
// while every symbol of the sandbox ticks. Each iteration is one frame of 1/60 s: the
// ticks of that frame go, as MESSAGE frames, through the market socket's STOMP client to
// every listener (the six category pages apply each tick to their symbols and redraw the
// row in sight that shows it), then the loop turns and the window repaints what the ticks
// changed into its backing store, as the running app does (bench/support/WindowFrames.h).
//
//   BM_MarketsTicks/<rate>/<style>/<sight>
//     rate 1   the sandbox's fastest tick rate: a market step every millisecond, one tick
//              per symbol (37 symbols: 37,000 ticks a second, 616 a frame)
//     rate 10  ten times it
//     style 0  default rows, 1 change rows (flashing)
//     sight 1  the Markets page on screen; 0 the tab on another page (ticks applied to
//              the symbols, nothing redrawn), for comparison
//
// Counters: ticks/s applied; rows/s redrawn (a row in sight whose symbol ticked is drawn
// once in its frame, however often it ticked); frame_ms (ticks and rendering of one frame;
// a frame keeps up under 16.7 ms) split into ticks_ms (the ticks to the listeners) and
// paint_ms (the turn of the loop in which the window repaints the changed rows); and the ticks,
// the ticks of rows in sight and the rows drawn of one frame.

#include "bench/support/MarketsScreen.h"
#include "market/core/quotesettings/OVRINQuotationSettingManagerzqv.h"

#include <QApplication>
#include <QElapsedTimer>

namespace {

using benchsupport::MarketsScreen;

constexpr int kFramesPerSecond = 60;
constexpr int kFastestStepsPerSecond = 1000; // the sandbox's shortest market step: 1 ms

MarketsScreen* g_screen = nullptr;

void BM_MarketsTicks(benchmark::State& state) {
    MarketsScreen& screen = *g_screen;
    OVRINQuotationSettingManagerzqv::shared().listStyle = QuoteListStyle(state.range(1));
    OVRINQuotationSettingManagerzqv::shared().save();
    QCoreApplication::processEvents();
    const bool onScreen = state.range(2) != 0;
    screen.root->markets()->setPageInSight(onScreen);
    const qsizetype symbols = sandbox::marketSymbols().size();
    const int ticksPerFrame = int(state.range(0) * kFastestStepsPerSecond * symbols / kFramesPerSecond);
    const QSet<QString> inSight = onScreen ? screen.codesInSight() : QSet<QString>{};
    QList<bool> frameInSight;
    for (qsizetype i = 0; i < screen.frames.size(); ++i)
        frameInSight.append(inSight.contains(sandbox::marketSymbols().at(i % symbols).code));

    platform::StompClient& client = screen.client();
    const quint64 receivedBefore = OVRINQuotationSocketzqv::sharedInstance().priceStream().received();
    qsizetype& next = screen.nextFrame;
    qint64 ticks = 0;
    qint64 ticksInSight = 0;
    qint64 rows = 0;
    QSet<qsizetype> drawn;
    qint64 tickNs = 0;
    qint64 paintNs = 0;
    qint64 missedFrames = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        drawn.clear();
        for (int i = 0; i < ticksPerFrame; ++i) {
            platform::StompClientBenchAccess::receive(client, screen.frames.at(next));
            if (frameInSight.at(next)) {
                ++ticksInSight;
                drawn.insert(next % symbols);
            }
            next = (next + 1) % screen.frames.size();
        }
        rows += drawn.size();
        ticks += ticksPerFrame;
        tickNs += clock.nsecsElapsed();
        clock.start();
        const bool repainted = screen.windowFrames->draw();
        paintNs += clock.nsecsElapsed();
        if (!drawn.isEmpty() && !repainted)
            ++missedFrames;
    }
    screen.root->markets()->setPageInSight(true);
    const quint64 received = OVRINQuotationSocketzqv::sharedInstance().priceStream().received() - receivedBefore;
    if (received != quint64(ticks))
        state.SkipWithError("not every tick reached the market socket");
    if (missedFrames > 0)
        state.SkipWithError("a frame whose rows in sight ticked did not repaint");
    state.counters["ticks/s"] = benchmark::Counter(double(ticks), benchmark::Counter::kIsRate);
    state.counters["rows/s"] = benchmark::Counter(double(rows), benchmark::Counter::kIsRate);
    const double frames = double(std::max<qint64>(1, state.iterations()));
    state.counters["frame_ms"] = double(tickNs + paintNs) / 1e6 / frames;
    state.counters["ticks_ms"] = double(tickNs) / 1e6 / frames;
    state.counters["paint_ms"] = double(paintNs) / 1e6 / frames;
    state.counters["ticks/frame"] = ticksPerFrame;
    state.counters["in_sight/frame"] = double(ticksInSight) / frames;
    state.counters["rows/frame"] = double(rows) / frames;
}
BENCHMARK(BM_MarketsTicks)
    ->Args({1, 0, 1})
    ->Args({10, 0, 1})
    ->Args({1, 1, 1})
    ->Args({10, 1, 1})
    ->Args({10, 0, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("OVRIN_RESOURCES"))
        qputenv("OVRIN_RESOURCES", QByteArray(OVRIN_BENCH_RESOURCES));
    return benchsupport::runWithBench<MarketsScreen, QApplication>(argc, argv, g_screen);
}
