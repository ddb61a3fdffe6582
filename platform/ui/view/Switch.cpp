#include "platform/ui/view/Switch.h"

#include "platform/ui/view/Animator.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace platform {

namespace {

constexpr int kKnobAnimationMs = 200;
// A move of this many points turns a tap into a drag.
constexpr double kDragThreshold = 4;

QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

} // namespace

Switch::Switch(QWidget* parent) : Control(parent) {
    resize(intrinsicContentSize());
}

void Switch::setOn(bool on, bool animated) {
    m_on = on;
    moveKnob(on ? 1.0 : 0.0, animated);
}

void Switch::moveKnob(double to, bool animated) {
    Animator::removeAnimations(this);
    if (animated && isVisible())
        Animator::with(kKnobAnimationMs).property(this, "knobPosition", to).curve(QEasingCurve::OutCubic).start();
    else
        setKnobPosition(to);
}

void Switch::setKnobPosition(double position) {
    m_knob = std::clamp(position, 0.0, 1.0);
    update();
}

void Switch::setOnTintColor(const QColor& color) {
    m_onTint = color;
    update();
}

void Switch::setOffTintColor(const QColor& color) {
    m_offTint = color;
    update();
}

void Switch::setThumbTintColor(const QColor& color) {
    m_thumb = color;
    update();
}

bool Switch::beginTracking(const QPointF& point) {
    m_pressAt = point;
    m_dragged = false;
    return true;
}

bool Switch::continueTracking(const QPointF& point) {
    if (!m_dragged && std::abs(point.x() - m_pressAt.x()) < kDragThreshold)
        return true;
    m_dragged = true;
    const double travel = std::max(1.0, double(width() - height()));
    Animator::removeAnimations(this);
    setKnobPosition((point.x() - height() / 2.0) / travel);
    return true;
}

void Switch::endTracking(const QPointF&, bool inside) {
    bool next = m_on;
    if (m_dragged)
        next = m_knob >= 0.5;
    else if (inside)
        next = !m_on;
    const bool changed = next != m_on;
    setOn(next, true);
    if (changed)
        sendActions(ControlEvent::ValueChanged);
}

void Switch::cancelTracking() {
    setOn(m_on, true);
}

void Switch::drawContent(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = track.height() / 2;
    QColor fill = mix(m_offTint, m_onTint, m_knob);
    if (!isEnabled())
        fill.setAlphaF(fill.alphaF() * 0.5f);
    QPainterPath path;
    path.addRoundedRect(track, radius, radius);
    painter.fillPath(path, fill);
    const double inset = 2;
    const double d = track.height() - 2 * inset;
    const double x = track.left() + inset + (track.width() - 2 * inset - d) * m_knob;
    const QRectF knob(x, track.top() + inset, d, d);
    painter.setPen(QPen(QColor(0, 0, 0, 30), 0.5));
    painter.setBrush(m_thumb);
    painter.drawEllipse(knob);
}

} // namespace platform
