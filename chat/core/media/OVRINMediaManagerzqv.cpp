/*
 * Finds, makes and stores the chat's pictures, trying memory first, then the owner's folders, then
 * the costly source: a download, a masking or a video frame. mediaFileName turns a media path into
 * the name that serves both as cache key and as file name, so the memory and disk copies of a
 * picture match. Masked pictures and video thumbnails add the side to that name. One failure image
 * stands in for pictures that could not be had, and it is recognised later so that it is not
 * masked or stored as a real one.
 */
#include "chat/core/media/OVRINMediaManagerzqv.h"

#include "chat/core/emoji/NSString+emotion.h"
#include "chat/core/emoji/UIImage+chat.h"
#include "chat/core/layout/OVRINMessageFramezqv.h"
#include "chat/core/media/OVRINFileToolzqv.h"
#include "chat/core/store/OVRINChatOwnerzqv.h"
#include "platform/core/Log.h"
#include "platform/network/HttpClient.h"
#include "platform/ui/image/Images.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace {

// The name a bubble-shaped picture of the side is kept under: a received one's begins
// "received-", so that the two shapes of one picture never stand in for each other.
QString sideName(const QString& name, bool isSender) {
    // An empty name stays empty instead of turning into a bare prefix.
    return isSender || name.isEmpty() ? name : QStringLiteral("received-") + name;
}

// Costs are in KiB to match kCacheCostKiB: a 600 x 400 picture at 4 bytes a pixel is 960,000 bytes
// and costs 937. The minimum of 1 makes tiny pictures count towards the limit as well.
int imageCostKiB(const QImage& image) { return qMax(1, int(image.sizeInBytes() / 1024)); }

// The cache owns the allocated QImage and deletes it on eviction or replacement. The copy shares
// its pixels with the original. A picture costing more than the whole limit is dropped at once, so
// a later lookup may miss right after an insert.
void cacheImage(QCache<QString, QImage>& cache, const QString& key, const QImage& image) {
    cache.insert(key, new QImage(image), imageCostKiB(image));
}

// Returns a copy because a later insert may delete the cached object. An empty optional means a
// miss, which is different from a hit on the stored failure image.
std::optional<QImage> cachedImage(QCache<QString, QImage>& cache, const QString& key) {
    if (const QImage* image = cache.object(key))
        return *image;
    return std::nullopt;
}

// Building a path through this helper also creates the folder when it is missing.
QString mediaFolder(const QString& name) { return OVRINFileToolzqv::chatFolder(name); }

QString mediaPathIn(const QString& folder, const QString& name) {
    return QDir(folder).filePath(OVRINFileToolzqv::safeFileName(name));
}

// Drops just the last extension: "a.b.mp4" becomes "a.b.png". A bare digest simply gains ".png".
QString mediaReplaceExtension(const QString& name, const QString& extension) {
    return QFileInfo(name).completeBaseName() + QLatin1Char('.') + extension;
}

} // namespace

// Created at first use and not deleted, so the client's callback can capture this without a
// lifetime check.
OVRINMediaManagerzqv& OVRINMediaManagerzqv::sharedManager() {
    static OVRINMediaManagerzqv* manager = new OVRINMediaManagerzqv();
    return *manager;
}

OVRINMediaManagerzqv::OVRINMediaManagerzqv()
    : m_photoCache(kCacheCostKiB), m_imageChacheMe(kCacheCostKiB), m_imageChacheYou(kCacheCostKiB),
      m_videoImageCache(kCacheCostKiB), m_failedImage(platform::Images::named(QStringLiteral("ovrin_image_album_picture_fail_big"))),
      m_client(new platform::HttpClient(this)) {}

// Empties memory alone; the files in the owner's folders stay and refill the caches.
void OVRINMediaManagerzqv::clearCaches() {
    m_photoCache.clear();
    m_imageChacheMe.clear();
    m_imageChacheYou.clear();
    m_videoImageCache.clear();
}

// Everything outside the owner's "MyPic" folder, remote or local, gets a digest name. This keeps
// saveImage's files readable under the path it returned.
QString OVRINMediaManagerzqv::mediaFileName(const QString& mediaPath) {
    // A file the app itself wrote into the owner's picture folder keeps its own name.
    const QFileInfo local(mediaPath);
    if (QDir::isAbsolutePath(mediaPath) && OVRINFileToolzqv::isInside(mediaPath, mediaFolder(QStringLiteral("MyPic"))))
        return local.fileName();
    return OVRINFileToolzqv::nameForAddress(mediaPath);
}

