#include "ui/helpers/PhotoAlbum.h"

#include "config/OVRINBundleExzqv.h"
#include "platform/ui/photo/PhotoLibrary.h"

namespace photo_album {

PhotoAlbumSaveResult saveImage(const QImage& image) {
    const platform::PhotoSaveResult saved = platform::PhotoLibrary::saveImage(image);
    PhotoAlbumSaveResult result;
    if (saved.isSuccess())
        result.path = saved.path;
    else
        result.errorDescription = NSLocalizedString(QStringLiteral("Msg_SaveFailed"));
    return result;
}

} // namespace photo_album
