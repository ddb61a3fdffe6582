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
//
// The build renders the app's own pictures (builtPictureOf), so that a first start has its
// first screen's pictures without loading the renderer: its "pictures" folder holds each
// as the cache stores it, under the name of its key (ImageCache::fileNameOf).
class VectorPictureCache {
public:
    // The picture as Images::decode renders it at that scale: the one the build rendered,
    // else the stored one, else rendered (and stored).
    static AnimatedImage rendered(const QByteArray& svg, double scale);
    // The image cache's key of the picture rendered at that scale.
    static QString keyFor(const QByteArray& svg, double scale);

    // What the build renders of a picture: the stored form of its render at that scale, or
    // nothing for a picture that draws text (its fonts are the running app's) or that
    // renders larger than an icon's 256 x 256 pixels.
    static QByteArray builtPictureOf(const QByteArray& svg, double scale);
    // The folder of the pictures the build rendered, empty when there is none.
    static QString builtFolder();
    static void setBuiltFolder(const QString& folder);
};

} // namespace platform
