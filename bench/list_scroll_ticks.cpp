// Long lists scrolled by a thumb while the back end's market ticks at ten times its base
// rate (a market step every 50 ms instead of 500 ms: 37 symbols, 740 ticks a second, about
// 12 a frame). Each iteration is one frame of 1/60 s: that frame's ticks go, as MESSAGE
// frames, through the market socket's STOMP client to every listener, the list moves 16
// points (down to its end, then back up) and the loop turns while the window repaints into
// its backing store, as the running app does (bench/support/WindowFrames.h).
//
//   BM_MarketsScrollWhileTicking  the Markets tab, its longest category page in sight
//   BM_ChatScrollWhileTicking     a chat conversation of 10,000 messages
//   BM_CopyFeedScrollWhileTicking the copy-trading feed as the community page has it, its
//                                 first page of published orders from the back end, each
//                                 row's profit following its symbol's ticks
// and the lists of a signed-in user (bench/support/SignedInTrader.h, made before the first
// of them):
//   BM_WatchListScrollWhileTicking every symbol watched, the quote tab's watch list page
//   BM_PositionsScrollWhileTicking the Trade tab's positions page, positions in most
//                                  symbols, each card's price and profit following its ticks
//   BM_MessagesScrollWhileTicking  the message centre's system messages, a page of them
//   BM_RankingsScrollWhileTicking  the community's genius ranking, more geniuses than fit
//
// Counters: median_ms and p99_ms of the frames (goals: median under 4 ms, 99th percentile
// under 8.3 ms, bench/goals.tsv), ticks/frame, the list's rows and how far it scrolls.

#include "bench/support/ChatScene.h"
#include "bench/support/MarketsScreen.h"
#include "bench/support/SignedInTrader.h"
#include "genius/screens/feed/OVRINGeniusFollowViewControllerzqv.h"
#include "genius/screens/ranking/OVRINGeniusRankListViewControllerzqv.h"
#include "market/screens/quotes/watchlist/OVRINWatchListViewControllerzqv.h"
#include "messages/screens/lists/OVRINMessageListViewControllerzqv.h"
#include "sandbox/server/SandboxOptions.h"
#include "trade/screens/position/OVRINPositionViewControllerzqv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

using namespace benchsupport;

constexpr int kFramesPerSecond = 60;
constexpr int kBaseRateTimes = 10;
constexpr double kPointsPerFrame = 16;

// The lists' frames are the app's alone: the back end answers the pages from the other cores.
struct ListsScreen : MarketsScreen {
    ListsScreen() : MarketsScreen(BackEndCore::Others) {}
};

ListsScreen* g_screen = nullptr;

// The market's ticks, frame by frame: a frame takes the ticks that fall in its 1/60 s.
class TickFeed {
public:
    explicit TickFeed(MarketsScreen& screen) : m_screen(screen) {
        const double stepsPerSecond = 1000.0 * kBaseRateTimes / sandbox::SandboxOptions{}.tickIntervalMs;
        m_ticksPerFrame = stepsPerSecond * double(sandbox::marketSymbols().size()) / kFramesPerSecond;
    }
    double ticksPerFrame() const { return m_ticksPerFrame; }
    quint64 sent() const { return m_sent; }

    void frame() {
        m_due += m_ticksPerFrame;
        platform::StompClient& client = m_screen.client();
        for (; m_due >= 1; m_due -= 1, ++m_sent) {
            platform::StompClientBenchAccess::receive(client, m_screen.frames.at(m_screen.nextFrame));
            m_screen.nextFrame = (m_screen.nextFrame + 1) % m_screen.frames.size();
        }
    }

private:
    MarketsScreen& m_screen;
    double m_ticksPerFrame = 0;
    double m_due = 0;
    quint64 m_sent = 0;
};

// A thumb moving the list 16 points a frame to its end and back.
class Thumb {
public:
    explicit Thumb(platform::TableView& table) : m_table(table) {}
    double range() const { return m_table.maximumContentOffset().y(); }
    void frame() {
        const double end = range();
        m_y += m_down ? kPointsPerFrame : -kPointsPerFrame;
        if (m_y >= end) {
            m_y = end;
            m_down = false;
        } else if (m_y <= 0) {
            m_y = 0;
            m_down = true;
        }
        m_table.setContentOffset(QPointF(0, m_y));
    }

private:
    platform::TableView& m_table;
    double m_y = 0;
    bool m_down = true;
};

