/*
 * Creates transparent canvases and draws, flips and clips images on them. A canvas made in points
 * keeps its scale as the device pixel ratio, while one made in pixels stays at ratio 1 and needs
 * useBitmapCoordinates() on its painter before y runs upwards.
 */
#include "foundation/util/ImageDrawing.h"

#include "platform/core/DeviceProfile.h"

#include <QPainterPath>
#include <cmath>

bool isTransposed(UIImageOrientation orientation) {
    switch (orientation) {
    case UIImageOrientation::Left:
    case UIImageOrientation::Right:
    case UIImageOrientation::LeftMirrored:
    case UIImageOrientation::RightMirrored:
        return true;
    default:
        return false;
    }
}

QSizeF imageSize(const QImage& image) { return image.isNull() ? QSizeF() : image.deviceIndependentSize(); }

double mainScreenScale() { return platform::DeviceProfile::current().scale; }

QImage newImageContext(const QSizeF& points, double scale) {
    // The small subtraction absorbs floating-point noise before rounding up: 30.0000000001 gives
    // 30 pixels, not 31, while 30.2 still gives 31.
    const QSize pixels(int(std::ceil(points.width() * scale - 1e-6)), int(std::ceil(points.height() * scale - 1e-6)));
    if (pixels.isEmpty())
        return QImage();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    return image;
}

QImage newBitmapContext(const QSize& pixels, const QImage& like) {
    if (pixels.isEmpty())
        return QImage();
    QImage image(pixels, like.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(Qt::transparent);
    return image;
}

void useBitmapCoordinates(QPainter& painter, int height) {
    // Maps y to height - y: with height 100, y 0 lands on the bottom edge and y 100 on the top.
    painter.translate(0, height);
    painter.scale(1, -1);
}

void drawBitmap(QPainter& painter, const QRectF& rect, const QImage& image) {
    if (image.isNull() || rect.isEmpty())
        return;
    painter.save();
    // This local flip cancels the one from useBitmapCoordinates(), so the image stands upright
    // there; in y-down coordinates it appears upside down.
    painter.translate(rect.x(), rect.y() + rect.height());
    painter.scale(1, -1);
    // The whole bitmap, whatever its scale, fills the rectangle.
    painter.drawImage(QRectF(0, 0, rect.width(), rect.height()), image, QRectF(QPointF(0, 0), QSizeF(image.size())));
    painter.restore();
}

void setInterpolationQuality(QPainter& painter, InterpolationQuality quality) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform, quality != InterpolationQuality::None);
}

void clipImageToPath(QImage& image, const QPainterPath& path) {
    if (image.isNull())
        return;
    const double ratio = image.devicePixelRatio();
    // The masking below needs an alpha channel to write into.
    if (image.format() != QImage::Format_ARGB32_Premultiplied) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
    }
    QImage mask(image.size(), QImage::Format_ARGB32_Premultiplied);
    mask.setDevicePixelRatio(ratio);
    mask.fill(Qt::transparent);
    {
        // The inner scope ends this painter before the mask is drawn as a source.
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(path, Qt::black);
    }
    QPainter painter(&image);
    // Multiplies the image by the mask's alpha, so a half-covered edge pixel keeps half its
    // opacity.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(QPointF(0, 0), mask);
}
