// The conversation screen on a busy chat: 10,000 messages of one conversation in the
// local store. Goals: the screen opens with its first screen drawn in under 100 ms;
// scrolling a list of 10,000 rows draws a frame in under 4 ms; while 200 messages a
// second arrive (about 4 per frame at 60 frames a second) a frame stays under 8 ms.
// Frames are the screen's own repaints, as the loop turns, into the raster backing store of
// a 390 x 780 window on the offscreen platform.
// The same three at 1,000, 10,000 and 100,000 messages of the conversation (the argument):
// BM_ChatOpenFirstScreenMessages (the store holds them, the screen opens on its newest
// page), BM_ChatScrollFrameMessages and BM_ChatIncomingFrameMessages (the list holds them
// all), with the heap the list takes per message (bytes_per_message). Goals: at 100,000
// within 1.3x the time at 1,000, and each under the goal above.

#include "bench/support/BenchMain.h"
#include "bench/support/ChatScene.h"
#include "bench/support/HeapInUse.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace benchsupport;

// Opening the screen on the conversation: the newest page from the store, rows measured,
// the first screen drawn.
void openFirstScreen(benchmark::State& state, qint64 chatId) {
    qint64 rows = 0;
    for (auto _ : state) {
        ChatScene scene(chatId);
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

void BM_ChatOpenFirstScreen(benchmark::State& state) { openFirstScreen(state, ChatBenchStore::conversationOf(kMessages)); }
BENCHMARK(BM_ChatOpenFirstScreen)->Unit(benchmark::kMillisecond);

void BM_ChatOpenFirstScreenMessages(benchmark::State& state) {
    openFirstScreen(state, ChatBenchStore::conversationOf(int(state.range(0))));
}
BENCHMARK(BM_ChatOpenFirstScreenMessages)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A list holding the whole conversation of `count` messages, and the heap it took per message.
std::unique_ptr<ChatScene> fullConversationMeasured(int count, double& bytesPerMessage) {
    ChatBenchStore::conversationOf(count);
    const double before = heapInUse();
    // The catch-up a hundred messages a turn: a list of 100,000 is made in seconds.
    auto scene = fullConversation(count, 100);
    bytesPerMessage = (heapInUse() - before) / count;
    return scene;
}

// Steady scrolling through the whole list, 16 points a frame.
void scrollFrames(benchmark::State& state, std::unique_ptr<ChatScene> scene) {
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

void BM_ChatScrollFrame(benchmark::State& state) { scrollFrames(state, fullConversation()); }
BENCHMARK(BM_ChatScrollFrame)->Unit(benchmark::kMicrosecond);

void BM_ChatScrollFrameMessages(benchmark::State& state) {
    double bytes = 0;
    scrollFrames(state, fullConversationMeasured(int(state.range(0)), bytes));
    state.counters["bytes_per_message"] = bytes;
}
BENCHMARK(BM_ChatScrollFrameMessages)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Messages arriving while the conversation is open at the bottom: each frame takes the
// messages of one sixtieth of a second and is drawn.
void incomingFrames(benchmark::State& state, std::unique_ptr<ChatScene> scene, int count) {
    qint64 serial = 3 * qint64(count);
    for (auto _ : state) {
        for (int i = 0; i < kPerFrame; ++i)
            scene->screen->ovrin_socket_onReceiveNewMessage(benchChatMessage(++serial, scene->chatId));
        scene->draw();
    }
    state.counters["messages_per_frame"] = kPerFrame;
    state.counters["rows"] = double(scene->screen->dataSource().size());
    if (scene->missedFrames > 0)
        state.SkipWithError("a frame with new messages drew nothing");
}

void BM_ChatIncomingFrame(benchmark::State& state) { incomingFrames(state, fullConversation(), kMessages); }
BENCHMARK(BM_ChatIncomingFrame)->Unit(benchmark::kMicrosecond);

void BM_ChatIncomingFrameMessages(benchmark::State& state) {
    const int count = int(state.range(0));
    double bytes = 0;
    incomingFrames(state, fullConversationMeasured(count, bytes), count);
    state.counters["bytes_per_message"] = bytes;
}
// A fixed count of frames: each list ends with its size and a few more.
BENCHMARK(BM_ChatIncomingFrameMessages)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(300)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return benchsupport::runBenchmarksIn<QApplication>(argc, argv);
}
