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

#include "bench/support/SandboxMarketBench.h"
#include "bench/support/WindowFrames.h"
#include "foundation/socket/OVRINWebSocketzqv.h"
#include "market/core/manager/OVRINQuotationManagerzqv.h"
#include "market/screens/quotes/OVRINMarketsViewControllerzqv.h"
#include "market/screens/quotes/OVRINQuotationViewControllerzqv.h"
#include "market/screens/quotes/OVRINSymbolListViewControllerzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListStyleChangeCellzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListTableViewCellzqv.h"
#include "market/core/quotesettings/OVRINQuotationSettingManagerzqv.h"
#include "market/core/socket/MarketTopics.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "platform/core/AppPaths.h"
#include "platform/core/DeploymentConfig.h"
#include "platform/core/UserDefaults.h"
#include "platform/network/StompClient.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/list/TableView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QTemporaryDir>
#include <memory>

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kFastestStepsPerSecond = 1000; // the sandbox's shortest market step: 1 ms
constexpr int kStepsPrepared = 64;

struct MarketsScreen : benchsupport::SandboxMarketBench {
    QTemporaryDir data;
    std::unique_ptr<platform::Window> window;
    std::shared_ptr<OVRINQuotationViewControllerzqv> root;
    std::shared_ptr<OVRINSymbolListViewControllerzqv> forex;
    QList<QByteArray> frames; // kStepsPrepared market steps, one MESSAGE frame per symbol each
    // The next of them to send. Runs of a benchmark go on from where the last one stopped:
    // a run that sent the frames from the first again would bring the rows in sight back to
    // the prices they already show after a run of one frame, and nothing would change.
    qsizetype nextFrame = 0;
    std::unique_ptr<benchsupport::WindowFrames> windowFrames;

    MarketsScreen() {
        platform::AppPaths::setDataDir(data.path());
        const QString base = QStringLiteral("127.0.0.1:%1").arg(port());
        platform::DeploymentConfig::set(QStringLiteral("frontDomain"), QStringLiteral("http://") + base);
        platform::DeploymentConfig::set(QStringLiteral("market_socketUrl"), QStringLiteral("ws://") + base);
        platform::UserDefaults::standard().set(kQuotationListFirstAppearKey, true);

        OVRINQuotationSocketzqv& socket = OVRINQuotationSocketzqv::sharedInstance();
        socket.connect();
        waitUntil([&socket] { return socket.priceStream().isSubscribed(); });
        bool categories = false;
        OVRINQuotationManagerzqv::sharedInstance().ovrin_syncMarketSymbolListOnCompletionBlock(
            [&categories](const auto&) { categories = true; });
        waitUntil([&categories] { return categories; });

        window = std::make_unique<platform::Window>();
        root = std::make_shared<OVRINQuotationViewControllerzqv>();
        window->setRootViewController(std::make_shared<platform::NavigationController>(root));
        window->makeKeyAndVisible();
        root->selectTab(int(OVRINQuotationViewControllerzqv::Page::Markets));
        waitUntil([this] {
            return root->markets()->isViewLoaded() && root->markets()->categoryPage(0) &&
                   root->markets()->categoryPage(0)->symbols().size() == 12;
        });
        forex = root->markets()->categoryPage(0);
        waitUntil([this] { return !forex->symbols().first()->ask.isEmpty(); });
        windowFrames = std::make_unique<benchsupport::WindowFrames>(*window);
        windowFrames->draw();

        const QString topic = market_topics::allTicks(QString());
        const QByteArray subscription = socket.webSocket()->ovrin_subTaskWithTopic(topic)->taskIdentifer.toUtf8();
        frames = benchsupport::tickFrames(subscription, int(kStepsPrepared * sandbox::marketSymbols().size()));
    }
    ~MarketsScreen() override {
        windowFrames.reset();
        forex.reset();
        window.reset();
        root.reset();
        OVRINQuotationSocketzqv::resetSharedInstance();
        OVRINQuotationManagerzqv::resetSharedInstance();
    }

    platform::StompClient& client() { return *OVRINQuotationSocketzqv::sharedInstance().webSocket()->stompClient(); }

    // The codes of the rows in sight on the category page.
    QSet<QString> codesInSight() {
        QSet<QString> codes;
        for (platform::TableViewCell* cell : forex->tableView()->visibleCells()) {
            if (auto* row = qobject_cast<OVRINSymbolListTableViewCellzqv*>(cell))
                codes.insert(row->symbolModel()->symbolCode);
            else if (auto* change = qobject_cast<OVRINSymbolListStyleChangeCellzqv*>(cell))
                codes.insert(change->symbolModel()->symbolCode);
        }
        return codes;
    }
};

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
