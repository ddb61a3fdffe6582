#include "app/share/OVRINPhotoAlbum.h"

#include "config/OVRINBundleExzqv.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QUuid>

namespace photo_album {

namespace {

QString& photoAlbumFolderOverride() {
    static QString path;
    return path;
}

} // namespace

QString folder() {
    if (!photoAlbumFolderOverride().isEmpty())
        return photoAlbumFolderOverride();
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (pictures.isEmpty())
        pictures = QDir::homePath() + QStringLiteral("/Pictures");
    return pictures;
}

void setFolder(const QString& path) { photoAlbumFolderOverride() = path; }

OVRINPhotoSaveResult saveImage(const QImage& image) {
    OVRINPhotoSaveResult result;
    if (image.isNull()) {
        result.errorDescription = NSLocalizedString(QStringLiteral("Msg_SaveFailed"));
        return result;
    }
    const QString target = folder();
    if (!QDir().mkpath(target)) {
        result.errorDescription = NSLocalizedString(QStringLiteral("Msg_SaveFailed"));
        return result;
    }
    const QString name = QStringLiteral("Ovrin_%1_%2.png")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")),
                                  QUuid::createUuid().toString(QUuid::Id128).left(6));
    const QString path = QDir(target).filePath(name);
    if (!image.save(path, "PNG")) {
        QFile::remove(path);
        result.errorDescription = NSLocalizedString(QStringLiteral("Msg_SaveFailed"));
        return result;
    }
    result.path = path;
    return result;
}

} // namespace photo_album
