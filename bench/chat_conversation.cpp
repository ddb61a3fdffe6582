// The conversation screen on a busy chat: 10,000 messages of one conversation in the
// local store. Goals: the screen opens with its first screen drawn in under 100 ms;
// scrolling a list of 10,000 rows draws a frame in under 4 ms; while 200 messages a
// second arrive (about 4 per frame at 60 frames a second) a frame stays under 8 ms.
// Frames are the screen's own repaints, as the loop turns, into the raster backing store of
// a 390 x 780 window on the offscreen platform.

#include "chat/screens/conversation/OVRINChatViewControllerzqv.h"
#include "chat/core/store/ChatMessageStore.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/View.h"

#include "bench/support/BenchMain.h"
#include "bench/support/WindowFrames.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr qint64 kChatId = 4242;
constexpr int kMessages = 10000;
constexpr double kFirstSendTime = 1.7e12;
constexpr int kPerFrame = 4; // 200 messages a second at 60 frames a second, rounded up

OVRINChatMessageDataModelzqv benchChatMessage(qint64 serial) {
    OVRINChatMessageDataModelzqv record;
    record.id = QString::number(serial);
    record.chatId = kChatId;
    record.imUserIdFrom = 50000000 + serial % 3;
    record.imUserIdTo = 50000100;
    record.content = serial % 5 == 0 ? QStringLiteral("Gold broke the day's high, watching 2,410 for a pullback [emo&3;] %1").arg(serial)
                                     : QStringLiteral("ok %1").arg(serial);
    record.fileType = TypeText;
    record.imUserFromNickname = QStringLiteral("Trader %1").arg(serial % 3);
    // A message every ten minutes: date rows every day or so.
    record.sendTime = kFirstSendTime + double(serial) * 600000.0;
    return record;
}

// The shared store holds the conversation for the whole run.
struct ChatBenchStore {
    QTemporaryDir dir;
    ChatBenchStore() {
        ChatMessageStore& store = ChatMessageStore::shared();
        store.openAtPath(dir.filePath(QStringLiteral("BGFMDB.db")));
        QList<OVRINChatMessageDataModelzqv> all;
        all.reserve(kMessages);
        for (qint64 i = 1; i <= kMessages; ++i)
            all.append(benchChatMessage(i));
        store.saveOrUpdate(all);
    }
    static ChatBenchStore& shared() {
        static ChatBenchStore store;
        return store;
    }
};

struct ChatScene {
    std::shared_ptr<OVRINChatViewControllerzqv> screen = std::make_shared<OVRINChatViewControllerzqv>();
    std::unique_ptr<benchsupport::WindowFrames> frames;
    int missedFrames = 0;

    ChatScene() {
        OVRINChatListModelzqv chat;
        chat.chatId = kChatId;
        chat.type = OVRINChatListModelzqv::kTypePrivate;
        chat.name = QStringLiteral("Desk");
        screen->setChatListModel(chat);
    }
    void open() {
        platform::View* root = screen->view();
        root->resize(390, 780);
        root->show();
        frames = std::make_unique<benchsupport::WindowFrames>(*root);
        root->layoutIfNeeded();
    }
    // A frame as the running app has it: the loop turns, the events the frame's changes
    // posted are handled and the screen repaints what changed.
    void draw() {
        if (!frames->draw())
            ++missedFrames;
    }
    platform::TableView& table() { return *screen->tableView(); }
};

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

// A scene whose list holds the whole conversation of 10,000 messages (as after a catch-up
// of that size).
std::unique_ptr<ChatScene> fullConversation() {
    ChatBenchStore::shared();
    auto scene = std::make_unique<ChatScene>();
    scene->open();
    for (qint64 i = 1; i <= kMessages - 100; ++i) {
        scene->screen->ovrin_socket_onReceiveNewMessage(benchChatMessage(kMessages + i));
        if (i % kPerFrame == 0)
            QCoreApplication::processEvents(); // the catch-up arrives over many turns of the loop
    }
    QCoreApplication::processEvents();
    return scene;
}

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
