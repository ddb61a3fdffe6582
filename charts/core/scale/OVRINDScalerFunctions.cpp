#include "charts/core/scale/OVRINDScalerFunctions.h"

#include <cmath>

namespace chart_scale {

KLineFig kLineScaler(double max, double min, const QRectF& area) {
    const double span = max - min == 0 ? 1 : max - min;
    return {min, area.height() / span, area.height()};
}

YFig y_axiScaler(double max, double min, const QRectF& area) {
    const double height = area.height();
    const double span = max - min == 0 ? 1 : max - min;
    const double ratio = height / span;
    const double base = min > 0 ? area.top() + height : area.top() + height - ratio * std::abs(min);
    return {min, ratio, base};
}

double YFig::operator()(double value) const {
    if (value < 0)
        return base + std::abs(value) * ratio;
    if (min < 0)
        return base - value * ratio;
    return base - std::abs(value - min) * ratio;
}

XFig x_axiScaler(qint64 count, const QRectF& area, double xRatio) {
    const double n = xRatio == 0 ? double(count - 1) : double(count);
    return {area.left(), area.width() / n, xRatio};
}

} // namespace chart_scale
