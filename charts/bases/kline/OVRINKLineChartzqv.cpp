/*
 * Lays out and draws the candle chart with its two indicator slots, price lines and labels.
 * Feeding methods store the bars and pass them to the scalers and indicator layers; layout then
 * sets frames and candle width, and the redraw fits the scales to the bars in view and fills the
 * layers. Bars, grid and indicators live in scrolling layers, while text and price lines are drawn
 * on a fixed canvas, so positions are converted by the scroll offset. A newly fed series appears
 * after updateChart(), and a hidden chart puts its drawing off until it is shown.
 */
#include "charts/bases/kline/OVRINKLineChartzqv.h"
#include "charts/bases/kline/KLineCandleLayer.h"
#include "charts/bases/kline/KLineGridLayer.h"
#include "charts/bases/kline/KLineMetrics.h"
#include "charts/core/model/PriceValue.h"

#include "charts/bases/container/OVRINCrissCrossQueryViewzqv.h"
#include "charts/core/engine/OVRINKLineSettingManagerzqv.h"
#include "charts/core/scale/NSArray+GGGraphics.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/DecimalOperations.h"
#include "foundation/util/NSString+Decimal.h"
#include "foundation/util/NSString+TextSize.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/chart/ChartPaths.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/gesture/LongPressGestureRecognizer.h"
#include "platform/ui/gesture/PinchGestureRecognizer.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"

#include <QPainterPath>
#include <cmath>

namespace {

// Insets of the price boxes, (top, left, bottom, right) = (2, 4, 2, 4).
const QMarginsF kPriceBoxInsets(4, 2, 4, 2);
const QPointF kRightMiddle(1, 0);

QFont chartNumberFont(const QString& name, double size) { return CommonKit::ovrin_numberFontWithFontName(name, size); }

// The scale's end as price text: the bar's own text, or the wider value an indicator
// reached written as a plain decimal.
QString klineScaleText(double value, double barValue, const QString& barText) {
    // The exact comparison works because the scale's end starts as a copy of the bar's value and
    // differs only if an indicator changed it.
    return value == barValue ? barText : qj_decimalNumberWithDouble(value);
}

} // namespace

OVRINKLineChartzqv::OVRINKLineChartzqv(QWidget* parent) : OVRINBaseStockChartzqv(parent) {
    // The grid goes into the rear scroll view, which does not bounce, and the candles into the
    // front one.
    m_gridLayer = new KLineGridLayer;
    backScrollView()->contentView()->addLayer(m_gridLayer);
    m_redLineLayer = new KLineCandleLayer;
    m_greenLineLayer = new KLineCandleLayer;
    scrollView()->contentView()->addLayer(m_redLineLayer);
    scrollView()->contentView()->addLayer(m_greenLineLayer);
    buildRenderers();

    m_lableVolumIndex = new platform::Label;
    m_lableKLineIndex = new platform::Label;
    for (platform::Label* label : {m_lableVolumIndex, m_lableKLineIndex}) {
        label->setFont(chartNumberFont(QStringLiteral("Roboto-Regular"), charts_kline_metrics::kKLineChartLabelFont));
        label->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setLineBreakMode(platform::LineBreakMode::Clip);
        addSubview(label);
    }

    // A first guess at the number of bars in view: a shorter side of 375 gives 37. Pinching
    // changes it later.
    m_countVisible = qint64(std::trunc(qj_shorterSide() / 10));
    m_axisFont = chartNumberFont(QStringLiteral("Roboto-Regular"), charts_kline_metrics::kKLineChartAxisFont);

    m_queryPriceView = new OVRINCrissCrossQueryViewzqv;
    m_queryPriceView->setGeometry(QRect(QPoint(0, 0), size()));
    m_queryPriceView->hide();
    // Added after the title labels, so the crosshair view lies above them.
    addSubview(m_queryPriceView);

    m_pinch = new platform::PinchGestureRecognizer(this);
    m_pinch->setDelegate(this);
    connect(m_pinch, &platform::GestureRecognizer::action, this, [this] { pinchesViewOnGesturer(); });
    m_longPress = new platform::LongPressGestureRecognizer(this);
    m_longPress->setDelegate(this);
    connect(m_longPress, &platform::GestureRecognizer::action, this, [this] { longPressViewOnGesturer(); });
    m_doubleTap = new platform::TapGestureRecognizer(this);
    m_doubleTap->setNumberOfTapsRequired(2);
    m_doubleTap->setDelegate(this);
    connect(m_doubleTap, &platform::GestureRecognizer::action, this, [this] {
        // The recognizer's action can come with other states too; only a finished double tap
        // counts.
        if (m_doubleTap->state() == platform::GestureRecognizer::State::Ended)
            touchIndexLayer();
    });
    // The callback holds a bare pointer to the chart, which is why the destructor has to remove
    // the observer.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kLineSettingChangedNotification, [this](const platform::Notification&) { refreshKlineAndVolumIndexLayer(); });
}

OVRINKLineChartzqv::~OVRINKLineChartzqv() { platform::NotificationCenter::defaultCenter().removeObserver(this); }

