#pragma once

// The values the real-time audio/video engine speaks in: users, streams, room and player
// states, frames and quality reports.

#include <QHash>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <chrono>
#include <cstdint>

namespace platform::rtc {

// Who is in a room.
struct RtcUser {
    QString userID;
    QString userName;
};

// One named stream of a room: who publishes it and the extra information the publisher
// attached (free text, JSON by convention).
struct RtcStream {
    QString streamID;
    RtcUser user;
    QString extraInfo;
};

// A key of the room's own extra information.
struct RtcRoomExtraInfo {
    QString key;
    QString value;
};

// The room login's progress. The numbers are the engine's state codes.
enum class RtcRoomState : int {
    Logging = 0,
    Logged = 1,
    LoginFailed = 2,
    Reconnecting = 3,
    Reconnected = 4,
    ReconnectFailed = 5,
    KickOut = 6,
};

enum class RtcStreamUpdateType : int { Add = 0, Delete = 1 };

enum class RtcPlayerState : int { NoPlay = 0, PlayRequesting = 1, Playing = 2 };

// Error codes the engine reports with room states and results.
namespace rtc_error {
inline constexpr int kNone = 0;
// The room token was refused (unknown, expired or issued to another user).
inline constexpr int kTokenRefused = 1002033;
// The same user entered the room on another connection.
inline constexpr int kKickedByOtherLogin = 1002050;
// The connection to the room service was lost or could not be made.
inline constexpr int kNetworkBroken = 1002099;
// Stream extra information set while nothing is published.
inline constexpr int kNotPublishing = 1003024;
} // namespace rtc_error

// Which streams getRoomStreamList answers.
enum class RtcStreamListKind : int { All = 0, Playable = 1 };

struct RtcRoomStreamList {
    QList<RtcStream> playStreamList;   // streams of the others, playable here
    QList<RtcStream> publishStreamList; // what this engine publishes in the room
};

// How custom rendering hands remote video over.
enum class RtcVideoBufferType : unsigned { RawData = 0, EncodedData = 3, CVPixelBuffer = 4 };

struct RtcCustomVideoRenderConfig {
    RtcVideoBufferType bufferType = RtcVideoBufferType::CVPixelBuffer;
    unsigned frameFormatSeries = 0;
};

// The parameters of one decoded frame.
struct RtcVideoFrameParam {
    QSize size;
    // When the frame left the decoder, on the steady clock.
    std::chrono::steady_clock::time_point decodedAt;
};

// A player's reception report, about once every three seconds while it plays.
struct RtcPlayStreamQuality {
    int level = 0;              // 0 excellent .. 4 bad
    double videoRecvFPS = 0;
    double audioRecvFPS = 0;
    double videoKBPS = 0;
    double audioKBPS = 0;
    int rtt = 0;                // ms
    int delay = 0;              // ms
    int peerToPeerDelay = 0;    // ms
    int videoCodecID = 0;
    int avTimestampDiff = 0;    // ms
    double totalRecvBytes = 0;
    double packetLostRate = 0;  // 0..1
    bool isHardwareDecode = false;
};

// Sound levels of the remote streams, 0 (silence) to 100, by stream id.
using RtcSoundLevels = QHash<QString, double>;

} // namespace platform::rtc
