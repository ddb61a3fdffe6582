#pragma once

// The real-time audio/video engine of the live rooms: it enters a room of the room
// service with a token the app's server issued, plays the room's named streams (pictures
// through the custom renderer, sound to the output with its level measured), publishes
// its own sound as a stream of the room with extra information, and reports the room's
// and the streams' events to its handler on the main thread.
//
// One engine per owner; an owner may make several (two clients in one process, for one).
// Main thread only, but for the custom renderer's frames (see RtcEventHandler.h).

#include "platform/rtc/RtcEventHandler.h"
#include "platform/rtc/RtcMediaOptions.h"
#include "platform/rtc/RtcTypes.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

namespace platform {
class ReconnectSchedule;
class WebSocketClient;
} // namespace platform

namespace platform::rtc {

class RtcPlayer;
class RtcPublisher;

struct RtcEngineProfile {
    // The application identifier the room service knows the app by.
    quint32 appID = 0;
    // The kind of use (8: live broadcast with co-hosts); passed on, not interpreted here.
    int scenario = 0;
    // The room service: "ws://host:port" (its path is the wire's).
    QUrl server;
};

// Only the token: every other room setting stays at the engine's default.
struct RtcRoomConfig {
    QString token;
};

class RtcEngine : public QObject {
    Q_OBJECT
public:
    // A new engine with the profile, reporting to the handler (not owned; it outlives the
    // engine). None when the media framework cannot start.
    static std::unique_ptr<RtcEngine> create(const RtcEngineProfile& profile, RtcEventHandler* handler);
    // Stops playing and publishing, leaves the room and closes the connection.
    ~RtcEngine() override;

    const RtcEngineProfile& profile() const { return m_profile; }

    // ---- configuration ----------------------------------------------------------------
    void enableHardwareDecoder(bool enable) { m_hardwareDecoder = enable; }
    bool isHardwareDecoderEnabled() const { return m_hardwareDecoder; }
    // With custom rendering on, every decoded picture goes to the render handler; off,
    // pictures are decoded for nobody and dropped.
    void enableCustomVideoRender(bool enable, const RtcCustomVideoRenderConfig& config);
    void setCustomVideoRenderHandler(RtcCustomVideoRenderHandler* handler) { m_renderHandler = handler; }
    // Sound levels of the played streams every `interval` (onRemoteSoundLevelUpdate).
    void startSoundLevelMonitor(std::chrono::milliseconds interval = std::chrono::milliseconds(100));
    void stopSoundLevelMonitor();

    // ---- room -------------------------------------------------------------------------
    // Connects when needed and logs in; the state goes Logging, then Logged or LoginFailed
    // (the room service refused). A connection lost (closed, or gone silent: see the
    // heart-beat below), or one that cannot be made, is made again on the app's reconnect
    // schedule (platform/core/ReconnectSchedule.h) for as long as the room is not left: the
    // state goes Reconnecting, then Reconnected. A login to another room leaves the first.
    void loginRoom(const QString& roomID, const RtcUser& user, const RtcRoomConfig& config);
    void logoutRoom(const QString& roomID);
    QString roomID() const { return m_roomID; }
    RtcRoomState roomState() const { return m_roomState; }
    // The room's streams as the engine last heard of them; kind All and Playable both give
    // the others' streams as the playable list.
    RtcRoomStreamList getRoomStreamList(const QString& roomID, RtcStreamListKind kind) const;

    // ---- playing ------------------------------------------------------------------------
    void startPlayingStream(const QString& streamID);
    void stopPlayingStream(const QString& streamID);
    bool isPlaying(const QString& streamID) const { return m_players.contains(streamID); }
    // Pictures decoded so far for the stream (0 when it is not played).
    qint64 decodedFrames(const QString& streamID) const;
    // The last measured sound level (0..100) of a played stream; 0 when none.
    double soundLevel(const QString& streamID) const { return m_levels.value(streamID, 0); }