// Chart and canvas share each renderer: the canvas draws it, and the chart goes on changing it
// through its member and then calls setNeedsDisplay(). This runs once, from the constructor; a
// second call would add a second set to the canvas.
void OVRINKLineChartzqv::buildRenderers() {
    m_axisRenderer = std::make_shared<platform::chart::AxisRenderer>();
    m_kAxisRenderer = std::make_shared<platform::chart::AxisRenderer>();
    m_vAxisRenderer = std::make_shared<platform::chart::AxisRenderer>();
    m_openLine = std::make_shared<platform::chart::LineRenderer>();
    m_openString = std::make_shared<platform::chart::StringRenderer>();
    m_openName = std::make_shared<platform::chart::StringRenderer>();
    m_latestLine = std::make_shared<platform::chart::LineRenderer>();
    m_latestString = std::make_shared<platform::chart::StringRenderer>();
    m_latestName = std::make_shared<platform::chart::StringRenderer>();
    m_maxString = std::make_shared<platform::chart::StringRenderer>();
    m_minString = std::make_shared<platform::chart::StringRenderer>();
    for (auto* axis : {m_axisRenderer.get(), m_kAxisRenderer.get(), m_vAxisRenderer.get()})
        axis->setWidth(0.25);
    platform::chart::CanvasLayer* canvas = stringLayer();
    canvas->addRenderer(m_axisRenderer);
    canvas->addRenderer(m_kAxisRenderer);
    canvas->addRenderer(m_vAxisRenderer);
    canvas->addRenderer(m_openLine);
    canvas->addRenderer(m_openString);
    canvas->addRenderer(m_openName);
    canvas->addRenderer(m_latestLine);
    canvas->addRenderer(m_latestString);
    canvas->addRenderer(m_latestName);
    canvas->addRenderer(m_maxString);
    canvas->addRenderer(m_minString);
}

void OVRINKLineChartzqv::resizeEvent(QResizeEvent* event) {
    // The base gives the scroll views the full width; further down they are narrowed again to
    // leave the price column free.
    OVRINBaseStockChartzqv::resizeEvent(event);
    // The chart keeps the bars it showed: the newest bar stays at the right edge, any other
    // view keeps its first bar.
    platform::ScrollView* view = scrollView();
    // Slot, end position and first bar are read before the layout below, which sets a new slot
    // width for the new size.
    const double oldSlot = m_kLineScaler.shapeInterval() + m_kLineScaler.shapeWidth();
    const bool atNewest = view->contentOffset().x() >= view->contentSize().width() - view->width() - 1;
    const double firstBar = oldSlot > 0 ? std::round(view->contentOffset().x() / oldSlot) : 0;
    const QRect area(0, 0, std::max(0, width() - int(kline_metrics::kPriceColumn)), height());
    view->setGeometry(area);
    backScrollView()->setGeometry(area);
    if (m_bars.isEmpty())
        return;
    kLineSubLayerRespond();
    // Bars that all fit have nothing to scroll, so they start at the left edge.
    if (m_kLineScaler.contentSize().width() <= view->width()) {
        view->setContentOffset(QPointF(0, view->contentOffset().y()), false);
    } else if (atNewest) {
        scrollChartToRightAnimated(false);
    } else {
        const double slot = m_kLineScaler.shapeInterval() + m_kLineScaler.shapeWidth();
        const double end = std::max(0.0, view->contentSize().width() - view->width());
        // The offset is worked out again from the bar number: bar 20 at a slot of 6 stood at 120,
        // and at a slot of 8 it stands at 160. The clamp keeps a wider view from running past the
        // last bar.
        view->setContentOffset(QPointF(std::clamp(firstBar * slot, 0.0, end), view->contentOffset().y()), false);
    }
}

// ---- geometry ------------------------------------------------------------------------

double OVRINKLineChartzqv::kLineChartHeight() const { return height() - kline_metrics::kTitleLine; }

// The main area including its date strip. With a height of 320, a title line of 20 and a
// proportion of 0.7, the chart height is 300 and this frame runs from 20 to 210.
QRectF OVRINKLineChartzqv::kLineFrame() const {
    return QRectF(0, kline_metrics::kTitleLine, scrollView()->width(),
                  kLineChartHeight() * m_proportion - kline_metrics::kTitleLine);
}

// The main frame less one title line at the bottom, which leaves room for the dates: 20 to 190 in
// the same example.
QRectF OVRINKLineChartzqv::candleFrame() const {
    const QRectF frame = kLineFrame();
    return QRectF(frame.x(), frame.y(), frame.width(), frame.height() - kline_metrics::kTitleLine);
}

// In that example, without an extra offset, the sub area runs from 230 to 300. With a proportion
// of 1 it would start at 320, below its own end, and the height is held at 0. Its width is that of
// the bars, so the scaler must have its candle width first.
QRectF OVRINKLineChartzqv::volumFrame() const {
    const QRectF frame = kLineFrame();
    const double y = frame.bottom() + kline_metrics::kTitleLine + m_offsetForLineAndVolume;
    return QRectF(0, y, m_kLineScaler.contentSize().width(), std::max(0.0, kLineChartHeight() - y));
}

