/*
 * Draws a day's minute prices as a line with a filled area, their moving average, price and
 * percentage labels, a grid and a dashed line at the latest price. The three data methods, for a
 * full set, a changed last point and an appended one, update prices, average and scale but draw
 * nothing. drawChart then turns that state into positions and layers. The stored positions also
 * serve the crosshair, the live dot and the dashed line, which therefore reflect the latest draw
 * and not the latest data.
 */
#include "charts/bases/minute/OVRINMinuteChartzqv.h"

#include "charts/bases/container/OVRINCrissCrossQueryViewzqv.h"
#include "charts/bases/minute/MinuteMetrics.h"
#include "charts/core/scale/NSArray+GGGraphics.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "platform/chart/ChartPaths.h"
#include "platform/ui/gesture/LongPressGestureRecognizer.h"
#include "platform/ui/gesture/PinchGestureRecognizer.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINDashLineViewzqv.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPainterPath>
#include <cmath>

namespace {

// Factors for the range around a single price, two per cent to each side, used when the prices
// have no spread of their own.
constexpr double kMinuteFlatLow = double(0.98f);
constexpr double kMinuteFlatHigh = double(1.02f);

// The platform's light grey: two-thirds white.
QColor minuteLightGray() { return QColor::fromRgbF(2.0 / 3, 2.0 / 3, 2.0 / 3); }

} // namespace

OVRINMinuteChartzqv::OVRINMinuteChartzqv(QWidget* parent) : OVRINBaseChartzqv(parent) {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    m_lineColor = theme.charts.minuteLine;
    m_avgColor = theme.charts.minuteAverage;
    m_gridColor = theme.charts.minuteGrid;
    m_axisStringColor = theme.charts.minuteAxisText;
    m_posColor = theme.increasePriceColor;
    m_negColor = theme.decreasePriceColor;
    m_axisFont = CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Regular"), charts_minute_metrics::kMinuteChartAxisFont);
    m_gradientFill = theme.charts.minuteGradient;
    // The theme's colour is kept and only its opacity is replaced, so the grid stays visible
    // through the filled area.
    m_gradientFill.setAlphaF(0.3);
    m_lineScaler.setXRatio(0);
    m_averageScaler.setXRatio(0);

    m_backCanvas = new platform::chart::CanvasLayer;
    m_animationCanvas = new platform::chart::CanvasLayer;
    addLayer(m_backCanvas);
    addLayer(m_animationCanvas);
    // Stays hidden until displayAnimationCircle has a point on which to place the dot.
    m_animationCanvas->setHidden(true);

    m_liveDot = std::make_shared<platform::chart::CircleRenderer>();
    m_priceCircle = std::make_shared<platform::chart::CircleRenderer>();
    m_avgCircle = std::make_shared<platform::chart::CircleRenderer>();
    m_gridRenderer = std::make_shared<platform::chart::GridRenderer>();
    m_bottomRenderer = std::make_shared<platform::chart::AxisRenderer>();
    m_leftRenderer = std::make_shared<platform::chart::AxisRenderer>();
    m_rightRenderer = std::make_shared<platform::chart::AxisRenderer>();
    // The dot has a canvas of its own, so a frame of its pulse repaints that canvas and not the
    // grid and labels.
    m_animationCanvas->addRenderer(m_liveDot);
    m_backCanvas->addRenderer(m_gridRenderer);
    m_backCanvas->addRenderer(m_bottomRenderer);
    m_backCanvas->addRenderer(m_leftRenderer);
    m_backCanvas->addRenderer(m_rightRenderer);

    m_queryPriceView = new OVRINCrissCrossQueryViewzqv;
    m_queryPriceView->hide();
    addSubview(m_queryPriceView);
    // Both canvases and the crosshair view must exist by now, since this call sets the frames of
    // all three.
    placeOverlays();
    configBackLayer();

    m_longPress = new platform::LongPressGestureRecognizer(this);
    m_longPress->setDelegate(this);
    connect(m_longPress, &platform::GestureRecognizer::action, this, [this] { longPressViewOnGesturer(); });
    m_tap = new platform::TapGestureRecognizer(this);
    m_tap->setDelegate(this);
    connect(m_tap, &platform::GestureRecognizer::action, this, [this] { onTapGesture(); });
    // Pinches are taken and ignored.
    m_pinch = new platform::PinchGestureRecognizer(this);
    m_pinch->setDelegate(this);

    // The link calls displayAnimationCircle for each step of the pulse; setTrading pauses and
    // resumes it.
    m_displayLink = new platform::chart::DisplayLink([this] { displayAnimationCircle(); }, this);
    m_displayLink->setFrameInterval(minute_metrics::kLiveDotFrames);
}