void OVRINMediaManagerzqv::ovrin_getImageWithMediaPath(const QString& mediaPath, ImageBlock block) {
    if (mediaPath.isEmpty()) {
        if (block)
            block(m_failedImage);
        return;
    }
    const QString name = mediaFileName(mediaPath);
    // Fixed before the download begins, so the file lands in the folder of the owner who asked,
    // even if another user is current when the reply arrives.
    const QString local = ovrin_imagePathWithName(name);
    if (const auto cached = cachedImage(m_photoCache, name)) {
        if (block)
            block(*cached);
        return;
    }
    // A missing or undecodable file loads as a null image and falls through to the download, which
    // then replaces it.
    const QImage onDisk(local);
    if (!onDisk.isNull()) {
        cacheImage(m_photoCache, name, onDisk);
        if (block)
            block(onDisk);
        return;
    }
    const QUrl url(mediaPath);
    // Other schemes and local paths outside "MyPic" end here. The failure is cached so that a
    // repeated request does not try the disk again.
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) {
        cacheImage(m_photoCache, name, m_failedImage);
        if (block)
            block(m_failedImage);
        return;
    }
    platform::HttpRequest request;
    request.url = url;
    m_client->send(request, [this, name, local, block](const platform::HttpResponse& response) {
        // An error status, an empty body and bytes that do not decode all end as a null image,
        // handled once below.
        const QImage image = response.isSuccess() ? platform::Images::decode(response.body).firstFrame() : QImage();
        cacheImage(m_photoCache, name, image.isNull() ? m_failedImage : image);
        if (!image.isNull()) {
            // ovrin_imagePathWithName does not create its folder, so it is made here before
            // writing.
            QDir().mkpath(QFileInfo(local).absolutePath());
            // The received bytes are stored unchanged, not encoded again from the first frame.
            // QSaveFile puts the file in place at commit, so an interrupted write leaves no
            // partial picture for the next disk lookup to find.
            QSaveFile file(local);
            if (file.open(QIODevice::WriteOnly) && file.write(response.body) == response.body.size() && file.commit())
                platform::Log::debug(QStringLiteral("chat"), QStringLiteral("save images to local successful"));
        }
        // Runs whether or not the file was saved; the memory copy is enough to show the picture.
        if (block)
            block(image.isNull() ? m_failedImage : image);
    });
}

QImage OVRINMediaManagerzqv::arrowMeImage(const QImage& image, const QSizeF& size, const QString& mediaPath,
                                          bool isSender) {
    const QString path = arrowMeImagePathWithOriginImagePath(mediaPath, isSender);
    if (path.isEmpty())
        return m_failedImage;
    // The file name carries the side but not the size, so a picture already masked comes back in
    // the size it was first made in.
    const QString key = QFileInfo(path).fileName();
    if (const auto cached = cachedImage(m_imageChacheMe, key))
        return *cached;
    const QImage onDisk(path);
    if (!onDisk.isNull())
        return onDisk;
    // The cache key is equal for copies sharing the same pixels, which is how a failure image
    // handed in by a caller is recognised. Masking and saving it would leave it in "ArrowMe" as
    // this picture's bubble even after a later download succeeded.
    if (image.isNull() || image.cacheKey() == m_failedImage.cacheKey())
        return m_failedImage;
    const QImage masked = ovrin_makeArrowImageWithSize(size, image, isSender);
    cacheImage(m_imageChacheMe, key, masked);
    saveArrowMeImage(masked, path);
    return masked;
}

std::optional<QImage> OVRINMediaManagerzqv::videoConverPhotoWithVideoPath(const QString& videoPath, const QSizeF& size,
                                                                        bool isSender) {
    if (videoPath.isEmpty())
        return std::nullopt;
    // The thumbnail is saved as PNG whatever the video's type: a received "<digest>.mp4" is kept
    // as "received-<digest>.png".
    const QString key = sideName(mediaReplaceExtension(mediaFileName(videoPath), QStringLiteral("png")), isSender);
    if (const auto cached = cachedImage(m_videoImageCache, key))
        return *cached;
    if (const auto stored = ovrin_videoImageWithFileName(key)) {
        cacheImage(m_videoImageCache, key, *stored);
        return stored;
    }
    // Reached after memory and disk have missed. A failure is not cached, so the next call tries
    // the video again.
    const std::optional<QImage> frame = ovrin_videoFramerateWithPath(videoPath);
    if (!frame)
        return std::nullopt;
    const QImage masked = ovrin_makeArrowImageWithSize(size, *frame, isSender);
    // The mark becomes part of the stored picture, so thumbnails loaded from memory or disk need
    // no further drawing.
    const QImage marked = addImage2(platform::Images::named(QStringLiteral("App_video_play_btn_bg")), masked);
    cacheImage(m_videoImageCache, key, marked);
    saveVideoImage(marked, key);
    return marked;
}

