/*
 * Draws the image and then the overlay into one new context, using the same rectangle for both,
 * which is what stretches the overlay.
 */
#include "foundation/util/UIImage+Overlay.h"

#include "foundation/util/ImageDrawing.h"

QImage qj_overlayWith(const QImage& image, const QImage& overlay) {
    const QSizeF size = imageSize(image);
    const double scale = image.devicePixelRatio() > 1.5 ? image.devicePixelRatio() : 1.0;
    QImage out = newImageContext(size, scale);
    // A null image cannot be painted on, so it is returned at once.
    if (out.isNull())
        return out;
    const QRectF rect(QPointF(0, 0), size);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect, image);
    // Just below 1.0, as the overlay has always been drawn.
    painter.setOpacity(0.9999999);
    painter.drawImage(rect, overlay);
    return out;
}
