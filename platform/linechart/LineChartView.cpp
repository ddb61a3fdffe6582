/*
 * Lays out a line chart and paints its labels, leaving line, points and grid to the surface the
 * module creates. draw() copies the series, derives the y range and the margins, hands a plot to
 * the surface and places the plot area; a resize repeats just the placing. The surface calls back
 * to paint the labels, so labels, tap tests and pointPosition() rest on the same stored margins
 * and range. Without a module the numbers are still worked out, but nothing is drawn.
 */
#include "platform/linechart/LineChartView.h"

#include "platform/linechart/LineChartModule.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr double kLabelGap = 6;     // between a label strip's text and the plot
constexpr double kPointReach = 15;  // a tap this close to a point is on the point
constexpr double kLineReach = 8;    // a tap this close to a segment is on the line
constexpr double kTapSlop = 6;      // a press that moved further is a drag

// Projects p onto the line through a and b and clamps the share t to 0..1, so past an end the
// distance is to that end. For a (0,0), b (10,0) and p (13,4), t is 1.3, clamped to 1, and the
// distance is hypot(3,4) = 5. `length` is the squared length; when a and b coincide it is 0 and t
// stays 0, avoiding the division.
double distanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b) {
    const QPointF ab = b - a;
    const double length = QPointF::dotProduct(ab, ab);
    const double t = length > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length, 0.0, 1.0) : 0.0;
    const QPointF nearest = a + ab * t;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

} // namespace

LineChartView::LineChartView(const QRect& frame, QWidget* parent) : QWidget(parent) {
    setGeometry(frame);
    if (LineChartModule* module = lineChartModule()) {
        m_chart = module->createSurface(this, [this](QPainter& painter) {
            drawXLabels(painter);
            drawYLabels(painter);
        });
        m_chart->widget()->setGeometry(rect());
    }
}

// The chart goes before the view's own members its drawing reads.
LineChartView::~LineChartView() { m_chart.reset(); }

QString LineChartView::yLabelText(double value) const {
    return QString::asprintf(yLabelFormat.toUtf8().constData(), value);
}

void LineChartView::draw() {
    // The values are copied here, so a later change to the series shows after the next draw().
    m_values.clear();
    for (int i = 0; i < series.itemCount; ++i)
        m_values.append(series.value ? series.value(i) : 0.0);

    // The range: the values with a tenth of their span free above and below.
    double low = 0, high = 1;
    if (!m_values.isEmpty()) {
        low = *std::min_element(m_values.cbegin(), m_values.cend());
        high = *std::max_element(m_values.cbegin(), m_values.cend());
    }
    const double span = high - low;
    // A flat series has no span to take a tenth of, so its own size is used, with at least 1.
    // Values from 20 to 70 give 15 to 75; all 50 gives 45 to 55; all 0 gives -1 to 1.
    const double pad = span > 0 ? span * 0.1 : std::max(1.0, std::abs(high) * 0.1);
    m_yMin = low - pad;
    m_yMax = high + pad;

    // The label texts depend on the range set just above, so the left margin is measured after it.
    // A widest text of 30.2 gives ceil(30.2 + 12) = 43.
    const QFontMetricsF yMetrics(yLabelFont);
    double widest = 0;
    for (const QString& text : yLabelTexts())
        widest = std::max(widest, yMetrics.horizontalAdvance(text));
    m_left = std::ceil(widest + 2 * kLabelGap);
    m_bottom = std::ceil(QFontMetricsF(xLabelFont).height() + 2 * kLabelGap);

    if (m_chart) {
        LineChartPlot plot;
        plot.values = m_values;
        plot.yMin = m_yMin;
        plot.yMax = m_yMax;
        plot.yIntervals = yIntervals;
        plot.showHorizontalGrid = showHorizontalGrid;
        plot.gridColor = gridColor;
        plot.lineWidth = series.lineWidth;
        plot.lineColor = series.lineColor;
        plot.circlePoints = series.circlePoints;
        plot.pointColor = series.pointColor;
        plot.pointDiameter = series.pointDiameter;
        m_chart->plot(plot);
    }
    placePlotArea();
}

void LineChartView::setChartBackgroundColor(const QColor& color) {
    if (m_chart)
        m_chart->setBackgroundColor(color);
}