OVRINMinuteChartzqv::~OVRINMinuteChartzqv() = default;

void OVRINMinuteChartzqv::resizeEvent(QResizeEvent* event) {
    OVRINBaseChartzqv::resizeEvent(event);
    // Only the canvases and the crosshair view follow the new size here. The curves and labels are
    // placed again by the next drawChart.
    placeOverlays();
}

void OVRINMinuteChartzqv::placeOverlays() {
    const QRectF all(0, 0, width(), height());
    m_backCanvas->setFrame(all);
    m_animationCanvas->setFrame(all);
    // Over the price area and the time row below it, where the crosshair's time label
    // hangs: the view clips, and a view ending at the price area would cut the label off.
    const QRectF area = lineRect();
    // Rounded to whole points, so converting to this view's coordinates has to use its own y()
    // rather than the top of lineRect.
    m_queryPriceView->setGeometry(QRectF(area.left(), area.top(), area.width(), height() - area.top()).toRect());
}

// The price area leaves the same room above and below. With a kTitleRoom of 20 and a height of 300
// it runs from 20 to 280.
QRectF OVRINMinuteChartzqv::lineRect() const {
    return QRectF(0, minute_metrics::kTitleRoom, width(), height() - 2 * minute_metrics::kTitleRoom);
}

// What remains under the price area after a gap of 13. In the example of lineRect it starts at 293
// and is 7 high.
QRectF OVRINMinuteChartzqv::volumRect() const {
    const double bottom = lineRect().bottom();
    return QRectF(0, bottom + 13, width(), height() - bottom - 13);
}

// The reference for percentages and label colours: the given close if there is one, otherwise the
// first price of the day, otherwise 1. A given text that is zero or not a number yields 0, so
// callers that divide have to check for it.
double OVRINMinuteChartzqv::ovrin_getPreClosePrice() const {
    if (!m_preClosePrice.isEmpty())
        return m_preClosePrice.toDouble();
    if (!m_points.isEmpty())
        return m_points.first()->ggTimePrice();
    return 1;
}

// Read from the positions of the last draw, so drawLineChart has to run first for a new price to
// count. Without points or positions the answer is the origin.
QPointF OVRINMinuteChartzqv::pqdPointFloatValueOfLastPrice() const {
    return m_points.isEmpty() || m_linePoints.empty() ? QPointF(0, 0) : m_linePoints.back();
}

// ---- series --------------------------------------------------------------------------

double OVRINMinuteChartzqv::averageAt(qint64 index) const {
    // m_windowSum must already cover the window ending at this index, which holds for the last
    // point only. Until the window is full the sum is divided by the points so far: with a window
    // of 3, index 1 divides by 2 and index 5 by 3.
    return index >= minute_metrics::kAverageWindow - 1 ? m_windowSum / double(minute_metrics::kAverageWindow)
                                                       : m_windowSum / double(index + 1);
}

// Averages the whole series with one running sum. With a window of 3, the prices 1, 2, 3, 4 give
// 1, 1.5, 2 and 3.
QList<OVRINMATimeModelzqv> OVRINMinuteChartzqv::getMAObjTimeArray() const {
    QList<OVRINMATimeModelzqv> average;
    average.reserve(m_points.size());
    double sum = 0;
    const qint64 window = minute_metrics::kAverageWindow;
    for (qint64 i = 0; i < m_points.size(); ++i) {
        sum += m_points[i]->ggTimePrice();
        if (i >= window - 1) {
            // The first full window has nothing to drop; from the next index on, the price that
            // has just left the window is subtracted.
            if (i >= window)
                sum -= m_points[i - window]->ggTimePrice();
            average.append(OVRINMATimeModelzqv::modelWithPrice(sum / double(window)));
        } else {
            average.append(OVRINMATimeModelzqv::modelWithPrice(sum / double(i + 1)));
        }
    }
    return average;
}