// Divides the width evenly, so that m_countVisible bars fill it exactly, and then splits each slot
// into candle and gap. With a width of 300 and an interval of 2, 50 bars give a slot of 6, a
// candle of 4 and a gap of 2. With 150 bars the slot is 2 and the candle is held at 1. With 600
// the slot is 0.5, all candle and no gap.
void OVRINKLineChartzqv::applyCandleWidth() {
    const double area = m_kLineScaler.rect().width();
    const double slot = m_countVisible > 0 ? area / double(m_countVisible) : area;
    const double candle = std::max(slot - m_interval, std::min(1.0, slot));
    m_kLineScaler.setShapeWidth(candle);
    m_kLineScaler.setShapeInterval(slot - candle);
}

// Sets the sizes that the redraw relies on. The order matters: the scaler's rectangle gives the
// candle width, that gives the width of the bars, and from it follow the content size and the
// layer frames. It draws no bars itself, so kLineSubLayerRespond() calls updateSubLayer() straight
// after.
void OVRINKLineChartzqv::baseConfigKLineLayer() {
    const QRectF candle = candleFrame();
    m_redLineLayer->setFrame(candle);
    m_kLineScaler.setRect(QRectF(0, candle.top(), candle.width(), candle.height()));
    applyCandleWidth();
    const double candleWidth = m_kLineScaler.shapeWidth();
    for (KLineIndexLayer* layer : {m_kLineIndexLayer.data(), m_volumIndexLayer.data()}) {
        if (layer)
            layer->setCurrentKLineWidth(candleWidth);
    }
    const double barsWidth = m_kLineScaler.contentSize().width();
    // Never narrower than the chart, so the grid has room to go on to the right of a short series.
    const double content = std::max(barsWidth, double(width()));

    m_gridLayer->setFrame(QRectF(0, 0, content, height()));
    // The content is as high as the chart, so that the sub area's layers below the
    // candles lie inside it; it never scrolls vertically.
    for (platform::ScrollView* view : {scrollView(), backScrollView()})
        view->setContentSize(QSizeF(content, height()));
    m_redLineLayer->setFrame(QRectF(candle.topLeft(), QSizeF(content, candle.height())));
    m_greenLineLayer->setFrame(m_redLineLayer->frame());
    // The indicator layer is as wide as the bars, not as the content, which can be wider.
    if (m_kLineIndexLayer)
        m_kLineIndexLayer->setFrame(QRectF(candle.topLeft(), QSizeF(barsWidth, candle.height())));

    m_lableKLineIndex->setGeometry(QRectF(0, 0, width(), kline_metrics::kTitleLine).toRect());

    const double p = m_proportion;
    const double top = candle.top();
    // The crosshair view starts at the candles' top, below the title line. With a proportion of 1
    // it ends 20 above the chart's bottom edge.
    m_queryPriceView->setGeometry(QRectF(0, top, width(), height() - top - (p == 1 ? 20 : 0)).toRect());
    m_queryPriceView->setRightKLinePadding(kline_metrics::kPriceColumn);
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    for (platform::chart::StringRenderer* label : {&m_queryPriceView->xAxisLable(), &m_queryPriceView->yAxisLable(),
                                                  &m_queryPriceView->yRationLable()}) {
        label->setColor(theme.titleColor);
        label->setFillColor(OVRINThemeManagerzqv::sharedManager().charts.axisLabelFill);
        label->setEdgeInsets(kPriceBoxInsets);
    }
    setOvrin_background(this, theme.backgroundColor);

    const QRectF sub = volumFrame();
    // The sub area's title line keeps a strip of its own at the area's top: the indicator,
    // its bars, grid and axis are drawn below it, so that no line crosses the title.
    const double titleBottom = sub.top() + 5 + kline_metrics::kTitleLine;
    // For a sub area from 230 to 300 and a title line of 20, the title ends at 255 and 45 are left
    // for drawing. If the title would end at or below the chart's edge, it is hidden and the area
    // is used whole.
    const bool titled = titleBottom < height();
    const QRectF drawn =
        titled ? QRectF(sub.left(), titleBottom, sub.width(), std::max(0.0, sub.bottom() - titleBottom)) : sub;
    setVolumRect(drawn);
    // The rectangle starts at 0, 0 because the scaler works in the layers' own coordinates. Code
    // that asks it for a value at a chart position has to take off the layer's top first.
    volumScaler().setRect(QRectF(0, 0, drawn.width(), drawn.height()));
    volumScaler().setBarWidth(candleWidth);
    m_lableVolumIndex->setGeometry(QRectF(0, sub.top() + 5, width(), kline_metrics::kTitleLine).toRect());
    m_lableVolumIndex->setVisible(titled);
    if (m_volumIndexLayer)
        m_volumIndexLayer->setFrame(drawn);
}

