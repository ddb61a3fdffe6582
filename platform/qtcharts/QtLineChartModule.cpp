// The line chart module: the chart view's drawing on Qt Charts (see
// platform/linechart/LineChartModule.h).

#include "platform/linechart/LineChartModule.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QPainter>
#include <QPointer>
#include <QValueAxis>
#include <algorithm>

namespace platform {
namespace {

class QtLineChart : public QChartView, public LineChartSurface {
public:
    QtLineChart(QWidget* parent, std::function<void(QPainter&)> foreground)
        : QChartView(parent), m_foreground(std::move(foreground)) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFrameShape(QFrame::NoFrame);
        setRenderHint(QPainter::Antialiasing);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setStyleSheet(QStringLiteral("background: transparent"));
        chart()->legend()->hide();
        chart()->setBackgroundVisible(false);
        chart()->setMargins(QMargins(0, 0, 0, 0));
        chart()->layout()->setContentsMargins(0, 0, 0, 0);
        chart()->setBackgroundRoundness(0);
        chart()->setAnimationOptions(QChart::NoAnimation);
    }

    QWidget* widget() override { return this; }

    void plot(const LineChartPlot& plot) override {
        chart()->removeAllSeries();
        for (QAbstractAxis* axis : chart()->axes())
            chart()->removeAxis(axis);
        m_count = int(plot.values.size());

        auto* line = new QLineSeries;
        QPen pen(plot.lineColor, plot.lineWidth);
        pen.setCapStyle(Qt::RoundCap);
        line->setPen(pen);
        line->setPointsVisible(plot.circlePoints);
        line->setMarkerSize(plot.pointDiameter);
        line->setColor(plot.lineColor);
        line->setBrush(QBrush(plot.pointColor));
        for (int i = 0; i < m_count; ++i)
            line->append(i, plot.values.at(i));
        chart()->addSeries(line);
        m_line = line;

        auto* x = new QValueAxis;
        x->setRange(-0.5, std::max(0.5, double(m_count) - 0.5));
        x->setLabelsVisible(false);
        x->setGridLineVisible(false);
        x->setLineVisible(false);
        x->setTickCount(2);
        auto* y = new QValueAxis;
        y->setRange(plot.yMin, plot.yMax);
        y->setTickCount(plot.yIntervals + 1);
        // The view draws the y labels on its grid lines itself.
        y->setLabelsVisible(false);
        y->setGridLineVisible(plot.showHorizontalGrid);
        y->setGridLineColor(plot.gridColor);
        y->setLineVisible(false);
        chart()->addAxis(x, Qt::AlignBottom);
        chart()->addAxis(y, Qt::AlignLeft);
        line->attachAxis(x);
        line->attachAxis(y);
        m_xAxis = x;
        viewport()->update();
    }

    void placePlotArea(const QRectF& area, double xSlots) override {
        chart()->setGeometry(QRectF(0, 0, width(), height()));
        setSceneRect(0, 0, width(), height());
        chart()->setPlotArea(area);
        // The axis spans the plot: stretched so that the slots keep their width.
        if (m_xAxis && m_count > 0 && xSlots > 0)
            m_xAxis->setRange(-0.5, -0.5 + xSlots);
        // Qt Charts lays its axes out later, and not at all while the view is not shown: until
        // then the grid stands where the whole widget was the plot, across the label strips.
        // Laid out now, a picture taken at once (the calendar keeps one of its y label strip)
        // shows the grid in the plot where it is placed.
        if (QGraphicsLayout* layout = chart()->layout())
            layout->setGeometry(QRectF(0, 0, width(), height()));
    }

    void setBackgroundColor(const QColor& color) override {
        chart()->setBackgroundBrush(color);
        chart()->setBackgroundVisible(color.alpha() > 0);
        viewport()->update();
    }

    QPointF drawnPosition(int index) const override {
        if (!m_line || index < 0 || index >= m_count)
            return {};
        return chart()->mapToPosition(m_line->at(index), m_line);
    }

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override {
        QChartView::drawForeground(painter, rect);
        if (!m_foreground)
            return;
        painter->save();
        m_foreground(*painter);
        painter->restore();
    }

private:
    std::function<void(QPainter&)> m_foreground;
    QPointer<QLineSeries> m_line;
    QPointer<QValueAxis> m_xAxis;
    int m_count = 0;
};

class QtLineChartModule : public LineChartModule {
public:
    std::unique_ptr<LineChartSurface> createSurface(QWidget* parent, std::function<void(QPainter&)> foreground) override {
        return std::make_unique<QtLineChart>(parent, std::move(foreground));
    }
};

} // namespace
} // namespace platform

extern "C" Q_DECL_EXPORT platform::LineChartModule* ovrinLineChartModule() {
    static platform::QtLineChartModule module;
    return &module;
}
