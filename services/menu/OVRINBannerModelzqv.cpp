/*
 * Keeps one banner and its picture for the next launch and reads them back. The user defaults hold
 * the banner's two addresses and the picture's address, while the pictures are files of the image
 * cache. cache() downloads first, writes the defaults only once the file exists, then has a
 * screen-sized copy made on a pool thread. The readers start from the stored address and return a
 * null picture when a step finds nothing.
 */
#include "services/menu/OVRINBannerModelzqv.h"

#include "config/OVRINWebRootLinks.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/image/ImageCache.h"
#include "platform/ui/image/ImageLoader.h"
#include "platform/ui/image/Images.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QThreadPool>
#include <QUrl>
#include <cmath>


std::optional<OVRINBannerModelzqv> OVRINBannerModelzqv::ovrin_cachedLaunchModel() {
    const QVariantMap stored = platform::UserDefaults::standard().map(kLaunchBannerModelKey);
    if (stored.isEmpty())
        return std::nullopt;
    OVRINBannerModelzqv model;
    // A key missing from the map reads as an empty text, so a partly filled map still gives a
    // model.
    model.img = web_root_links::resolved(stored.value(QStringLiteral("img")).toString());
    model.link = web_root_links::resolved(stored.value(QStringLiteral("link")).toString());
    return model;
}

namespace {

// The address of the cached launch picture in the image cache, or the empty text. A picture
// kept inside the defaults by an earlier version is dropped, so the file the whole app reads
// at launch stays small.
QString launchPictureAddress() {
    auto& defaults = platform::UserDefaults::standard();
    const QVariant stored = defaults.object(kLaunchBannerImageKey);
    // An absent value is not valid and falls through to the empty text below; only a value of
    // another type is removed.
    if (stored.isValid() && stored.typeId() != QMetaType::QString) {
        defaults.remove(kLaunchBannerImageKey);
        return {};
    }
    return stored.toString();
}

// The portrait screen in device pixels, and its pixel ratio.
struct ScreenPixels {
    QSize size;
    double ratio;
};

ScreenPixels screenPixels() {
    const double ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // A screen of 390 by 844 at ratio 3 gives 1170 by 2532. Taking the shorter side as the width
    // gives the same size, and so the same key, however the device is turned.
    return {QSize(int(std::lround(qj_shorterSide() * ratio)), int(std::lround(qj_longerSide() * ratio))), ratio};
}

// Size and ratio are part of the key, so a picture cut for another screen is not taken for this
// one.
QString screenImageKey(const QString& address, const ScreenPixels& screen) {
    return QStringLiteral("launch-screen:%1:%2x%3@%4")
        .arg(address)
        .arg(screen.size.width())
        .arg(screen.size.height())
        .arg(screen.ratio);
}

// The picture filled into the screen and cut to it at the middle, as the advertisement's
// aspect-filled picture view shows it.
QImage filledInto(const QImage& picture, const ScreenPixels& screen) {
    // Expanding covers the whole screen and leaves the excess on one side: a 1000 by 1000 picture
    // for 1170 by 2532 becomes 2532 by 2532, and the cut starts at x = 681, y = 0.
    const QImage scaled = picture.scaled(screen.size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QImage cut = scaled.copy((scaled.width() - screen.size.width()) / 2, (scaled.height() - screen.size.height()) / 2,
                             screen.size.width(), screen.size.height());
    cut.setDevicePixelRatio(screen.ratio);
    return cut;
}

void keepScreenImage(const QString& address, const QImage& picture) {
    const ScreenPixels screen = screenPixels();
    const QString key = screenImageKey(address, screen);
    // A file already kept under this key is not made again, which spares the scaling when the same
    // banner is cached at each launch.
    if (picture.isNull() || screen.size.isEmpty() || QFileInfo::exists(platform::ImageCache::shared().diskPath(key)))
        return;
    QThreadPool::globalInstance()->start([picture, screen, key] {
        QByteArray bytes = platform::Images::storedPixels(filledInto(picture, screen));
        // Only the scaling and the conversion run on the pool thread; the image cache is written
        // from the main queue.
        platform::MainQueue::run(
            [key, bytes = std::move(bytes)] { platform::ImageCache::shared().storeOnDisk(key, bytes); });
    });
}

} // namespace

QImage OVRINBannerModelzqv::cachedScreenImage() {
    const QString address = launchPictureAddress();
    if (address.isEmpty())
        return {};
    const ScreenPixels screen = screenPixels();
    // Mapped, not read: the launch draws the file's own pages.
    const QString path = platform::ImageCache::shared().freshDiskPath(screenImageKey(address, screen));
    if (path.isEmpty())
        return {};
    const QImage image = platform::Images::pixelsFromStoredFile(path);
    // Also turns away a file that gave no picture, since a null image has size 0 by 0.
    return image.size() == screen.size ? image : QImage();
}

QImage OVRINBannerModelzqv::cachedImage() {
    const QString address = launchPictureAddress();
    const std::optional<QByteArray> data =
        address.isEmpty() ? std::nullopt : platform::ImageCache::shared().diskData(address);
    // Reads and decodes on the calling thread, unlike loadCachedImage, and takes the first frame
    // of an animated picture.
    return data ? platform::Images::decode(*data).firstFrame() : QImage();
}

void OVRINBannerModelzqv::loadCachedImage(std::function<void(const QImage& picture)> done) {
    const QString address = launchPictureAddress();
    if (address.isEmpty()) {
        if (done)
            done(QImage());
        return;
    }
    platform::ImageLoader::shared().loadStored(QUrl(address), [done](const platform::ImageLoadResult& result) {
        if (done)
            done(result.image.firstFrame());
    });
}

void OVRINBannerModelzqv::cache(std::function<void(bool stored)> done) const {
    // The callback can run after this object is gone, so it works on a copy.
    const OVRINBannerModelzqv banner = *this;
    const QUrl url(img);
    if (!url.isValid() || url.isEmpty()) {
        if (done)
            done(false);
        return;
    }
    platform::ImageLoader::shared().load(url, [banner, url, done](const platform::ImageLoadResult& result) {
        // The loader keeps the downloaded bytes in the image cache's files.
        const QString address = platform::ImageLoader::cacheKey(url);
        // A successful load is not enough: the defaults keep only the address, which is of no use
        // at the next launch without the file.
        if (!result.isSuccess() || !QFileInfo::exists(platform::ImageCache::shared().diskPath(address))) {
            platform::Log::info(QStringLiteral("launch"), QStringLiteral("launch banner picture not loaded; keeping the stored banner"));
            if (done)
                done(false);
            return;
        }
        auto& defaults = platform::UserDefaults::standard();
        defaults.set(kLaunchBannerImageKey, address);
        // Its addresses under the back end's web root are kept relative to it.
        defaults.set(kLaunchBannerModelKey, QVariantMap{{QStringLiteral("img"), web_root_links::stored(banner.img)},
                                                        {QStringLiteral("link"), web_root_links::stored(banner.link)}});
        // Returns before the screen picture is written, so done(true) does not promise that
        // cachedScreenImage finds one yet.
        keepScreenImage(address, result.image.firstFrame());
        if (done)
            done(true);
    });
}
