/*
 * Draws one data set as a line chart and lets a press or drag pick the nearest entry. setData()
 * stores the entries and has computeRanges() derive the value limits; from these the tick methods
 * choose label values, contentRect() reserves room for the labels, and pointIn() maps entries into
 * that rectangle. Painting, touch and highlightValue() place entries through pointIn(), so they
 * agree on where a point stands. The setters end in update() to ask for a repaint, while
 * animateX() only moves the phase that clips the line.
 */
#include "genius/screens/performance/LineChartView.h"

#include "genius/screens/performance/PerformanceMetrics.h"
#include "platform/ui/view/Font.h"

#include <QEasingCurve>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <cmath>

namespace genius_charts {
namespace {

constexpr double kChartMinOffset = 10;
constexpr double kChartLabelGap = 5;
constexpr double kChartLegendGap = 5;
constexpr double kChartValueGap = 4;
// A divisor rather than a count: the step is rounded up from a sixth of the range, so there are at
// most six steps and seven labels.
constexpr int kChartLeftLabels = 6;
constexpr int kChartXLabels = 6;
constexpr double kChartSpaceFraction = 0.1;
constexpr double kChartTouchRange = 40;

// A step of 1, 2, 2.5 or 5 times a power of ten at least as large as the raw step.
double chartNiceStep(double raw) {
    // A zero, negative or non-finite raw step has no usable logarithm, and a step of 0 would keep
    // the tick loops from ending.
    if (raw <= 0 || !std::isfinite(raw))
        return 1;
    // For a raw step of 37 the magnitude is 10; the factors 1, 2 and 2.5 give 10, 20 and 25, and 5
    // gives the answer, 50.
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (factor * magnitude >= raw - 1e-12)
            return factor * magnitude;
    return 10 * magnitude;
}

QFont chartDefaultLabelFont() { return platform::Fonts::system(genius_performance_metrics::kGeniusChartKitChartDefaultLabelFont); }

} // namespace

LineChartView::LineChartView(const QRect& frame, QWidget* parent) : ChartView(frame, parent) {
    xAxis.labelFont = chartDefaultLabelFont();
    leftAxis.labelFont = chartDefaultLabelFont();
    rightAxis.labelFont = chartDefaultLabelFont();
}

LineChartView::~LineChartView() = default;

void LineChartView::setData(std::optional<LineDataSet> data) {
    m_data = std::move(data);
    // The highlight holds values and a position taken from the old entries, so it must not outlive
    // them.
    m_highlight.reset();
    // Has to follow the change of m_data, as pointIn() divides by the ranges worked out here.
    computeRanges();
    update();
}

void LineChartView::setMarker(std::shared_ptr<Ovrin::AMarker> marker) {
    m_marker = std::move(marker);
    update();
}

void LineChartView::animateX(std::chrono::milliseconds duration) {
    // Two running animations would both write m_phase. Stopping one midway does not emit
    // finished(), so revealFinished() is not sent for a reveal that is cut short.
    if (m_reveal)
        m_reveal->stop();
    auto* reveal = new QVariantAnimation(this);
    reveal->setStartValue(0.0);
    reveal->setEndValue(1.0);
    reveal->setDuration(int(duration.count()));
    reveal->setEasingCurve(QEasingCurve::InOutSine);
    // Set at once, so a paint before the first value change does not flash the whole line.
    m_phase = 0;
    connect(reveal, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_phase = value.toDouble();
        update();
    });
    connect(reveal, &QVariantAnimation::finished, this, [this] {
        // The phase is full before the signal goes out, so a slot that reads revealPhase() gets 1.
        m_phase = 1;
        update();
        emit revealFinished();
    });
    m_reveal = reveal;
    // Deletion on stop clears the QPointer m_reveal, so a later animateX() does not touch a
    // finished animation.
    reveal->start(QAbstractAnimation::DeleteWhenStopped);
}

void LineChartView::computeRanges() {
    // Without entries all four limits stay 0, and the methods that would divide by their
    // difference return first.
    m_xMin = m_xMax = m_yMin = m_yMax = 0;
    if (!m_data || m_data->entries.isEmpty())
        return;
    const QList<ChartDataEntry>& entries = m_data->entries;
    m_xMin = m_xMax = entries.first().x;
    double low = entries.first().y;
    double high = low;
    for (const ChartDataEntry& e : entries) {
        m_xMin = std::min(m_xMin, e.x);
        m_xMax = std::max(m_xMax, e.x);
        low = std::min(low, e.y);
        high = std::max(high, e.y);
    }
    // A single entry, or several at one x, gets a width of 1 with the entry in the middle;
    // pointIn() would otherwise divide by zero.
    if (m_xMax == m_xMin) {
        m_xMin -= 0.5;
        m_xMax += 0.5;
    }
    if (high == low) {
        // A flat series gets a unit around it.
        high += 1;
        low -= 1;
    }
    // Taken from the widened range: a flat series at 5 becomes 4 to 6, then 3.8 to 6.2.
    const double space = (high - low) * kChartSpaceFraction;
    m_yMin = low - space;
    m_yMax = high + space;
}

