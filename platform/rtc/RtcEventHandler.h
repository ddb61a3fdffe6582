#pragma once

// What the real-time engine tells its owner. Every event but the custom renderer's frame
// arrives on the main thread; frames arrive on the engine's media thread.

#include "platform/rtc/RtcTypes.h"

#include <QJsonObject>

namespace platform::rtc {

class RtcEventHandler {
public:
    virtual ~RtcEventHandler() = default;

    virtual void onRoomStateUpdate(RtcRoomState state, int errorCode, const QJsonObject& extendedData,
                                   const QString& roomID) {
        Q_UNUSED(state);
        Q_UNUSED(errorCode);
        Q_UNUSED(extendedData);
        Q_UNUSED(roomID);
    }
    virtual void onRoomOnlineUserCountUpdate(int count, const QString& roomID) {
        Q_UNUSED(count);
        Q_UNUSED(roomID);
    }
    virtual void onRoomStreamUpdate(RtcStreamUpdateType updateType, const QList<RtcStream>& streamList,
                                    const QJsonObject& extendedData, const QString& roomID) {
        Q_UNUSED(updateType);
        Q_UNUSED(streamList);
        Q_UNUSED(extendedData);
        Q_UNUSED(roomID);
    }
    virtual void onRoomStreamExtraInfoUpdate(const QList<RtcStream>& streamList, const QString& roomID) {
        Q_UNUSED(streamList);
        Q_UNUSED(roomID);
    }
    virtual void onRoomExtraInfoUpdate(const QList<RtcRoomExtraInfo>& roomExtraInfoList, const QString& roomID) {
        Q_UNUSED(roomExtraInfoList);
        Q_UNUSED(roomID);
    }
    virtual void onPlayerStateUpdate(RtcPlayerState state, int errorCode, const QJsonObject& extendedData,
                                     const QString& streamID) {
        Q_UNUSED(state);
        Q_UNUSED(errorCode);
        Q_UNUSED(extendedData);
        Q_UNUSED(streamID);
    }
    virtual void onPlayerVideoSizeChanged(const QSize& size, const QString& streamID) {
        Q_UNUSED(size);
        Q_UNUSED(streamID);
    }
    virtual void onPlayerQualityUpdate(const RtcPlayStreamQuality& quality, const QString& streamID) {
        Q_UNUSED(quality);
        Q_UNUSED(streamID);
    }
    virtual void onRemoteSoundLevelUpdate(const RtcSoundLevels& soundLevels) { Q_UNUSED(soundLevels); }
};

// Receives the remote video when custom rendering is on: one call per decoded frame, on
// the engine's media thread, never on the main thread. The image is the frame's pixel
// buffer (32-bit RGB) and may be kept.
class RtcCustomVideoRenderHandler {
public:
    virtual ~RtcCustomVideoRenderHandler() = default;
    virtual void onRemoteVideoFrameImage(const QImage& pixelBuffer, const RtcVideoFrameParam& param,
                                         const QString& streamID) = 0;
};

} // namespace platform::rtc
