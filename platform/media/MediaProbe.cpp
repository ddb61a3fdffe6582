#include "platform/media/MediaProbe.h"

#include "platform/media/MediaModule.h"
#include "platform/media/WavFile.h"

#include <QFileInfo>

namespace platform {

std::optional<double> MediaProbe::durationSeconds(const QString& path, std::chrono::milliseconds timeout) {
    if (const std::optional<WavFile::Contents> wav = WavFile::readHeader(path))
        return wav->durationSeconds();
    MediaModule* media = QFileInfo(path).isFile() ? mediaModule() : nullptr;
    return media ? media->probe(path, false, timeout).durationSeconds : std::nullopt;
}

std::optional<QImage> MediaProbe::firstVideoFrame(const QString& path, std::chrono::milliseconds timeout) {
    MediaModule* media = QFileInfo(path).isFile() ? mediaModule() : nullptr;
    return media ? media->probe(path, true, timeout).firstFrame : std::nullopt;
}

} // namespace platform
