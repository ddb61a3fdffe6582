#include "chat/core/emoji/UIImage+chat.h"

#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/core/DeviceProfile.h"
#include "platform/media/VideoFrameReader.h"

#include <QFileInfo>
#include <QPainter>

namespace {

constexpr double kBubbleArrowWidth = 6;
constexpr double kBubbleArrowTop = 13;
constexpr double kBubbleArrowHeight = 10;
constexpr double kBubbleCornerRadius = 6;

double chatScreenScale() { return platform::DeviceProfile::current().scale; }

// A bitmap of the size in points at the scale, filled with the colour.
QImage chatBitmap(const QSizeF& size, double scale, QImage::Format format, const QColor& fill) {
    const QSize pixels(qMax(1, qRound(size.width() * scale)), qMax(1, qRound(size.height() * scale)));
    QImage image(pixels, format);
    image.setDevicePixelRatio(scale);
    image.fill(fill);
    return image;
}

// The picture's size in points.
QSizeF chatPointSize(const QImage& image) { return image.deviceIndependentSize(); }

QImage chatOverlay(const QImage& overlay, const QImage& background, const QSizeF& overlaySize) {
    if (background.isNull())
        return QImage();
    const QSizeF size = chatPointSize(background);
    QImage out = chatBitmap(size, 1.0, QImage::Format_ARGB32_Premultiplied, Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), size), background);
    if (!overlay.isNull()) {
        const QRectF at((size.width() - overlaySize.width()) / 2, (size.height() - overlaySize.height()) / 2,
                        overlaySize.width(), overlaySize.height());
        painter.drawImage(at, overlay);
    }
    return out;
}

} // namespace

QSizeF handleImage(const QSizeF& size) {
    if (size.width() <= 0 || size.height() <= 0)
        return QSizeF(0, 0);
    if (size.width() > size.height()) {
        const double width = qj_shorterSide();
        return QSizeF(width, size.height() * width / size.width());
    }
    const double height = qj_longerSide();
    return QSizeF(size.width() * height / size.height(), height);
}

QImage simpleImage(const QImage& image) {
    if (image.isNull())
        return image;
    const QSizeF size = handleImage(chatPointSize(image));
    QImage out = chatBitmap(size, chatScreenScale(), QImage::Format_RGB32, Qt::white);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), size), image);
    return out;
}

QPainterPath getBezierPath(bool isSender, const QSizeF& imageSize) {
    const double w = imageSize.width();
    const double h = imageSize.height();
    const double tipY = kBubbleArrowTop + kBubbleArrowHeight / 2;
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    QPolygonF arrow;
    if (isSender) {
        path.addRoundedRect(QRectF(0, 0, w - kBubbleArrowWidth, h), kBubbleCornerRadius, kBubbleCornerRadius);
        arrow << QPointF(w - kBubbleArrowWidth, kBubbleArrowTop) << QPointF(w, tipY)
              << QPointF(w - kBubbleArrowWidth, kBubbleArrowTop + kBubbleArrowHeight);
    } else {
        path.addRoundedRect(QRectF(kBubbleArrowWidth, 0, w - kBubbleArrowWidth, h), kBubbleCornerRadius,
                            kBubbleCornerRadius);
        arrow << QPointF(kBubbleArrowWidth, kBubbleArrowTop) << QPointF(0, tipY)
              << QPointF(kBubbleArrowWidth, kBubbleArrowTop + kBubbleArrowHeight);
    }
    arrow << arrow.first();
    path.addPolygon(arrow);
    path.closeSubpath();
    return path;
}

QImage ovrin_makeArrowImageWithSize(const QSizeF& size, const QImage& image, bool isSender) {
    QImage out = chatBitmap(size, chatScreenScale(), QImage::Format_ARGB32_Premultiplied, Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipPath(getBezierPath(isSender, size));
    painter.drawImage(QRectF(QPointF(0, 0), size), image);
    return out;
}

QImage addImage(const QImage& overlay, const QImage& background) {
    return chatOverlay(overlay, background, chatPointSize(overlay));
}

QImage addImage2(const QImage& overlay, const QImage& background) {
    const QSizeF size = chatPointSize(background);
    return chatOverlay(overlay, background, QSizeF(size.width() / 4, size.height() / 4));
}

std::optional<QImage> ovrin_videoFramerateWithPath(const QString& path) {
    if (path.isEmpty())
        return std::nullopt;
    const QFileInfo info(path);
    const QString mp4 = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".mp4");
    return platform::VideoFrameReader::firstFrame(mp4);
}