// Each frame's time; the median and the 99th percentile as counters.
void reportFrames(benchmark::State& state, std::vector<qint64>& frameNs) {
    if (frameNs.empty())
        return;
    std::sort(frameNs.begin(), frameNs.end());
    auto at = [&frameNs](double q) {
        const std::size_t i = std::min(frameNs.size() - 1, std::size_t(q * double(frameNs.size() - 1) + 0.5));
        return double(frameNs[i]) / 1e6;
    };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["frames"] = double(frameNs.size());
}

// The frames of one list: ticks, the thumb, the repaint; each frame timed.
void scrollWhileTicking(benchmark::State& state, platform::TableView& table, WindowFrames& windowFrames) {
    TickFeed ticks(*g_screen);
    Thumb thumb(table);
    const quint64 receivedBefore = OVRINQuotationSocketzqv::sharedInstance().priceStream().received();
    std::vector<qint64> frameNs;
    qint64 missed = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        ticks.frame();
        thumb.frame();
        if (!windowFrames.draw())
            ++missed;
        const qint64 ns = clock.nsecsElapsed();
        frameNs.push_back(ns);
        state.SetIterationTime(double(ns) / 1e9);
    }
    const quint64 received = OVRINQuotationSocketzqv::sharedInstance().priceStream().received() - receivedBefore;
    if (received != ticks.sent())
        state.SkipWithError("not every tick reached the market socket");
    if (thumb.range() <= 0)
        state.SkipWithError("the list does not scroll: it fits on the screen");
    if (missed > 0)
        state.SkipWithError("a frame of the scroll drew nothing");
    reportFrames(state, frameNs);
    state.counters["ticks/frame"] = ticks.ticksPerFrame();
    state.counters["scroll_range_pt"] = thumb.range();
}

void BM_MarketsScrollWhileTicking(benchmark::State& state) {
    MarketsScreen& screen = *g_screen;
    screen.root->markets()->setPageInSight(true);
    // The category page with the most symbols, brought into sight.
    int longest = 0;
    for (int i = 1; screen.root->markets()->categoryPage(i); ++i)
        if (screen.root->markets()->categoryPage(i)->symbols().size() >
            screen.root->markets()->categoryPage(longest)->symbols().size())
            longest = i;
    screen.root->markets()->selectTab(longest);
    const auto page = screen.root->markets()->categoryPage(longest);
    screen.waitUntil([&page] { return page->isViewLoaded() && !page->symbols().isEmpty(); });
    screen.windowFrames->draw();
    scrollWhileTicking(state, *page->tableView(), *screen.windowFrames);
    state.counters["rows"] = double(page->symbols().size());
    page->tableView()->setContentOffset(QPointF(0, 0));
    screen.windowFrames->draw();
}
BENCHMARK(BM_MarketsScrollWhileTicking)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ChatScrollWhileTicking(benchmark::State& state) {
    // The Markets tab is not on screen, as in the app when a conversation is open: its
    // pages apply the ticks to their symbols and draw nothing.
    g_screen->root->markets()->setPageInSight(false);
    auto scene = fullConversation();
    scene->draw();
    scrollWhileTicking(state, scene->table(), *scene->frames);
    state.counters["rows"] = double(scene->screen->dataSource().size());
    g_screen->root->markets()->setPageInSight(true);
}
BENCHMARK(BM_ChatScrollWhileTicking)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CopyFeedScrollWhileTicking(benchmark::State& state) {
    g_screen->root->markets()->setPageInSight(false);
    auto feed = std::make_shared<OVRINGeniusFollowViewControllerzqv>();
    feed->setCommunityFlag(true);
    platform::View* root = feed->view();
    root->resize(390, 844);
    root->show();
    WindowFrames frames(*root);
    root->layoutIfNeeded();
    g_screen->waitUntil([&feed] { return !feed->dataSourceArray().isEmpty(); });
    frames.draw();
    scrollWhileTicking(state, *feed->tableView(), frames);
    state.counters["rows"] = double(feed->dataSourceArray().size());
    g_screen->root->markets()->setPageInSight(true);
}
BENCHMARK(BM_CopyFeedScrollWhileTicking)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

