#pragma once

// Saving pictures to the photo album, for the share pages and the web pages. On a
// desktop the album is the user's pictures folder; a save that the folder refuses is
// reported as a failure with the reason. Main thread only.

#include <QImage>
#include <QString>

struct OVRINPhotoSaveResult {
    QString path;               // the new file, on success
    QString errorDescription;   // the reason, localised, on failure
    bool isSuccess() const { return errorDescription.isEmpty(); }
};

namespace photo_album {

[[nodiscard]] OVRINPhotoSaveResult saveImage(const QImage& image);
// Saves go to this folder from now on (a test's own); an empty path goes back to the
// user's pictures folder.
void setFolder(const QString& path);
QString folder();

} // namespace photo_album
