#pragma once

#include "platform/media/MediaProbe.h"

namespace platform {

// The first frame of a video file (see MediaProbe).
class VideoFrameReader {
public:
    static std::optional<QImage> firstFrame(const QString& path) { return MediaProbe::firstVideoFrame(path); }
};

} // namespace platform
