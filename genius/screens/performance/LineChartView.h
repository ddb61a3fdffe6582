#pragma once

// The line chart of the performance tab, drawn with QPainter: cubic or straight, circled
// points, value texts, dashed grid, x and left axes asking their formatters, a legend, a
// reveal along x, highlight on touch with a pluggable marker.

#include "config/OVRINThemeManagerzqv.h"
#include "genius/screens/performance/ChartDotStamp.h"
#include "genius/screens/performance/ChartMarkers.h"
#include "genius/screens/performance/ChartView.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <chrono>
#include <memory>
#include <optional>

class QVariantAnimation;

namespace genius_charts {

enum class ChartAxis { X, Left, Right };

// The text shown next to a point.
class ValueFormatter {
public:
    virtual ~ValueFormatter() = default;
    virtual QString stringForValue(double value, const ChartDataEntry& entry, int dataSetIndex) = 0;
};

// The label of an axis position.
class AxisValueFormatter {
public:
    virtual ~AxisValueFormatter() = default;
    virtual QString stringForValue(double value, ChartAxis axis) = 0;
};

class LineChartView;

class ChartViewDelegate {
public:
    virtual ~ChartViewDelegate() = default;
    virtual void chartValueSelected(LineChartView& chart, const ChartDataEntry& entry, const ChartHighlight& highlight) = 0;
};

struct LineDataSet {
    QList<ChartDataEntry> entries;
    QString label;
    bool drawIconsEnabled = true;
    QColor lineColor = OVRINThemeManagerzqv::sharedManager().genius.chartLine;
    QColor circleColor = OVRINThemeManagerzqv::sharedManager().genius.chartLine;
    QColor circleHoleColor = Qt::white;
    double lineWidth = 1;
    double circleRadius = 4;
    double circleHoleRadius = 2;
    bool drawCircleHoleEnabled = true;
    bool drawValuesEnabled = true;
    QFont valueFont;
    QColor valueTextColor = Qt::black;
    double formLineWidth = 1;
    double formSize = 8;
    bool cubicBezier = false;
    double cubicIntensity = 0.2;
    QColor highlightColor = GeniusColours().chartHighlight;
    QList<qreal> highlightDashLengths;
    ValueFormatter* valueFormatter = nullptr;
};

struct ChartAxisSettings {
    bool enabled = true;
    bool drawLabelsEnabled = true;
    bool drawAxisLineEnabled = true;
    QColor axisLineColor = OVRINThemeManagerzqv::sharedManager().genius.chartAxisLine;
    bool drawGridLinesEnabled = true;
    QColor gridColor = OVRINThemeManagerzqv::sharedManager().genius.chartGrid;
    double gridLineWidth = 0.5;
    QList<qreal> gridDashLengths;
    bool drawZeroLineEnabled = false;
    QFont labelFont;
    QColor labelTextColor = Qt::black;
    AxisValueFormatter* valueFormatter = nullptr;
};

class LineChartView : public ChartView {
    Q_OBJECT
public:
    explicit LineChartView(const QRect& frame, QWidget* parent = nullptr);
    ~LineChartView() override;

    ChartAxisSettings xAxis;
    ChartAxisSettings leftAxis;
    ChartAxisSettings rightAxis;
    bool dragEnabled = true;
    bool dragYEnabled = true;
    bool scaleEnabled = true;
    bool pinchZoomEnabled = false;
    bool drawGridBackgroundEnabled = false;
    bool legendEnabled = true;
    // Told of every selected value; not owned.
    ChartViewDelegate* delegate = nullptr;

    // Replaces the data (one data set) and clears the highlight.
    void setData(std::optional<LineDataSet> data);
    const LineDataSet* data() const { return m_data ? &*m_data : nullptr; }
    // The chart keeps the marker.
    void setMarker(std::shared_ptr<Ovrin::AMarker> marker);
    Ovrin::AMarker* marker() const { return m_marker.get(); }

    // Reveals the line from left to right over the duration.
    void animateX(std::chrono::milliseconds duration);
    double revealPhase() const { return m_phase; }

    // Highlights the entry at the index (none: clears) as a touch does, telling the
    // delegate when asked.
    void highlightValue(std::optional<int> index, bool callDelegate);
    std::optional<ChartHighlight> highlighted() const { return m_highlight; }
    // Where the entry at the index stands in the view.
    QPointF positionOf(int index) const;
    double yAxisMinimum() const { return m_yMin; }
    double yAxisMaximum() const { return m_yMax; }

    // What the last drawing wrote: the left axis labels (bottom up), the x labels (left
    // to right) and the non-empty value texts (by entry).
    QStringList leftAxisTexts() const;
    QStringList xAxisTexts() const;
    QStringList valueTexts() const;

signals:
    void revealFinished();

protected:
    void drawContent(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct Ticks {
        QList<double> values;
        double step = 1;
    };
    void computeRanges();
    QRectF contentRect() const;
    QPointF pointIn(const QRectF& content, int index) const;
    Ticks leftTicks() const;
    Ticks xTicks() const;
    QString axisText(const ChartAxisSettings& axis, ChartAxis which, double value) const;
    void touchAt(const QPointF& point);

    std::optional<LineDataSet> m_data;
    std::shared_ptr<Ovrin::AMarker> m_marker;
    std::optional<ChartHighlight> m_highlight;
    ChartDotStamp m_dots;
    QPointer<QVariantAnimation> m_reveal;
    double m_phase = 1;
    double m_xMin = 0;
    double m_xMax = 0;
    double m_yMin = 0;
    double m_yMax = 0;
};

} // namespace genius_charts
