#include "platform/ui/image/VectorPictureCache.h"

#include "platform/core/AppState.h"
#include "platform/ui/image/ImageCache.h"
#include "platform/ui/image/Images.h"

#include <QCryptographicHash>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

// The stored form: this header, then the rows of premultiplied ARGB pixels one after
// another in the machine's byte order.
struct Header {
    quint32 magic;
    qint32 width;
    qint32 height;
    qint32 scalePercent;
};
constexpr quint32 kMagic = 0x5652564f;   // "OVRV" read as a little-endian word
// Part of the key: a change of the stored form or of the way pictures are rendered
// leaves the files stored before unused.
constexpr int kFormatVersion = 1;

QByteArray stored(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const Header header{kMagic, pixels.width(), pixels.height(), int(std::lround(pixels.devicePixelRatio() * 100))};
    const qsizetype row = qsizetype(pixels.width()) * 4;
    QByteArray bytes(qsizetype(sizeof(Header)) + row * pixels.height(), Qt::Uninitialized);
    std::memcpy(bytes.data(), &header, sizeof(Header));
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(bytes.data() + sizeof(Header) + y * row, pixels.constScanLine(y), size_t(row));
    return bytes;
}

QImage readBack(const QByteArray& bytes) {
    if (bytes.size() < qsizetype(sizeof(Header)))
        return {};
    Header header;
    std::memcpy(&header, bytes.constData(), sizeof(Header));
    if (header.magic != kMagic || header.width <= 0 || header.height <= 0 || header.scalePercent <= 0)
        return {};
    const qsizetype row = qsizetype(header.width) * 4;
    if (bytes.size() != qsizetype(sizeof(Header)) + row * header.height)
        return {};
    QImage image(header.width, header.height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    for (int y = 0; y < header.height; ++y)
        std::memcpy(image.scanLine(y), bytes.constData() + sizeof(Header) + y * row, size_t(row));
    image.setDevicePixelRatio(header.scalePercent / 100.0);
    return image;
}

} // namespace

QString VectorPictureCache::keyFor(const QByteArray& svg, double scale) {
    const QByteArray digest = QCryptographicHash::hash(svg, QCryptographicHash::Sha1).toHex();
    return QStringLiteral("rendered-svg:%1@%2:qt%3:v%4")
        .arg(QString::fromLatin1(digest))
        .arg(scale)
        .arg(QString::fromLatin1(qVersion()))
        .arg(kFormatVersion);
}

AnimatedImage VectorPictureCache::rendered(const QByteArray& svg, double scale) {
    ImageCache& cache = ImageCache::shared();
    const QString key = keyFor(svg, scale);
    if (const std::optional<QByteArray> bytes = cache.diskData(key)) {
        const QImage image = readBack(*bytes);
        if (!image.isNull())
            return AnimatedImage::still(image);
    }
    const AnimatedImage image = Images::decode(svg, scale);
    if (image.isNull() || image.isAnimated())
        return image;
    // A file is written through to the disk: the writes of a first start wait until its
    // first screen is shown.
    auto store = [key, bytes = stored(image.firstFrame())] { ImageCache::shared().storeOnDisk(key, bytes); };
    if (AppState::shared().isAwaitingFirstFrame())
        AppState::shared().afterFirstFrame(std::move(store));
    else
        store();
    return image;
}

} // namespace platform
