/*
 * Crops, resizes, frames and rounds images by redrawing them into new bitmaps, leaving the
 * caller's image unchanged. A thumbnail chains the other operations: resize to fill, crop, add a
 * frame, round the corners. Resizing by content mode works out a size and goes through the shared
 * redraw step, whose transform and transpose flag must come from the same orientation. The redraw
 * to a size in points builds its own transforms on another coordinate set-up, so the two sets of
 * matrices are not interchangeable. Failures travel on as null images.
 */
#include "foundation/util/UIImage+Alpha_Resize_RoundedCorner.h"

#include "platform/core/Log.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {
QImage atScaleOne(QImage image) {
    image.setDevicePixelRatio(1.0);
    return image;
}

// The mask's grey levels become the image's alpha: white keeps, black clears.
void applyGreyMask(QImage& image, const QImage& mask) {
    const QImage grey = mask.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < image.height() && y < grey.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const uchar* levels = grey.constScanLine(y);
        for (int x = 0; x < image.width() && x < grey.width(); ++x) {
            // Rows are read as 32-bit pixels with premultiplied colour, so all four channels
            // shrink together: at level 128 a red of 200 becomes 100 and an alpha of 255 becomes
            // 128.
            const int level = levels[x];
            const QRgb p = row[x];
            row[x] = qRgba(qRed(p) * level / 255, qGreen(p) * level / 255, qBlue(p) * level / 255,
                           qAlpha(p) * level / 255);
        }
    }
}
} // namespace

bool qj_hasAlpha(const QImage& image) { return image.hasAlphaChannel(); }

