/*
 * Hosts one canvas layer and resets its frame to the view's full size on each resize, with the
 * origin at (0, 0).
 */
#include "platform/chart/CanvasView.h"

namespace platform::chart {

CanvasView::CanvasView(QWidget* parent) : View(parent) {
    setUserInteractionEnabled(false);
    m_canvas = new CanvasLayer;
    addLayer(m_canvas);
}

void CanvasView::resizeEvent(QResizeEvent* event) {
    View::resizeEvent(event);
    m_canvas->setFrame(QRectF(QPointF(0, 0), QSizeF(size())));
}

} // namespace platform::chart
