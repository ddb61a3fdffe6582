#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace platform {

// Why a picture could not be saved to the photo library.
enum class PhotoSaveFailure { None, NoPicture, FolderUnavailable, WriteFailed };

struct PhotoSaveResult {
    QString path;   // the new file, on success
    PhotoSaveFailure failure = PhotoSaveFailure::None;
    bool isSuccess() const { return failure == PhotoSaveFailure::None; }
};

// The photo library of the desktop: the user's pictures folder. The picker shows the
// pictures in it (not its sub-folders), newest first, and "save to album" writes new
// files into it. Main thread only.
class PhotoLibrary {
public:
    PhotoLibrary() = delete;

    // The user's pictures folder, or the one set for this run.
    static QString folder();
    // Uses another folder (a test's own); an empty path goes back to the user's folder.
    static void setFolder(const QString& path);

    // The picture files of the folder that can be read, newest first.
    static QStringList picturePaths();
    // The picture turned as it was taken; a null image when the file is no picture.
    static QImage loadPicture(const QString& path);
    // The picture scaled down to fill the size (the overflow cut off evenly), for the
    // picker's grid.
    static QImage loadThumbnail(const QString& path, const QSize& pixelSize);

    // Writes the picture as a new PNG file into the folder. Refused when there is no
    // picture, when the folder cannot be made or written, or when the write fails.
    [[nodiscard]] static PhotoSaveResult saveImage(const QImage& image);
};

} // namespace platform
