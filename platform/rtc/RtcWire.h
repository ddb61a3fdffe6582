#pragma once

// The room service's wire, one WebSocket per engine on the service's "/webSocket/rtc".
//
// Text messages are JSON objects. The engine sends commands ({"cmd": ...}):
//   login       roomId, userId, userName, token
//   logout      roomId
//   play        streamId            the service starts relaying the stream's media
//   stopPlay    streamId
//   publish     streamId, extraInfo the engine's own stream joins the room
//   stopPublish streamId
//   extraInfo   streamId, extraInfo, seq   answered by "extraInfoResult" with seq, error
// The service sends events ({"event": ...}):
//   roomState       roomId, state (the engine's room state code), error
//   userCount       roomId, count
//   streamUpdate    roomId, type (0 added, 1 removed), streams [{streamId, userId, userName, extraInfo}]
//   streamExtraInfo roomId, streams
//   roomExtraInfo   roomId, items [{key, value}]
//   extraInfoResult seq, error
//
// Media travels in binary messages. The engine publishes [kind][payload]; the service
// relays [kind][length of the stream id][stream id, UTF-8][payload]. Audio is 16-bit
// little-endian PCM, 48 kHz, mono, in blocks of 20 ms; video is one JPEG picture per frame.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace platform::rtc::wire {

inline const QString kPath = QStringLiteral("/webSocket/rtc");

enum class MediaKind : quint8 { Audio = 1, Video = 2 };

inline constexpr int kAudioRate = 48000;
inline constexpr int kAudioChannels = 1;
inline constexpr int kAudioBlockSamples = 960; // 20 ms
inline constexpr int kAudioBlockBytes = kAudioBlockSamples * kAudioChannels * 2;

// What the engine sends for its own stream.
QByteArray publishPacket(MediaKind kind, QByteArrayView payload);

// One relayed packet: a view into the received message.
struct RelayPacket {
    MediaKind kind = MediaKind::Audio;
    QString streamId;
    QByteArrayView payload;
};
// None when the message is too short, names an unknown kind or an empty stream.
std::optional<RelayPacket> parseRelayPacket(QByteArrayView message);

} // namespace platform::rtc::wire
