// The K-line chart's scrolling, snapping, loading of older bars, pinch zoom, crosshair
// and double tap.

#include "charts/bases/kline/OVRINKLineChartzqv.h"

#include "charts/bases/container/OVRINCrissCrossQueryViewzqv.h"
#include "platform/ui/gesture/LongPressGestureRecognizer.h"
#include "platform/ui/gesture/PinchGestureRecognizer.h"
#include "ui/state/KitDelay.h"

#include <cmath>

namespace {

// Rounded to the nearest whole number, halves away from zero.
qint64 klineRoundAway(double value) { return qint64(std::round(value)); }

} // namespace

// Each change of offset redraws the chart, because the layers hold just the bars in view and the
// scale is fitted to them.
void OVRINKLineChartzqv::scrollViewContentSizeDidChange() {
    OVRINBaseStockChartzqv::scrollViewContentSizeDidChange();
    updateSubLayer();
}

void OVRINKLineChartzqv::scrollViewDidScroll(platform::ScrollView& view) {
    if (&view != scrollView())
        return;
    scrollViewContentSizeDidChange();
    const double x = view.contentOffset().x();
    // Loading takes two steps. Pulling past the limit arms it, and the callback runs when the
    // offset is back at exactly 0, so the new bars do not arrive in mid-bounce. While
    // m_loadingMore is set, a further pull does not arm it.
    if (x < -kline_metrics::kPullToLoad && !m_loadingMore)
        m_waitPulling = true;
    if (m_waitPulling && x == 0) {
        m_loadingMore = true;
        m_waitPulling = false;
        if (m_refreshBlock)
            m_refreshBlock();
    }
}

void OVRINKLineChartzqv::scrollViewDidEndDecelerating(platform::ScrollView& view) {
    if (&view != scrollView())
        return;
    const double slot = m_kLineScaler.shapeWidth() + m_kLineScaler.shapeInterval();
    if (slot <= 0)
        return;
    // Snaps to a whole bar: with a slot of 6, an offset of 100 is 16.67 slots, rounds to 17 and
    // becomes 102.
    const double x = double(klineRoundAway(view.contentOffset().x() / slot)) * slot;
    view.setContentOffset(QPointF(x, 0), false);
    scrollViewContentSizeDidChange();
}

void OVRINKLineChartzqv::scrollChartToRightAnimated(bool animated) {
    platform::ScrollView* view = scrollView();
    // The largest offset at rest: a content of 1000 in a view of 300 with no inset gives 700.
    const double x = view->contentSize().width() - view->width() + view->contentInset().right();
    view->setContentOffset(QPointF(x, view->contentOffset().y()), animated);
}

void OVRINKLineChartzqv::scrollChartToPrecentPosition(double fraction, bool animated) {
    platform::ScrollView* view = scrollView();
    const double x = (view->contentSize().width() - view->width() + view->contentInset().right()) * fraction;
    view->setContentOffset(QPointF(x, view->contentOffset().y()), animated);
}

// Maps a content position to a bar: with a slot of 6, x = 50 gives 8. Positions past the last bar
// give the last one. The result is also 0 when there are no bars, so callers check for an empty
// chart themselves.
qint64 OVRINKLineChartzqv::pointConvertIndex(double x) const {
    const double slot = m_kLineScaler.shapeWidth() + m_kLineScaler.shapeInterval();
    const qint64 count = m_kLineScaler.xMaxCount();
    if (slot <= 0 || count <= 0 || x < 0)
        return 0;
    const qint64 index = qint64(std::trunc(x / slot));
    return index >= count ? count - 1 : index;
}

void OVRINKLineChartzqv::pinchesViewOnGesturer() {
    using State = platform::GestureRecognizer::State;
    scrollView()->setScrollEnabled(false);
    switch (m_pinch->state()) {
    case State::Began: {
        if (m_bars.isEmpty())
            return;
        // The recognizer goes on from the zoom reached so far, so the first change is measured
        // against the same value.
        m_pinch->setScale(m_currentZoom);
        const double centerX = m_pinch->locationInView(this).x();
        const double offset = scrollView()->contentOffset().x();
        m_zoomCenterIndex = pointConvertIndex(offset + centerX);
        // The distance of the pinched bar from the view's left edge, kept so that the bar can be
        // put back there after each zoom step.
        m_zoomCenterSpacingLeft = m_kLineScaler.xOfIndex(m_zoomCenterIndex) - offset;
        return;
    }
    case State::Changed: {
        const double scale = m_pinch->scale();
        // The change since the last event, not since the start: 60 visible bars and a ratio of 1.2
        // give 50.
        const double ratio = scale / m_currentZoom;
        m_currentZoom = scale;
        const qint64 n = klineRoundAway(double(m_countVisible) / ratio);
        // At a limit, pinching further the same way stops here and spares a full layout.
        if (n == m_countVisible || (n >= m_countVisible && m_countVisible == m_maxCountVisible) ||
            (n <= m_countVisible && m_countVisible == m_minCountVisible))
            return;
        m_countVisible = std::min(std::max(n, m_minCountVisible), m_maxCountVisible);
        // The slot width follows from the visible count, so the layout must run before the slot is
        // read below.
        kLineSubLayerRespond();
        const double slot = m_kLineScaler.shapeWidth() + m_kLineScaler.shapeInterval();
        // Bar 40 with a slot of 8 has its middle at 324. If it stood 120 from the left edge, the
        // offset becomes 204.
        double x = (double(m_zoomCenterIndex) + 0.5) * slot - m_zoomCenterSpacingLeft;
        const double end = scrollView()->contentSize().width() - scrollView()->width();
        x = std::min(std::max(x, 0.0), end);
        scrollView()->setContentOffset(QPointF(x, 0), false);
        return;
    }
    case State::Ended:
        m_currentZoom = m_pinch->scale();
        scrollView()->setScrollEnabled(true);
        return;
    case State::Cancelled:
    case State::Failed:
        // A pinch the system takes away gives scrolling back.
        scrollView()->setScrollEnabled(true);
        return;
    case State::Possible:
        return;
    }
}