// Rebuilds everything from a full set. The prices are copied as numbers and the sum of the last
// window is kept, so that the two tick methods can go on from there without another pass for the
// average.
void OVRINMinuteChartzqv::setMinuteTimeArray(const MinutePoints& points, qint64 totalCount) {
    m_points = points;
    m_totalCount = totalCount;
    m_prices.clear();
    m_prices.reserve(points.size());
    m_windowSum = 0;
    for (qint64 i = 0; i < points.size(); ++i) {
        m_prices.append(points[i]->ggTimePrice());
        m_windowSum += m_prices.last();
        // After the loop the sum covers the last window only, which is what averageAt expects.
        if (i >= minute_metrics::kAverageWindow)
            m_windowSum -= m_prices[i - minute_metrics::kAverageWindow];
    }
    // Must precede configLineScaler, which copies the highest and lowest price into the scalers.
    // The average has to be ready by then too.
    updatePriceScale();
    m_average = getMAObjTimeArray();
    configLineScaler();
}

// For a last point whose model has been changed in place. The number of points stays the same, so
// only the last average is replaced.
void OVRINMinuteChartzqv::updateLastMinutePoint() {
    if (m_points.isEmpty())
        return;
    const double price = m_points.last()->ggTimePrice();
    // m_prices still holds the old price at this moment, so the sum can be corrected by the
    // difference: 30 becomes 32 when the last price goes from 10 to 12. Overwriting the entry
    // first would lose the change.
    m_windowSum += price - m_prices.last();
    m_prices.last() = price;
    m_average.last() = OVRINMATimeModelzqv::modelWithPrice(averageAt(m_points.size() - 1));
    updatePriceScale();
    configLineScaler();
}

// Extends the series by one minute without recomputing earlier averages. A null point is ignored.
void OVRINMinuteChartzqv::appendMinutePoint(const std::shared_ptr<OVRINTimeModelzqv>& point) {
    if (!point)
        return;
    m_points.append(point);
    m_prices.append(point->ggTimePrice());
    m_windowSum += m_prices.last();
    const qint64 index = m_points.size() - 1;
    // Drops the price that left the window: with a window of 3, index 3 subtracts the price at
    // index 0. The condition has to match the one in setMinuteTimeArray, or the sum would drift.
    if (index >= minute_metrics::kAverageWindow)
        m_windowSum -= m_prices[index - minute_metrics::kAverageWindow];
    m_average.append(OVRINMATimeModelzqv::modelWithPrice(averageAt(index)));
    updatePriceScale();
    configLineScaler();
}

// Derives from the points how far the day stretches across the width, the time titles and the
// price range.
void OVRINMinuteChartzqv::updatePriceScale() {
    const qint64 count = m_points.size();
    // If more points arrive than were announced, their number counts instead: 250 points with a
    // total of 240 give 250, so the line still ends within the chart.
    const qint64 n = quint64(m_totalCount) < quint64(count) ? count : m_totalCount;
    // Slots of the day relative to the fixed number the scalers work with. With an interval of 100
    // and 240 slots the ratio is 2.4, and drawLineChart divides x by it.
    m_ratio = double(float(n) / float(minute_metrics::kBottomXInterval));

    m_bottomTitles.clear();
    if (count > 0) {
        // The interval cancels out, leaving the slots per title gap: 240 slots and 4 gaps give 60,
        // cut to a whole number.
        const qint64 step = qint64(std::trunc(double(minute_metrics::kBottomXInterval) * m_ratio /
                                              double(minute_metrics::kBottomXCount)));
        for (qint64 i = 0; i <= minute_metrics::kBottomXCount; ++i) {
            const qint64 index = i * step;
            // Minutes that have not come yet get an empty title, so the number of titles, and with
            // it the grid spacing, stays the same as the day fills up.
            m_bottomTitles.append(index < count ? m_points[index]->ggTimeString() : QString());
        }
    } else {
        // Two titles make a single gap, which is enough for updateRenderers to lay out an empty
        // chart.
        m_bottomTitles = {QStringLiteral("08:00"), QString()};
    }

    double max = platform::chart::kNoValue, min = platform::chart::kFloatMax;
    if (count > 0)
        GGGraphics::getMax(m_prices, max, min, [](double price) { return price; }, 0);
    const double reference = ovrin_getPreClosePrice();
    // Equal prices leave no height to scale, so a range is made around the first price: 50 gives
    // about 49 to 51. A zero reference takes the same way.
    if (min == max || reference == 0) {
        const double first = count > 0 ? m_prices.first() : 0;
        min = first * kMinuteFlatLow;
        max = first * kMinuteFlatHigh;
    }
    // Without points no price has entered the range, so it is set to zero explicitly.
    if (count == 0)
        min = max = 0;
    m_maxPrice = max;
    m_minPrice = min;
}

