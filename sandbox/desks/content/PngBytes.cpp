/*
 * Encodes an image as PNG in memory, through a buffer that writes into the returned byte array.
 */
#include "sandbox/desks/content/PngBytes.h"

#include <QBuffer>
#include <QImage>

namespace sandbox {

QByteArray pngBytes(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace sandbox