// Applies colours, fonts and label placement but no positions. It runs at each updateChart(), so
// changed theme or rise and fall colours take effect with the next one.
void OVRINKLineChartzqv::baseConfigRendererAndLayer() {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    redVolumLayer()->setStrokeColor(m_riseColor);
    redVolumLayer()->setFillColor(m_riseColor);
    greenVolumLayer()->setStrokeColor(m_fallColor);
    greenVolumLayer()->setFillColor(m_fallColor);
    // Candles are filled and stroked with a 1-point pen; their paths hold the area that
    // pen covers (addCandleArea), so the layers only fill.
    m_redLineLayer->setStrokeColor(m_riseColor);
    m_redLineLayer->setFillColor(m_riseColor);
    m_greenLineLayer->setStrokeColor(m_fallColor);
    m_greenLineLayer->setFillColor(m_fallColor);
    m_redLineLayer->setLineWidth(0);
    m_greenLineLayer->setLineWidth(0);
    m_redLineLayer->setAntialiased(false);
    m_greenLineLayer->setAntialiased(false);

    m_gridLayer->setStrokeColor(m_gridColor);
    m_gridLayer->setFillColor(Qt::transparent);
    m_gridLayer->setLineWidth(0.25);
    for (platform::chart::AxisRenderer* axis : {m_kAxisRenderer.get(), m_vAxisRenderer.get()}) {
        axis->setStringColor(m_axisStringColor);
        axis->setFont(m_axisFont);
        axis->setShowsLine(false);
        axis->setOffSetRatio(QPointF(1, -1));
    }
    // The text blocks are kept by renderers that the canvas holds as well, so they check a guarded
    // pointer instead of relying on the chart being there.
    QPointer<OVRINKLineChartzqv> self(this);
    m_kAxisRenderer->setTextBlock([self](qint64 index, qint64, const QPointF& point) {
        // The label at index 0 is left out; the others get the price at their own height.
        if (!self || index == 0)
            return QString();
        return self->m_kLineScaler.getPriceWithPoint(point);
    });
    m_vAxisRenderer->setTextBlock([self](qint64 index, qint64, const QPointF& point) {
        if (!self || index == 0)
            return QString();
        // The point is in chart coordinates and the scaler counts from the top of the sub area's
        // layers.
        const double value = self->volumScaler().getPriceWithYPixel(point.y() - self->redVolumLayer()->frame().top());
        const bool volume = self->m_volumIndexLayer && self->m_volumIndexLayer->drawsVolumeBars();
        // Volume is written with its unit, the other indicators as a bare number with two
        // decimals.
        return QString::asprintf("%.2f", value) + (volume ? QStringLiteral("万手") : QString());
    });
    m_axisRenderer->setStringColor(m_axisStringColor);
    m_axisRenderer->setFont(m_axisFont);
    m_axisRenderer->setShowsLine(false);
    m_axisRenderer->setOffSetRatio(QPointF(1, 1));
    m_axisRenderer->setStringOffset(QPointF(0, 1.5));

    const QFont priceFont = chartNumberFont(QStringLiteral("Roboto-Medium"), charts_kline_metrics::kKLineChartPriceFont);
    m_latestString->setFont(priceFont);
    m_latestString->setFillColor(theme.backgroundColor);
    m_latestString->setOffSetRatio(kRightMiddle);
    m_latestString->setEdgeInsets(kPriceBoxInsets);
    m_latestString->setBorderWidth(0.5);
    m_latestString->setCornerRadius(0);
    m_latestName->setFont(platform::Fonts::system(charts_kline_metrics::kKLineChartLatestNameFont));
    m_latestName->setColor(theme.increasePriceColor);
    m_latestName->setFillColor(theme.backgroundColor);
    m_latestName->setBorderColor(theme.backgroundColor);
    m_latestName->setBorderWidth(0.5);
    m_latestName->setOffSetRatio(kRightMiddle);
    m_latestName->setString(QStringLiteral("Current"));
    m_latestName->setEdgeInsets(kPriceBoxInsets);
    m_latestName->setCornerRadius(0);
    m_openString->setFont(priceFont);
    m_openString->setColor(theme.backgroundColor);
    m_openString->setOffSetRatio(kRightMiddle);
    m_openString->setEdgeInsets(kPriceBoxInsets);
    m_openString->setCornerRadius(0);
    m_openName->setFont(platform::Fonts::system(charts_kline_metrics::kKLineChartOpenNameFont));
    m_openName->setColor(theme.increasePriceColor);
    m_openName->setFillColor(theme.backgroundColor);
    m_openName->setBorderColor(theme.backgroundColor);
    m_openName->setBorderWidth(0.5);
    m_openName->setOffSetRatio(kRightMiddle);
    m_openName->setCornerRadius(0);
    const QFont markFont = chartNumberFont(QStringLiteral("Roboto-Regular"), charts_kline_metrics::kKLineChartMarkFont);
    for (platform::chart::StringRenderer* mark : {m_maxString.get(), m_minString.get()}) {
        mark->setFont(markFont);
        mark->setColor(m_axisStringColor);
        mark->setOffSetRatio(kRightMiddle);
    }
}

