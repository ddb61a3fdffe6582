#include "platform/ui/view/VisualEffectView.h"

#include "platform/ui/view/ViewEffect.h"

#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>

namespace platform {
namespace {

QColor styleTint(BlurEffectStyle style) {
    return style == BlurEffectStyle::Dark ? QColor(16, 16, 16, 150) : QColor(255, 255, 255, 150);
}

} // namespace

VisualEffectView::VisualEffectView(BlurEffectStyle style, QWidget* parent) : View(parent), m_style(style) {}

void VisualEffectView::refreshBackdrop() {
    takeBackdrop();
    update();
}

void VisualEffectView::takeBackdrop() {
    m_backdropOutdated = false;
    QWidget* container = parentWidget();
    QWidget* stage = container ? container->parentWidget() : nullptr;
    if (!stage || width() <= 0 || height() <= 0) {
        m_backdrop = QImage();
        return;
    }
    QImage picture(size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // Where this view lies in the stage's coordinates.
    const QRect area(mapTo(stage, QPoint(0, 0)), size());
    for (QObject* object : stage->children()) {
        auto* below = qobject_cast<QWidget*>(object);
        if (below == container)
            break; // the container and what lies above it are not behind this view
        if (!below || below->isHidden() || below->isWindow())
            continue;
        // Only the part of it this view covers.
        const QRect covered = area.intersected(below->geometry());
        if (covered.isEmpty())
            continue;
        below->render(&painter, covered.topLeft() - area.topLeft(), QRegion(covered.translated(-below->pos())),
                      QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    painter.end();
    blurImage(picture, kBlurRadius);
    m_backdrop = picture;
}

const QImage& VisualEffectView::backdrop() {
    if (m_backdropOutdated)
        takeBackdrop(); // the paint it is due for is already asked for
    return m_backdrop;
}

void VisualEffectView::backdropOutdated() {
    m_backdropOutdated = true;
    update();
}

void VisualEffectView::drawContent(QPainter& painter) {
    if (const QImage& picture = backdrop(); !picture.isNull())
        painter.drawImage(rect(), picture);
    painter.fillRect(rect(), styleTint(m_style));
}

void VisualEffectView::showEvent(QShowEvent* event) {
    View::showEvent(event);
    backdropOutdated();
}

void VisualEffectView::resizeEvent(QResizeEvent* event) {
    View::resizeEvent(event);
    if (isVisible())
        backdropOutdated();
}

} // namespace platform
