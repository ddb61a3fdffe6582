// The conversation screen on a busy chat: 10,000 messages of one conversation in the
// local store. Goals: the screen opens with its first screen drawn in under 100 ms;
// scrolling a list of 10,000 rows draws a frame in under 4 ms; while 200 messages a
// second arrive (about 4 per frame at 60 frames a second) a frame stays under 8 ms.
// Frames are the screen's own repaints, as the loop turns, into the raster backing store of
// a 390 x 780 window on the offscreen platform.

#include "bench/support/BenchMain.h"
#include "bench/support/ChatScene.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace benchsupport;

// Opening the screen on the conversation: the newest page from the store, rows measured,
// the first screen drawn.
void BM_ChatOpenFirstScreen(benchmark::State& state) {
    ChatBenchStore::shared();
    qint64 rows = 0;
    for (auto _ : state) {
        ChatScene scene;
        scene.open();
        scene.draw();
        rows = scene.screen->dataSource().size();
        if (scene.missedFrames > 0) {
            state.SkipWithError("the first screen was not drawn");
            break;
        }
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_ChatOpenFirstScreen)->Unit(benchmark::kMillisecond);

// Steady scrolling through the 10,000-message list, 16 points a frame.
void BM_ChatScrollFrame(benchmark::State& state) {
    auto scene = fullConversation();
    const double end = scene->table().maximumContentOffset().y();
    double y = 0;
    for (auto _ : state) {
        y += 16;
        if (y > end)
            y = 0;
        scene->table().setContentOffset(QPointF(0, y));
        scene->draw();
    }
    state.counters["rows"] = double(scene->screen->dataSource().size());
    state.counters["cells_created"] = scene->table().createdCellCount();
    if (scene->missedFrames > 0)
        state.SkipWithError("a frame of the scroll drew nothing");
}
BENCHMARK(BM_ChatScrollFrame)->Unit(benchmark::kMicrosecond);

// Messages arriving while the conversation is open at the bottom: each frame takes the
// messages of one sixtieth of a second and is drawn.
void BM_ChatIncomingFrame(benchmark::State& state) {
    auto scene = fullConversation();
    qint64 serial = 3 * kMessages;
    for (auto _ : state) {
        for (int i = 0; i < kPerFrame; ++i)
            scene->screen->ovrin_socket_onReceiveNewMessage(benchChatMessage(++serial));
        scene->draw();
    }
    state.counters["messages_per_frame"] = kPerFrame;
    state.counters["rows"] = double(scene->screen->dataSource().size());
    if (scene->missedFrames > 0)
        state.SkipWithError("a frame with new messages drew nothing");
}
BENCHMARK(BM_ChatIncomingFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return benchsupport::runBenchmarksIn<QApplication>(argc, argv);
}
