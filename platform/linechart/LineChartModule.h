#pragma once

// The line chart's drawing lives on Qt Charts in a module of its own (ovrin_line_chart,
// platform/qtcharts), loaded with the first line chart: Qt Charts and the OpenGL widget
// libraries it brings stay out of the app's start. These interfaces are all the chart view
// and the module know of each other; the module answers lineChartModule() below with its
// one LineChartModule. Main thread only.

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>

class QPainter;
class QWidget;

namespace platform {

// What the chart draws: one line through the values, point i at x = i, with the y axis
// from yMin to yMax in yIntervals steps (grid lines, no labels: the view draws those on
// the grid lines itself).
struct LineChartPlot {
    QList<double> values;
    double yMin = 0;
    double yMax = 1;
    int yIntervals = 4;
    bool showHorizontalGrid = false;
    QColor gridColor;
    double lineWidth = 1;
    QColor lineColor;
    bool circlePoints = false;
    QColor pointColor;
    double pointDiameter = 0;
};

// The chart's widget, filling its parent; it lets every touch through to the parent.
class LineChartSurface {
public:
    virtual ~LineChartSurface() = default;
    virtual QWidget* widget() = 0;
    virtual void plot(const LineChartPlot& plot) = 0;
    // The plot's rectangle in the widget; the x axis shows `xSlots` slots from -0.5 on. In
    // force at once: a picture of the widget taken right after shows the plot there.
    virtual void placePlotArea(const QRectF& area, double xSlots) = 0;
    // A transparent colour shows what lies beneath.
    virtual void setBackgroundColor(const QColor& color) = 0;
    // Where the chart draws point i, in the widget; null when there is no such point.
    virtual QPointF drawnPosition(int index) const = 0;
};

class LineChartModule {
public:
    virtual ~LineChartModule() = default;
    // `foreground` draws over the chart, in the widget's coordinates, on every paint.
    virtual std::unique_ptr<LineChartSurface> createSurface(QWidget* parent,
                                                            std::function<void(QPainter& painter)> foreground) = 0;
};

// The loaded module, or null (logged once) when it cannot be loaded.
LineChartModule* lineChartModule();

} // namespace platform

// The module's entry, looked up by name when it is loaded.
extern "C" platform::LineChartModule* ovrinLineChartModule();