// The signed-in user of the lists below, made once, before the first of them; none when the
// back end refused a step (the reason in `failure`).
SignedInTrader* trader(std::string& failure) {
    static std::unique_ptr<SignedInTrader> made;
    static std::string refused;
    if (!made && refused.empty()) {
        try {
            made = std::make_unique<SignedInTrader>(*g_screen);
        } catch (const std::exception& error) {
            refused = error.what();
        }
    }
    failure = refused;
    return made.get();
}

// A page of its own in a window of the phone's size, as a tab shows it, the Markets tab out
// of sight.
struct ShownPage {
    explicit ShownPage(const platform::ViewController::Ptr& page) {
        g_screen->root->markets()->setPageInSight(false);
        window.setRootViewController(std::make_shared<platform::NavigationController>(page));
        window.makeKeyAndVisible();
        frames = std::make_unique<WindowFrames>(window);
    }
    ~ShownPage() {
        frames.reset();
        window.setRootViewController(nullptr);
        g_screen->root->markets()->setPageInSight(true);
    }
    platform::Window window;
    std::unique_ptr<WindowFrames> frames;
};

void BM_WatchListScrollWhileTicking(benchmark::State& state) {
    std::string failure;
    if (!trader(failure)) {
        state.SkipWithError(failure.c_str());
        return;
    }
    auto page = std::make_shared<OVRINWatchListViewControllerzqv>();
    ShownPage shown(page);
    const qsizetype every = sandbox::marketSymbols().size();
    g_screen->waitUntil([&page, every] { return page->isViewLoaded() && page->symbols().size() == every; });
    shown.frames->draw();
    scrollWhileTicking(state, *page->tableView(), *shown.frames);
    state.counters["rows"] = double(page->symbols().size());
}
BENCHMARK(BM_WatchListScrollWhileTicking)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PositionsScrollWhileTicking(benchmark::State& state) {
    std::string failure;
    const SignedInTrader* user = trader(failure);
    if (!user) {
        state.SkipWithError(failure.c_str());
        return;
    }
    auto page = std::make_shared<OVRINPositionViewControllerzqv>();
    ShownPage shown(page);
    const qsizetype held = user->positions;
    g_screen->waitUntil([&page, held] {
        return page->isViewLoaded() && page->positionListView() && page->positionListView()->dataSourceArray().size() == held;
    });
    shown.frames->draw();
    scrollWhileTicking(state, *page->positionListView()->tableView(), *shown.frames);
    state.counters["rows"] = double(page->positionListView()->dataSourceArray().size());
}
BENCHMARK(BM_PositionsScrollWhileTicking)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MessagesScrollWhileTicking(benchmark::State& state) {
    std::string failure;
    if (!trader(failure)) {
        state.SkipWithError(failure.c_str());
        return;
    }
    auto page = std::make_shared<OVRINMessageListViewControllerzqv>(QStringLiteral("SYSTEM"), QStringLiteral("System"));
    ShownPage shown(page);
    g_screen->waitUntil([&page] { return page->isViewLoaded() && page->messages().size() >= SignedInTrader::kMessages; });
    shown.frames->draw();
    scrollWhileTicking(state, *page->tableView(), *shown.frames);
    state.counters["rows"] = double(page->messages().size());
}
BENCHMARK(BM_MessagesScrollWhileTicking)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RankingsScrollWhileTicking(benchmark::State& state) {
    std::string failure;
    if (!trader(failure)) {
        state.SkipWithError(failure.c_str());
        return;
    }
    auto page = std::make_shared<OVRINGeniusRankListViewControllerzqv>();
    ShownPage shown(page);
    g_screen->waitUntil([&page] {
        return page->isViewLoaded() && page->ranking() &&
               page->ranking()->rankingList.size() >= SignedInTrader::kGeniuses;
    });
    shown.frames->draw();
    scrollWhileTicking(state, *page->tableView(), *shown.frames);
    state.counters["rows"] = double(page->ranking()->rankingList.size());
}
BENCHMARK(BM_RankingsScrollWhileTicking)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("OVRIN_RESOURCES"))
        qputenv("OVRIN_RESOURCES", QByteArray(OVRIN_BENCH_RESOURCES));
    return benchsupport::runWithBench<ListsScreen, QApplication>(argc, argv, g_screen);
}
