#pragma once

#include "platform/ui/image/AnimatedImage.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QString>

namespace platform {

// Pictures by name from the resources, decoded pictures, and the small transformations
// screens make of them.
//
// A name is looked up as "name@2x.png", "name@3x.png", "name.png", "name.svg",
// "name.gif", "name.jpg" and "name.webp", the first found winning; a name given with its
// extension is looked up as it stands. "@2x" and "@3x" pictures get that device pixel
// ratio, so they draw at their size in points; vector pictures are rendered sharp for
// 2x screens. Named pictures are decoded once and kept for the run of the app; named
// vector pictures are kept rendered on disk too (VectorPictureCache).
class Images {
public:
    // The picture (the first frame of an animated one); a null image when absent.
    static QImage named(const QString& name);
    // Every frame of the named picture.
    static AnimatedImage animatedNamed(const QString& name);
    // Whether a picture of this name is shipped.
    static bool exists(const QString& name);

    // Decodes PNG, JPEG, GIF (all frames), WebP, SVG and the other formats Qt reads.
    // scale is the device pixel ratio given to the frames (vector pictures get at least
    // that of a 2x screen). A null result when the data is not a picture.
    static AnimatedImage decode(const QByteArray& data, double scale = 1.0);
    // 2 or 3 for names with "@2x" or "@3x" before the extension, else 1.
    static double scaleOfName(const QString& fileName);

    // The picture's shape in one colour: every pixel takes the colour, keeping its
    // opacity (icons drawn as templates).
    static QImage tinted(const QImage& image, const QColor& color);
    // A picture of one colour.
    static QImage solid(const QColor& color, const QSizeF& size = QSizeF(1, 1));
    // A copy drawn at another size in points, keeping the device pixel ratio.
    static QImage resized(const QImage& image, const QSizeF& size);

    // Decoded pixels in the form kept on disk, which reads back by copying: a small header
    // (width, height, device pixel ratio), then the rows of premultiplied ARGB pixels in
    // the machine's byte order. pixelsFromStored gives a null image for bytes that are not
    // that form whole.
    static QByteArray storedPixels(const QImage& image);
    static QImage pixelsFromStored(const QByteArray& bytes);
    // The same form read from a file without copying it: the image stands over a private
    // mapping of the file, kept as long as the image or a copy of it lives. A change to
    // the image stays in this process (the pages are copied as they are written); the file
    // must be replaced whole, never written over, while it is mapped.
    static QImage pixelsFromStoredFile(const QString& path);
};

} // namespace platform
