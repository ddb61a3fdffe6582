// Reads arbitrary bytes as what the live room service sends an engine that logged in to a
// room: one WebSocket message per line, JSON events (a line starting with 'B' is a binary
// relay packet instead). The engine never fails hard; it tells its handler only the room
// states and stream updates the wire defines, for its own room, with streams that have an
// id; its list of the room's streams holds each stream once, with what the last update
// said; and its experimental entry always answers a JSON object with a code.
#include "fuzz/FuzzCheck.h"
#include "platform/core/Log.h"
#include "platform/network/WebSocketClient.h"
#include "platform/rtc/RtcEngine.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <cstdint>

namespace {

using fuzz::check;
using namespace platform::rtc;

void quietLog(const QString&) {}
void quietQt(QtMsgType, const QMessageLogContext&, const QString&) {}

const QString kRoom = QStringLiteral("room-1");

class Recorder : public RtcEventHandler {
public:
    void onRoomStateUpdate(RtcRoomState state, int, const QJsonObject&, const QString& roomID) override {
        check(int(state) >= int(RtcRoomState::Logging) && int(state) <= int(RtcRoomState::KickOut));
        check(roomID == kRoom);
    }
    void onRoomOnlineUserCountUpdate(int, const QString& roomID) override { check(roomID == kRoom); }
    void onRoomStreamUpdate(RtcStreamUpdateType type, const QList<RtcStream>& streams, const QJsonObject&,
                            const QString& roomID) override {
        check(type == RtcStreamUpdateType::Add || type == RtcStreamUpdateType::Delete);
        check(roomID == kRoom && !streams.isEmpty());
        for (const RtcStream& stream : streams)
            check(!stream.streamID.isEmpty());
        lastType = type;
        lastStreams = streams;
    }
    void onRoomStreamExtraInfoUpdate(const QList<RtcStream>& streams, const QString& roomID) override {
        check(roomID == kRoom && !streams.isEmpty());
    }
    void onRoomExtraInfoUpdate(const QList<RtcRoomExtraInfo>&, const QString& roomID) override {
        check(roomID == kRoom);
    }

    std::optional<RtcStreamUpdateType> lastType;
    QList<RtcStream> lastStreams;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    platform::Log::setSink(&quietLog);
    qInstallMessageHandler(&quietQt);
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    Recorder recorder;
    RtcEngineProfile profile;
    profile.server = QUrl(QStringLiteral("ws://127.0.0.1:1"));
    const std::unique_ptr<RtcEngine> engine = RtcEngine::create(profile, &recorder);
    check(engine != nullptr);
    engine->loginRoom(kRoom, RtcUser{QStringLiteral("u1"), QStringLiteral("me")}, RtcRoomConfig{QStringLiteral("t")});
    platform::WebSocketClient* socket = engine->findChild<platform::WebSocketClient*>();
    check(socket != nullptr);

    for (const QByteArray& line : input.split('\n')) {
        recorder.lastType.reset();
        if (line.startsWith('B'))
            emit socket->messageReceived(line.mid(1), false);
        else
            emit socket->messageReceived(line, true);

        const RtcRoomStreamList list = engine->getRoomStreamList(kRoom, RtcStreamListKind::All);
        QSet<QString> ids;
        for (const RtcStream& stream : list.playStreamList) {
            check(!stream.streamID.isEmpty() && !ids.contains(stream.streamID));
            ids.insert(stream.streamID);
        }
        if (recorder.lastType) {
            // The last stream of an id in the update is the one the list holds (added) or
            // none (deleted).
            QHash<QString, RtcStream> updated;
            for (const RtcStream& stream : recorder.lastStreams)
                updated.insert(stream.streamID, stream);
            for (auto it = updated.cbegin(); it != updated.cend(); ++it) {
                const auto held = std::find_if(list.playStreamList.cbegin(), list.playStreamList.cend(),
                                               [&](const RtcStream& s) { return s.streamID == it.key(); });
                if (*recorder.lastType == RtcStreamUpdateType::Add) {
                    check(held != list.playStreamList.cend());
                    check(held->user.userID == it->user.userID && held->extraInfo == it->extraInfo);
                } else {
                    check(held == list.playStreamList.cend());
                }
            }
        }
        // The first stream heard of is played, so that relay packets reach a player.
        if (!list.playStreamList.isEmpty() && !engine->isPlaying(list.playStreamList.first().streamID))
            engine->startPlayingStream(list.playStreamList.first().streamID);
    }

    const QJsonDocument answer = QJsonDocument::fromJson(engine->callExperimentalAPI(QString::fromUtf8(input)).toUtf8());
    check(answer.isObject() && answer.object().value(QLatin1String("code")).isDouble());
    return 0;
}
