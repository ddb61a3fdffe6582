/*
 * Lays a view out, then renders it through a painter into a new image; a null view gives a null
 * image.
 */
#include "foundation/util/UIView+Snapshot.h"

#include "foundation/util/ImageDrawing.h"
#include "platform/ui/view/View.h"

#include <QWidget>

namespace {
// Widgets that are not a platform::View are rendered as they stand.
void layOut(QWidget* view) {
    if (auto* v = qobject_cast<platform::View*>(view))
        v->layoutIfNeeded();
}
} // namespace

QImage qj_snapshot(QWidget* view) {
    if (!view)
        return QImage();
    layOut(view);
    const double scale = mainScreenScale();
    QImage image = newImageContext(QSizeF(view->size()), scale);
    if (image.isNull())
        return image;
    const bool opaque = view->testAttribute(Qt::WA_OpaquePaintEvent);
    // Drops the alpha channel and lays a black ground for spots that nothing paints.
    if (opaque) {
        image = image.convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::black);
    }
    QPainter painter(&image);
    // DrawChildren alone leaves out the window background, so unpainted spots keep what the image
    // held before.
    view->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QImage qj_screenshotWithRect(QWidget* view, const QRectF& rect) {
    if (!view)
        return QImage();
    layOut(view);
    QImage image = newImageContext(rect.size(), mainScreenScale());
    if (image.isNull())
        return image;
    QPainter painter(&image);
    // Moves the rectangle's corner to the image's origin: with a corner at (20, 30), the view's
    // point (20, 30) lands at (0, 0).
    painter.translate(-rect.topLeft());
    view->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}
