/*
 * Draws an arc once as a path and makes it spin by rotating the painter, never by changing the
 * path. An animator updates m_rotation and asks for a repaint, and draw applies the angle.
 */
#include "ui/controls/OVRINSpinerLayerzqv.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

OVRINSpinerLayerzqv::OVRINSpinerLayerzqv(const QRectF& frame, QObject* parent) : ShapeLayer(parent) {
    const double h = frame.height();
    setFrame(QRectF(0, 0, h, h));
    // A full circle starting at the top, clockwise.
    QPainterPath path;
    // With a height of 40 this is a 20 by 20 box at (10, 10): radius 10, centred in the square.
    const QRectF circle(h / 2 - h / 4, h / 2 - h / 4, h / 2, h / 2);
    path.arcMoveTo(circle, 90);
    path.arcTo(circle, 90, -360);
    setPath(path);
    setFillColor(Qt::transparent);
    setStrokeColor(Qt::white);
    setLineWidth(1);
    setStrokeEnd(0.4);
    setHidden(true);
}

OVRINSpinerLayerzqv::~OVRINSpinerLayerzqv() {
    // The progress callback holds a plain pointer to this layer, so the animator must not outlive
    // it.
    if (m_turn)
        m_turn->stop();
}

void OVRINSpinerLayerzqv::startAnimation() {
    setHidden(false);
    // Already turning: a second animator would write to the same angle.
    if (m_turn)
        return;
    m_turn = platform::Animator::with(400)
                 .progress(this,
                           [this](double t) {
                               m_rotation = 2 * M_PI * t;
                               setNeedsDisplay();
                           })
                 .curve(QEasingCurve::Linear)
                 .repeat(0)
                 .start();
}

void OVRINSpinerLayerzqv::stopAnimation() {
    setHidden(true);
    if (m_turn)
        m_turn->stop();
    // Cleared so that the next startAnimation passes its check and isAnimating answers false.
    m_turn = nullptr;
    m_rotation = 0;
}

void OVRINSpinerLayerzqv::draw(QPainter& painter) const {
    const QPointF centre = QRectF(QPointF(0, 0), frame().size()).center();
    painter.save();
    // Moves the origin to the centre and back, so the arc turns about the middle of the square and
    // not its corner.
    painter.translate(centre);
    painter.rotate(qRadiansToDegrees(m_rotation));
    painter.translate(-centre);
    ShapeLayer::draw(painter);
    painter.restore();
}