// ---- feeding -------------------------------------------------------------------------

void OVRINKLineChartzqv::setQuotationDecimalPlaces(qint64 places) {
    m_decimals = places;
    // The scaler writes the axis and crosshair prices, so it needs the digits as well.
    m_kLineScaler.setDigitalNumber(places);
    // The title lines write the indicators' values with the symbol's digits too.
    for (KLineIndexLayer* layer : {m_kLineIndexLayer.data(), m_volumIndexLayer.data()}) {
        if (layer)
            layer->setDecimalPlaces(places);
    }
    // Rewrites the two title lines at once. Axis labels and high and low marks take the new digits
    // when they are next drawn.
    if (!m_bars.isEmpty())
        updateIndexStringForIndex(m_visible.end() - 1);
}

void OVRINKLineChartzqv::setKLineArray(const KLineBars& bars, KLineStyle style) {
    // The style must be in place before the bars, as the date titles are chosen by it.
    m_kStyle = style;
    setKLineArray(bars);
}

// Replaces the series and hands it to the scalers, the indicator layers and the titles, without
// drawing. updateChart() has to follow.
void OVRINKLineChartzqv::setKLineArray(const KLineBars& bars) {
    // Stored first because updateKLineTitles() reads the dates from m_bars.
    m_bars = bars;
    m_kLineScaler.setObjArray(bars);
    // The new scaler has no rectangle or bar width yet; it gets them from the layout that
    // updateChart() starts.
    resetVolumScaler();
    volumScaler().setObjAry(bars, [](const OVRINKLineDatazqv& bar) { return bar.ggVolume(); });
    for (KLineIndexLayer* layer : {m_kLineIndexLayer.data(), m_volumIndexLayer.data()}) {
        if (layer)
            layer->setKLineArray(bars);
    }
    updateKLineTitles(bars);
}

// Feeds an empty series. The old picture stays until the next redraw, which then clears candles,
// marks and price lines.
void OVRINKLineChartzqv::clear() { setKLineArray({}); }

// The full refresh after a new series. Colours and fonts come first, then layout and drawing, and
// last the slots that are still empty. Installing a layer redraws again, so the first call fits
// the scale a second time with the indicator included.
void OVRINKLineChartzqv::updateChart(bool lastPriceUp) {
    m_lastPriceUp = lastPriceUp;
    baseConfigRendererAndLayer();
    kLineSubLayerRespond();
    // A slot's layer already holds the bars just fed; an empty slot gets its layer now.
    if (!m_kLineIndexLayer)
        updateKLineIndexLayer(m_kLineIndexIndex);
    if (!m_volumIndexLayer)
        updateVolumIndexLayer(m_volumIndexIndex);
}

// For a last bar whose values changed in place. The number of bars is the same, so frames and
// titles hold and a redraw is enough; the indicators are told first, because the redraw reads
// their values.
void OVRINKLineChartzqv::updateLastKLine(bool lastPriceUp) {
    if (m_bars.isEmpty())
        return;
    m_lastPriceUp = lastPriceUp;
    for (KLineIndexLayer* layer : {m_kLineIndexLayer.data(), m_volumIndexLayer.data()}) {
        if (layer)
            layer->lastBarChanged(m_bars);
    }
    updateSubLayer();
}

// Adds one bar without feeding the series again. A null bar is ignored, so m_bars gets no null
// entry from here.
void OVRINKLineChartzqv::appendKLine(const std::shared_ptr<OVRINKLineDatazqv>& bar, bool lastPriceUp) {
    if (!bar)
        return;
    m_lastPriceUp = lastPriceUp;
    // The scalers read the same list: they let go of it before the bar goes in, or the
    // list would be copied whole for every new bar. They keep their buffers, which grow
    // by the one bar.
    m_kLineScaler.releaseObjArray();
    volumScaler().releaseObjAry();
    m_bars.append(bar);
    m_kLineScaler.setObjArray(m_bars);
    volumScaler().setXMaxCount(m_bars.size());
    volumScaler().setObjAry(m_bars, [](const OVRINKLineDatazqv& b) { return b.ggVolume(); });
    for (KLineIndexLayer* layer : {m_kLineIndexLayer.data(), m_volumIndexLayer.data()}) {
        if (layer)
            layer->barAppended(m_bars);
    }
    // The first bar has to set the running title state, which then goes on from bar to bar. Later
    // bars continue from it, so the cost does not grow with the series.
    if (m_bars.size() == 1)
        updateKLineTitles(m_bars);
    else
        titleNextBar(m_bars.size() - 1);
    // One more bar widens the content, so the layout runs as well as the redraw. The scroll offset
    // is not moved here.
    kLineSubLayerRespond();
}

// A bar that closes where it opened counts as rising: 10.00 and 10.00 give true.
bool OVRINKLineChartzqv::isRed(const OVRINKLineDatazqv& bar) const {
    return chart_price::toDouble(bar.ggOpen()) <= chart_price::toDouble(bar.ggClose());
}

