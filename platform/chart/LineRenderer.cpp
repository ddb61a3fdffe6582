#include "platform/chart/LineRenderer.h"

#include <QPainter>
#include <QPen>

namespace platform::chart {

QPen dashedPen(const QColor& color, double width, const QList<double>& pattern) {
    QPen pen(color, width, Qt::SolidLine, Qt::FlatCap);
    if (!pattern.isEmpty() && width > 0) {
        // The pen measures dashes in line widths.
        QList<qreal> dashes;
        for (double d : pattern)
            dashes.append(std::max(0.0, d) / width);
        if (dashes.size() % 2)
            dashes += dashes;
        pen.setDashPattern(dashes);
    }
    return pen;
}

void LineRenderer::drawInContext(QPainter& painter) const {
    if (m_line.p1() == m_line.p2() || m_width <= 0 || m_color.alpha() == 0)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(dashedPen(m_color, m_width, m_dash));
    painter.drawLine(m_line);
}

} // namespace platform::chart
