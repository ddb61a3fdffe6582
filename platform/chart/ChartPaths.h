#pragma once

// Path helpers of the chart kit: polylines that break at the no-value marker, candles,
// grids and bars.

#include "platform/chart/ChartValues.h"

#include <QColor>
#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace platform::chart {

// Adds the points in order: a marker point (kNoValuePoint) ends the current piece and
// the next real point starts a new one with a move; other points are joined.
void addPolyline(QPainterPath& path, const QPointF* points, qint64 count);
// One candle: the upper wick from the high down to the body, the body rectangle and
// the lower wick from the body down to the low.
void addCandle(QPainterPath& path, const CandleShape& shape);
// The area the candle covers when its path is filled and stroked with a pen of the width
// (flat caps): the body grown by half the width on every side and each wick as a bar the
// width wide. Filling these is the same picture as filling and stroking the candle, at a
// fraction of the cost; the path is set to fill by winding so the pieces join.
void addCandleArea(QPainterPath& path, const CandleShape& shape, double penWidth);
// The rectangle's outline and horizontal lines at top + k x spacing for k = 1, 2, ...
// while k < trunc(height / spacing + 1); nothing more when spacing is 0 or less.
void addGrid(QPainterPath& path, const QRectF& rect, double spacing);
// The vertical segment at x across the rectangle.
QLineF lineWithX(double x, const QRectF& rect);
void addLine(QPainterPath& path, const QLineF& line);

// Fills the path (when the fill is visible) and strokes it (when the stroke is visible
// and the width above 0), antialiased.
void fillAndStroke(QPainter& painter, const QPainterPath& path, const QColor& fill, const QColor& stroke,
                   double width);

} // namespace platform::chart