QString OVRINMediaManagerzqv::saveImage(const QImage& image) {
    const QString path = sendImagePath(currentName() + QStringLiteral(".png"));
    image.save(path, "PNG");
    return path;
}

// Names the same folder as sendImagePath without creating it, so a lookup leaves the disk
// untouched.
QString OVRINMediaManagerzqv::ovrin_imagePathWithName(const QString& name) const {
    return mediaPathIn(QDir(OVRINFileToolzqv::cacheDirectory())
                           .filePath(QStringLiteral("Chat/%1/MyPic").arg(OVRINChatOwnerzqv::current().folderName())),
                       name);
}

QString OVRINMediaManagerzqv::sendImagePath(const QString& name) const { return mediaPathIn(mediaFolder(QStringLiteral("MyPic")), name); }

// The type keeps two pictures of one key side by side: key "k7" gives "k7-origin.png" and
// "k7-small.png".
QString OVRINMediaManagerzqv::receiveImagePathWithFileKey(const QString& fileKey, const QString& type) const {
    return mediaPathIn(mediaFolder(QStringLiteral("MyPic")), QStringLiteral("%1-%2.png").arg(fileKey, type));
}

QString OVRINMediaManagerzqv::originImgPath(const OVRINMessageFramezqv& frame) const {
    return receiveImagePathWithFileKey(frame.model().message.fileKey, QStringLiteral("origin"));
}

QString OVRINMediaManagerzqv::smallImgPath(const QString& fileKey) const {
    return receiveImagePathWithFileKey(fileKey, QStringLiteral("small"));
}

QString OVRINMediaManagerzqv::ovrin_delieveImagePath(const QString& name) const {
    return mediaPathIn(mediaFolder(QStringLiteral("Deliver")), name + QStringLiteral(".png"));
}

QString OVRINMediaManagerzqv::deliverFilePath(const QString& name, const QString& type) const {
    return mediaPathIn(mediaFolder(QStringLiteral("Deliver")), QStringLiteral("%1.%2").arg(name, type));
}

// The empty result for an empty media path is what arrowMeImage tests before it uses the name as a
// key.
QString OVRINMediaManagerzqv::arrowMeImagePathWithOriginImagePath(const QString& mediaPath, bool isSender) const {
    if (mediaPath.isEmpty())
        return QString();
    return mediaPathIn(mediaFolder(QStringLiteral("ArrowMe")), sideName(mediaFileName(mediaPath), isSender));
}

QString OVRINMediaManagerzqv::videoImagePath(const QString& fileName) const {
    return mediaPathIn(mediaFolder(QStringLiteral("VideoPic")), fileName);
}

// A file that is absent and one that cannot be decoded look the same here; either way the caller
// makes the thumbnail again.
std::optional<QImage> OVRINMediaManagerzqv::ovrin_videoImageWithFileName(const QString& fileName) const {
    const QImage image(videoImagePath(fileName));
    return image.isNull() ? std::nullopt : std::optional<QImage>(image);
}

void OVRINMediaManagerzqv::saveVideoImage(const QImage& image, const QString& fileName) const {
    image.save(videoImagePath(fileName), "PNG");
}

void OVRINMediaManagerzqv::saveArrowMeImage(const QImage& image, const QString& path) const { image.save(path, "PNG"); }

// The child is reduced to a single file name, so it stays directly under the main folder; the main
// folder is used as given.
QString OVRINMediaManagerzqv::createFolderPahtWithMainFolder(const QString& mainFolder, const QString& childFolder) {
    return fileManagerWithPath(QDir(mainFolder).filePath(OVRINFileToolzqv::safeFileName(childFolder)));
}

QString OVRINMediaManagerzqv::fileManagerWithPath(const QString& path) {
    if (!QDir().mkpath(path))
        platform::Log::warn(QStringLiteral("chat"), QStringLiteral("create folder failed"));
    return path;
}

void OVRINMediaManagerzqv::ovrin_clearReuseImageMessage(const OVRINChatMessageModelzqv& message) {
    const QString name = mediaFileName(message.mediaPath);
    m_photoCache.remove(name);
    m_imageChacheMe.remove(name);
    m_imageChacheYou.remove(name);
    m_videoImageCache.remove(mediaReplaceExtension(name, QStringLiteral("png")));
}
