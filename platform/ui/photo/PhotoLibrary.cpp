/*
 * Lists, decodes and writes picture files in one folder. The folder is looked up on each call, so
 * a change made with setFolder counts from the next call on. Loading reports failure as a null
 * image, and saving reports it as a value in the result, with a log line when the folder or the
 * write is at fault.
 */
#include "platform/ui/photo/PhotoLibrary.h"

#include "platform/core/Log.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

namespace platform {

namespace {

QString& photoLibraryFolderOverride() {
    static QString folder;
    return folder;
}

bool isPhotoLibraryPictureFile(const QFileInfo& file) {
    // The formats are asked for once and depend on the installed image plugins. Only the suffix is
    // compared, in lower case so that "JPG" matches, so a listed file can still fail to decode.
    static const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    return formats.contains(file.suffix().toLower().toLatin1());
}

} // namespace

QString PhotoLibrary::folder() {
    const QString& chosen = photoLibraryFolderOverride();
    if (!chosen.isEmpty())
        return chosen;
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (pictures.isEmpty())
        pictures = QDir::home().filePath(QStringLiteral("Pictures"));
    return pictures;
}

void PhotoLibrary::setFolder(const QString& path) {
    photoLibraryFolderOverride() = path;
}

QStringList PhotoLibrary::picturePaths() {
    // QDir::Time sorts by modification time with the latest first.
    const QFileInfoList files = QDir(folder()).entryInfoList(QDir::Files | QDir::Readable, QDir::Time);
    QStringList paths;
    for (const QFileInfo& file : files) {
        if (isPhotoLibraryPictureFile(file))
            paths.append(file.absoluteFilePath());
    }
    return paths;
}

QImage PhotoLibrary::loadPicture(const QString& path) {
    QImageReader reader(path);
    // Applies the orientation stored in the file, without which some camera pictures would lie on
    // their side.
    reader.setAutoTransform(true);
    return reader.read();
}

QImage PhotoLibrary::loadThumbnail(const QString& path, const QSize& pixelSize) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // The size is asked for before decoding; where the format cannot tell it, the picture is
    // decoded in full and scaled below.
    const QSize full = reader.size();
    if (full.isValid() && !pixelSize.isEmpty()) {
        // Decoding at the size needed keeps a folder of camera pictures quick to show.
        const QSize scaled = full.scaled(pixelSize, Qt::KeepAspectRatioByExpanding);
        // Only shrinking is left to the reader: 4000 by 3000 for a 184 square is decoded at 245 by
        // 184.
        if (scaled.width() < full.width())
            reader.setScaledSize(scaled);
    }
    QImage image = reader.read();
    if (image.isNull() || pixelSize.isEmpty())
        return image;
    // Brings the picture to a size that just covers the target, whether or not the reader scaled
    // it; a 100 by 50 picture grows to 368 by 184.
    image = image.scaled(pixelSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // From 245 by 184 the cut starts at (245 - 184) / 2 = 30 and keeps 184 columns.
    const QRect middle((image.width() - pixelSize.width()) / 2, (image.height() - pixelSize.height()) / 2,
                       pixelSize.width(), pixelSize.height());
    return image.copy(middle);
}

PhotoSaveResult PhotoLibrary::saveImage(const QImage& image) {
    PhotoSaveResult result;
    if (image.isNull()) {
        result.failure = PhotoSaveFailure::NoPicture;
        return result;
    }
    const QString dir = folder();
    // mkpath also succeeds when the folder already exists, so writability is tested separately.
    if (!QDir().mkpath(dir) || !QFileInfo(dir).isWritable()) {
        Log::warn(QStringLiteral("photos"), QStringLiteral("cannot write to the pictures folder %1").arg(dir));
        result.failure = PhotoSaveFailure::FolderUnavailable;
        return result;
    }
    const QString stem = QStringLiteral("Ovrin_") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QString path = QDir(dir).filePath(stem + QStringLiteral(".png"));
    // Pictures saved within the same second share a stem; the second gets the ending _2, the third
    // _3.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(dir).filePath(QStringLiteral("%1_%2.png").arg(stem).arg(n));
    // Written whole or not at all, so the picker never shows half a picture.
    QSaveFile file(path);
    // The steps stop at the first failure. The file takes its final name only in commit, and
    // without it QSaveFile discards what was written.
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        Log::warn(QStringLiteral("photos"), QStringLiteral("could not save the picture to %1").arg(path));
        result.failure = PhotoSaveFailure::WriteFailed;
        return result;
    }
    result.path = path;
    return result;
}

} // namespace platform
