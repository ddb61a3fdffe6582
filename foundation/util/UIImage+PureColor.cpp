/*
 * Fills a new context at screen scale with one colour; the short form passes 3 x 3 points, and a
 * null context comes back unpainted.
 */
#include "foundation/util/UIImage+PureColor.h"

#include "foundation/util/ImageDrawing.h"

QImage qj_imageWithPureColor(const QColor& color) { return qj_imageWithPureColor(color, QSizeF(3, 3)); }

QImage qj_imageWithPureColor(const QColor& color, const QSizeF& size) {
    QImage image = newImageContext(size, mainScreenScale());
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.fillRect(QRectF(QPointF(0, 0), size), color);
    return image;
}