void OVRINKLineChartzqv::longPressViewOnGesturer() {
    using State = platform::GestureRecognizer::State;
    // Scrolling stays off during the press and while the crosshair lingers;
    // ovrin_hiddenQueryLayer() turns it on again.
    scrollView()->setScrollEnabled(false);
    const State state = m_longPress->state();
    // A new or moving press keeps the crosshair, so a hide still pending from the last press is
    // dropped.
    if (state != State::Ended)
        cancelHide();
    switch (state) {
    case State::Began:
        updateQueryLayerWithPoint(m_longPress->locationInView(this));
        if (!m_bars.isEmpty())
            m_queryPriceView->show();
        m_longPressing = true;
        if (m_longPressStateBlock)
            m_longPressStateBlock(true);
        return;
    case State::Changed:
        m_longPressing = true;
        updateQueryLayerWithPoint(m_longPress->locationInView(this));
        return;
    case State::Ended:
        // The title lines go back from the pressed bar to the last bar in view, while the
        // crosshair stays a little longer.
        updateSubLayer();
        if (m_longPressStateBlock)
            m_longPressStateBlock(false);
        scheduleHide();
        return;
    case State::Cancelled:
    case State::Failed:
        // A press the system takes away ends at once: scrolling back, crosshair gone.
        updateSubLayer();
        if (m_longPressStateBlock)
            m_longPressStateBlock(false);
        ovrin_hiddenQueryLayer();
        return;
    case State::Possible:
        return;
    }
}

// Each call takes a new number and its timer acts only if that number is still current. If one
// call takes 5 and the next takes 6, the first timer finds 6 and does nothing.
void OVRINKLineChartzqv::scheduleHide() {
    const quint64 generation = ++m_hideGeneration;
    KitDelay::after(
        kline_metrics::kCrosshairStay,
        [this, generation] {
            if (generation == m_hideGeneration)
                ovrin_hiddenQueryLayer();
        },
        this);
}

void OVRINKLineChartzqv::updateQueryLayerWithPoint(const QPointF& point) {
    if (m_bars.isEmpty()) {
        m_queryPriceView->queryView()->setQueryData(nullptr);
        m_queryPriceView->hide();
        return;
    }
    const double offset = scrollView()->contentOffset().x();
    // The press is in view coordinates and the bars are in content coordinates, so the offset is
    // added here and taken off again for the crosshair.
    const qint64 index = pointConvertIndex(point.x() + offset);
    const std::shared_ptr<OVRINKLineDatazqv>& bar = m_bars.at(index);
    if (m_longPressBlock)
        m_longPressBlock(*this, index, bar);

    const QRectF candle = m_redLineLayer->frame();
    m_queryPriceView->setXAxisOffsetY(candle.height() + 2);
    // Stays empty when the finger is outside both areas, such as on a title line.
    QString value;
    if (point.y() >= candle.top() && point.y() < candle.bottom()) {
        value = m_kLineScaler.getPriceWithPoint(QPointF(0, point.y() + candle.top()));
    } else if (const QRectF sub = redVolumLayer()->frame(); point.y() >= sub.top() && point.y() < sub.bottom()) {
        // The scaler measures from the top of the sub area's layers, so the frame's top is taken
        // off.
        const double v = volumScaler().getPriceWithYPixel(point.y() - m_queryPriceView->lineWidth() - sub.top() +
                                                          kline_metrics::kTitleLine);
        const bool volume = m_volumIndexLayer && m_volumIndexLayer->drawsVolumeBars();
        value = QString::asprintf("%.2f", v) + (volume ? QStringLiteral("万手") : QString());
    }
    updateIndexStringForIndex(index);
    m_queryPriceView->setYString(value, bar->ggKLineDateStr());
    m_queryPriceView->setCenterPoint(QPointF(m_kLineScaler.xOfIndex(index) - offset, point.y()));
}

// Besides hiding the crosshair, this reports the newest bar through the long-press callback, so a
// listener that followed the finger shows the latest values again.
void OVRINKLineChartzqv::ovrin_hiddenQueryLayer() {
    scrollView()->setScrollEnabled(true);
    m_queryPriceView->hide();
    m_longPressing = false;
    if (!m_bars.isEmpty() && m_longPressBlock)
        m_longPressBlock(*this, m_bars.size() - 1, m_bars.constLast());
}

void OVRINKLineChartzqv::touchIndexLayer() {
    if (m_tapBlock)
        m_tapBlock(*this);
}
