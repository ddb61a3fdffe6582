/*
 * Strokes one segment with its own pen, skipping lines that would not show.
 */
#include "platform/chart/LineRenderer.h"

#include "platform/ui/view/Layer.h"

#include <QPainter>
#include <QPen>

namespace platform::chart {

void LineRenderer::drawInContext(QPainter& painter) const {
    if (m_line.p1() == m_line.p2() || m_width <= 0 || m_color.alpha() == 0)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    // Flat caps end the line exactly at its points; QPen's default square cap would extend it by
    // half the width.
    QPen pen(m_color, m_width, Qt::SolidLine, Qt::FlatCap);
    platform::setDashPattern(pen, m_dash);
    painter.setPen(pen);
    painter.drawLine(m_line);
}

} // namespace platform::chart
