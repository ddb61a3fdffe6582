// The minute chart's long-press crosshair, tap callback and live dot.

#include "charts/bases/minute/OVRINMinuteChartzqv.h"

#include "charts/bases/container/OVRINCrissCrossQueryViewzqv.h"
#include "platform/ui/gesture/LongPressGestureRecognizer.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "ui/state/KitDelay.h"

#include <cmath>

namespace {

// One sixth, as the dot's step is kept: in single precision.
constexpr double kLiveDotStep = double(1.0f / 6.0f);

} // namespace

// Runs at each state change of the press. The crosshair appears on Began, follows on Changed, and
// stays for a while after Ended before a delayed hide.
void OVRINMinuteChartzqv::longPressViewOnGesturer() {
    using State = platform::GestureRecognizer::State;
    const State state = m_longPress->state();
    // Outdates a hide still pending from an earlier press, so it cannot remove the crosshair of
    // this one. Ended is left out because scheduleHide raises the number itself.
    if (state != State::Ended)
        ++m_hideGeneration;
    // Adding the view's y turns the location into chart coordinates. No x is added because the
    // view starts at the chart's left edge.
    const QPointF point = m_longPress->locationInView(m_queryPriceView) + QPointF(0, m_queryPriceView->y());
    switch (state) {
    case State::Began: {
        m_queryPriceView->show();
        platform::chart::CanvasLayer* canvas = m_queryPriceView->cirssLayer();
        // The dots lie under the labels.
        canvas->removeRenderer(m_queryPriceView->xAxisLableRenderer().get());
        canvas->removeRenderer(m_queryPriceView->yAxisLableRenderer().get());
        // Renderers added later are drawn on top, which is why the two labels were taken out and
        // are put back after the circles.
        canvas->addRenderer(m_avgCircle);
        canvas->addRenderer(m_priceCircle);
        canvas->addRenderer(m_queryPriceView->xAxisLableRenderer());
        canvas->addRenderer(m_queryPriceView->yAxisLableRenderer());
        canvas->addRenderer(m_queryPriceView->yRationLableRenderer());
        updateQueryLayerWithPoint(point);
        return;
    }
    case State::Changed:
        updateQueryLayerWithPoint(point);
        return;
    case State::Ended:
        scheduleHide();
        return;
    case State::Cancelled:
    case State::Failed:
        // A press the system takes away hides the crosshair at once.
        ovrin_hiddenQueryLayer();
        return;
    case State::Possible:
        return;
    }
}

// The delayed call acts only if its number is still current. If a release takes number 5 and a new
// press raises it to 6, the call holding 5 does nothing.
void OVRINMinuteChartzqv::scheduleHide() {
    const quint64 generation = ++m_hideGeneration;
    KitDelay::after(
        minute_metrics::kCrosshairStay,
        [this, generation] {
            if (generation == m_hideGeneration)
                ovrin_hiddenQueryLayer();
        },
        this);
}

void OVRINMinuteChartzqv::ovrin_hiddenQueryLayer() { m_queryPriceView->hide(); }

void OVRINMinuteChartzqv::updateQueryLayerWithPoint(const QPointF& point) {
    const qint64 count = m_points.size();
    // Undoes the division in updatePriceScale and gives the number of minute slots across the
    // chart, including those without a price yet.
    const qint64 slotCount = qint64(std::trunc(double(minute_metrics::kBottomXInterval) * m_ratio));
    // With a width of 300 and 150 slots each slot is 2 wide, so x 101 falls in slot 50. Positions
    // right of the last price are brought back to it below.
    qint64 index = slotCount > 0 ? qint64(std::trunc(point.x() / (width() / double(slotCount)))) : 0;
    if (index < 0)
        index = 0;
    if (index >= count - 1)
        index = count - 1;
    // Without points the index is -1 by now, so this must come before any lookup. The positions
    // date from the last draw and can be fewer than the points when one was appended since.
    if (count == 0 || m_linePoints.size() < size_t(count) || m_averagePoints.size() < size_t(count))
        return;
    const QRectF area = lineRect();
    const double top = m_queryPriceView->y();
    m_queryPriceView->setXAxisOffsetY(area.bottom() - top + 2);
    const std::shared_ptr<OVRINTimeModelzqv>& minute = m_points[index];
    m_queryPriceView->queryView()->setQueryData(minute);
    m_queryPriceView->queryView()->hide();

    const QPointF average = m_averagePoints[size_t(index)];
    const QPointF price = m_linePoints[size_t(index)];
    // Edges count as inside, so the day's lowest point (on the bottom edge) and the last
    // minute of a full day (on the right edge) show their price.
    const bool inside = price.x() >= area.left() && price.x() <= area.right() && price.y() >= area.top() &&
                        price.y() <= area.bottom();
    const QString priceText = inside ? minute->ggTimePriceString() : QString();

    const double reference = ovrin_getPreClosePrice();
    const double raw = minute->ggTimePrice() - reference;
    // Cut to four decimals towards zero, in single precision: 1.23456 becomes 1.2345.
    const double d = double(float(std::trunc(raw * 10000)) / 10000.0f);
    // A price of 102.5 against 100 reads +2.50%. A zero reference would divide by zero, so it
    // gives a plain 0%, with the sign still added below.
    QString change = reference != 0 ? QString::asprintf("%.2f%%", d / reference * 100) : QStringLiteral("0%");
    if (d >= 0)
        change = QStringLiteral("+%1").arg(change);
    m_queryPriceView->setYString(priceText, minute->ggTimeString(), change);

    // The stored positions are in chart coordinates, while the circles are drawn inside the
    // crosshair view, hence the subtraction of its top.
    m_avgCircle->setCenter(QPointF(average.x(), average.y() - top));
    m_avgCircle->setRadius(minute_metrics::kDotRadius);
    m_avgCircle->setFillColor(m_avgColor);
    m_priceCircle->setCenter(QPointF(price.x(), price.y() - top));
    m_priceCircle->setRadius(minute_metrics::kDotRadius);
    m_priceCircle->setFillColor(m_lineColor);
    m_queryPriceView->setCenterPoint(QPointF(price.x(), price.y() - top));
}

void OVRINMinuteChartzqv::onTapGesture() {
    if (m_tap->state() == platform::GestureRecognizer::State::Ended && m_tapBlock)
        m_tapBlock(*this);
}

void OVRINMinuteChartzqv::setTrading(bool trading) {
    // Pausing matters as well as hiding: the next frame of a running link would show the canvas
    // again.
    m_displayLink->setPaused(!trading);
    m_animationCanvas->setHidden(!trading);
}

// One frame of the pulse: the radius moves by a sixth of m_base, so by one point in six frames
// when that is 1 or -1. The centre is the last point of the latest draw.
void OVRINMinuteChartzqv::displayAnimationCircle() {
    if (m_points.isEmpty() || m_linePoints.empty()) {
        m_animationCanvas->setHidden(true);
        return;
    }
    const double radius = m_liveDot->radius() + m_base * kLiveDotStep;
    m_liveDot->setCenter(m_linePoints.back());
    m_liveDot->setRadius(radius);
    // The direction turns only after a limit has been passed, so the radius can overshoot by up to
    // one step.
    if (radius > minute_metrics::kLiveDotMax)
        m_base = -1;
    else if (radius < minute_metrics::kLiveDotMin)
        m_base = 1;
    m_animationCanvas->setNeedsDisplay();
    m_animationCanvas->setHidden(false);
}