// Measuring, drawing and the text lists all come through here, so the room reserved fits the text
// drawn. Without a formatter six significant digits are kept: 0.5 gives 0.5 and 1234567 gives
// 1.23457e+06.
QString LineChartView::axisText(const ChartAxisSettings& axis, ChartAxis which, double value) const {
    if (axis.valueFormatter)
        return axis.valueFormatter->stringForValue(value, which);
    return QString::number(value, 'g', 6);
}

LineChartView::Ticks LineChartView::leftTicks() const {
    Ticks t;
    if (!m_data || m_data->entries.isEmpty())
        return t;
    t.step = chartNiceStep((m_yMax - m_yMin) / kChartLeftLabels);
    // For limits of -10 and 110 the step is 20 and the ticks run from 0 to 100. The allowance at
    // the top keeps a tick that lands on m_yMax despite the error summed up by the additions. A
    // value next to zero is stored as exactly 0, so no label reads -0 or a tiny fraction.
    for (double v = std::ceil(m_yMin / t.step) * t.step; v <= m_yMax + t.step * 1e-9; v += t.step)
        t.values.append(std::abs(v) < t.step * 1e-9 ? 0.0 : v);
    return t;
}

LineChartView::Ticks LineChartView::xTicks() const {
    Ticks t;
    if (!m_data || m_data->entries.isEmpty())
        return t;
    // Whole positions only, as few as the labels need to stand apart.
    t.step = std::max(1.0, chartNiceStep((m_xMax - m_xMin) / kChartXLabels));
    // One entry at x 3 spans 2.5 to 3.5; the step is held at 1, so the only tick is 3.
    for (double v = std::ceil(m_xMin / t.step) * t.step; v <= m_xMax + 1e-9; v += t.step)
        t.values.append(v);
    return t;
}

QRectF LineChartView::contentRect() const {
    double left = kChartMinOffset;
    double bottom = kChartMinOffset;
    const double top = kChartMinOffset;
    const double right = kChartMinOffset;
    if (leftAxis.enabled && leftAxis.drawLabelsEnabled) {
        const QFontMetricsF metrics(leftAxis.labelFont);
        double widest = 0;
        for (const double v : leftTicks().values)
            widest = std::max(widest, metrics.horizontalAdvance(axisText(leftAxis, ChartAxis::Left, v)));
        left += widest + kChartLabelGap;
    }
    if (xAxis.enabled && xAxis.drawLabelsEnabled)
        bottom += QFontMetricsF(xAxis.labelFont).height() + kChartLabelGap;
    if (legendEnabled && m_data)
        bottom += std::max(m_data->formSize, QFontMetricsF(chartDefaultLabelFont()).height()) + kChartLegendGap;
    // A view smaller than its margins still gets a plot of at least 1 by 1, not an empty or
    // negative one.
    return QRectF(left, top, std::max(1.0, width() - left - right), std::max(1.0, height() - top - bottom));
}

QPointF LineChartView::positionOf(int index) const { return pointIn(contentRect(), index); }

QPointF LineChartView::pointIn(const QRectF& c, int index) const {
    if (!m_data || index < 0 || index >= m_data->entries.size())
        return {};
    const ChartDataEntry& e = m_data->entries.at(index);
    // The y share is taken up from the bottom because widget coordinates grow downward. With
    // limits of -10 and 110 a value of 50 lies half way up.
    return QPointF(c.left() + (e.x - m_xMin) / (m_xMax - m_xMin) * c.width(),
                   c.bottom() - (e.y - m_yMin) / (m_yMax - m_yMin) * c.height());
}

QStringList LineChartView::leftAxisTexts() const {
    QStringList texts;
    for (const double v : leftTicks().values)
        texts.append(axisText(leftAxis, ChartAxis::Left, v));
    return texts;
}

QStringList LineChartView::xAxisTexts() const {
    QStringList texts;
    for (const double v : xTicks().values)
        texts.append(axisText(xAxis, ChartAxis::X, v));
    return texts;
}

QStringList LineChartView::valueTexts() const {
    QStringList texts;
    if (!m_data || !m_data->drawValuesEnabled)
        return texts;
    for (const ChartDataEntry& e : m_data->entries) {
        const QString text = m_data->valueFormatter ? m_data->valueFormatter->stringForValue(e.y, e, 0)
                                                    : QString::number(e.y, 'g', 6);
        // Empty texts are left out, so a place in this list need not be the index of an entry.
        if (!text.isEmpty())
            texts.append(text);
    }
    return texts;
}

