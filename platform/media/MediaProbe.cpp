#include "platform/media/MediaProbe.h"

#include "platform/media/MediaModule.h"
#include "platform/media/WavFile.h"

#include <QFileInfo>

namespace platform {

std::optional<double> MediaProbe::durationSeconds(const QString& path, std::chrono::milliseconds timeout) {
    if (const std::optional<WavFile::Contents> wav = WavFile::readHeader(path))
        return wav->durationSeconds();
    MediaModule* media = QFileInfo(path).isFile() ? mediaModule() : nullptr;
    if (!media)
        return std::nullopt;
    if (const std::optional<double> seconds = media->probe(path, false, timeout).durationSeconds)
        return seconds;
    // The engine's player does not take every decoder's samples as they come (MP3's are
    // planar): such a sound is measured by decoding it.
    PcmFormat format;
    const std::optional<QByteArray> samples = media->decodeSound(path, &format, kMaxMeasuredSeconds, timeout);
    if (!samples || format.bytesPerSecond() <= 0)
        return std::nullopt;
    return double(samples->size()) / format.bytesPerSecond();
}

std::optional<QImage> MediaProbe::firstVideoFrame(const QString& path, std::chrono::milliseconds timeout) {
    MediaModule* media = QFileInfo(path).isFile() ? mediaModule() : nullptr;
    return media ? media->probe(path, true, timeout).firstFrame : std::nullopt;
}

} // namespace platform
