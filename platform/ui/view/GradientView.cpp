/*
 * Stretches one gradient layer over the view by resetting its frame in each layout pass.
 */
#include "platform/ui/view/GradientView.h"

namespace platform {

GradientView::GradientView(QWidget* parent) : View(parent), m_gradient(new GradientLayer) {
    addLayer(m_gradient);
}

void GradientView::setDirection(const QPointF& start, const QPointF& end) {
    m_gradient->setStartPoint(start);
    m_gradient->setEndPoint(end);
}

void GradientView::layoutSubviews() {
    View::layoutSubviews();
    // rect() leaves out the view's position: 200 by 50 at x 30 gives (0, 0, 200, 50).
    m_gradient->setFrame(QRectF(rect()));
}

} // namespace platform