void LineChartView::drawContent(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    if (!m_data || m_data->entries.isEmpty())
        return;
    const LineDataSet& set = *m_data;
    const QRectF c = contentRect();

    // Grid and left axis labels.
    if (leftAxis.enabled) {
        const QFontMetricsF metrics(leftAxis.labelFont);
        for (const double v : leftTicks().values) {
            const double y = c.bottom() - (v - m_yMin) / (m_yMax - m_yMin) * c.height();
            if (leftAxis.drawGridLinesEnabled) {
                QPen grid(leftAxis.gridColor, leftAxis.gridLineWidth);
                if (!leftAxis.gridDashLengths.isEmpty())
                    grid.setDashPattern(leftAxis.gridDashLengths);
                painter.setPen(grid);
                painter.drawLine(QPointF(c.left(), y), QPointF(c.right(), y));
            }
            if (leftAxis.drawLabelsEnabled) {
                const QString text = axisText(leftAxis, ChartAxis::Left, v);
                painter.setFont(leftAxis.labelFont);
                painter.setPen(leftAxis.labelTextColor);
                painter.drawText(QPointF(c.left() - kChartLabelGap - metrics.horizontalAdvance(text),
                                         y + metrics.ascent() / 2 - 1),
                                 text);
            }
        }
        if (leftAxis.drawAxisLineEnabled && leftAxis.axisLineColor.alpha() > 0) {
            painter.setPen(QPen(leftAxis.axisLineColor, 0.5));
            painter.drawLine(c.topLeft(), c.bottomLeft());
        }
    }
    if (xAxis.enabled) {
        const QFontMetricsF metrics(xAxis.labelFont);
        for (const double v : xTicks().values) {
            const double x = c.left() + (v - m_xMin) / (m_xMax - m_xMin) * c.width();
            if (xAxis.drawGridLinesEnabled) {
                painter.setPen(QPen(xAxis.gridColor, xAxis.gridLineWidth));
                painter.drawLine(QPointF(x, c.top()), QPointF(x, c.bottom()));
            }
            if (xAxis.drawLabelsEnabled) {
                const QString text = axisText(xAxis, ChartAxis::X, v);
                const double w = metrics.horizontalAdvance(text);
                // Centred under the tick but held inside the view. The inner max keeps the upper
                // limit from falling below 0 when the text is wider than the view, as std::clamp
                // needs its limits in order.
                const double left = std::clamp(x - w / 2, 0.0, std::max(0.0, width() - w));
                painter.setFont(xAxis.labelFont);
                painter.setPen(xAxis.labelTextColor);
                painter.drawText(QPointF(left, c.bottom() + kChartLabelGap + metrics.ascent()), text);
            }
        }
        if (xAxis.drawAxisLineEnabled && xAxis.axisLineColor.alpha() > 0) {
            painter.setPen(QPen(xAxis.axisLineColor, 0.5));
            painter.drawLine(c.bottomLeft(), c.bottomRight());
        }
    }

    // The line, revealed up to the phase.
    painter.save();
    // The clip grows with the phase and reaches one circle radius past the plot, so at phase 1 the
    // last circle is not cut in half. The axes come before the save, the legend and highlight
    // after the restore, so the reveal does not hide them.
    painter.setClipRect(QRectF(0, 0, c.left() + c.width() * m_phase + set.circleRadius, height()));
    QList<QPointF> points;
    points.reserve(set.entries.size());
    for (int i = 0; i < set.entries.size(); ++i)
        points.append(pointIn(c, i));
    QPainterPath line(points.first());
    for (int j = 1; j < points.size(); ++j) {
        if (!set.cubicBezier) {
            line.lineTo(points.at(j));
            continue;
        }
        // At either end a point stands in for its missing neighbour. For (0, 0), (10, 10), (20, 0)
        // and an intensity of 0.2 the first curve gets the control points (2, 2) and (6, 10),
        // since the tangent at a point follows the line between its neighbours.
        const QPointF prevPrev = points.at(std::max(0, j - 2));
        const QPointF prev = points.at(j - 1);
        const QPointF cur = points.at(j);
        const QPointF next = points.at(std::min(int(points.size()) - 1, j + 1));
        const QPointF prevD = (cur - prevPrev) * set.cubicIntensity;
        const QPointF curD = (next - prev) * set.cubicIntensity;
        line.cubicTo(prev + prevD, cur - curD, cur);
    }
    painter.setPen(QPen(set.lineColor, set.lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(line);
    const QFontMetricsF valueMetrics(set.valueFont);
    const ChartDotStamp::Look dot{set.circleColor, set.circleHoleColor, set.circleRadius, set.circleHoleRadius,
                                  set.drawCircleHoleEnabled};
    // The circles go in runs from one prepared picture; a value text comes after its circle
    // and before the next one, as each point is drawn in turn.
    QList<QPointF> run;
    run.reserve(points.size());
    for (int i = 0; i < points.size(); ++i) {
        const QPointF p = points.at(i);
        // If only the second of three points has a text, the first two circles are drawn, then the
        // text, then the third circle after the loop.
        run.append(p);
        if (set.drawValuesEnabled) {
            const ChartDataEntry& e = set.entries.at(i);
            const QString text = set.valueFormatter ? set.valueFormatter->stringForValue(e.y, e, 0) : QString::number(e.y);
            if (!text.isEmpty()) {
                m_dots.draw(painter, run, dot);
                run.clear();
                const double w = valueMetrics.horizontalAdvance(text);
                const double left = std::clamp(p.x() - w / 2, 0.0, std::max(0.0, width() - w));
                painter.setFont(set.valueFont);
                painter.setPen(set.valueTextColor);
                painter.drawText(QPointF(left, p.y() - set.circleRadius - kChartValueGap - valueMetrics.descent()), text);
            }
        }
    }
    m_dots.draw(painter, run, dot);
    painter.restore();

    // The legend: the form, then the label.
    if (legendEnabled) {
        const QFont font = chartDefaultLabelFont();
        const QFontMetricsF metrics(font);
        // In a view 200 high, with a form size of 8 and a font height of 14, the centre is at 200
        // - 5 - 7 = 188.
        const double centre = height() - kChartMinOffset / 2 - std::max(set.formSize, metrics.height()) / 2;
        painter.setPen(QPen(set.lineColor, set.formLineWidth));
        painter.drawLine(QPointF(c.left(), centre), QPointF(c.left() + set.formSize, centre));
        painter.setFont(font);
        painter.setPen(xAxis.labelTextColor);
        painter.drawText(QPointF(c.left() + set.formSize + kChartLegendGap, centre + metrics.ascent() / 2 - 1), set.label);
    }

    // The highlight and its marker.
    if (m_highlight) {
        const QPointF p = m_highlight->drawPosition;
        QPen pen(set.highlightColor, 1);
        if (!set.highlightDashLengths.isEmpty())
            pen.setDashPattern(set.highlightDashLengths);
        painter.setPen(pen);
        painter.drawLine(QPointF(p.x(), c.top()), QPointF(p.x(), c.bottom()));
        painter.drawLine(QPointF(c.left(), p.y()), QPointF(c.right(), p.y()));
        if (m_marker) {
            ChartDataEntry entry{m_highlight->x, m_highlight->y};
            m_marker->refreshContent(entry, *m_highlight);
            m_marker->draw(painter, p);
        }
    }
}

void LineChartView::highlightValue(std::optional<int> index, bool callDelegate) {
    if (!index || !m_data || *index < 0 || *index >= m_data->entries.size()) {
        // No index, or one outside the entries, clears the highlight, and the delegate is not
        // told.
        m_highlight.reset();
        update();
        return;
    }
    const ChartDataEntry entry = m_data->entries.at(*index);
    // Stored before the delegate is called, so highlighted() already gives the new selection
    // there.
    m_highlight = ChartHighlight{entry.x, entry.y, 0, positionOf(*index)};
    if (callDelegate && delegate)
        delegate->chartValueSelected(*this, entry, *m_highlight);
    update();
}

void LineChartView::touchAt(const QPointF& point) {
    if (!highlightPerTapEnabled || !m_data || m_data->entries.isEmpty())
        return;
    int nearest = -1;
    double best = kChartTouchRange;
    const QRectF content = contentRect();
    for (int i = 0; i < m_data->entries.size(); ++i) {
        // Only the horizontal distance counts. With entries at 100 and 160 a touch at 125 picks
        // the first, 25 away; one at 200 is exactly 40 away and picks nothing. Equal distances
        // keep the earlier entry.
        const double distance = std::abs(pointIn(content, i).x() - point.x());
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    if (nearest < 0)
        return;
    // A drag sends many moves over the same entry; stopping here keeps the delegate from being
    // told again for each of them.
    if (m_highlight && m_highlight->x == m_data->entries.at(nearest).x)
        return;
    highlightValue(nearest, true);
}

void LineChartView::mousePressEvent(QMouseEvent* event) {
    touchAt(event->position());
    event->accept();
}

void LineChartView::mouseMoveEvent(QMouseEvent* event) {
    if (dragEnabled)
        touchAt(event->position());
    event->accept();
}

} // namespace genius_charts
