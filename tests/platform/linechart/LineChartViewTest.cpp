// The line chart kit on Qt Charts (through its module): each point in the middle of its x
// slot where Qt Charts itself draws it, y labels from the values through the label format,
// and taps on a point, on the line between points and drags told apart.

#include "platform/linechart/LineChartView.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <cmath>
#include <gtest/gtest.h>

using platform::LineChartView;

namespace {

struct Chart {
    LineChartView view{QRect(0, 0, 400, 160)};
    QList<int> tappedPoints;
    QList<int> tappedSeries;
    int lineTaps = 0;

    explicit Chart(const QList<double>& values, double slot = 50) {
        view.xSlotWidth = slot;
        view.yLabelFormat = QStringLiteral("%.2f%%");
        view.series.itemCount = int(values.size());
        view.series.circlePoints = true;
        view.series.pointDiameter = 8;
        view.series.value = [values](int index) { return values.at(index); };
        view.keyPointTapped = [this](const QPointF&, int series, int point) {
            tappedSeries.append(series);
            tappedPoints.append(point);
        };
        view.lineTapped = [this](const QPointF&) { ++lineTaps; };
        view.draw();
        view.show();
        QApplication::processEvents();
    }
    // To the widget a touch there reaches, as the window would send it.
    void mouse(QEvent::Type type, const QPointF& at) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QWidget* target = view.childAt(at.toPoint());
        if (!target)
            target = &view;
        const QPointF local = target->mapFrom(&view, at);
        QMouseEvent event(type, local, view.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    void drag(const QPointF& from, const QPointF& to) {
        mouse(QEvent::MouseButtonPress, from);
        mouse(QEvent::MouseButtonRelease, to);
    }
    void tap(const QPointF& at) { drag(at, at); }
};

} // namespace

TEST(LineChartView, EachPointStandsInTheMiddleOfItsSlotWhereTheChartDrawsIt) {
    const QList<double> values{1.5, 3.0, 2.25, -0.5};
    Chart chart(values, 60);
    ASSERT_GT(chart.view.leftMargin(), 0);
    ASSERT_GT(chart.view.bottomMargin(), 0);
    ASSERT_FALSE(chart.view.drawnPosition(3).isNull()) << "the chart draws every point";
    EXPECT_TRUE(chart.view.drawnPosition(4).isNull()) << "and no more";
    const QImage drawnImage = chart.view.grab().toImage();
    for (int i = 0; i < values.size(); ++i) {
        const QPointF placed = chart.view.pointPosition(i);
        EXPECT_DOUBLE_EQ(placed.x(), chart.view.leftMargin() + (i + 0.5) * 60) << i;
        // Qt Charts draws the point where the kit says it stands.
        const QPointF drawn = chart.view.drawnPosition(i);
        EXPECT_NEAR(drawn.x(), placed.x(), 0.5) << i;
        EXPECT_NEAR(drawn.y(), placed.y(), 0.5) << i;
        // And the point's black circle is there.
        const QColor pixel = drawnImage.pixelColor((placed * drawnImage.devicePixelRatio()).toPoint());
        EXPECT_LT(pixel.lightness(), 80) << i << " " << pixel.name().toStdString();
        EXPECT_LT(placed.y(), chart.view.height() - chart.view.bottomMargin()) << "above the x label strip";
    }
    EXPECT_LT(chart.view.pointPosition(1).y(), chart.view.pointPosition(0).y()) << "a higher value stands higher";
    EXPECT_TRUE(chart.view.pointPosition(4).isNull()) << "no point past the series";

    // The range holds every value; five labels for four intervals, lowest first, unit kept.
    EXPECT_LT(chart.view.yMinimum(), -0.5);
    EXPECT_GT(chart.view.yMaximum(), 3.0);
    const QStringList labels = chart.view.yLabelTexts();
    ASSERT_EQ(labels.size(), 5);
    for (const QString& label : labels)
        EXPECT_TRUE(label.endsWith(QLatin1String("%")) && !label.endsWith(QLatin1String("%%"))) << label.toStdString();
    EXPECT_LT(labels.first().chopped(1).toDouble(), labels.last().chopped(1).toDouble());
    EXPECT_EQ(labels.first(), QString::asprintf("%.2f%%", chart.view.yMinimum()));
}

// Each y label stands level with its grid line, as drawn: the middle of the label's ink in
// the left strip on the row of the grid line's ink across the plot.
TEST(LineChartView, EachYLabelStandsOnItsGridLine) {
    Chart chart({107900, 108400, 107300, 109100}, 60);
    chart.view.resize(400, 268); // as tall as the calendar's trend, whose labels drifted
    chart.view.showHorizontalGrid = true;
    chart.view.gridColor = QColor(0, 200, 0);
    chart.view.yLabelColor = QColor(200, 0, 0);
    chart.view.yLabelFormat = QStringLiteral("%.2fK");
    chart.view.draw();
    QApplication::processEvents();
    QImage image = chart.view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double ratio = image.devicePixelRatio();
    const auto isLabel = [](const QColor& c) { return c.red() - c.green() > 50 && c.red() - c.blue() > 50; };
    const auto isGrid = [](const QColor& c) { return c.green() - c.red() > 50 && c.green() - c.blue() > 50; };
    const int gridColumn = int((chart.view.leftMargin() + 3) * ratio);
    const int labelRight = int((chart.view.leftMargin() - 1) * ratio);
    const int intervals = chart.view.yIntervals;
    for (int i = 0; i <= intervals; ++i) {
        const double expected = chart.view.gridLineY(i) * ratio;
        // The grid line's ink nearest to where the kit says it is.
        int gridRow = -1;
        for (int dy = 0; dy <= int(4 * ratio) && gridRow < 0; ++dy)
            for (int row : {int(expected) - dy, int(expected) + dy})
                if (row >= 0 && row < image.height() && isGrid(image.pixelColor(gridColumn, row)))
                    gridRow = row;
        ASSERT_GE(gridRow, 0) << "no grid line near " << expected << " for label " << i;
        // The label's ink within half a gap between lines.
        const double half = (chart.view.gridLineY(0) - chart.view.gridLineY(1)) * ratio / 2;
        int top = -1, bottom = -1;
        for (int row = std::max(0, int(gridRow - half)); row < std::min(image.height(), int(gridRow + half)); ++row)
            for (int x = 0; x < labelRight; ++x)
                if (isLabel(image.pixelColor(x, row))) {
                    if (top < 0)
                        top = row;
                    bottom = row;
                    break;
                }
        ASSERT_GE(top, 0) << "no label ink around the grid line of label " << i << " ("
                          << chart.view.yLabelTexts().at(i).toStdString() << ")";
        EXPECT_NEAR((top + bottom) / 2.0, gridRow, 3 * ratio) << "label " << chart.view.yLabelTexts().at(i).toStdString();
    }
}

TEST(LineChartView, ATapOnAPointReportsItsIndexOneOnTheLineReportsTheLineAndADragNothing) {
    Chart chart({1.0, 4.0, 2.0});
    chart.tap(chart.view.pointPosition(2) + QPointF(3, -3));
    chart.tap(chart.view.pointPosition(0));
    ASSERT_EQ(chart.tappedPoints, (QList<int>{2, 0}));
    EXPECT_EQ(chart.tappedSeries, (QList<int>{0, 0}));
    EXPECT_EQ(chart.lineTaps, 0);

    // Halfway between points 0 and 1, on the segment: the line, not a point.
    const QPointF middle = (chart.view.pointPosition(0) + chart.view.pointPosition(1)) / 2;
    chart.tap(middle);
    EXPECT_EQ(chart.lineTaps, 1);
    EXPECT_EQ(chart.tappedPoints.size(), 2);

    // A press that travels is a drag; a tap far from the line is nothing.
    chart.drag(chart.view.pointPosition(1), chart.view.pointPosition(1) + QPointF(30, 0));
    chart.tap(QPointF(chart.view.width() - 5, chart.view.height() - 5));
    EXPECT_EQ(chart.tappedPoints.size(), 2);
    EXPECT_EQ(chart.lineTaps, 1);
}

TEST(LineChartView, AnEmptySeriesDrawsItsAxisAndAnswersNoTap) {
    Chart chart({});
    EXPECT_EQ(chart.view.yLabelTexts().size(), 5);
    EXPECT_GT(chart.view.leftMargin(), 0);
    EXPECT_TRUE(chart.view.pointPosition(0).isNull());
    chart.tap(QPointF(chart.view.leftMargin() + 25, 60));
    EXPECT_TRUE(chart.tappedPoints.isEmpty());
    EXPECT_EQ(chart.lineTaps, 0);
}

// A picture taken as soon as the chart is drawn (the calendar keeps one of its y label strip
// while the points scroll beneath it) shows the grid in the plot only: no line in the label
// strip at the left, none in the x label strip at the bottom, and one grid line level with
// each y label.
TEST(LineChartView, APictureTakenRightAfterDrawingShowsNoGridLineInTheLabelStrips) {
    LineChartView view(QRect(0, 0, 400, 268));
    const QList<double> values{3.0, 3.0, 3.3, 3.4, 3.4, 3.3};
    view.xSlotWidth = 60;
    view.yLabelFormat = QStringLiteral("%.2f%%");
    view.showHorizontalGrid = true;
    view.gridColor = QColor(0, 200, 0);
    view.yLabelColor = QColor(200, 0, 0);
    view.xLabelColor = QColor(200, 0, 0);
    view.xLabels = {"12th Aug", "14th Sep", "12th Oct", "12th Nov", "14th Dec", "30th Dec"};
    view.series.itemCount = int(values.size());
    view.series.value = [values](int index) { return values.at(index); };
    view.setChartBackgroundColor(Qt::white);
    view.draw();
    // No turn of the event loop between the drawing and the picture, the view not shown.
    const QImage image = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double ratio = image.devicePixelRatio();
    const auto isGrid = [](const QColor& c) { return c.green() - c.red() > 50 && c.green() - c.blue() > 50; };
    const int stripRight = int(std::floor((view.leftMargin() - 1) * ratio));
    const int plotBottom = int(std::ceil((view.height() - view.bottomMargin() + 1) * ratio));
    int strayInLeftStrip = 0, strayInBottomStrip = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!isGrid(image.pixelColor(x, y)))
                continue;
            if (x < stripRight)
                ++strayInLeftStrip;
            else if (y > plotBottom)
                ++strayInBottomStrip;
        }
    EXPECT_EQ(strayInLeftStrip, 0) << "grid ink in the y label strip";
    EXPECT_EQ(strayInBottomStrip, 0) << "grid ink under the plot, in the x label strip";
    const int column = int((view.leftMargin() + 3) * ratio);
    for (int i = 0; i <= view.yIntervals; ++i) {
        const int expected = int(std::lround(view.gridLineY(i) * ratio));
        bool found = false;
        for (int row = expected - int(2 * ratio); row <= expected + int(2 * ratio) && !found; ++row)
            found = row >= 0 && row < image.height() && isGrid(image.pixelColor(column, row));
        EXPECT_TRUE(found) << "no grid line at " << view.gridLineY(i) << " for label " << i;
    }
}
