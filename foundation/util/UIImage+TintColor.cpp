/*
 * Fills a new context with the colour, then cuts that fill to the image's alpha, so the order of
 * the two steps matters.
 */
#include "foundation/util/UIImage+TintColor.h"

#include "foundation/util/ImageDrawing.h"

QImage qj_imageTintedWithColor(const QImage& image, const QColor& color) {
    return qj_imageTintedWithColor(image, color, 0);
}

QImage qj_imageTintedWithColor(const QImage& image, const QColor& color, double fraction) {
    if (!color.isValid())
        return image;
    const QSizeF size = imageSize(image);
    QImage out = newImageContext(size, mainScreenScale());
    if (out.isNull())
        return out;
    const QRectF rect(QPointF(0, 0), size);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect, color);
    // An opaque colour under an image pixel of alpha 128 is left at alpha 128; under alpha 0 it
    // vanishes.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(rect, image);
    if (fraction > 0) {
        // SourceAtop keeps the alpha reached so far, so mixing the image in does not change the
        // shape.
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.setOpacity(fraction);
        painter.drawImage(rect, image);
    }
    return out;
}