// ---- redraw --------------------------------------------------------------------------

void OVRINKLineChartzqv::kLineSubLayerRespond() {
    // Frames and candle width first, since the redraw works out the visible range and the shapes
    // from them.
    baseConfigKLineLayer();
    updateSubLayer();
}

void OVRINKLineChartzqv::showEvent(QShowEvent* event) {
    OVRINBaseStockChartzqv::showEvent(event);
    // Draws only if an update came in while the chart was hidden.
    if (m_drawPending)
        updateSubLayer();
}

// Works out which bars are in view and redraws what depends on them. The candle layer comes first
// because it sets the price scale, which the axis labels and the price lines use afterwards.
void OVRINKLineChartzqv::updateSubLayer() {
    // A hidden chart (the K-line chart behind the time line) still takes every tick; it
    // draws once, when it is shown.
    m_drawPending = !isVisible();
    if (m_drawPending)
        return;
    const qint64 count = m_bars.size();
    const double slot = m_kLineScaler.shapeInterval() + m_kLineScaler.shapeWidth();
    const double raw = slot > 0 ? (scrollView()->contentOffset().x() - m_kLineScaler.rect().x()) / slot : 0;
    // With a slot of 6, an offset of 100 gives 17 as the first bar. The clamp covers the bounce at
    // both ends, where the offset lies outside the content.
    const qint64 start = std::clamp<qint64>(qint64(std::round(raw)), 0, count);
    // If 20 bars fit and the series has 30, a start at 17 leaves 13. A negative result is raised
    // to 0 below.
    const qint64 length = std::min(m_countVisible, count - start);
    m_visible = {start, std::max<qint64>(length, 0)};
    updateKLineLayerWithRange(m_visible);
    updateVolumLayerWithRange(m_visible);
    updateGridBackLayerWithRange(m_visible);
    // With no bar in view at the start of a series this passes -1, which blanks the titles.
    updateIndexStringForIndex(m_visible.end() - 1);
    updateLatestPriceRender(m_lastPriceUp);
}

// Finds the highest and lowest price in view, lets the main indicator change that range, and then
// sets the scale and draws. The indicator is drawn with the same two values as the candles, or its
// line would not match their prices.
void OVRINKLineChartzqv::updateKLineLayerWithRange(platform::chart::Range range) {
    if (m_bars.isEmpty()) {
        // Nothing to show: no candles and no marks are left from an earlier series.
        m_redLineLayer->setPath({});
        m_greenLineLayer->setPath({});
        m_maxString->setString({});
        m_minString->setString({});
        stringLayer()->setNeedsDisplay();
        return;
    }
    double max = 0, min = 0;
    qint64 maxIndex = 0, minIndex = 0;
    // The two indices are kept along with the values, for the scale's text and for placing the
    // high and low marks.
    GGGraphics::getKLineMax(m_bars, max, min, maxIndex, minIndex, range);
    // Candles and the main indicator share one scale: the bars' range widened by the
    // indicator's values in view.
    double scaleMax = max, scaleMin = min;
    if (m_kLineIndexLayer) {
        m_kLineIndexLayer->getIndexWithRange(range, scaleMax, scaleMin);
        m_kLineIndexLayer->updateLayerWithRange(range, scaleMax, scaleMin);
    }
    m_kLineScaler.setMax(klineScaleText(scaleMax, max, m_bars.at(maxIndex)->ggHigh()));
    m_kLineScaler.setMin(klineScaleText(scaleMin, min, m_bars.at(minIndex)->ggLow()));
    // Must come after both ends are set: the shapes read below are computed with them.
    m_kLineScaler.updateScalerWithRange(range);

    QPainterPath rise, fall;
    const auto& shapes = m_kLineScaler.kShapes();
    const platform::chart::Range r = range.clipped(m_bars.size());
    // The paths hold only the candles in view, so each scroll step builds them again and a long
    // series costs no more to draw.
    for (qint64 i = r.location; i < r.end(); ++i)
        platform::chart::addCandleArea(isRed(*m_bars.at(i)) ? rise : fall, shapes[size_t(i)], kline_metrics::kCandlePen);
    m_redLineLayer->setPath(rise);
    m_greenLineLayer->setPath(fall);

    // With nothing in range there is no bar to point at, and the marks stay as they are.
    if (r.length > 0) {
        placeHighLowMark(*m_maxString, maxIndex, true);
        placeHighLowMark(*m_minString, minIndex, false);
    }
    stringLayer()->setNeedsDisplay();
}

