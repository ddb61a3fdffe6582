#pragma once

// A picture a page shares from the share panel (OVRINShareViewzqv): to the platform a tile
// names, or through the phone's share sheet ("More"); or saved to the photo album.

#include "ui/helpers/PhotoAlbum.h"

#include <QImage>

namespace platform {
class ViewController;
}

namespace image_share {

// Shares the picture as the panel's tile of that type asks (OVRINShareType); the share
// sheet opens over the page once the panel's tap has ended, while the page is still there.
void shareImage(platform::ViewController* page, unsigned type, const QImage& image);
// Saves the picture to the photo album and says over the page how it went: only a picture
// the album took is reported as saved, a refusal says why.
PhotoAlbumSaveResult saveImage(platform::ViewController* page, const QImage& image);

} // namespace image_share
