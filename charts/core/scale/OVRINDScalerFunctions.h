#pragma once

// The three mappings behind the scalers: price to y inside a candle layer, value to y
// and index to x inside an area.

#include <QRectF>
#include <QtGlobal>

namespace chart_scale {

// Price to y local to the candle layer (y 0 at its top): H - (v - min) x H / span, the
// span being max - min, or 1 when that is 0.
struct KLineFig {
    double min = 0;
    double ratio = 0;
    double height = 0;
    double operator()(double value) const { return height - (value - min) * ratio; }
};
KLineFig kLineScaler(double max, double min, const QRectF& area);

// Value to y in the area's container: min at the bottom edge, max at the top edge, the
// base line (the y of 0) at the bottom when min > 0.
struct YFig {
    double min = 0;
    double ratio = 0;
    double base = 0;
    double operator()(double value) const;
};
YFig y_axiScaler(double max, double min, const QRectF& area);

// Index to x in the area's container: x(i) = left + (i + xRatio) x width / n, n being
// the count, less one when xRatio is 0 (the first point on the left edge, the last on
// the right edge).
struct XFig {
    double left = 0;
    double step = 0;
    double xRatio = 0;
    double operator()(qint64 index) const { return left + (double(index) + xRatio) * step; }
};
XFig x_axiScaler(qint64 count, const QRectF& area, double xRatio);

} // namespace chart_scale