QImage qj_imageWithAlpha(const QImage& image) {
    if (image.isNull() || qj_hasAlpha(image))
        return image;
    return atScaleOne(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

QImage qj_croppedImage(const QImage& image, const QRect& bounds) {
    // QImage::copy fills areas outside the image with transparent pixels, so the part is clipped
    // first: (80, 80, 50, 50) of a 100 x 100 image gives 20 x 20.
    const QRect part = bounds.intersected(image.rect());
    if (part.isEmpty())
        return QImage();
    return atScaleOne(image.copy(part));
}

QImage qj_cropImageSupportRetinaWith(const QImage& image, const QRectF& rect) {
    const double scale = image.devicePixelRatio();
    // Points become pixels: at scale 2, (10, 10, 20, 20) is (20, 20, 40, 40). toAlignedRect then
    // rounds fractions outward, so partly covered pixels are included.
    const QRectF pixels = scale > 1 ? QRectF(rect.x() * scale, rect.y() * scale, rect.width() * scale,
                                             rect.height() * scale)
                                    : rect;
    QImage part = qj_croppedImage(image, pixels.toAlignedRect());
    if (!part.isNull())
        part.setDevicePixelRatio(scale);
    return part;
}

QImage qj_transparentBorderImage(const QImage& image, unsigned borderSize) {
    const QImage alpha = qj_imageWithAlpha(image);
    if (alpha.isNull())
        return QImage();
    const QSizeF size = imageSize(alpha);
    const int border = int(borderSize);
    const QSize pixels(int(size.width()) + 2 * border, int(size.height()) + 2 * border);
    QImage out = newBitmapContext(pixels, alpha);
    {
        // The block ends the painter before the mask step writes to the same pixels.
        QPainter painter(&out);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        useBitmapCoordinates(painter, out.height());
        drawBitmap(painter, QRectF(border, border, size.width(), size.height()), alpha);
    }
    // The mask has the size of the canvas, so whatever smoothing drew into the frame is cleared.
    applyGreyMask(out, newBorderMask(borderSize, pixels));
    return out;
}

QImage qj_roundedCornerImage(const QImage& image, int cornerSize, int borderSize) {
    const QImage alpha = qj_imageWithAlpha(image);
    if (alpha.isNull())
        return QImage();
    const QSizeF size = imageSize(alpha);
    QImage out = newBitmapContext(QSize(int(size.width()), int(size.height())), alpha);
    if (out.isNull())
        return out;
    {
        QPainter painter(&out);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        useBitmapCoordinates(painter, out.height());
        drawBitmap(painter, QRectF(QPointF(0, 0), size), alpha);
    }
    // The inset rectangle is the same in either vertical direction.
    QPainterPath clip;
    addRoundedRectToPath(clip, QRectF(borderSize, borderSize, size.width() - 2.0 * borderSize,
                                      size.height() - 2.0 * borderSize),
                         cornerSize, cornerSize);
    clip.closeSubpath();
    clipImageToPath(out, clip);
    return out;
}

QImage qj_thumbnailImage(const QImage& image, int thumbnailSize, unsigned borderSize, unsigned cornerRadius,
                         InterpolationQuality quality) {
    const QImage filled = qj_resizedImageWithContentMode(image, ImageContentMode::ScaleAspectFill,
                                                         QSizeF(thumbnailSize, thumbnailSize), quality);
    if (filled.isNull())
        return filled;
    // A 200 x 100 image at scale 1 for a thumbnail of 50 is filled to 100 x 50, so the crop starts
    // at (25, 0).
    const QRect crop(int(std::round((filled.width() - thumbnailSize) / 2.0)),
                     int(std::round((filled.height() - thumbnailSize) / 2.0)), thumbnailSize, thumbnailSize);
    QImage thumbnail = qj_croppedImage(filled, crop);
    if (borderSize > 0)
        thumbnail = qj_transparentBorderImage(thumbnail, borderSize);
    // The frame has enlarged the thumbnail by twice borderSize. Passing the same border on puts
    // the rounded corners on the picture, not on the frame's outer edge.
    return qj_roundedCornerImage(thumbnail, int(cornerRadius), int(borderSize));
}

QImage qj_resizedImage(const QImage& image, const QSizeF& newSize, InterpolationQuality quality,
                       UIImageOrientation orientation) {
    return resizedImage(image, newSize, transformForOrientation(newSize, orientation), isTransposed(orientation),
                        quality);
}

QImage qj_resizedImageWithContentMode(const QImage& image, ImageContentMode contentMode, const QSizeF& bounds,
                                      InterpolationQuality quality, UIImageOrientation orientation) {
    const QSizeF size = imageSize(image);
    if (size.isEmpty())
        return QImage();
    const double horizontal = bounds.width() / size.width();
    const double vertical = bounds.height() / size.height();
    // For 200 x 100 into 50 x 50 the ratios are 0.25 and 0.5: filling takes 0.5 and gives 100 x
    // 50, fitting takes 0.25 and gives 50 x 25.
    double ratio = 0;
    switch (contentMode) {
    case ImageContentMode::ScaleAspectFill:
        ratio = std::max(horizontal, vertical);
        break;
    case ImageContentMode::ScaleAspectFit:
        ratio = std::min(horizontal, vertical);
        break;
    // ScaleToFill ends here too, since a single ratio cannot stretch the two sides differently.
    default:
        platform::Log::error(QStringLiteral("image"),
                             QStringLiteral("Unsupported content mode: %1").arg(qint64(contentMode)));
        return QImage();
    }
    return qj_resizedImage(image, size * ratio, quality, orientation);
}

QImage qj_resizedImageToSize(const QImage& image, const QSizeF& size, UIImageOrientation orientation) {
    if (image.isNull())
        return QImage();
    const double W = image.width(), H = image.height();
    if (W == size.width() && H == size.height())
        return image;
    const double ratio = size.width() / W;   // before any swap of the bounds
    QSizeF bounds = size;
    // Qt applies the call made last to a point first. For Right, (x, y) is turned to (-y, x) and
    // then shifted to (H - y, x), which covers 0 to H by 0 to W.
    QTransform transform;
    switch (orientation) {
    case UIImageOrientation::Up:
        break;
    case UIImageOrientation::Down:
        transform.translate(W, H);
        transform.rotate(180);
        break;
    case UIImageOrientation::Left:
        bounds.transpose();
        transform.translate(0, W);
        transform.rotate(270);
        break;
    case UIImageOrientation::Right:
        bounds.transpose();
        transform.translate(H, 0);
        transform.rotate(90);
        break;
    case UIImageOrientation::UpMirrored:
        transform.translate(W, 0);
        transform.scale(-1, 1);
        break;
    case UIImageOrientation::DownMirrored:
        transform.translate(0, H);
        transform.scale(1, -1);
        break;
    // The two mirrored side orientations: a reflection across one diagonal or the other.
    case UIImageOrientation::LeftMirrored:
        bounds.transpose();
        // A point ends as (y, x), the axes swapped; nothing turns negative, so no shift is needed.
        transform.scale(-1, 1);
        transform.rotate(90);
        break;
    case UIImageOrientation::RightMirrored:
        bounds.transpose();
        transform.translate(H, W);
        transform.scale(-1, 1);
        transform.rotate(270);
        break;
    }
    QImage out = newImageContext(bounds, image.devicePixelRatio());
    if (out.isNull())
        return out;
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Every transposed orientation takes the transposed set-up; the mirrored ones too, or
    // half of their picture would land outside the canvas.
    if (isTransposed(orientation)) {
        // The space to map is H across and W down. For a 400 x 200 image and a size of 200 x 100,
        // ratio is 0.5: x from 0 to 200 runs from 100 back to 0, and y from 0 to 400 runs from 0
        // to 200, which fills the swapped bounds of 100 x 200.
        painter.scale(-ratio, ratio);
        painter.translate(-H, 0);
    } else {
        // A point goes to (ratio * x, ratio * (H - y)), so y counts upwards from the bottom edge.
        painter.scale(ratio, -ratio);
        painter.translate(0, -H);
    }
    // The flag combines the transform with the scale set above instead of replacing it.
    painter.setTransform(transform, true);
    drawBitmap(painter, QRectF(0, 0, W, H), image);
    return out;
}

QImage qj_imageWithImage(const QImage& image, const QSizeF& size) {
    QImage out = newImageContext(size, mainScreenScale());
    if (out.isNull())
        return out;
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), size), image);
    return out;
}

