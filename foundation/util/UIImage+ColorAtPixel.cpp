/*
 * Reads the colour of one pixel and undoes its premultiplied alpha; the point is counted in
 * pixels, not points, and a place outside the image gives an invalid colour.
 */
#include "foundation/util/UIImage+ColorAtPixel.h"

#include "foundation/util/ImageDrawing.h"

#include <cmath>

QColor colorAtPixel(const QImage& image, const QPointF& point) {
    const QSizeF size = imageSize(image);
    const double scale = image.devicePixelRatio();
    const int W = int(size.width() * scale), H = int(size.height() * scale);
    // Negating the whole test also turns away NaN coordinates.
    if (!(point.x() >= 0 && point.y() >= 0 && point.x() < W && point.y() < H))
        return QColor();
    const int px = int(point.x()), py = int(point.y());
    if (px >= image.width() || py >= image.height())
        return QColor();
    const QRgb p = image.copy(px, py, 1, 1).convertToFormat(QImage::Format_ARGB32_Premultiplied).pixel(0, 0);
    const double alpha = qAlpha(p) / 255.0;
    if (alpha == 0)
        return QColor(Qt::transparent);
    // Red 64 at alpha 128 gives 0.5. Alpha 0 returned above, so nothing is divided by zero.
    return QColor::fromRgbF(float(std::min(1.0, qRed(p) / 255.0 / alpha)), float(std::min(1.0, qGreen(p) / 255.0 / alpha)),
                            float(std::min(1.0, qBlue(p) / 255.0 / alpha)), float(alpha));
}
