#pragma once

#include <QImage>
#include <QString>
#include <chrono>
#include <optional>

namespace platform {

// What a media file holds, read without playing it: its duration, and the first frame of
// a video. PCM WAV files are read directly; other files by the media engine (Qt
// Multimedia) on a thread of its own, so the caller's loop does not run meanwhile; a sound
// its player does not read is measured by decoding it. A file the engine cannot read within
// the time-out gives none.
class MediaProbe {
public:
    static constexpr std::chrono::milliseconds kTimeout{5000};
    // The longest sound measured by decoding it, when the engine's player cannot read it.
    static constexpr double kMaxMeasuredSeconds = 10 * 60;

    static std::optional<double> durationSeconds(const QString& path, std::chrono::milliseconds timeout = kTimeout);
    // The video's frame at time 0, turned as the track says; none when there is none.
    static std::optional<QImage> firstVideoFrame(const QString& path, std::chrono::milliseconds timeout = kTimeout);
};

} // namespace platform
