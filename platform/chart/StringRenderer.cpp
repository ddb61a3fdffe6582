/*
 * Measures a text, places its box around a point and paints background, border and text in that
 * order. drawInContext and boxRect both rest on textSize, so the box a caller asks for is the one
 * that is drawn. Text size and ascent are measured on first use and kept in mutable members, where
 * a negative value means not measured yet; the setters that affect them reset them.
 */
#include "platform/chart/StringRenderer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace platform::chart {

QRectF placedBox(const QPointF& point, const QSizeF& size, const QPointF& ratio) {
    const double rx = std::clamp(ratio.x(), -1.0, 1.0);
    const double ry = std::clamp(ratio.y(), -1.0, 1.0);
    // With x = 100 and width 40, a ratio of 1 puts the left edge at 100, 0 puts it at 80 and -1 at
    // 60.
    return QRectF(point.x() + size.width() * (rx - 1) / 2, point.y() + size.height() * (ry - 1) / 2,
                  size.width(), size.height());
}

void StringRenderer::setString(const QString& string) {
    if (string == m_string)
        return;
    m_string = string;
    // The ascent depends on the font alone, so it stays valid here; setFont resets both.
    m_textSize = QSizeF(-1, -1);
}

void StringRenderer::setFont(const QFont& font) {
    m_font = font;
    m_textSize = QSizeF(-1, -1);
    m_ascent = -1;
}

void StringRenderer::setOffSetRatio(const QPointF& ratio) {
    m_ratio = QPointF(std::clamp(ratio.x(), -1.0, 1.0), std::clamp(ratio.y(), -1.0, 1.0));
}

void StringRenderer::setRange(double largest, double smallest) {
    m_rangeLargest = largest;
    m_rangeSmallest = smallest;
}

QSizeF StringRenderer::textSize() const {
    if (m_textSize.width() < 0) {
        const QFontMetricsF metrics(m_font);
        // Rounded up to whole units so the box is not smaller than the measured text. An empty
        // string has no height either, leaving only the insets.
        m_textSize = m_string.isEmpty() ? QSizeF(0, 0)
                                        : QSizeF(std::ceil(metrics.horizontalAdvance(m_string)), std::ceil(metrics.height()));
    }
    return m_textSize;
}

QRectF StringRenderer::boxRect() const {
    const QSizeF text = textSize();
    const QSizeF size(text.width() + m_insets.left() + m_insets.right(),
                      text.height() + m_insets.top() + m_insets.bottom());
    QRectF box = placedBox(m_point, size, m_ratio);
    // One limit may be 0, as in a range from 0 to 300; only two zeros turn the range off.
    if (m_rangeLargest != 0 || m_rangeSmallest != 0) {
        if (box.right() > m_rangeLargest)
            box.moveRight(m_rangeLargest);
        // Checked last, so the smallest x wins when the box is wider than the range. With a range
        // of 0 to 50, a box 60 wide ending at 80 moves to end at 50, then to start at 0, and ends
        // at 60.
        if (box.left() < m_rangeSmallest)
            box.moveLeft(m_rangeSmallest);
    }
    return box;
}

void StringRenderer::drawInContext(QPainter& painter) const {
    // An empty string with insets still draws its box.
    if (m_string.isEmpty() && m_insets.isNull())
        return;
    const QRectF box = boxRect();
    const bool fill = m_fill.alpha() > 0;
    const bool border = m_borderWidth > 0 && m_borderColor.alpha() > 0;
    if (fill || border) {
        painter.setRenderHint(QPainter::Antialiasing, m_cornerRadius > 0);
        QPainterPath outline;
        const double half = border ? m_borderWidth / 2 : 0;
        // The stroke is centred on its path, so moving it in by half the border width keeps the
        // border's outer edge on the box.
        const QRectF r = box.adjusted(half, half, -half, -half);
        if (m_cornerRadius > 0)
            outline.addRoundedRect(r, m_cornerRadius, m_cornerRadius);
        else
            outline.addRect(r);
        if (fill)
            painter.fillPath(outline, m_fill);
        if (border) {
            painter.setPen(QPen(m_borderColor, m_borderWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(outline);
        }
    }
    if (m_string.isEmpty())
        return;
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(m_font);
    painter.setPen(m_color);
    const QRectF textRect = box.marginsRemoved(m_insets);
    if (m_ascent < 0)
        m_ascent = QFontMetricsF(m_font).ascent();
    // drawText at a point takes the baseline, so the ascent is added to the top edge.
    painter.drawText(QPointF(textRect.left(), textRect.top() + m_ascent), m_string);
}

} // namespace platform::chart
