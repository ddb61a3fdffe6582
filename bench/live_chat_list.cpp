// The real-time room's chat list in a busy room: 1,000 messages a second arrive on the
// room topic (about 17 per frame at 60 frames a second), each parsed from its frame body
// and handed to the list; once a frame the list shows what came, the reader following
// the end, and the list is drawn at the phone's two device pixels a point. Goal: under
// 8 ms per frame.

#include "live/screens/chatlist/OVRINZegoLiveChatView.h"
#include "live/core/chatroom/OVRINChatroomSocketzqv.h"
#include "live/core/model/OVRINLivingPlaybackModelzqv.h"
#include "platform/ui/list/TableView.h"
#include "bench/support/BenchMain.h"
#include "bench/support/WindowFrames.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <benchmark/benchmark.h>

namespace {

constexpr int kMessagesPerFrame = 17;

QString frameBody(qint64 n) {
    static const char* const kTexts[] = {"👍", "Gold is holding above 2400 after the report", "[emo&4;]", "🔥🔥",
                                         "Buying the dip here, stop under the low",
                                         "What does the teacher think of EURUSD into the close?"};
    static const char* const kTypes[] = {"TEXT", "TEXT", "TEXT", "JOIN", "TEXT", "GIFT"};
    const QJsonObject body{{QStringLiteral("id"), QString::number(n)},
                           {QStringLiteral("roomId"), QStringLiteral("8001")},
                           {QStringLiteral("userId"), QString::number(9000000 + n % 500)},
                           {QStringLiteral("nickname"), QStringLiteral("viewer%1").arg(n % 500)},
                           {QStringLiteral("level"), n % 7 == 0 ? QStringLiteral("999") : QString::number(n % 9 - 2)},
                           {QStringLiteral("masterFlag"), n % 5 == 0},
                           {QStringLiteral("content"), QString::fromUtf8(kTexts[n % 6])},
                           {QStringLiteral("messageType"), QString::fromLatin1(kTypes[n % 6])},
                           {QStringLiteral("time"), QString::number(1700000000000 + n)}};
    return QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact));
}

void BM_ChatListFrameAtAThousandMessagesASecond(benchmark::State& state) {
    platform::View room;
    room.resize(390, 844);
    auto record = std::make_shared<OVRINLivingPlaybackModelzqv>();
    record->id = 8001;
    auto* list = new OVRINZegoLiveChatView(record);
    // No back end here: the list is fed by hand.
    OVRINChatroomSocketzqv::resetSharedInstance();
    room.addSubview(list);
    list->setGeometry(15, 480, 282, 272);
    room.show();
    benchsupport::WindowFrames frames(room);
    room.layoutIfNeeded();
    platform::TableView* table = list->table();
    // The bodies as the socket gets them, made before timing.
    QStringList bodies;
    for (qint64 n = 0; n < 4096; ++n)
        bodies.append(frameBody(n));
    qint64 next = 0;
    int missedFrames = 0;
    auto step = [&] {
        for (int i = 0; i < kMessagesPerFrame; ++i)
            if (const auto message = OVRINChatModelzqv::fromBody(bodies.at(next++ % bodies.size())))
                list->onNewMessage(*message);
        list->reload();
        // The scroll to the end has finished by the next frame.
        table->setContentOffset(QPointF(0, std::max(0.0, table->contentSize().height() - table->height())));
        // A frame as the running app has it: the loop turns, the events the frame's changes
        // posted are handled and the room repaints what changed.
        if (!frames.draw())
            ++missedFrames;
    };
    // Ten seconds of messages first: a long list.
    for (int i = 0; i < 600; ++i)
        step();
    for (auto _ : state)
        step();
    state.counters["listed"] = double(list->chatDatas().size());
    state.counters["cells"] = table->createdCellCount();
    state.counters["visible"] = double(table->visibleCells().size());
    state.counters["pixel_ratio"] = room.devicePixelRatioF();
    if (table->visibleCells().isEmpty())
        state.SkipWithError("the list showed no rows");
    else if (missedFrames > 0)
        state.SkipWithError("a frame drew nothing");
}
BENCHMARK(BM_ChatListFrameAtAThousandMessagesASecond)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2"); // the phone's two device pixels a point
    return benchsupport::runBenchmarksIn<QApplication>(argc, argv);
}