    // ---- publishing ---------------------------------------------------------------------
    // The engine publishes sound only; a camera stays off whatever is asked.
    void enableCamera(bool enable) { m_cameraEnabled = enable; }
    void mutePublishStreamAudio(bool mute);
    bool isPublishStreamAudioMuted() const { return m_publishMuted; }
    void startPublishingStream(const QString& streamID);
    void stopPublishingStream();
    QString publishingStreamID() const { return m_publishStreamID; }
    // The extra information of the published stream; the callback gets 0 once the room
    // took it, or an error code. Set before publishing, it goes out with the stream.
    void setStreamExtraInfo(const QString& extraInfo, std::function<void(int errorCode)> callback = {});

    // The schedule of the attempts to enter the room again (tests shorten its unit).
    ReconnectSchedule& reconnectSchedule() { return *m_schedule; }

    // ---- experimental entry -------------------------------------------------------------
    // A JSON command {"method": ..., "params": {...}}; answers a JSON result with "code"
    // (0 done). "liveroom.video.enable_ios_multitask" with params.enable switches the
    // background mode, in which playing goes on while the app is in the background.
    QString callExperimentalAPI(const QString& params);
    bool isBackgroundMultitaskEnabled() const { return m_multitask; }

private:
    RtcEngine(const RtcEngineProfile& profile, RtcEventHandler* handler);

    void connectSocket();
    void sendCommand(const QJsonObject& command);
    void onConnected();
    void onDisconnected();
    void onText(const QString& text);
    void onBinary(const QByteArray& message);
    void setRoomState(RtcRoomState state, int errorCode);
    void handleStreamUpdate(const QJsonObject& event);
    void handleStreamExtraInfo(const QJsonObject& event);
    void sendLogin();
    void sendPublish();
    void reportQuality();
    void reportSoundLevels();
    void resetRoom();

    RtcEngineProfile m_profile;
    RtcEventHandler* m_handler;
    RtcCustomVideoRenderHandler* m_renderHandler = nullptr;
    RtcMediaOptions m_media;
    bool m_hardwareDecoder = false;
    bool m_customRender = false;
    bool m_cameraEnabled = false;
    bool m_multitask = false;

    WebSocketClient* m_socket = nullptr;
    bool m_socketOpen = false;
    QList<QJsonObject> m_waiting; // commands waiting for the connection

    QString m_roomID;
    RtcUser m_user;
    RtcRoomConfig m_roomConfig;
    RtcRoomState m_roomState = RtcRoomState::LoginFailed;
    bool m_inRoom = false; // a login was asked and not logged out
    QList<RtcStream> m_streams;

    QHash<QString, std::shared_ptr<RtcPlayer>> m_players;
    QHash<QString, bool> m_playingReported;
    std::unique_ptr<RtcPublisher> m_publisher;
    QString m_publishStreamID;
    bool m_publishMuted = false;
    QString m_extraInfo;
    int m_nextSeq = 0;
    QHash<int, std::function<void(int)>> m_extraInfoCallbacks;

    QTimer m_soundLevelTimer;
    QHash<QString, double> m_levels;
    QTimer m_qualityTimer;
    std::unique_ptr<ReconnectSchedule> m_schedule;
    // An attempt to be in the room again, from its connection to the room's answer.
    QTimer m_attemptTimer;
    // The connection's heart-beat: a ping every kHeartBeatUnits of the schedule, and a
    // connection the room host said nothing on (no message, no pong) for kSilenceUnits is
    // let go and made again on the schedule, as a socket's STOMP heart-beat lets its
    // connection go after twice the 10 s it expects the server within.
    static constexpr int kHeartBeatUnits = 5;
    static constexpr int kSilenceUnits = 20;
    QTimer m_heartBeatTimer;
    QElapsedTimer m_lastHeard;
    // What each stream had received at the last quality report.
    struct QualityMark {
        qint64 bytes = 0;
        qint64 audioBytes = 0;
        qint64 audioPackets = 0;
        qint64 videoPackets = 0;
    };
    QHash<QString, QualityMark> m_lastQualityBytes;
};

} // namespace platform::rtc