// Gives both scalers the same range, so that a price and an average of equal value lie at the same
// height. Positions are not computed here: the rectangle is set and the scalers are updated at
// drawing.
void OVRINMinuteChartzqv::configLineScaler() {
    for (OVRINDLineScalerzqv* scaler : {&m_lineScaler, &m_averageScaler}) {
        scaler->setMax(m_maxPrice);
        scaler->setMin(m_minPrice);
        scaler->setXMaxCount(minute_metrics::kBottomXInterval);
        scaler->setXRatio(0);
    }
    m_lineScaler.setObjAry(m_prices, [](double price) { return price; });
    m_averageScaler.setObjAry(m_average, [](const OVRINMATimeModelzqv& point) { return point.ggTimeAveragePrice(); });
}

// ---- drawing -------------------------------------------------------------------------

void OVRINMinuteChartzqv::drawChart() {
    // Returns the layers of the previous draw first; otherwise the new curves would be added over
    // the old ones.
    OVRINBaseChartzqv::drawChart();
    if (!m_points.isEmpty()) {
        drawLineChart();
        // The order counts: configBackLayer colours the labels by the texts made here.
        updateAxisStringPrice();
        updateRenderers();
        configBackLayer();
        m_backCanvas->setNeedsDisplay();
        m_animationCanvas->setNeedsDisplay();
        // The curve layers have just been added again, so the crosshair is raised above them.
        bringSubviewToFront(m_queryPriceView);
    } else {
        // Old positions must not outlive the data, since the crosshair, the live dot and the
        // latest-price line all read them.
        m_linePoints.clear();
        m_averagePoints.clear();
        updateAxisStringPrice();
        updateRenderers();
        configBackLayer();
        m_backCanvas->setNeedsDisplay();
    }
    // Comes last because it takes its place from the positions that drawLineChart has just stored,
    // or from the emptied list.
    updateLatestPriceDashLine();
}

