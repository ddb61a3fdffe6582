#pragma once

#include <QImage>
#include <QList>

namespace platform {

// The frames of a picture with the time each stays on screen; a still picture has one
// frame. loopCount 0 plays for ever.
struct AnimatedImage {
    QList<QImage> frames;
    QList<int> durationsMs;
    int loopCount = 0;

    bool isNull() const { return frames.isEmpty(); }
    bool isAnimated() const { return frames.size() > 1; }
    QImage firstFrame() const { return frames.isEmpty() ? QImage() : frames.first(); }
    int totalDurationMs() const;
    // The frame shown at a time since the start, looping.
    int frameIndexAt(qint64 elapsedMs) const;
    // Bytes held by the frames.
    qint64 byteCount() const;

    static AnimatedImage still(const QImage& image);
};

} // namespace platform
