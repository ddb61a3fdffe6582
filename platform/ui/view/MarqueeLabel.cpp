/*
 * Scrolls one line of text by painting it shifted left by an offset that a timer raises. The timer
 * runs between showEvent() and hideEvent(), so a label shown again carries on from where it
 * stopped, while setText() starts over from zero.
 */
#include "platform/ui/view/MarqueeLabel.h"

#include <QFontMetricsF>
#include <QPainter>

namespace platform {

MarqueeLabel::MarqueeLabel(QWidget* parent) : View(parent) {
    m_timer.setInterval(m_step);
    connect(&m_timer, &QTimer::timeout, this, &MarqueeLabel::advance);
}

void MarqueeLabel::setText(const QString& text) {
    m_text = text;
    m_offset = 0;
    update();
}

void MarqueeLabel::setTextColor(const QColor& color) {
    m_color = color;
    update();
}

void MarqueeLabel::setStep(std::chrono::milliseconds step) {
    m_step = step;
    m_timer.setInterval(step);
}

double MarqueeLabel::textWidth() const { return QFontMetricsF(font()).horizontalAdvance(m_text); }

void MarqueeLabel::advance() {
    m_offset += 1;
    // The width is measured on each step, so a font change counts at once. For a width of 40.5,
    // offset 40 is still painted and 41 wraps to 0.
    if (m_offset > textWidth())
        m_offset = 0;
    update();
}

void MarqueeLabel::drawContent(QPainter& painter) {
    painter.setFont(font());
    painter.setPen(m_color);
    const QRectF line(-m_offset, 0, textWidth() + 1, height());
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_text);
}

void MarqueeLabel::showEvent(QShowEvent* event) {
    View::showEvent(event);
    m_timer.start();
}

void MarqueeLabel::hideEvent(QHideEvent* event) {
    m_timer.stop();
    View::hideEvent(event);
}

} // namespace platform
