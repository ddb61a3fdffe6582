#pragma once

// Saving pictures to the photo album (the platform's photo library), for the share pages
// and the web pages: a save the library refuses comes back as a failure with a reason the
// user can read. Main thread only.

#include <QImage>
#include <QString>

struct PhotoAlbumSaveResult {
    QString path;               // the new file, on success
    QString errorDescription;   // the reason, localised, on failure
    bool isSuccess() const { return errorDescription.isEmpty(); }
};

namespace photo_album {

[[nodiscard]] PhotoAlbumSaveResult saveImage(const QImage& image);

} // namespace photo_album
