#pragma once

#include "chat/core/model/OVRINChatMessageModelzqv.h"

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <functional>
#include <optional>

class OVRINMessageFramezqv;

namespace platform {
class HttpClient;
}

// The chat's pictures: the picture folders among the owner's chat folders, the memory
// caches of decoded, bubble-masked and video-thumbnail pictures, loading a message picture
// from memory, disk or network, and masking pictures into the bubble shape.
//
// A received picture is kept under a name derived from its whole address (never the name
// its sender gave it) in "MyPic"; a picture the user sent is read from the owner's folders
// where it was saved. Anything else never reads a local file. The caches are emptied by
// clearCaches() and hold at most kCacheCostKiB each. Main thread only.
class OVRINMediaManagerzqv : public QObject {
    Q_OBJECT
public:
    static constexpr int kCacheCostKiB = 64 * 1024;
    using ImageBlock = std::function<void(const QImage& image)>;

    static OVRINMediaManagerzqv& sharedManager();

    void clearCaches();
    QCache<QString, QImage>& photoCache() { return m_photoCache; }
    QCache<QString, QImage>& imageChacheMe() { return m_imageChacheMe; }
    QCache<QString, QImage>& imageChacheYou() { return m_imageChacheYou; }
    QCache<QString, QImage>& videoImageCache() { return m_videoImageCache; }
    const QImage& failedImage() const { return m_failedImage; }

    // The picture of a message: from memory, from "MyPic", or fetched (then kept in both;
    // a failed fetch keeps the failure image until the caches are emptied). The block runs
    // on the main thread, at once when the picture is at hand.
    void ovrin_getImageWithMediaPath(const QString& mediaPath, ImageBlock block);
    // The picture masked into the bubble of the size and side, from memory, from
    // "ArrowMe", or masked now (then kept in both). Each side is kept apart: one picture may
    // be both sent and received (a forwarded picture), its bubble pointing each way.
    QImage arrowMeImage(const QImage& image, const QSizeF& size, const QString& mediaPath, bool isSender);
    // The bubble-shaped first frame of the video with the play mark, each side kept apart;
    // none without a video.
    std::optional<QImage> videoConverPhotoWithVideoPath(const QString& videoPath, const QSizeF& size, bool isSender);
    // Writes a picture the user sends as PNG into "MyPic" under the current time; the path,
    // whether or not the write succeeded.
    QString saveImage(const QImage& image);

    // The file name a media path is kept under.
    static QString mediaFileName(const QString& mediaPath);
    QString ovrin_imagePathWithName(const QString& name) const;
    QString sendImagePath(const QString& name) const;
    QString receiveImagePathWithFileKey(const QString& fileKey, const QString& type) const;
    QString originImgPath(const OVRINMessageFramezqv& frame) const;
    QString smallImgPath(const QString& fileKey) const;
    QString ovrin_delieveImagePath(const QString& name) const;
    QString deliverFilePath(const QString& name, const QString& type) const;
    // Where the picture masked for the side is kept: a received one's name begins "received-".
    QString arrowMeImagePathWithOriginImagePath(const QString& mediaPath, bool isSender = true) const;
    QString videoImagePath(const QString& fileName) const;
    std::optional<QImage> ovrin_videoImageWithFileName(const QString& fileName) const;
    void saveVideoImage(const QImage& image, const QString& fileName) const;
    void saveArrowMeImage(const QImage& image, const QString& path) const;
    // main + "/" + child, created when missing.
    static QString createFolderPahtWithMainFolder(const QString& mainFolder, const QString& childFolder);
    static QString fileManagerWithPath(const QString& path);
    // Forgets the cached pictures of the message's file.
    void ovrin_clearReuseImageMessage(const OVRINChatMessageModelzqv& message);

private:
    OVRINMediaManagerzqv();

    QCache<QString, QImage> m_photoCache;
    QCache<QString, QImage> m_imageChacheMe;
    QCache<QString, QImage> m_imageChacheYou;
    QCache<QString, QImage> m_videoImageCache;
    QImage m_failedImage;
    platform::HttpClient* m_client;
};