// Turns a shape's position in the scrolling layer into one on the fixed canvas: x loses the scroll
// offset, y gains the layer's top. The index must be that of a bar in the range just scaled.
void OVRINKLineChartzqv::placeHighLowMark(platform::chart::StringRenderer& mark, qint64 index, bool high) {
    const platform::chart::CandleShape& shape = m_kLineScaler.kShapes()[size_t(index)];
    const double x = shape.high.x() - scrollView()->contentOffset().x();
    const double y = (high ? shape.high.y() : shape.low.y()) + m_redLineLayer->frame().top();
    const OVRINKLineDatazqv& bar = *m_bars.at(index);
    // Adding 0 does not change the price; the sum is there to write it with m_decimals digits.
    const QString price = decimal::add(QStringLiteral("0"), high ? bar.ggHigh() : bar.ggLow(), m_decimals);
    // With enough room on the right the text starts at the bar, its arrow pointing left.
    if (scrollView()->width() - x >= kline_metrics::kHighLowMarkRoom) {
        mark.setString(QStringLiteral("←%1").arg(price));
        mark.setPoint(QPointF(x, y));
    } else {
        const QString text = QStringLiteral("%1→").arg(price);
        mark.setString(text);
        // Near the right edge the text is put before the bar: at x = 280 and a text width of 40 it
        // is placed at 240, so its arrow ends at the bar.
        mark.setPoint(QPointF(x - qj_sizeWithFont(text, mark.font()).width(), y));
    }
}

// Fits the sub area's range, draws its indicator and then fills the volume bars if that indicator
// uses them. The indicator can change max and min, so the scaler takes them only afterwards.
void OVRINKLineChartzqv::updateVolumLayerWithRange(platform::chart::Range range) {
    // Starting values that mean nothing has been found yet; a min still at kFloatMax is recognised
    // by this further down.
    double max = platform::chart::kNoValue, min = platform::chart::kFloatMax;
    const bool volume = m_volumIndexLayer && m_volumIndexLayer->drawsVolumeBars();
    if (volume && range.length > 0) {
        GGGraphics::getMax(m_bars, max, min, [](const auto& bar) { return bar.ggVolume(); }, range, 0.1);
        // Volume bars stand on zero, not on the smallest volume in view, so their heights can be
        // compared.
        min = 0;
    }
    if (m_volumIndexLayer) {
        m_volumIndexLayer->getIndexWithRange(range, max, min);
        m_volumIndexLayer->updateLayerWithRange(range, max, min);
    }
    // The sub area's labels and the crosshair read this scaler: it takes the range the
    // layer is drawn with (0 up when nothing was found).
    if (min == platform::chart::kFloatMax)
        min = 0;
    OVRINDBarScalerzqv& scaler = volumScaler();
    scaler.setMax(max);
    scaler.setMin(min);
    // Computes the bar rectangles that updateVolumLayer() reads, so it has to come before that
    // call.
    scaler.updateScalerWithRange(range);
    // For the other indicators the volume layers are hidden but keep their frames, from which the
    // grid, the axis and the crosshair still take the sub area.
    redVolumLayer()->setHidden(!volume);
    greenVolumLayer()->setHidden(!volume);
    if (volume)
        updateVolumLayer(m_bars, range);
    stringLayer()->setNeedsDisplay();
}

// ---- price lines ---------------------------------------------------------------------

void OVRINKLineChartzqv::hidePriceLine(platform::chart::LineRenderer& line, platform::chart::StringRenderer& priceBox,
                                       platform::chart::StringRenderer& nameBox) {
    // The empty name matters beyond drawing: arrangePriceBoxes() takes it to mean that the line is
    // not shown.
    line.setLine(QLineF());
    priceBox.setString({});
    nameBox.setString({});
    nameBox.setEdgeInsets(QMarginsF());
}

// Puts a line with its price box and name box at the height of the price, and returns whether it
// is shown. A price of 0 or less, which is also what text that is no number converts to, or one
// outside the candle area hides all three. Callers set further colours only when it returns true.
bool OVRINKLineChartzqv::placePriceLine(double price, const QString& text, const QColor& color,
                                        platform::chart::LineRenderer& line, platform::chart::StringRenderer& priceBox,
                                        platform::chart::StringRenderer& nameBox, const QString& name,
                                        const QMarginsF& nameInsets) {
    const double top = m_redLineLayer->frame().top();
    // The scaler's height counts from the top of the candle layer, so that top is added. The sum
    // is cut to hundredths: 123.4567 becomes 123.45.
    const double y = std::trunc((m_kLineScaler.getPointYWithPrice(price) + top) * 100) / 100;
    if (price <= 0 || y < kline_metrics::kTitleLine || y > m_redLineLayer->frame().bottom()) {
        hidePriceLine(line, priceBox, nameBox);
        return false;
    }
    const double area = scrollView()->width();
    line.setLine(QLineF(5, y, area, y));
    line.setColor(color);
    line.setWidth(0.5);
    priceBox.setString(text);
    // Both boxes start 5 in from the edges at the line's own height; arrangePriceBoxes() may move
    // them afterwards.
    priceBox.setPoint(QPointF(area - 5, y));
    priceBox.setBorderColor(color);
    nameBox.setString(name);
    nameBox.setPoint(QPointF(5, y));
    nameBox.setColor(color);
    nameBox.setEdgeInsets(nameInsets);
    return true;
}

