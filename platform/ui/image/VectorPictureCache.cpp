#include "platform/ui/image/VectorPictureCache.h"

#include "platform/core/AppPaths.h"
#include "platform/core/AppState.h"
#include "platform/ui/image/ImageCache.h"
#include "platform/ui/image/Images.h"

#include <QCryptographicHash>

namespace platform {

namespace {

// Part of the key: a change of the stored form or of the way pictures are rendered
// leaves the files stored before unused.
constexpr int kFormatVersion = 1;

// The largest picture the build renders, in pixels: an icon's; larger ones are few and
// would make most of the folder's size.
constexpr qint64 kMostBuiltPixels = 256 * 256;

QString& builtFolderRef() {
#ifdef OVRIN_BUILT_PICTURES
    static QString folder = AppPaths::builtFolder(QStringLiteral("pictures"), QStringLiteral(OVRIN_BUILT_PICTURES));
#else
    static QString folder = AppPaths::builtFolder(QStringLiteral("pictures"), QString());
#endif
    return folder;
}

// The picture the build rendered under the key, or a null image.
QImage builtPicture(const QString& key) {
    const QString folder = builtFolderRef();
    return folder.isEmpty() ? QImage() : Images::pixelsFromStoredFile(folder + QLatin1Char('/') + ImageCache::fileNameOf(key));
}

} // namespace

QString VectorPictureCache::builtFolder() { return builtFolderRef(); }

void VectorPictureCache::setBuiltFolder(const QString& folder) { builtFolderRef() = folder; }

QByteArray VectorPictureCache::builtPictureOf(const QByteArray& svg, double scale) {
    if (svg.contains("<text"))
        return {};
    const AnimatedImage image = Images::decode(svg, scale);
    if (image.isNull() || image.isAnimated())
        return {};
    const QImage& pixels = image.firstFrame();
    if (qint64(pixels.width()) * pixels.height() > kMostBuiltPixels)
        return {};
    return Images::storedPixels(pixels);
}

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
    // The build's picture first: it is mapped, not read, and a start's pictures are the
    // build's, which are never stored in the cache.
    if (const QImage built = builtPicture(key); !built.isNull())
        return AnimatedImage::still(built);
    if (const std::optional<QByteArray> bytes = cache.diskData(key)) {
        const QImage image = Images::pixelsFromStored(*bytes);
        if (!image.isNull())
            return AnimatedImage::still(image);
    }
    const AnimatedImage image = Images::decode(svg, scale);
    if (image.isNull() || image.isAnimated())
        return image;
    // A file is written through to the disk: the writes of a first start wait until its
    // first screen is shown.
    auto store = [key, bytes = Images::storedPixels(image.firstFrame())] { ImageCache::shared().storeOnDisk(key, bytes); };
    if (AppState::shared().isAwaitingFirstFrame())
        AppState::shared().afterFirstFrame(std::move(store));
    else
        store();
    return image;
}

} // namespace platform