void LineChartView::placePlotArea() {
    // A view smaller than its margins still gets a plot of 1 by 1, not an empty or negative one.
    const double plotWidth = std::max(1.0, width() - m_left);
    const double plotHeight = std::max(1.0, height() - m_top - m_bottom);
    if (!m_chart)
        return;
    m_chart->widget()->setGeometry(rect());
    // The slot count may be fractional: 320 pixels at 50 a slot show 6.4 slots. With the axis
    // starting at -0.5, point i lands i + 0.5 slots from the left edge, as in pointPosition().
    m_chart->placePlotArea(QRectF(m_left, m_top, plotWidth, plotHeight), xSlotWidth > 0 ? plotWidth / xSlotWidth : 0);
}

void LineChartView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placePlotArea();
}

QPointF LineChartView::drawnPosition(int index) const { return m_chart ? m_chart->drawnPosition(index) : QPointF(); }

QStringList LineChartView::yLabelTexts() const {
    QStringList texts;
    // A range of 15 to 75 in 4 intervals gives 15, 30, 45, 60 and 75. With 0 intervals the divisor
    // becomes 1 and the minimum is the one label.
    for (int i = 0; i <= yIntervals; ++i)
        texts.append(yLabelText(m_yMin + (m_yMax - m_yMin) * i / std::max(1, yIntervals)));
    return texts;
}

QPointF LineChartView::pointPosition(int index) const {
    if (index < 0 || index >= m_values.size())
        return {};
    const double plotHeight = std::max(1.0, height() - m_top - m_bottom);
    // The share counts from the bottom while y grows downward, hence 1 - share below. With a left
    // margin of 40 and slots of 50, point 2 has x = 40 + 2.5 * 50 = 165.
    const double share = m_yMax > m_yMin ? (m_values.at(index) - m_yMin) / (m_yMax - m_yMin) : 0.5;
    return {m_left + (index + 0.5) * xSlotWidth, m_top + plotHeight * (1.0 - share)};
}

void LineChartView::drawXLabels(QPainter& painter) const {
    painter.setFont(xLabelFont);
    painter.setPen(xLabelColor);
    const double top = height() - m_bottom + kLabelGap;
    for (qsizetype i = 0; i < xLabels.size(); ++i) {
        const double centre = m_left + (double(i) + 0.5) * xSlotWidth;
        painter.drawText(QRectF(centre - xSlotWidth / 2, top, xSlotWidth, m_bottom - kLabelGap),
                         Qt::AlignHCenter | Qt::AlignTop, xLabels.at(i));
    }
}

double LineChartView::gridLineY(int index) const {
    const double plotHeight = std::max(1.0, height() - m_top - m_bottom);
    return m_top + plotHeight * (1.0 - double(index) / std::max(1, yIntervals));
}

// Each y label right-aligned in the left strip, its middle on its grid line: the kit
// places them, as Qt Charts' own labels keep to a plot area of its own layout, not to the
// one the kit places.
void LineChartView::drawYLabels(QPainter& painter) const {
    painter.setFont(yLabelFont);
    painter.setPen(yLabelColor);
    const QStringList texts = yLabelTexts();
    const double lineHeight = QFontMetricsF(yLabelFont).height();
    for (qsizetype i = 0; i < texts.size(); ++i)
        painter.drawText(QRectF(0, gridLineY(int(i)) - lineHeight / 2, m_left - kLabelGap, lineHeight),
                         Qt::AlignRight | Qt::AlignVCenter, texts.at(i));
}

void LineChartView::mousePressEvent(QMouseEvent* event) {
    m_pressed = true;
    m_pressAt = event->position();
    event->accept();
}

void LineChartView::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    const bool tap = m_pressed && std::hypot(at.x() - m_pressAt.x(), at.y() - m_pressAt.y()) <= kTapSlop;
    m_pressed = false;
    event->accept();
    if (!tap)
        return;
    // Points are tried before segments, since a point also lies on the segments that meet in it.
    // At equal distance the later point wins.
    int nearest = -1;
    double best = kPointReach;
    for (int i = 0; i < m_values.size(); ++i) {
        const QPointF p = pointPosition(i);
        const double d = std::hypot(at.x() - p.x(), at.y() - p.y());
        if (d <= best) {
            best = d;
            nearest = i;
        }
    }
    if (nearest >= 0) {
        if (keyPointTapped)
            keyPointTapped(at, 0, nearest);
        // A point claims the tap even with no handler set, so lineTapped does not run in its
        // place.
        return;
    }
    for (int i = 0; i + 1 < m_values.size(); ++i) {
        if (distanceToSegment(at, pointPosition(i), pointPosition(i + 1)) <= kLineReach) {
            if (lineTapped)
                lineTapped(at);
            return;
        }
    }
}

} // namespace platform