void OVRINMinuteChartzqv::drawLineChart() {
    const QRectF area = lineRect();
    m_lineScaler.setRect(area);
    m_lineScaler.updateScaler();
    m_linePoints = m_lineScaler.linePoints();
    // The scaler spaces the points for a fixed number of slots; dividing by the ratio fits the
    // real number into the width. With a ratio of 2, x 100 becomes 50. Marker points without a
    // value are skipped, because scaling would make them look like real positions.
    for (QPointF& point : m_linePoints) {
        if (!platform::chart::isNoValuePoint(point))
            point.setX(point.x() / m_ratio);
    }
    QPainterPath line;
    platform::chart::addPolyline(line, m_linePoints.data(), qint64(m_linePoints.size()));
    platform::ShapeLayer* priceLayer = getGGCanvasEqualFrame();
    priceLayer->setPath(line);
    priceLayer->setStrokeColor(m_lineColor);
    priceLayer->setFillColor(Qt::transparent);
    priceLayer->setLineWidth(1);

    // The line is closed into an area by going down at the last point, left along the bottom and
    // up to the height of the first point. An empty list has no first or last point to read.
    QPainterPath fill = line;
    if (!m_linePoints.empty()) {
        fill.lineTo(m_linePoints.back().x(), area.bottom());
        fill.lineTo(0, area.bottom());
        fill.lineTo(0, m_linePoints.front().y());
    }
    // Asked for after the line and before the average at each draw, so the recycled layers keep
    // their roles.
    platform::ShapeLayer* fillLayer = getGGCanvasEqualFrame();
    fillLayer->setPath(fill);
    fillLayer->setLineWidth(0);
    fillLayer->setFillColor(m_gradientFill);
    fillLayer->setStrokeColor(Qt::transparent);

    m_averageScaler.setRect(area);
    m_averageScaler.updateScaler();
    m_averagePoints = m_averageScaler.linePoints();
    // The average's own x values are still unscaled. Taking those of the price line keeps both
    // curves in step minute by minute, and the double bound guards against lists of different
    // length.
    for (size_t j = 0; j < m_averagePoints.size() && j < m_linePoints.size(); ++j) {
        if (!platform::chart::isNoValuePoint(m_averagePoints[j]))
            m_averagePoints[j].setX(m_linePoints[j].x());
    }
    QPainterPath average;
    platform::chart::addPolyline(average, m_averagePoints.data(), qint64(m_averagePoints.size()));
    platform::ShapeLayer* averageLayer = getGGCanvasEqualFrame();
    averageLayer->setPath(average);
    averageLayer->setStrokeColor(m_avgColor);
    averageLayer->setFillColor(Qt::transparent);

    m_liveDot->setGradientColors({m_lineColor, minuteLightGray()});
}

void OVRINMinuteChartzqv::updateAxisStringPrice() {
    // Builds a printf format: 2 decimals give %.2f, while 0 gives %f with its default of six
    // decimals.
    const QString format = m_decimals > 0 ? QStringLiteral("%.%1f").arg(m_decimals) : QStringLiteral("%f");
    if (m_points.isEmpty()) {
        // No prices yet: the labels stay empty rather than read 0 and -100.00%.
        m_leftTexts = QStringList(qsizetype(m_split + 1), QString());
        m_rightTexts = m_leftTexts;
    } else {
        m_leftTexts = GGGraphics::splitWithMax(m_maxPrice, m_minPrice, qint64(m_split), format, QString());
        // Computed from the left labels as they read, so each percentage belongs to the price
        // shown on its own row.
        m_rightTexts = GGGraphics::percentageStringWithBase(m_leftTexts, ovrin_getPreClosePrice());
    }
    m_leftRenderer->setStrings(m_leftTexts);
    m_rightRenderer->setStrings(m_rightTexts);
    m_bottomRenderer->setStrings(m_bottomTitles);
}

// Gives the axes and the grid the same spacings, which keeps the labels on the grid lines.
void OVRINMinuteChartzqv::updateRenderers() {
    if (m_bottomTitles.isEmpty())
        return;
    const QRectF area = lineRect();
    const qint64 k = m_bottomTitles.size() - 1;
    // At least one row, so a split of 0 does not divide by zero. A height of 200 split by 4 gives
    // rows of 50; five titles over a width of 300 make columns of 75.
    const double dy = area.height() / double(std::max<quint64>(m_split, 1));
    const double dx = k > 0 ? area.width() / double(k) : area.width();
    m_leftRenderer->setAxis(QLineF(area.topLeft(), area.bottomLeft()));
    m_leftRenderer->setTickLength(0);
    m_leftRenderer->setSplitSpacing(dy);
    m_rightRenderer->setAxis(QLineF(area.topRight(), area.bottomRight()));
    m_rightRenderer->setTickLength(0);
    m_rightRenderer->setSplitSpacing(dy);
    m_bottomRenderer->setAxis(QLineF(area.bottomLeft(), area.bottomRight()));
    m_bottomRenderer->setTickLength(1);
    m_bottomRenderer->setSplitSpacing(dx);
    m_gridRenderer->setGrid(area);
    m_gridRenderer->setHorizontalSpacing(dy);
    m_gridRenderer->setVerticalSpacing(dx);
}