// The last step of a redraw. The opening price is placed again first, because a new scale changes
// its height, even though the price itself is the same.
void OVRINKLineChartzqv::updateLatestPriceRender(bool lastPriceUp) {
    if (!m_openPrice.isNull())
        setOpenPrice(m_openPrice);
    if (m_bars.isEmpty()) {
        hidePriceLine(*m_latestLine, *m_latestString, *m_latestName);
        stringLayer()->setNeedsDisplay();
        return;
    }
    const QString close = m_bars.constLast()->ggClose();
    // The colour follows the last price move given by the caller, not whether the last bar rose or
    // fell.
    const QColor color = lastPriceUp ? m_riseColor : m_fallColor;
    if (placePriceLine(close.toDouble(), close, color, *m_latestLine, *m_latestString, *m_latestName,
                       QStringLiteral("Current"), kPriceBoxInsets))
        m_latestString->setColor(color);
    // Also needed when the latest line was hidden, as the opening boxes can then return to their
    // own line.
    arrangePriceBoxes();
    stringLayer()->setNeedsDisplay();
}

void OVRINKLineChartzqv::setOpenPrice(const QString& price) {
    // Kept even when there are no bars yet, so that a later redraw can place the line once the
    // series is there. A null string stands for no opening price and removes the line.
    m_openPrice = price;
    if (m_bars.isEmpty() || price.isNull()) {
        hidePriceLine(*m_openLine, *m_openString, *m_openName);
        stringLayer()->setNeedsDisplay();
        return;
    }
    if (placePriceLine(price.toDouble(), price, m_riseColor, *m_openLine, *m_openString, *m_openName,
                       QStringLiteral("Opening"), QMarginsF(5, 1, 5, 1))) {
        m_openString->setBorderWidth(0.5);
        m_openString->setFillColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
        m_openString->setColor(m_riseColor);
    }
    arrangePriceBoxes();
    stringLayer()->setNeedsDisplay();
}

void OVRINKLineChartzqv::setPriceNameKeepOut(const QRectF& rect) {
    // The same rectangle again needs no new arrangement and no repaint.
    if (rect == m_priceNameKeepOut)
        return;
    m_priceNameKeepOut = rect;
    arrangePriceBoxes();
    stringLayer()->setNeedsDisplay();
}

// Keeps the opening boxes clear of the latest ones and the names clear of the kept-out rectangle.
// The lines themselves do not move. Each shown box is placed from its line again, so repeated
// calls do not add up.
void OVRINKLineChartzqv::arrangePriceBoxes() {
    const double area = scrollView()->width();
    const bool latestShown = !m_latestName->string().isEmpty();
    const bool openShown = !m_openName->string().isEmpty();
    if (openShown) {
        // The opening boxes start on their own line.
        const double lineY = m_openLine->line().y1();
        double boxY = lineY;
        if (latestShown) {
            const double latestY = m_latestLine->line().y1();
            const auto half = [](const platform::chart::StringRenderer& a, const platform::chart::StringRenderer& b) {
                return std::max(a.boxRect().height(), b.boxRect().height()) / 2;
            };
            const double openHalf = half(*m_openName, *m_openString);
            // The least distance between the two rows: half of each row's taller box and 1 between
            // them. With boxes 16 high in both rows that is 8 + 8 + 1 = 17.
            const double apart = half(*m_latestName, *m_latestString) + openHalf + 1;
            if (std::abs(lineY - latestY) < apart) {
                // Beside the latest boxes on the opening line's side, unless the candle
                // area ends there.
                const double top = kline_metrics::kTitleLine + openHalf;
                const double bottom = m_redLineLayer->frame().bottom() - openHalf;
                const double below = latestY + apart;
                const double above = latestY - apart;
                // With the latest line at 100, the opening line at 105 and a distance of 17, the
                // boxes go to 117. If the area ends at 110 they go above, to 83. If neither side
                // has room they stay on the preferred one. Equal prices prefer the lower side when
                // it fits.
                const bool preferBelow = lineY > latestY || (lineY == latestY && below <= bottom);
                if (preferBelow)
                    boxY = below <= bottom || above < top ? below : above;
                else
                    boxY = above >= top || below > bottom ? above : below;
            }
        }
        m_openName->setPoint(QPointF(5, boxY));
        m_openString->setPoint(QPointF(area - 5, boxY));
    }
    // Back to the left edge first, since an earlier call may have moved the name; otherwise it
    // would stay there after the rectangle is gone.
    if (latestShown)
        m_latestName->setPoint(QPointF(5, m_latestLine->line().y1()));
    // A name on the kept-out part moves right of it, on its own line still.
    if (m_priceNameKeepOut.isEmpty())
        return;
    // A name that overlaps a rectangle ending at 80 moves to 85. This comes after the rows are
    // settled, because the test needs the final height.
    for (platform::chart::StringRenderer* name : {m_latestName.get(), m_openName.get()}) {
        if (!name->string().isEmpty() && name->boxRect().intersects(m_priceNameKeepOut))
            name->setPoint(QPointF(m_priceNameKeepOut.right() + 5, name->point().y()));
    }
}
