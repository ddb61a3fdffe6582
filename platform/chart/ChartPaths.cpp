/*
 * Builds painter paths for series lines, candles and grids, and paints finished paths. The add
 * functions append to the caller's path, so many shapes can be collected and then painted with one
 * fillAndStroke call.
 */
#include "platform/chart/ChartPaths.h"

#include <QPainter>
#include <cmath>

namespace platform::chart {

void addPolyline(QPainterPath& path, const QPointF* points, qint64 count) {
    bool open = false;
    for (qint64 i = 0; i < count; ++i) {
        const QPointF& p = points[i];
        if (isNoValuePoint(p)) {
            // A run of markers leaves just one gap, and leading markers add nothing.
            open = false;
            continue;
        }
        if (open) {
            path.lineTo(p);
        } else {
            path.moveTo(p);
            open = true;
        }
    }
}

void addCandle(QPainterPath& path, const CandleShape& shape) {
    const QRectF& body = shape.body;
    path.moveTo(shape.high);
    path.lineTo(shape.high.x(), body.top());
    path.addRect(body);
    path.moveTo(shape.low.x(), body.bottom());
    path.lineTo(shape.low);
}

void addCandleArea(QPainterPath& path, const CandleShape& shape, double penWidth) {
    // Each wick bar overlaps the grown body by half the pen width; the default odd-even rule would
    // leave that overlap unfilled.
    path.setFillRule(Qt::WindingFill);
    const double half = penWidth / 2;
    const QRectF& body = shape.body;
    path.addRect(body.adjusted(-half, -half, half, half));
    // A wick of no length, where the high is the body's top, adds no bar.
    if (shape.high.y() < body.top())
        path.addRect(QRectF(shape.high.x() - half, shape.high.y(), penWidth, body.top() - shape.high.y()));
    if (shape.low.y() > body.bottom())
        path.addRect(QRectF(shape.low.x() - half, body.bottom(), penWidth, shape.low.y() - body.bottom()));
}

void addGrid(QPainterPath& path, const QRectF& rect, double spacing) {
    path.addRect(rect);
    if (spacing <= 0)
        return;
    // Height 100 with spacing 25 gives 5, so k runs 1 to 4 and the last line lies on the bottom
    // edge. Height 90 gives 4, with lines at 25, 50 and 75.
    const qint64 lines = qint64(std::trunc(rect.height() / spacing + 1));
    for (qint64 k = 1; k < lines; ++k) {
        const double y = rect.top() + double(k) * spacing;
        path.moveTo(rect.left(), y);
        path.lineTo(rect.right(), y);
    }
}

QLineF lineWithX(double x, const QRectF& rect) { return QLineF(x, rect.top(), x, rect.bottom()); }

void addLine(QPainterPath& path, const QLineF& line) {
    path.moveTo(line.p1());
    path.lineTo(line.p2());
}

void fillAndStroke(QPainter& painter, const QPainterPath& path, const QColor& fill, const QColor& stroke,
                   double width) {
    painter.setRenderHint(QPainter::Antialiasing);
    if (fill.alpha() > 0)
        painter.fillPath(path, fill);
    // Width 0 has to be skipped, because QPen would draw it as a one-pixel line.
    if (stroke.alpha() > 0 && width > 0) {
        painter.setPen(QPen(stroke, width));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
}

} // namespace platform::chart
