/*
 * Draws a ring of spokes and moves the brightest one on at each tick of a timer. Whether it
 * animates and whether the timer runs are kept apart: the timer runs only while the view is both
 * animating and visible, so showing and hiding pause and resume it.
 */
#include "platform/ui/view/ActivityIndicator.h"

#include <QPainter>
#include <cmath>

namespace platform {

namespace {

constexpr int kSpokes = 8;
// Whole milliseconds, so 83 a step and 664 for a full turn.
constexpr int kStepMs = 1000 / 12;

} // namespace

ActivityIndicator::ActivityIndicator(Style style, QWidget* parent) : View(parent), m_style(style) {
    m_timer.setInterval(kStepMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_phase = (m_phase + 1) % kSpokes;
        update();
    });
    resize(intrinsicContentSize());
    setUserInteractionEnabled(false);
    if (m_hidesWhenStopped)
        setVisible(false);
}

void ActivityIndicator::setStyle(Style style) {
    m_style = style;
    invalidateIntrinsicContentSize();
    update();
}

void ActivityIndicator::setColor(const QColor& color) {
    m_color = color;
    update();
}

void ActivityIndicator::setHidesWhenStopped(bool hides) {
    m_hidesWhenStopped = hides;
    // While animating, the new setting waits until stopAnimating() reads it.
    if (!m_animating)
        setVisible(!hides);
}

void ActivityIndicator::startAnimating() {
    if (m_animating)
        return;
    m_animating = true;
    if (m_hidesWhenStopped)
        setVisible(true);
    // Under a hidden parent the view is still not visible here; showEvent starts the timer later.
    if (isVisible())
        m_timer.start();
}

void ActivityIndicator::stopAnimating() {
    if (!m_animating)
        return;
    m_animating = false;
    m_timer.stop();
    if (m_hidesWhenStopped)
        setVisible(false);
    update();
}

void ActivityIndicator::showEvent(QShowEvent* event) {
    View::showEvent(event);
    if (m_animating)
        m_timer.start();
}

void ActivityIndicator::hideEvent(QHideEvent* event) {
    // m_animating is left alone, so the next showEvent carries on from the same phase.
    m_timer.stop();
    View::hideEvent(event);
}

QSize ActivityIndicator::intrinsicContentSize() const {
    const int side = m_style == Style::Large ? 37 : 20;
    return QSize(side, side);
}

void ActivityIndicator::drawContent(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height());
    const QPointF centre(width() / 2.0, height() / 2.0);
    const double outer = side / 2, inner = outer * 0.45;
    // A tenth of the side, at least 1.5: 2 for a side of 20, 3.7 for 37.
    QPen pen(m_color, std::max(1.5, side / 10.0), Qt::SolidLine, Qt::RoundCap);
    for (int i = 0; i < kSpokes; ++i) {
        // The brightest spoke leads; the others fade behind it.
        const int age = (m_phase - i + kSpokes) % kSpokes;
        QColor c = m_color;
        // Age 0 keeps the full alpha and age 7 a fifth of it, with even steps between.
        c.setAlphaF(float(m_color.alphaF() * (1.0 - 0.8 * age / (kSpokes - 1))));
        pen.setColor(c);
        painter.setPen(pen);
        // The quarter turn back puts spoke 0 at twelve o'clock; as y grows downwards, the spokes
        // follow clockwise.
        const double angle = 2 * M_PI * i / kSpokes - M_PI / 2;
        const QPointF dir(std::cos(angle), std::sin(angle));
        // Stops half a pen width short so that the round cap stays inside the circle.
        painter.drawLine(centre + dir * inner, centre + dir * (outer - pen.widthF() / 2));
    }
}

} // namespace platform