void OVRINMinuteChartzqv::configBackLayer() {
    // Both sides are compared in single precision, so a label such as 10.1 equals a reference of
    // 10.1 and stays neutral. Against a double the two would differ in the last digits.
    const float reference = float(ovrin_getPreClosePrice());
    QList<QColor> colors;
    for (const QString& text : std::as_const(m_leftTexts)) {
        const float v = text.toFloat();
        // An empty text would convert to 0 and count as a fall, so it is given the neutral colour
        // first.
        colors.append(text.isEmpty() ? m_axisStringColor
                      : reference > v ? m_negColor
                      : reference < v ? m_posColor
                                      : m_axisStringColor);
    }
    for (platform::chart::AxisRenderer* axis : {m_leftRenderer.get(), m_rightRenderer.get(), m_bottomRenderer.get()}) {
        axis->setFont(m_axisFont);
        axis->setShowsLine(false);
    }
    // Both sides share one colour list, since each percentage stands beside the price it was made
    // from.
    m_leftRenderer->setStringColors(colors);
    m_leftRenderer->setOffSetRatio(QPointF(1, -1));
    m_rightRenderer->setStringColors(colors);
    m_rightRenderer->setOffSetRatio(QPointF(-1, -1));
    m_bottomRenderer->setStringColor(m_axisStringColor);
    m_bottomRenderer->setOffSetRatio(QPointF(1, 1));
    m_bottomRenderer->setKeepsEndsInside(true);
    m_gridRenderer->setWidth(0.25);
    m_gridRenderer->setColor(m_gridColor);
}

void OVRINMinuteChartzqv::updateLatestPriceDashLine() {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    // The line and its label are made once, at the first draw; later draws only move them and
    // change the text.
    if (!m_dashLine) {
        m_dashLine = OVRINDashLineViewzqv::dashLineViewWithPqdSettleLineLength(4, 2, theme.titleColor, Qt::transparent,
                                                                               true);
        ovrin_add(this, m_dashLine);
        ovrin_makeLayouts(m_dashLine, [this](platform::ConstraintMaker& make) {
            make.left().equalTo(this).offset(0);
            make.right().equalTo(this).offset(-15);
            make.height().equalTo(1);
            make.top().equalTo(this).offset(0);
        });
        m_latestLabel = new platform::Label;
        m_latestLabel->setTextAlignment(Qt::AlignCenter);
        m_latestLabel->setFont(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Regular"), charts_minute_metrics::kMinuteChartLatestLabelFont));
        m_latestLabel->setTextColor(theme.titleColor);
        setOvrin_background(m_latestLabel, theme.backgroundColor);
        m_latestLabel->setAdjustsFontSizeToFitWidth(true);
        makeBorder(m_latestLabel, theme.titleColor, 1, 0);
        ovrin_add(this, m_latestLabel);
        ovrin_makeLayouts(m_latestLabel, [this](platform::ConstraintMaker& make) {
            // The label hangs on the line, so moving the line below moves both.
            make.centerY().equalTo(m_dashLine);
            make.right().equalTo(this).offset(-15);
            make.width().equalTo(50);
            make.height().equalTo(16);
        });
    }
    const QPointF latest = pqdPointFloatValueOfLastPrice();
    // The line starts at the latest point and keeps its right end 15 from the edge, so it gets
    // shorter as the day goes on.
    ovrin_updateLayouts(m_dashLine, [this, latest](platform::ConstraintMaker& make) {
        make.top().equalTo(this).offset(latest.y());
        make.left().equalTo(this).offset(latest.x());
    });
    // The label is raised because the dashed line runs behind it to the same right edge.
    bringSubviewToFront(m_latestLabel);
    m_latestLabel->setText(m_points.isEmpty() ? QString() : m_points.last()->ggTimePriceString());
    m_dashLine->setHidden(m_points.isEmpty());
    // Follows the line's own state, so the two are shown and hidden together.
    m_latestLabel->setHidden(m_dashLine->isHidden());
}
