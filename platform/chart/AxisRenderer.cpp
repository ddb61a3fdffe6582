#include "platform/chart/AxisRenderer.h"

#include "platform/chart/StringRenderer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace platform::chart {

namespace {
constexpr qsizetype kKeptAdvances = 512;
} // namespace

void AxisRenderer::setFont(const QFont& font) {
    m_font = font;
    m_metrics.reset();
    m_advances.clear();
}

const QFontMetricsF& AxisRenderer::metrics() const {
    if (!m_metrics)
        m_metrics.emplace(m_font);
    return *m_metrics;
}

double AxisRenderer::advance(const QString& text) const {
    const auto found = m_advances.constFind(text);
    if (found != m_advances.cend())
        return *found;
    // A scrolled axis writes new texts for good: the widths kept stay a screenful or two.
    if (m_advances.size() >= kKeptAdvances)
        m_advances.clear();
    const double width = metrics().horizontalAdvance(text);
    m_advances.insert(text, width);
    return width;
}

void AxisRenderer::addString(const QString& text, const QPointF& point) { m_free.append({text, point}); }

void AxisRenderer::removeAllStrings() { m_free.clear(); }

QList<QPointF> AxisRenderer::tickPoints() const {
    QList<QPointF> points;
    const double length = m_axis.length();
    if (m_spacing <= 0 || length <= 0)
        return points;
    const QPointF unit = (m_axis.p2() - m_axis.p1()) / length;
    const qint64 count = qint64(std::floor(length / m_spacing + 1e-6)) + 1;
    points.reserve(count);
    for (qint64 i = 0; i < count; ++i)
        points.append(m_axis.p1() + unit * (m_spacing * double(i)));
    return points;
}

AxisRenderer::Label AxisRenderer::place(const QString& text, const QPointF& point, const QColor& color) const {
    const QSizeF size(std::ceil(advance(text)), std::ceil(metrics().height()));
    QRectF box = placedBox(point + m_offset, size, m_ratio);
    if (m_keepInside) {
        const double lo = std::min(m_axis.x1(), m_axis.x2()), hi = std::max(m_axis.x1(), m_axis.x2());
        if (box.right() > hi)
            box.moveRight(hi);
        if (box.left() < lo)
            box.moveLeft(lo);
    }
    return {text, box, color};
}

QList<AxisRenderer::Label> AxisRenderer::labels() const {
    QList<Label> out;
    const QList<QPointF> ticks = tickPoints();
    for (qint64 i = 0; i < ticks.size(); ++i) {
        const QString text = m_block ? m_block(i, ticks.size(), ticks[i]) : m_strings.value(i);
        if (!text.isEmpty())
            out.append(place(text, ticks[i], m_stringColors.value(i, m_stringColor)));
    }
    for (const auto& [text, point] : m_free) {
        if (!text.isEmpty())
            out.append(place(text, point, m_stringColor));
    }
    return out;
}

void AxisRenderer::drawInContext(QPainter& painter) const {
    if (m_showsLine && m_width > 0 && m_lineColor.alpha() > 0 && m_axis.length() > 0) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_lineColor, m_width));
        painter.drawLine(m_axis);
        if (m_tickLength > 0) {
            const QPointF along = (m_axis.p2() - m_axis.p1()) / m_axis.length();
            const QPointF across(-along.y(), along.x());
            for (const QPointF& tick : tickPoints())
                painter.drawLine(tick, tick + across * m_tickLength);
        }
    }
    const QList<Label> texts = labels();
    if (texts.isEmpty())
        return;
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(m_font);
    for (const Label& label : texts) {
        painter.setPen(label.color);
        painter.drawText(QPointF(label.box.left(), label.box.top() + metrics().ascent()), label.text);
    }
}

} // namespace platform::chart
