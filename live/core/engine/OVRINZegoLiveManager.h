#pragma once

// The real-time engine of one live room: created when the room's view loads, it logs into
// the room with the server-issued token, plays the teacher's stream into the room's
// display layer (pictures through custom rendering, sound to the output), plays the
// co-hosts' sound, publishes the viewer's own co-host sound with its extra information,
// and turns the engine's events into the room's callbacks. Main thread only; pictures
// arrive on the engine's media thread and reach the display layer on the main queue.
//
// Stream names: the room is the record id, the teacher's stream "<record>_<teacher>", a
// co-host's stream "<record>_<user>_cohost". A co-host stream carries the extra
// information {"guestUserId", "guestUserAvatar", "guestAudioMuted" ("1"/"0"),
// "guestMicRecordId"}, all texts.

#include "live/core/chatroom/OVRINChatModelzqv.h"
#include "platform/media/SampleBufferDisplayLayer.h"
#include "platform/rtc/RtcEngine.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class OVRINZegoLiveManager : public QObject,
                             public platform::rtc::RtcEventHandler,
                             public platform::rtc::RtcCustomVideoRenderHandler {
    Q_OBJECT
public:
    // The room mode, the only one in use; any other ignores stream, extra-information,
    // video-size and quality events.
    static constexpr unsigned kLiveRoomType = 0;
    // The room state's kick-out code: the same user entered the room elsewhere.
    static constexpr int kKickoutCode = 1002050;
    // The display layer failed because the system interrupted it.
    static constexpr int kLayerInterruptedCode = platform::media::SampleBufferDisplayLayer::kErrorOperationInterrupted;
    static constexpr unsigned kScenario = 8;
    static const QString kMultitaskMethod;

    // Creates and configures the engine: the application identifier of the build, scenario
    // 8, hardware decoding, custom rendering of pixel buffers, sound-level monitoring.
    OVRINZegoLiveManager();
    ~OVRINZegoLiveManager() override;

    // The engine is created and torn down once at start-up, before any room opens.
    static void warmUp();

    // ---- callbacks (each called only when set) ----------------------------------------
    std::function<void(qint64 count)> roomUserCountChangedBlock;
    std::function<void(const OVRINChatModelzqv& join)> joinRoomSuccessBlock;
    std::function<void()> liveStartBlock;
    std::function<void()> liveEndBlock;
    std::function<void()> kickoutBlock;
    // The room's connection went and is being made again (true), or is back (false).
    std::function<void(bool reconnecting)> reconnectingBlock;
    std::function<void(const platform::rtc::RtcStream& stream, bool removed)> audioStreamChangedBlock;
    std::function<void(const platform::rtc::RtcStream& stream)> audioStreamExtraInfoChangedBlock;
    std::function<void(const platform::rtc::RtcSoundLevels& levels)> audioStreamSoundLevelUpdateBlock;

    // ---- the room -----------------------------------------------------------------------
    // Stores everything, then leaves the room (the id just stored) and enters it again.
    void updateToken(const QString& token, const QString& userId, const QString& userName, const QString& roomId,
                     const QString& playStreamId, const QString& publishStreamId, unsigned type,
                     platform::media::SampleBufferDisplayLayer* displayLayer);
    void loginRoom();
    void logoutRoom();
    void pullStreams();
    void stopPullStreams();
    void pullAudioStreams(const QString& streamId);
    void stopStreams(const QString& streamId);
    // Stops the teacher's stream and leaves the room.
    void stop();
    // Destroys the engine; nothing plays or publishes afterwards.
    void destroy();

    // ---- the viewer's co-host stream ------------------------------------------------------
    void startPublish() { startPublish(false); }
    // Ends what runs, turns the camera off, mutes when asked (else leaves the mute as it
    // was), publishes the co-host stream and its extra information.
    void startPublish(bool muted);
    void endPublish();
    bool isAudioMute() const { return m_isAudioMute; }
    void setIsAudioMute(bool mute);
    QString micRecordId() const { return m_micRecordId; }
    void setMicRecordId(const QString& micRecordId);
    // The extra information as JSON text, set on the published stream.
    void updateExtramExtraInfo();
    QString extraInfoText() const;

    // The background mode while picture-in-picture shows the room.
    void enableMultiTaskForZegoSDK(bool enable);
    // The room's playable streams now.
    qint64 getPlayStreamListCount() const;
    // A sample buffer for the picture (wrapped, not copied), marked to show at once; none
    // for no picture.
    static platform::media::SampleBufferPtr createSampleBuffer(const QImage& pixelBuffer,
                                                              std::chrono::steady_clock::time_point decodedAt = {});
    // One diagnostic line, when the text is not empty.
    void appendLog(const QString& text) const;

    // ---- state ---------------------------------------------------------------------------
    QString userId() const { return m_userId; }
    QString userName() const { return m_userName; }
    QString roomId() const { return m_roomId; }
    QString playStreamId() const { return m_playStreamId; }
    QString publishStreamId() const { return m_publishStreamId; }
    unsigned type() const { return m_type; }
    platform::media::SampleBufferDisplayLayer* displayLayer() const { return m_displayLayer; }
    qint64 roomUserCount() const { return m_roomUserCount; }
    // The room's connection went and is not back yet.
    bool isReconnecting() const { return m_reconnecting; }
    bool isPlay() const { return m_isPlay; }
    unsigned bufferType() const { return m_bufferType; }
    unsigned frameFormatSeries() const { return m_frameFormatSeries; }
    QString streamExtraInfo() const { return m_streamExtraInfo; }
    QString roomExtraInfo() const { return m_roomExtraInfo; }
    // The engine, while not destroyed (tests and the benchmark look at it).
    platform::rtc::RtcEngine* engine() const { return m_engine.get(); }

    // ---- engine events ---------------------------------------------------------------------
    void onRoomStateUpdate(platform::rtc::RtcRoomState state, int errorCode, const QJsonObject& extendedData,
                           const QString& roomID) override;
    void onRoomOnlineUserCountUpdate(int count, const QString& roomID) override;
    void onRoomStreamUpdate(platform::rtc::RtcStreamUpdateType updateType,
                            const QList<platform::rtc::RtcStream>& streamList, const QJsonObject& extendedData,
                            const QString& roomID) override;
    void onRoomStreamExtraInfoUpdate(const QList<platform::rtc::RtcStream>& streamList, const QString& roomID) override;
    void onRoomExtraInfoUpdate(const QList<platform::rtc::RtcRoomExtraInfo>& roomExtraInfoList,
                               const QString& roomID) override;
    void onPlayerStateUpdate(platform::rtc::RtcPlayerState state, int errorCode, const QJsonObject& extendedData,
                             const QString& streamID) override;
    void onPlayerVideoSizeChanged(const QSize& size, const QString& streamID) override;
    void onPlayerQualityUpdate(const platform::rtc::RtcPlayStreamQuality& quality, const QString& streamID) override;
    void onRemoteSoundLevelUpdate(const platform::rtc::RtcSoundLevels& soundLevels) override;
    // The media thread.
    void onRemoteVideoFrameImage(const QImage& pixelBuffer, const platform::rtc::RtcVideoFrameParam& param,
                                 const QString& streamID) override;

private:
    void refreshStreamExtraInfo(const QList<platform::rtc::RtcStream>& streams);
    // On the main queue: shows the buffer and flushes an interrupted layer.
    void display(const platform::media::SampleBufferPtr& buffer);

    std::unique_ptr<platform::rtc::RtcEngine> m_engine;
    QString m_userId;
    QString m_userName;
    QString m_zegoToken;
    QString m_roomId;
    QString m_playStreamId;
    QString m_publishStreamId;
    unsigned m_type = kLiveRoomType;
    QPointer<platform::media::SampleBufferDisplayLayer> m_displayLayer;
    qint64 m_roomUserCount = 0;
    bool m_reconnecting = false;
    bool m_isPlay = false;
    bool m_isAudioMute = false;
    QString m_micRecordId;
    unsigned m_bufferType = 4;
    unsigned m_frameFormatSeries = 0;
    QString m_streamExtraInfo;
    QString m_roomExtraInfo;
    // The teacher's stream as the media thread reads it.
    mutable QMutex m_renderMutex;
    QString m_renderStreamId;
};
