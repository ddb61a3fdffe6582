#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

namespace platform {

class LineChartSurface;

// One series of a line chart: how it is drawn and where its values come from.
struct LineChartSeries {
    double lineWidth = 1;
    QColor lineColor = Qt::black;
    int itemCount = 0;
    bool circlePoints = false;
    QColor pointColor = Qt::black;
    double pointDiameter = 0;
    // The y value of point i, for i from 0 to itemCount - 1.
    std::function<double(int index)> value;
};

// A line chart on Qt Charts (drawn by the line chart module, LineChartModule.h) laid out
// as phone chart kits lay theirs: the y labels stand in
// a strip at the left (leftMargin), the x labels in a strip at the bottom (bottomMargin),
// and point i of the series stands in the middle of the i-th x slot:
//   x = leftMargin + (i + 0.5) * xSlotWidth.
// The y range follows the values; the y axis is divided into yIntervals (yIntervals + 1
// labels, each the axis value through yLabelFormat, a printf format of one double).
// A tap near a point reports the point; a tap on the line away from the points reports
// that. Set everything, then draw().
class LineChartView : public QWidget {
    Q_OBJECT
public:
    explicit LineChartView(const QRect& frame, QWidget* parent = nullptr);
    ~LineChartView() override;

    int yIntervals = 4;
    bool showHorizontalGrid = false;
    QColor gridColor = QColor(0xEE, 0xEE, 0xEE);
    QFont yLabelFont;
    QColor yLabelColor = Qt::gray;
    QFont xLabelFont;
    QColor xLabelColor = Qt::gray;
    QString yLabelFormat = QStringLiteral("%.0f");
    QStringList xLabels;
    double xSlotWidth = 50;
    LineChartSeries series;
    // Taps: on a point (the touch in the view, the series' index, the point's index), or
    // on the line away from the points.
    std::function<void(const QPointF& touch, int seriesIndex, int pointIndex)> keyPointTapped;
    std::function<void(const QPointF& touch)> lineTapped;

    // Builds the chart from the settings above.
    void draw();
    // The fill behind the chart; a transparent colour shows what lies beneath.
    void setChartBackgroundColor(const QColor& color);

    double leftMargin() const { return m_left; }
    double bottomMargin() const { return m_bottom; }
    // Where point i stands in the view (the middle of its slot at its value's height).
    QPointF pointPosition(int index) const;
    // Where the chart itself drew point i; null when there is no such point or no chart
    // (the module could not be loaded).
    QPointF drawnPosition(int index) const;
    // The y labels as drawn, from the lowest to the highest.
    QStringList yLabelTexts() const;
    // The height in the view of the grid line of y label i (0 the lowest), where the
    // label's middle stands.
    double gridLineY(int index) const;
    double yMinimum() const { return m_yMin; }
    double yMaximum() const { return m_yMax; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString yLabelText(double value) const;
    void placePlotArea();
    void drawXLabels(QPainter& painter) const;
    void drawYLabels(QPainter& painter) const;

    // None when the module cannot be loaded: the view then draws nothing.
    std::unique_ptr<LineChartSurface> m_chart;
    QList<double> m_values;
    double m_left = 0;
    double m_bottom = 0;
    double m_top = 8;
    double m_yMin = 0;
    double m_yMax = 1;
    QPointF m_pressAt;
    bool m_pressed = false;
};

} // namespace platform
