/*
 * Keeps one room's session with the server over a single WebSocketClient: commands and events are
 * JSON text, while binary messages bring media to the players and carry the publisher's sound out.
 * loginRoom() and the reconnect schedule both call connectSocket() and then sendLogin();
 * sendCommand() holds what is sent before the connection opens. A lost connection ends in
 * onDisconnected(), which keeps the players and the publisher so that onText() can ask for their
 * streams again once the room is entered. m_inRoom says whether the room is wanted, m_roomState
 * what the handler was last told.
 */
#include "platform/rtc/RtcEngine.h"

#include "platform/core/Log.h"
#include "platform/core/ReconnectSchedule.h"
#include "platform/network/WebSocketClient.h"
#include "platform/rtc/RtcMediaPipelines.h"
#include "platform/rtc/RtcWire.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace platform::rtc {
namespace {

const QString kEngineLog = QStringLiteral("rtc");
// How long a connection attempt may take to be in the room again, in units of the
// reconnect schedule.
constexpr int kAttemptTimeLimit = 10;
// Both the period of the quality timer and the divisor of the rates in reportQuality(), so the two
// stay in step when it changes.
constexpr std::chrono::milliseconds kQualityInterval{3000};
// The experimental entry's answers.
constexpr int kExperimentalUnknownMethod = 1000001;
constexpr int kExperimentalBadCommand = 1000002;
const QString kMultitaskMethod = QStringLiteral("liveroom.video.enable_ios_multitask");

// A missing key or a value that is not a string gives an empty text.
QString text(const QJsonObject& object, const char* key) { return object.value(QLatin1String(key)).toString(); }

RtcStream streamFromJson(const QJsonObject& object) {
    return RtcStream{text(object, "streamId"), RtcUser{text(object, "userId"), text(object, "userName")},
                     text(object, "extraInfo")};
}

// Entries without a stream ID are dropped, so callers can rely on it as a key. A value that is no
// array gives an empty list.
QList<RtcStream> streamsFromJson(const QJsonValue& value) {
    QList<RtcStream> streams;
    for (const QJsonValue& item : value.toArray()) {
        RtcStream stream = streamFromJson(item.toObject());
        if (!stream.streamID.isEmpty())
            streams.append(std::move(stream));
    }
    return streams;
}

// Whether the room an event names is this one: the same text, or the same number written
// otherwise ("0042" and 42).
bool sameRoom(const QJsonValue& named, const QString& roomID) {
    // A JSON number and a JSON string both become text here, so 42 and "42" compare alike.
    const QString text = named.toVariant().toString();
    if (text == roomID)
        return true;
    // Both flags are needed: a text that is no number reads as 0, so without them room "0" would
    // match room "lobby".
    bool namedIsNumber = false, ourIsNumber = false;
    const qint64 namedNumber = text.toLongLong(&namedIsNumber);
    const qint64 ourNumber = roomID.toLongLong(&ourIsNumber);
    return namedIsNumber && ourIsNumber && namedNumber == ourNumber;
}

QString compactJson(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

// Null when the media framework does not start, which the caller has to check: the handler is not
// told of it, only the log.
std::unique_ptr<RtcEngine> RtcEngine::create(const RtcEngineProfile& profile, RtcEventHandler* handler) {
    QString error;
    if (!ensureGStreamer(&error)) {
        Log::error(kEngineLog, QStringLiteral("the media framework does not start: %1").arg(error));
        return nullptr;
    }
    return std::unique_ptr<RtcEngine>(new RtcEngine(profile, handler));
}

RtcEngine::RtcEngine(const RtcEngineProfile& profile, RtcEventHandler* handler)
    : m_profile(profile), m_handler(handler), m_media(RtcMediaOptions::current()),
      m_schedule(std::make_unique<ReconnectSchedule>(
          profile.server.host(),
          [this] {
              // The room may have been left, or a new loginRoom() may have made a socket, since
              // this attempt was planned; either way there is nothing to do.
              if (!m_inRoom || m_socket)
                  return;
              connectSocket();
              sendLogin();
          },
          [this] { return m_inRoom && !m_socket && m_roomState == RtcRoomState::Reconnecting; })) {
    connect(&m_soundLevelTimer, &QTimer::timeout, this, [this] { reportSoundLevels(); });
    m_qualityTimer.setInterval(kQualityInterval);
    connect(&m_qualityTimer, &QTimer::timeout, this, [this] { reportQuality(); });
    connect(&m_heartBeatTimer, &QTimer::timeout, this, [this] {
        if (!m_socket || !m_socketOpen)
            return;
        // Each message and each pong restarts m_lastHeard, so on a quiet connection the answers to
        // the pings below keep it fresh, and only a connection that has stopped answering passes
        // the limit. close() then brings closed(), and onDisconnected() sees to the reconnecting.
        if (m_lastHeard.elapsed() > kSilenceUnits * m_schedule->unit().count()) {
            Log::info(kEngineLog, QStringLiteral("room %1: nothing heard for %2 ms; connecting again")
                                      .arg(m_roomID)
                                      .arg(m_lastHeard.elapsed()));
            m_socket->close();
            return;
        }
        m_socket->ping();
    });
    m_attemptTimer.setSingleShot(true);
    connect(&m_attemptTimer, &QTimer::timeout, this, [this] {
        // Not in the room within the time: this connection goes, and the schedule tries again.
        Log::info(kEngineLog, QStringLiteral("room %1: not entered within the time limit; trying again").arg(m_roomID));
        if (m_socket)
            m_socket->close();
    });
}

RtcEngine::~RtcEngine() {
    // The players' media threads end before anything they reach goes.
    m_players.clear();
    m_publisher.reset();
    if (m_socket) {
        // Cut off first, so that nothing the socket still emits reaches an engine being destroyed.
        m_socket->disconnect(this);
        // Sent straight to the socket, as a command put in m_waiting now would not leave any more.
        // On a connected socket the closing is finished in the background after the client is
        // deleted.
        if (m_socketOpen && m_inRoom)
            m_socket->sendText(compactJson({{"cmd", "logout"}, {"roomId", m_roomID}}));
        m_socket->close();
        delete m_socket;
    }
}

void RtcEngine::enableCustomVideoRender(bool enable, const RtcCustomVideoRenderConfig& config) {
    // Another buffer type is only warned about: rendering is switched on all the same, and the
    // frames arrive as QImage.
    m_customRender = enable;
    if (enable && config.bufferType != RtcVideoBufferType::CVPixelBuffer)
        Log::warn(kEngineLog, QStringLiteral("custom rendering hands over pixel buffers only"));
}

void RtcEngine::startSoundLevelMonitor(std::chrono::milliseconds interval) {
    m_soundLevelTimer.start(interval);
}

void RtcEngine::stopSoundLevelMonitor() { m_soundLevelTimer.stop(); }

// ---- connection ---------------------------------------------------------------------------

void RtcEngine::connectSocket() {
    // One socket at a time; onDisconnected() sets m_socket to null, which lets the next one be
    // made.
    if (m_socket)
        return;
    m_socket = new WebSocketClient(this);
    connect(m_socket, &WebSocketClient::opened, this, [this] { onConnected(); });
    // Once, whether the connection ended or never opened.
    connect(m_socket, &WebSocketClient::closed, this, [this] { onDisconnected(); });
    connect(m_socket, &WebSocketClient::pongReceived, this, [this] { m_lastHeard.start(); });
    connect(m_socket, &WebSocketClient::messageReceived, this, [this](const QByteArray& message, bool isText) {
        m_lastHeard.start();
        if (isText)
            onText(QString::fromUtf8(message));
        else
            onBinary(message);
    });
    // Only the path is replaced; the rest of the address stays as the profile gives it.
    QUrl url = m_profile.server;
    url.setPath(wire::kPath);
    // With a unit of 500 ms an attempt has 5 seconds. The timer is stopped when the room is
    // entered, not when the socket opens, so a server that takes the connection but never answers
    // the login runs into the limit too. A unit of zero switches the limit off, since a timer of
    // zero length would end the attempt at once.
    if (m_schedule->unit().count() > 0)
        m_attemptTimer.start(kAttemptTimeLimit * m_schedule->unit());
    m_socket->open(url);
}

void RtcEngine::sendCommand(const QJsonObject& command) {
    // Sent at once on an open connection, else kept in order for onConnected(). onDisconnected()
    // empties the list, so what must outlive a connection has to be built again from the engine's
    // state, as the login, play and publish commands are.
    if (m_socket && m_socketOpen) {
        m_socket->sendText(compactJson(command));
        return;
    }
    m_waiting.append(command);
}

void RtcEngine::onConnected() {
    // Set before the waiting commands go, or sendCommand() would put them back in the list.
    m_socketOpen = true;
    m_lastHeard.start();
    if (m_schedule->unit().count() > 0)
        m_heartBeatTimer.start(kHeartBeatUnits * m_schedule->unit());
    // Taken out of the member first, so the loop does not walk a list that sendCommand() can
    // append to.
    const QList<QJsonObject> waiting = std::exchange(m_waiting, {});
    for (const QJsonObject& command : waiting)
        sendCommand(command);
}

// Runs when a live connection ends and also when an attempt fails or runs out of time. While the
// state is already Reconnecting the handler is not told again; a further failure only plans the
// next attempt.
void RtcEngine::onDisconnected() {
    // m_socket is null before the handler hears anything, so a call it makes into the engine finds
    // the connection gone. The object is freed later because this runs inside its own signal.
    WebSocketClient* socket = std::exchange(m_socket, nullptr);
    m_socketOpen = false;
    // The next attempt sends a login of its own; one left over from this attempt would go out as
    // well.
    m_waiting.clear();
    if (socket) {
        socket->disconnect(this);
        socket->deleteLater();
    }
    m_attemptTimer.stop();
    m_heartBeatTimer.stop();
    if (!m_inRoom)
        return;
    // The connection went (or never came), the room is still open: it is entered again on
    // the reconnect schedule for as long as it stays open. Only the room service refusing
    // the login ends the trying.
    if (m_roomState != RtcRoomState::Reconnecting)
        setRoomState(RtcRoomState::Reconnecting, rtc_error::kNetworkBroken);
    // Asked again because the handler may have left the room or logged in anew during
    // setRoomState().
    if (m_inRoom && !m_socket)
        m_schedule->retryLater();
}

// ---- room -----------------------------------------------------------------------------------

void RtcEngine::loginRoom(const QString& roomID, const RtcUser& user, const RtcRoomConfig& config) {
    // Only another room is logged out of. A login to the same room keeps its players and its
    // publication, and sends the login again with the user and config given now.
    if (m_inRoom && roomID != m_roomID)
        logoutRoom(m_roomID);
    m_roomID = roomID;
    m_user = user;
    m_roomConfig = config;
    m_inRoom = true;
    m_schedule->reset();
    m_schedule->cancel();
    setRoomState(RtcRoomState::Logging, rtc_error::kNone);
    // On an open socket the login goes out at once; otherwise the socket is made first and the
    // login waits in m_waiting.
    connectSocket();
    sendLogin();
}

void RtcEngine::sendLogin() {
    sendCommand({{"cmd", "login"},
                 {"roomId", m_roomID},
                 {"userId", m_user.userID},
                 {"userName", m_user.userName},
                 {"token", m_roomConfig.token},
                 {"appId", qint64(m_profile.appID)}});
}

void RtcEngine::logoutRoom(const QString& roomID) {
    // Does nothing for a room that is not the current one. The socket stays open, so the logout
    // can still go out and a later loginRoom() can use the same connection.
    if (!m_inRoom || roomID != m_roomID)
        return;
    sendCommand({{"cmd", "logout"}, {"roomId", roomID}});
    m_inRoom = false;
    m_schedule->cancel();
    m_attemptTimer.stop();
    resetRoom();
}

// No stopPlay or stopPublish is sent, as the callers come here once the room is left or has been
// refused. m_extraInfo and m_publishMuted are kept and apply to the next publication.
void RtcEngine::resetRoom() {
    for (auto it = m_players.cbegin(); it != m_players.cend(); ++it)
        if (m_handler)
            m_handler->onPlayerStateUpdate(RtcPlayerState::NoPlay, rtc_error::kNone, {}, it.key());
    m_players.clear();
    m_playingReported.clear();
    m_levels.clear();
    m_lastQualityBytes.clear();
    m_qualityTimer.stop();
    m_publisher.reset();
    m_publishStreamID.clear();
    m_streams.clear();
}

void RtcEngine::setRoomState(RtcRoomState state, int errorCode) {
    // Stored before the handler is called, so that a call it makes into the engine works on the
    // new state.
    m_roomState = state;
    if (m_handler)
        m_handler->onRoomStateUpdate(state, errorCode, {}, m_roomID);
}

RtcRoomStreamList RtcEngine::getRoomStreamList(const QString& roomID, RtcStreamListKind kind) const {
    Q_UNUSED(kind);
    RtcRoomStreamList list;
    if (roomID != m_roomID || !m_inRoom)
        return list;
    list.playStreamList = m_streams;
    // The engine's own stream is put together from the publish ID, the user of the login and the
    // latest extra info, and is listed only while one is published.
    if (!m_publishStreamID.isEmpty())
        list.publishStreamList.append(RtcStream{m_publishStreamID, m_user, m_extraInfo});
    return list;
}

void RtcEngine::onText(const QString& message) {
    const QJsonObject event = QJsonDocument::fromJson(message.toUtf8()).object();
    const QString name = text(event, "event");
    // Handled ahead of the room check, so a callback still gets its answer after the room was
    // left. take() removes the callback, so it runs once at most, and an unknown seq gives an
    // empty function, which is skipped.
    if (name == QLatin1String("extraInfoResult")) {
        if (auto callback = m_extraInfoCallbacks.take(event.value(QStringLiteral("seq")).toInt()))
            callback(event.value(QStringLiteral("error")).toInt());
        return;
    }
    // The room's news is for the room the engine is in: none after it left or was put out,
    // and none of a room it was in before (events that name their room).
    const QJsonValue room = event.value(QStringLiteral("roomId"));
    if (!m_inRoom || (!room.isUndefined() && !sameRoom(room, m_roomID))) {
        Log::debug(kEngineLog, QStringLiteral("ignored %1 event of a room the engine is not in").arg(name.left(32)));
        return;
    }
    if (name == QLatin1String("roomState")) {
        // The default of -1 keeps a missing state from reading as 0, which could pass for a real
        // one.
        const int stateValue = event.value(QStringLiteral("state")).toInt(-1);
        // A state the wire does not define is no news of the room.
        if (stateValue < int(RtcRoomState::Logging) || stateValue > int(RtcRoomState::KickOut)) {
            Log::debug(kEngineLog, QStringLiteral("ignored room state %1").arg(stateValue));
            return;
        }
        const auto state = RtcRoomState(stateValue);
        const int error = event.value(QStringLiteral("error")).toInt();
        if (state == RtcRoomState::Logged) {
            // Read before setRoomState() overwrites m_roomState. It is also true when the very
            // first attempt failed, since that went through Reconnecting as well; streams asked
            // for in the meantime are then requested below.
            const bool again = m_roomState == RtcRoomState::Reconnecting;
            m_attemptTimer.stop();
            m_schedule->reset();
            setRoomState(again ? RtcRoomState::Reconnected : RtcRoomState::Logged, error);
            // What the engine did in the room before the connection went.
            if (again) {
                for (auto it = m_players.cbegin(); it != m_players.cend(); ++it)
                    sendCommand({{"cmd", "play"}, {"streamId", it.key()}});
                if (!m_publishStreamID.isEmpty())
                    sendPublish();
            }
        } else if (state == RtcRoomState::LoginFailed || state == RtcRoomState::KickOut) {
            // All of the room is dropped before the handler hears the final state, so it can call
            // loginRoom() from within that call. In the other order resetRoom() would wipe what
            // the new login had started.
            m_inRoom = false;
            m_schedule->cancel();
            m_attemptTimer.stop();
            resetRoom();
            setRoomState(state, error);
        } else {
            setRoomState(state, error);
        }
    } else if (name == QLatin1String("userCount")) {
        if (m_handler)
            m_handler->onRoomOnlineUserCountUpdate(event.value(QStringLiteral("count")).toInt(), m_roomID);
    } else if (name == QLatin1String("streamUpdate")) {
        handleStreamUpdate(event);
    } else if (name == QLatin1String("streamExtraInfo")) {
        handleStreamExtraInfo(event);
    } else if (name == QLatin1String("roomExtraInfo")) {
        QList<RtcRoomExtraInfo> items;
        for (const QJsonValue& item : event.value(QStringLiteral("items")).toArray())
            items.append({text(item.toObject(), "key"), text(item.toObject(), "value")});
        if (m_handler)
            m_handler->onRoomExtraInfoUpdate(items, m_roomID);
    }
}

void RtcEngine::handleStreamUpdate(const QJsonObject& event) {
    const int typeValue = event.value(QStringLiteral("type")).toInt(-1);
    // Streams are only ever added or deleted.
    if (typeValue != int(RtcStreamUpdateType::Add) && typeValue != int(RtcStreamUpdateType::Delete)) {
        Log::debug(kEngineLog, QStringLiteral("ignored stream update of type %1").arg(typeValue));
        return;
    }
    const auto type = RtcStreamUpdateType(typeValue);
    const QList<RtcStream> streams = streamsFromJson(event.value(QStringLiteral("streams")));
    for (const RtcStream& stream : streams) {
        // Removed for both types, so an ID is not listed twice: with a and b known, adding a again
        // gives b, a, with the new details of a. Deleting an unknown ID leaves the list as it is.
        m_streams.removeIf([&](const RtcStream& known) { return known.streamID == stream.streamID; });
        if (type == RtcStreamUpdateType::Add)
            m_streams.append(stream);
    }
    if (m_handler && !streams.isEmpty())
        m_handler->onRoomStreamUpdate(type, streams, {}, m_roomID);
}

void RtcEngine::handleStreamExtraInfo(const QJsonObject& event) {
    const QList<RtcStream> streams = streamsFromJson(event.value(QStringLiteral("streams")));
    // Only the extra info is taken over; the user stays as first announced. A stream not in the
    // list is not added, though the handler is told of it too.
    for (const RtcStream& stream : streams)
        for (RtcStream& known : m_streams)
            if (known.streamID == stream.streamID)
                known.extraInfo = stream.extraInfo;
    if (m_handler && !streams.isEmpty())
        m_handler->onRoomStreamExtraInfoUpdate(streams, m_roomID);
}

// ---- playing ---------------------------------------------------------------------------------

void RtcEngine::startPlayingStream(const QString& streamID) {
    // A player goes from PlayRequesting here to Playing at its first packet in onBinary(), and to
    // NoPlay in stopPlayingStream() or resetRoom(). Asking again for a stream that has a player
    // does nothing.
    if (streamID.isEmpty() || m_players.contains(streamID))
        return;
    RtcPlayer::Callbacks callbacks;
    callbacks.frame = [this, streamID](const QImage& frame, const RtcVideoFrameParam& param) {
        // The media thread: the renderer is set before anything plays.
        if (m_customRender && m_renderHandler)
            m_renderHandler->onRemoteVideoFrameImage(frame, param, streamID);
    };
    callbacks.videoSize = [this, streamID](const QSize& size) {
        if (m_handler)
            m_handler->onPlayerVideoSizeChanged(size, streamID);
    };
    callbacks.level = [this, streamID](double level) { m_levels.insert(streamID, level); };
    m_players.insert(streamID, std::make_shared<RtcPlayer>(streamID, m_media.output, std::move(callbacks)));
    m_playingReported.insert(streamID, false);
    if (!m_qualityTimer.isActive())
        m_qualityTimer.start();
    if (m_handler)
        m_handler->onPlayerStateUpdate(RtcPlayerState::PlayRequesting, rtc_error::kNone, {}, streamID);
    sendCommand({{"cmd", "play"}, {"streamId", streamID}});
}

void RtcEngine::stopPlayingStream(const QString& streamID) {
    // With the player out of the map, packets of the stream that still arrive are dropped in
    // onBinary().
    if (!m_players.remove(streamID))
        return;
    m_playingReported.remove(streamID);
    m_levels.remove(streamID);
    m_lastQualityBytes.remove(streamID);
    if (m_players.isEmpty())
        m_qualityTimer.stop();
    sendCommand({{"cmd", "stopPlay"}, {"streamId", streamID}});
    if (m_handler)
        m_handler->onPlayerStateUpdate(RtcPlayerState::NoPlay, rtc_error::kNone, {}, streamID);
}

qint64 RtcEngine::decodedFrames(const QString& streamID) const {
    const std::shared_ptr<RtcPlayer> player = m_players.value(streamID);
    return player ? player->decodedFrames() : 0;
}

void RtcEngine::onBinary(const QByteArray& message) {
    const std::optional<wire::RelayPacket> packet = wire::parseRelayPacket(message);
    if (!packet)
        return;
    // The copied pointer keeps the player alive through this call, whatever happens to m_players
    // during it.
    const std::shared_ptr<RtcPlayer> player = m_players.value(packet->streamId);
    if (!player)
        return;
    if (packet->kind == wire::MediaKind::Audio)
        player->pushAudio(packet->payload);
    else
        player->pushVideo(packet->payload);
    // Reported once per startPlayingStream(), at the first packet; the flag survives a
    // reconnection, so Playing is not repeated then. A stream without an entry counts as reported.
    if (!m_playingReported.value(packet->streamId, true)) {
        m_playingReported.insert(packet->streamId, true);
        if (m_handler)
            m_handler->onPlayerStateUpdate(RtcPlayerState::Playing, rtc_error::kNone, {}, packet->streamId);
    }
}

void RtcEngine::reportSoundLevels() {
    if (!m_handler || m_players.isEmpty())
        return;
    RtcSoundLevels levels;
    // A player that has given no level yet is listed with 0, so the report names each stream being
    // played.
    for (auto it = m_players.cbegin(); it != m_players.cend(); ++it)
        levels.insert(it.key(), m_levels.value(it.key(), 0));
    m_handler->onRemoteSoundLevelUpdate(levels);
}

void RtcEngine::reportQuality() {
    if (!m_handler)
        return;
    const double seconds = std::chrono::duration<double>(kQualityInterval).count();
    for (auto it = m_players.cbegin(); it != m_players.cend(); ++it) {
        const RtcPlayer& player = **it;
        const QualityMark before = m_lastQualityBytes.value(it.key());
        const QualityMark now{player.receivedBytes(), player.audioBytes(), player.audioPackets(), player.videoPackets()};
        m_lastQualityBytes.insert(it.key(), now);
        RtcPlayStreamQuality quality;
        // The counters are running totals, so the rates come from the growth since the last
        // report. If bytes go from 100000 to 175000 and audioBytes from 20000 to 35000, audio grew
        // by 15000 and video by 60000, which over 3 seconds is 40 and 160 kilobits per second.
        const qint64 audioBytes = now.audioBytes - before.audioBytes;
        const qint64 videoBytes = (now.bytes - now.audioBytes) - (before.bytes - before.audioBytes);
        quality.videoKBPS = double(videoBytes) * 8 / 1000 / seconds;
        quality.audioKBPS = double(audioBytes) * 8 / 1000 / seconds;
        quality.videoRecvFPS = double(now.videoPackets - before.videoPackets) / seconds;
        quality.audioRecvFPS = double(now.audioPackets - before.audioPackets) / seconds;
        quality.totalRecvBytes = double(player.receivedBytes());
        quality.isHardwareDecode = m_hardwareDecoder;
        // There are just two grades: 0 when anything came in during the interval, 4 when nothing
        // did.
        quality.level = now.bytes > before.bytes ? 0 : 4;
        m_handler->onPlayerQualityUpdate(quality, it.key());
    }
}

// ---- publishing ----------------------------------------------------------------------------

void RtcEngine::mutePublishStreamAudio(bool mute) {
    // Remembered even without a publisher, so that one made later starts with the same setting.
    m_publishMuted = mute;
    if (m_publisher)
        m_publisher->setMuted(mute);
}

void RtcEngine::startPublishingStream(const QString& streamID) {
    if (streamID.isEmpty())
        return;
    // Stopping the other stream also drops the publisher, so a new one is started below. With the
    // same ID the running publisher goes on and only the publish command is sent again.
    if (!m_publishStreamID.isEmpty() && m_publishStreamID != streamID)
        stopPublishingStream();
    if (!m_publisher) {
        m_publisher = std::make_unique<RtcPublisher>(m_media, [this](const QByteArray& pcm) {
            // Sound is dropped, not queued, while there is no open connection. The publisher runs
            // on, so sound flows again once a new socket opens.
            if (m_socket && m_socketOpen && !m_publishStreamID.isEmpty())
                m_socket->sendBinary(wire::publishPacket(wire::MediaKind::Audio, pcm));
        });
        // Set before start(), so that a muted publication does not begin with audible sound.
        m_publisher->setMuted(m_publishMuted);
        QString error;
        if (!m_publisher->start(&error)) {
            Log::warn(kEngineLog, QStringLiteral("no sound to publish: %1").arg(error));
            m_publisher.reset();
            return;
        }
    }
    // Set only once the publisher runs: after a failed start the ID is still empty, and neither
    // the stream list nor a reconnection takes the stream for published.
    m_publishStreamID = streamID;
    sendPublish();
}

void RtcEngine::sendPublish() {
    sendCommand({{"cmd", "publish"}, {"streamId", m_publishStreamID}, {"extraInfo", m_extraInfo}});
}

void RtcEngine::stopPublishingStream() {
    if (m_publishStreamID.isEmpty() && !m_publisher)
        return;
    // Sent before the ID is cleared, since the command has to name the stream.
    if (!m_publishStreamID.isEmpty())
        sendCommand({{"cmd", "stopPublish"}, {"streamId", m_publishStreamID}});
    m_publisher.reset();
    m_publishStreamID.clear();
}

void RtcEngine::setStreamExtraInfo(const QString& extraInfo, std::function<void(int)> callback) {
    // Kept in either case, so a publish command sent after a reconnection carries the latest text.
    // With nothing published there is no answer to wait for; the callback is then queued, so it
    // runs after this method has returned, as it does with an answer from the server.
    m_extraInfo = extraInfo;
    if (m_publishStreamID.isEmpty() || !m_inRoom) {
        // Kept for the next publication.
        if (callback)
            QMetaObject::invokeMethod(this, [callback] { callback(rtc_error::kNone); }, Qt::QueuedConnection);
        return;
    }
    // The server's extraInfoResult names this number, by which onText() finds the callback.
    const int seq = ++m_nextSeq;
    if (callback)
        m_extraInfoCallbacks.insert(seq, std::move(callback));
    sendCommand({{"cmd", "extraInfo"}, {"streamId", m_publishStreamID}, {"extraInfo", extraInfo}, {"seq", seq}});
}

QString RtcEngine::callExperimentalAPI(const QString& params) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(params.toUtf8(), &parseError);
    // Text that is not JSON and JSON that is not an object, such as an array, get the same answer.
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return compactJson({{"code", kExperimentalBadCommand}});
    const QJsonObject command = document.object();
    if (text(command, "method") == kMultitaskMethod) {
        // An enable that is missing or not a boolean reads as false, and the answer is still code
        // 0.
        m_multitask = command.value(QStringLiteral("params")).toObject().value(QStringLiteral("enable")).toBool();
        return compactJson({{"code", 0}});
    }
    return compactJson({{"code", kExperimentalUnknownMethod}});
}

} // namespace platform::rtc