QImage qj_imageWithCorner(const QImage& image, const QSizeF& size) {
    QImage out = qj_imageWithImage(image, size);
    if (out.isNull())
        return out;
    // 80 x 40 gives a radius of 20, and so does 40 x 40, where it makes a circle.
    const double radius = std::min(size.width(), std::min(size.width(), size.height()) / 2);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(QPointF(0, 0), size), radius, radius);
    clipImageToPath(out, clip);
    return out;
}

QImage newBorderMask(unsigned borderSize, const QSize& size) {
    if (size.isEmpty())
        return QImage();
    QImage mask(size, QImage::Format_Grayscale8);
    mask.fill(0);
    const int b = int(borderSize);
    QPainter painter(&mask);
    // 100 x 60 with a border of 10 leaves 80 x 40 white at (10, 10); a border of 0 makes the whole
    // mask white.
    painter.fillRect(QRect(b, b, size.width() - 2 * b, size.height() - 2 * b), Qt::white);
    return mask;
}

void addRoundedRectToPath(QPainterPath& path, const QRectF& rect, double ovalWidth, double ovalHeight) {
    if (ovalWidth == 0 || ovalHeight == 0) {
        path.addRect(rect);
        return;
    }
    path.addRoundedRect(rect, ovalWidth, ovalHeight);
}

QImage resizedImage(const QImage& image, const QSizeF& newSize, const QTransform& transform, bool transpose,
                    InterpolationQuality quality) {
    if (image.isNull())
        return QImage();
    // Fractions are rounded up, so 33.2 x 20 gets a canvas of 34 x 20 and no part is cut off.
    const QRectF newRect(0, 0, std::ceil(newSize.width()), std::ceil(newSize.height()));
    // A side orientation turns the drawn rectangle by 90 degrees, so it starts with its sides
    // swapped: 50 x 100 fills a canvas of 100 x 50.
    const QRectF transposedRect(0, 0, newRect.height(), newRect.width());
    QImage out = newBitmapContext(newRect.size().toSize(), image);
    if (out.isNull())
        return out;
    QPainter painter(&out);
    useBitmapCoordinates(painter, out.height());
    painter.setTransform(transform, true);
    setInterpolationQuality(painter, quality);
    drawBitmap(painter, transpose ? transposedRect : newRect, image);
    return out;
}

// As Qt applies the last call first, a mirrored image is flipped before it is turned. Left takes
// (x, y) to (w - y, x): with a new size of 100 x 50, (10, 20) goes to (80, 10). LeftMirrored first
// flips it to (40, 20), which then goes to (80, 40). Up stays the identity.
QTransform transformForOrientation(const QSizeF& newSize, UIImageOrientation orientation) {
    const double w = newSize.width(), h = newSize.height();
    QTransform transform;
    switch (orientation) {
    case UIImageOrientation::Down:
    case UIImageOrientation::DownMirrored:
        transform.translate(w, h);
        transform.rotate(180);
        break;
    case UIImageOrientation::Left:
    case UIImageOrientation::LeftMirrored:
        transform.translate(w, 0);
        transform.rotate(90);
        break;
    case UIImageOrientation::Right:
    case UIImageOrientation::RightMirrored:
        transform.translate(0, h);
        transform.rotate(-90);
        break;
    default:
        break;
    }
    switch (orientation) {
    case UIImageOrientation::UpMirrored:
    case UIImageOrientation::DownMirrored:
        transform.translate(w, 0);
        transform.scale(-1, 1);
        break;
    case UIImageOrientation::LeftMirrored:
    case UIImageOrientation::RightMirrored:
        // The shift is h, not w, because the rectangle being flipped is the transposed one, which
        // is h wide.
        transform.translate(h, 0);
        transform.scale(-1, 1);
        break;
    default:
        break;
    }
    return transform;
}
