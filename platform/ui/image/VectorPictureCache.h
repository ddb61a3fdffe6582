#pragma once

#include "platform/ui/image/AnimatedImage.h"

#include <QByteArray>
#include <QString>

namespace platform {

// Rendered vector pictures, kept in the image cache's folder on disk: rendering an SVG
// costs many times what reading its pixels back does, and a start renders the same
// pictures as the one before. A stored picture is found by the picture's bytes, the scale
// it was rendered at, the Qt version that rendered it and the layout of the stored pixels;
// one that does not read back whole is rendered again. While the shell awaits its first
// screen, pictures rendered are stored after it is shown. Main thread only, as the image
// cache.
class VectorPictureCache {
public:
    // The picture as Images::decode renders it at that scale, read back when stored.
    static AnimatedImage rendered(const QByteArray& svg, double scale);
    // The image cache's key of the picture rendered at that scale.
    static QString keyFor(const QByteArray& svg, double scale);
};

} // namespace platform
