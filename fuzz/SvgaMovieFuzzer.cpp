// Reads arbitrary bytes as a gift animation file and checks that the reader never fails
// hard and that what it gives is within its limits. The first byte chooses the form: the
// bytes as they are (a zlib stream or a zip archive), or the rest compressed with zlib, so
// that the movie message itself is reached.
#include "fuzz/FuzzCheck.h"
#include "live/core/animation/SVGAVideoEntity.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <zlib.h>

namespace {

using fuzz::check;

QByteArray compressed(QByteArrayView bytes) {
    uLongf size = compressBound(uLong(bytes.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                 uLong(bytes.size())) != Z_OK)
        return {};
    out.resize(qsizetype(size));
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const QByteArrayView rest(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const QByteArray file = data[0] & 1 ? compressed(rest) : rest.toByteArray();
    const std::optional<SVGAVideoEntity> movie = SVGAVideoEntity::parse(file);
    if (!movie)
        return 0;
    const SVGALimits& limits = SVGAVideoEntity::kLimits;
    check(movie->fps >= 1 && movie->fps <= limits.maxFps);
    check(movie->frames >= 1 && movie->frames <= limits.maxFrames);
    check(movie->sprites.size() <= limits.maxSprites);
    check(movie->images.size() <= limits.maxImages);
    qint64 pictureBytes = 0;
    for (const QImage& image : movie->images) {
        check(!image.isNull() && image.width() <= limits.maxImageSide && image.height() <= limits.maxImageSide);
        pictureBytes += image.sizeInBytes();
    }
    check(pictureBytes <= limits.maxDecodedBytes);
    for (const SVGASpriteEntity& sprite : movie->sprites)
        check(sprite.frames.size() <= limits.maxFrames);
    return 0;
}
