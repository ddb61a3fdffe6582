/*
 * Maps elapsed time to a frame by walking the list of durations, and sums up the time and memory
 * the frames take.
 */
#include "platform/ui/image/AnimatedImage.h"

namespace platform {

int AnimatedImage::totalDurationMs() const {
    int total = 0;
    for (int d : durationsMs)
        total += d;
    return total;
}

int AnimatedImage::frameIndexAt(qint64 elapsedMs) const {
    const int total = totalDurationMs();
    if (frames.size() <= 1 || total <= 0)
        return 0;
    qint64 t = std::max<qint64>(0, elapsedMs);
    if (loopCount > 0 && t >= qint64(total) * loopCount)
        return int(frames.size()) - 1;  // finished: rests on the last frame
    // With durations 100, 50 and 200 the total is 350: at 470 ms t becomes 120, the first frame
    // uses up 100, and the remaining 20 falls in frame 1.
    t %= total;
    for (int i = 0; i < durationsMs.size(); ++i) {
        if (t < durationsMs[i])
            return i;
        t -= durationsMs[i];
    }
    return int(frames.size()) - 1;
}

qint64 AnimatedImage::byteCount() const {
    qint64 bytes = 0;
    for (const QImage& f : frames)
        bytes += f.sizeInBytes();
    return bytes;
}

AnimatedImage AnimatedImage::still(const QImage& image) {
    AnimatedImage a;
    if (!image.isNull()) {
        a.frames.append(image);
        // Keeps both lists equally long.
        a.durationsMs.append(0);
    }
    return a;
}

} // namespace platform
