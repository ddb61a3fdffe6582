/*
 * Draws the simple shapes from their stored values, building a new path or brush on each call.
 * Rectangles and polygons only build a path and leave painting to the shared drawShape, while the
 * grid and the circle set up the painter themselves. They leave pen, brush and hints changed, so
 * the caller saves and restores the painter, as the canvas does.
 */
#include "platform/chart/ShapeRenderers.h"

#include "platform/chart/ChartPaths.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace platform::chart {

void GridRenderer::drawInContext(QPainter& painter) const {
    if (m_grid.isEmpty() || m_width <= 0 || m_color.alpha() == 0)
        return;
    QPainterPath path;
    path.addRect(m_grid);
    if (m_hSpacing > 0) {
        // Stops just short of the bottom so that no line doubles the outline, even when the
        // repeated additions round slightly low. Height 100 with spacing 25 gives lines at 25, 50
        // and 75.
        for (double y = m_grid.top() + m_hSpacing; y < m_grid.bottom() - 0.01; y += m_hSpacing) {
            path.moveTo(m_grid.left(), y);
            path.lineTo(m_grid.right(), y);
        }
    }
    if (m_vSpacing > 0) {
        for (double x = m_grid.left() + m_vSpacing; x < m_grid.right() - 0.01; x += m_vSpacing) {
            path.moveTo(x, m_grid.top());
            path.lineTo(x, m_grid.bottom());
        }
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_color, m_width));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void CircleRenderer::drawInContext(QPainter& painter) const {
    if (m_radius <= 0)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    // Without this the painter's current pen would outline the disc.
    painter.setPen(Qt::NoPen);
    if (m_gradient.size() >= 2) {
        QRadialGradient gradient(m_center, m_radius);
        // Spreads the colours evenly: three land at 0, 0.5 and 1. The size check above also keeps
        // the divisor from being 0.
        for (int i = 0; i < m_gradient.size(); ++i)
            gradient.setColorAt(double(i) / double(m_gradient.size() - 1), m_gradient[i]);
        painter.setBrush(gradient);
    } else if (m_fill.alpha() > 0) {
        painter.setBrush(m_fill);
    } else {
        // A single gradient colour is ignored, so with a transparent fill nothing is drawn.
        return;
    }
    painter.drawEllipse(m_center, m_radius, m_radius);
}

void FilledShapeRenderer::drawShape(QPainter& painter, const QPainterPath& path) const {
    fillAndStroke(painter, path, m_fill, m_stroke, m_width);
}

void RectangleRenderer::drawInContext(QPainter& painter) const {
    QPainterPath path;
    if (m_radius > 0)
        path.addRoundedRect(m_rect, m_radius, m_radius);
    else
        path.addRect(m_rect);
    drawShape(painter, path);
}

void PolygonRenderer::drawInContext(QPainter& painter) const {
    if (m_points.size() < 2)
        return;
    QPainterPath path;
    path.addPolygon(m_points);
    // addPolygon leaves the outline open; without closing it, the stroke would lack the edge from
    // the last point back to the first.
    path.closeSubpath();
    drawShape(painter, path);
}

} // namespace platform::chart
