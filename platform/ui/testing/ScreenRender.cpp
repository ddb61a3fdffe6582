/*
 * Paints a widget with its children into an image in memory and can save that image as a PNG,
 * creating the folder first.
 */
#include "platform/ui/testing/ScreenRender.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QWidget>

namespace platform {

QImage ScreenRender::render(QWidget* widget, double scale) {
    if (!widget)
        return {};
    // Let pending layout passes run first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The image has scale times as many pixels, and the ratio set next keeps painting in points:
    // 390 points at scale 2 fill 780 pixels.
    QImage image(widget->size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::DrawWindowBackground);
    return image;
}

bool ScreenRender::savePng(QWidget* widget, const QString& path, double scale) {
    const QImage image = render(widget, scale);
    // The image is null for a null widget or one without area.
    if (image.isNull())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return image.save(path, "PNG");
}

} // namespace platform
