/*
 * Draws a ring of coloured slices in proportion to their values. drawContent takes the radii from
 * ringRadii and the angles from sliceAngles, then fills one closed path per slice. The angles are
 * kept clockwise from the top and turned into Qt's convention just before drawing.
 */
#include "genius/screens/performance/PieChartView.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace genius_charts {
namespace {

constexpr double kChartFullCircle = 360;
constexpr double kChartStartAngle = 270;  // the top, in the painter's counter-clockwise degrees: 90
constexpr double kChartDefaultHole = 0.5;
constexpr double kChartPieMargin = 2;

} // namespace

PieChartView::PieChartView(const QRect& frame, QList<Slice> slices, QWidget* parent)
    : ChartView(frame, parent), m_slices(std::move(slices)) {}

std::pair<double, double> PieChartView::ringRadii() const {
    // The shorter side decides, so the ring stays round: a 100 by 80 view gives an outer radius of
    // 38 and an inner one of 19.
    const double outer = std::min(width(), height()) / 2.0 - kChartPieMargin;
    return {outer, outer * kChartDefaultHole};
}

QList<std::pair<double, double>> PieChartView::sliceAngles() const {
    double total = 0;
    for (const Slice& slice : m_slices)
        total += std::max(0.0, slice.value);
    QList<std::pair<double, double>> angles;
    double start = 0;
    for (const Slice& slice : m_slices) {
        // Values 1 and 3 give sweeps of 90 and 270 degrees. A negative value counts as zero, and a
        // zero total gives every slice a zero sweep instead of a division by zero.
        const double sweep = total > 0 ? std::max(0.0, slice.value) / total * kChartFullCircle : 0;
        // Empty slices are appended too, so the list matches m_slices index for index, as
        // drawContent needs.
        angles.append({start, sweep});
        start += sweep;
    }
    return angles;
}

void PieChartView::drawContent(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    const auto [outer, inner] = ringRadii();
    const QPointF centre(width() / 2.0, height() / 2.0);
    const QRectF outerRect(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer);
    const QRectF innerRect(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner);
    const QList<std::pair<double, double>> angles = sliceAngles();
    for (int i = 0; i < m_slices.size(); ++i) {
        const auto [start, sweep] = angles.at(i);
        if (sweep <= 0)
            continue;
        // Qt counts counter-clockwise from three o'clock; the slices run clockwise from the top.
        const double from = kChartStartAngle - 180 - start;
        QPainterPath ring;
        ring.arcMoveTo(outerRect, from);
        ring.arcTo(outerRect, from, -sweep);
        // The inner arc runs back the opposite way, so the path encloses the band and not the
        // hole.
        ring.arcTo(innerRect, from - sweep, sweep);
        ring.closeSubpath();
        painter.fillPath(ring, m_slices.at(i).color);
    }
}

} // namespace genius_charts
