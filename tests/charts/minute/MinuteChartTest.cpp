/*
 * Drives the minute chart with made-up trading days and checks what it computes: axis labels, line
 * points, the moving average, colours, the crosshair and the live dot. `minutes` builds the points
 * and `feed` hands them over and redraws, after which the tests read the chart's renderers, points
 * and layers. Changes to the settings take effect on the labels at the next drawChart, so the
 * order is set, feed or draw, then check. Gestures go through the fixture's driver in window
 * coordinates, and a test clock stands in for waiting where the crosshair hides with a delay.
 */
#include "charts/ChartTestSupport.h"
#include "charts/bases/container/OVRINCrissCrossQueryViewzqv.h"
#include "charts/bases/minute/OVRINMinuteChartzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/gesture/LongPressGestureRecognizer.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/view/Label.h"
#include "support/TestSupport.h"
#include "tests/support/TestClock.h"
#include "ui/KitScreenFixture.h"
#include "ui/controls/OVRINDashLineViewzqv.h"

#include <gtest/gtest.h>

namespace {

using charttest::makePoint;
using testing_support::spinUntil;

// `count` minutes from 09:00 UTC with prices from the formula, with `decimals` decimals.
MinutePoints minutes(int count, const std::function<double(int)>& price, int decimals = 2) {
    MinutePoints points;
    const qint64 start = charttest::utcMs(2024, 5, 6, 9, 0);
    // The price passes through text with fixed decimals, so the chart sees the rounded value: with
    // two decimals, 1.199 arrives as "1.20".
    for (int i = 0; i < count; ++i)
        points.append(makePoint(double(start + i * 60'000LL), QString::number(price(i), 'f', decimals)));
    return points;
}

class MinuteChart : public kittest::KitScreenFixture {
protected:
    void SetUp() override {
        // Must come first: the base class provides the `screen` that the chart is added to.
        KitScreenFixture::SetUp();
        chart = new OVRINMinuteChartzqv;
        screen->view()->addSubview(chart);
        chart->setGeometry(0, 100, 375, 300);
        settle();
    }
    // `total` is the number of minutes the time axis spans; with 0 it spans just the points given.
    void feed(const MinutePoints& points, qint64 total) {
        chart->setMinuteTimeArray(points, total);
        chart->drawChart();
    }
    // Maps chart coordinates to the window, where the driver presses. Fractions are cut off.
    QPointF at(double x, double y) const { return chart->mapTo(window.get(), QPoint(int(x), int(y))); }

    // Fixes the zone for each test, so that the 09:00 UTC start also reads "09:00" on a machine
    // set to another zone.
    charttest::DeviceZone zone{"UTC"};
    OVRINMinuteChartzqv* chart = nullptr;
};

TEST_F(MinuteChart, TheTimeAxisHoldsTheWholeDay) {
    feed(minutes(10, [](int i) { return 1.1 + i * 0.01; }), 1440);
    // 1440 minutes over a base of 240 slots gives 6.
    EXPECT_EQ(chart->ratio(), 6);
    // The seven labels lie 1440 / 6 = 240 minutes apart. Ten points reach only the first, and the
    // rest stay empty instead of showing a guessed time.
    EXPECT_EQ(chart->bottomTitleArray(), (QStringList{"09:00", "", "", "", "", "", ""}));
    // 240 slots have 239 gaps, and the ratio of 6 narrows each one, so a minute is 375 / 239 / 6
    // wide. Minute 9 lies at about 2.354.
    const double width = 375;
    for (int i : {0, 5, 9})
        EXPECT_NEAR(chart->linePoints()[size_t(i)].x(), i * width * 240 / (239 * 1440.0), 1e-9);

    feed(minutes(100, [](int i) { return 1.1 + i * 0.001; }), 0);
    EXPECT_NEAR(chart->ratio(), 100.0 / 240, 1e-7);
    const QStringList labels = chart->bottomTitleArray();
    // Checked with an assertion because the lines below index the list. 100 points divided by 6
    // and cut give a step of 16 minutes, and the last label stands at minute 96.
    ASSERT_EQ(labels.size(), 7);
    EXPECT_EQ(labels[1], QStringLiteral("09:16"));   // every 16th minute
    EXPECT_EQ(labels[6], QStringLiteral("10:36"));
    // The price area's top and bottom are the day's high and low.
    EXPECT_NEAR(chart->linePoints().back().y(), chart->lineRect().top(), 1e-9);
    EXPECT_NEAR(chart->linePoints().front().y(), chart->lineRect().bottom(), 1e-9);
}

TEST_F(MinuteChart, PriceLabelsReadTheScaleAndTakeTheirColourFromThePreviousClose) {
    chart->setQuotationDecimalPlaces(2);
    chart->setPreClosePrice(QStringLiteral("1.15"));
    feed(minutes(3, [](int i) { return i == 0 ? 1.10 : i == 1 ? 1.20 : 1.15; }), 240);
    const auto left = chart->leftRenderer().labels();
    ASSERT_EQ(left.size(), 4);
    QStringList texts;
    for (const auto& label : left)
        texts.append(label.text);
    // The range 1.10 to 1.20 is split into three equal steps of 0.0333, which gives 1.1667 and
    // 1.1333 before rounding.
    EXPECT_EQ(texts, (QStringList{"1.20", "1.17", "1.13", "1.10"}));
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    // Each label is compared with the previous close of 1.15: 1.20 and 1.17 lie above it, 1.13 and
    // 1.10 below.
    EXPECT_EQ(left[0].color, theme.increasePriceColor);
    EXPECT_EQ(left[1].color, theme.increasePriceColor);
    EXPECT_EQ(left[2].color, theme.decreasePriceColor);
    EXPECT_EQ(left[3].color, theme.decreasePriceColor);
    const auto right = chart->rightRenderer().labels();
    // 0.05 / 1.15 is 4.348%, and -0.0499 / 1.15 is -4.339%. An uncut -0.05 would read -4.35%.
    EXPECT_EQ(right[0].text, QStringLiteral("4.35%"));   // the difference is cut, not rounded: 0.05 and -0.0499
    EXPECT_EQ(right[3].text, QStringLiteral("-4.34%"));

    // A label equal to the previous close is neither risen nor fallen and reads 0.00%.
    chart->setPreClosePrice(QStringLiteral("1.10"));
    chart->drawChart();
    EXPECT_EQ(chart->leftRenderer().labels()[3].color, chart->axisStringColor());
    EXPECT_EQ(chart->rightRenderer().labels()[3].text, QStringLiteral("0.00%"));

    // Zero places does not mean whole numbers here: the labels fall back to six decimals.
    chart->setQuotationDecimalPlaces(0);
    chart->drawChart();
    EXPECT_EQ(chart->leftRenderer().labels()[0].text, QStringLiteral("1.200000"));
}

TEST_F(MinuteChart, AFlatDayRunsThroughTheMiddleAndAnEmptyDayShowsNoNumbers) {
    chart->setPreClosePrice(QStringLiteral("2.5"));
    feed(minutes(10, [](int) { return 2.5; }), 240);
    // A flat day has no height to scale by, so the range is widened by 2% each way, to about 2.45
    // and 2.55. The factors are floats, and double constants would miss this exact comparison.
    EXPECT_DOUBLE_EQ(chart->KTimeChartMinPrice(), 2.5 * double(0.98f));
    EXPECT_DOUBLE_EQ(chart->KTimeChartMaxPrice(), 2.5 * double(1.02f));
    EXPECT_NEAR(chart->linePoints()[3].y(), chart->lineRect().center().y(), 1e-6);
    EXPECT_FALSE(chart->latestPriceDashLine()->isHidden());
    EXPECT_EQ(chart->latestPriceLabel()->text(), QStringLiteral("2.50"));

    chart->setPreClosePrice(QString());
    // Follows a drawn day on purpose: the dash line, the label and the layers of that day must
    // disappear, while the grid stays.
    feed({}, 240);
    EXPECT_TRUE(chart->latestPriceDashLine()->isHidden());
    EXPECT_TRUE(chart->latestPriceLabel()->isHidden());
    EXPECT_TRUE(chart->leftRenderer().labels().isEmpty());    // no "0"
    EXPECT_TRUE(chart->rightRenderer().labels().isEmpty());   // no "-100.00%"
    EXPECT_EQ(chart->gridRenderer().grid(), chart->lineRect());
    EXPECT_TRUE(chart->visibleLayers().isEmpty());
}

TEST_F(MinuteChart, TheAverageLineIsTheMeanOfTheLastThreeHundredMinutes) {
    // The prices repeat every 17 minutes, and 300 is no multiple of 17. Moving the window by one
    // minute therefore swaps two different prices and changes the mean: point 300 is 0.11 above
    // point 0.
    const MinutePoints points = minutes(400, [](int i) { return 1 + (i % 17) * 0.01; });
    feed(points, 1440);
    const auto& average = chart->objMATimeAry();
    ASSERT_EQ(average.size(), 400);
    // Both ends are included, so mean(0, 299) covers 300 points.
    const auto mean = [&](int from, int to) {
        double sum = 0;
        for (int i = from; i <= to; ++i)
            sum += points[i]->ggTimePrice();
        return sum / (to - from + 1);
    };
    EXPECT_DOUBLE_EQ(average[0].price, points[0]->ggTimePrice());
    EXPECT_NEAR(average[10].price, mean(0, 10), 1e-12);
    // The last window that begins at point 0. The next one drops that point, and minute 399
    // averages points 100 to 399.
    EXPECT_NEAR(average[299].price, mean(0, 299), 1e-12);
    EXPECT_NEAR(average[300].price, mean(1, 300), 1e-12);
    EXPECT_NEAR(average[399].price, mean(100, 399), 1e-12);
}

TEST_F(MinuteChart, TicksKeepTheSameLineAsAFullRedraw) {
    // The prices stay between 1.20 and 1.24, so both new extremes below come from the ticks. 350
    // points also put the average past its 300-minute window.
    MinutePoints points = minutes(350, [](int i) { return 1.2 + (i % 23) * 0.002; });
    feed(points, 1440);
    // The chart holds the same point object, so the price is changed in place and
    // updateLastMinutePoint only has to take it up.
    points.last()->price = QStringLiteral("1.31");
    chart->updateLastMinutePoint();
    chart->appendMinutePoint(makePoint(points.last()->time() + 60'000, QStringLiteral("1.05")));
    chart->drawChart();
    const std::vector<QPointF> line = chart->linePoints();
    const std::vector<QPointF> average = chart->averagePoints();
    const double max = chart->KTimeChartMaxPrice(), min = chart->KTimeChartMinPrice();

    OVRINMinuteChartzqv fresh;
    // The heights in pixels can be compared only if both charts have the same size.
    fresh.setGeometry(chart->geometry());
    // The chart's own array includes the appended minute, which the local `points` need not have.
    fresh.setMinuteTimeArray(chart->objTimeAry(), 1440);
    fresh.drawChart();
    EXPECT_EQ(max, 1.31);
    EXPECT_EQ(min, 1.05);
    EXPECT_EQ(fresh.KTimeChartMaxPrice(), max);
    EXPECT_EQ(fresh.KTimeChartMinPrice(), min);
    ASSERT_EQ(fresh.linePoints().size(), line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        EXPECT_NEAR(fresh.linePoints()[i].y(), line[i].y(), 1e-9) << i;
        EXPECT_NEAR(fresh.averagePoints()[i].y(), average[i].y(), 1e-9) << i;
    }
    EXPECT_EQ(chart->latestPriceLabel()->text(), QStringLiteral("1.05"));
}

TEST_F(MinuteChart, RedrawsReuseTheirLayers) {
    feed(minutes(30, [](int i) { return 1 + i * 0.01; }), 240);
    const QList<platform::ShapeLayer*> first = chart->visibleLayers();
    ASSERT_EQ(first.size(), 3);
    chart->drawChart();
    EXPECT_EQ(chart->visibleLayers(), first);   // the same layers in the same roles
    EXPECT_TRUE(chart->idleLayers().isEmpty());
    // Calls the base version past the override. It takes the layers off the chart and keeps them
    // as idle ones, in the same order, for the next drawing.
    chart->OVRINBaseChartzqv::drawChart();
    for (platform::ShapeLayer* layer : first)
        EXPECT_FALSE(chart->layers().contains(layer));
    EXPECT_EQ(chart->idleLayers(), first);

    OVRINBaseChartzqv base;
    base.setGeometry(0, 0, 300, 200);
    platform::ShapeLayer* square = base.getGGCanvasSquareFrame();
    // The side is the smaller dimension, 200, and the square is centred: (300 - 200) / 2 = 50. The
    // static one starts at the left edge.
    EXPECT_EQ(square->frame(), QRectF(50, 0, 200, 200));
    EXPECT_EQ(base.getGGStaticCanvasSquareFrame()->frame(), QRectF(0, 0, 200, 200));
}

TEST_F(MinuteChart, TheCrosshairSelectsTheMinuteUnderTheFingerWithItsChange) {
    chart->setPreClosePrice(QStringLiteral("1.2"));
    MinutePoints points = minutes(800, [](int i) { return 1.2 + ((i * 7) % 31) * 0.0025 - 0.03; });
    // Both prices are set before feeding, so that the scale takes in 1.1, the lowest of the day.
    points[400]->price = QStringLiteral("1.21");
    points[100]->price = QStringLiteral("1.1");
    feed(points, 1440);
    OVRINCrissCrossQueryViewzqv* cross = chart->queryPriceView();
    // Shown by hand, as no gesture takes part in this test.
    cross->show();

    struct Case {
        double x;
        qint64 index;
    };
    // The index is x * 1440 / 375, held within the points: 187.5 gives 720, -20 gives 0, and 374
    // gives 1436, which becomes the last point, 799. The added 0.01 keeps a boundary value from
    // rounding down to the minute before.
    for (const Case& c : {Case{187.5, 720}, Case{-20, 0}, Case{374, 799}, Case{93.75 + 0.01, 360}}) {
        chart->updateQueryLayerWithPoint(QPointF(c.x, 100));
        // The time text identifies the minute, since 800 minutes from 09:00 end at 22:19 and no
        // time occurs twice.
        EXPECT_EQ(cross->xAxisLable().string(), points[c.index]->ggTimeString()) << c.x;
    }
    chart->updateQueryLayerWithPoint(QPointF(400 * 375.0 / 1440 + 0.01, 100));
    EXPECT_EQ(cross->yAxisLable().string(), QStringLiteral("1.21"));
    // 0.01 / 1.2 is 0.833%, and a rise carries its plus sign.
    EXPECT_EQ(cross->yRationLable().string(), QStringLiteral("+0.83%"));
    chart->updateQueryLayerWithPoint(QPointF(100 * 375.0 / 1440 + 0.01, 100));
    // -0.1 / 1.2 would round to -8.33%. The expected text fits a difference cut to -0.0999, as in
    // the percentage labels.
    EXPECT_EQ(cross->yRationLable().string(), QStringLiteral("-8.32%"));
    // The lines cross at the minute, whatever the finger's height.
    EXPECT_NEAR(cross->yLine().line().y1(), chart->linePoints()[100].y() - 15, 1e-9);
    EXPECT_TRUE(cross->queryView()->isHidden());
    // The time label hangs below the price area, inside the crosshair's clipped view.
    EXPECT_GE(cross->xAxisLable().boxRect().top(), chart->lineRect().bottom() - cross->y());
    EXPECT_LE(cross->xAxisLable().boxRect().bottom(), cross->height() + 3);   // at most its inset cut off

    // The day's lowest point lies on the bottom edge and still shows its price.
    qint64 lowest = 0;
    // The strict comparison keeps the first of equal minima; here it finds minute 100 at 1.1.
    for (qint64 i = 0; i < points.size(); ++i) {
        if (points[i]->ggTimePrice() < points[lowest]->ggTimePrice())
            lowest = i;
    }
    EXPECT_NEAR(chart->linePoints()[size_t(lowest)].y(), chart->lineRect().bottom(), 1e-9);
    chart->updateQueryLayerWithPoint(QPointF(double(lowest) * 375.0 / 1440 + 0.01, 100));
    EXPECT_EQ(cross->yAxisLable().string(), points[lowest]->ggTimePriceString());

    // A previous close of zero cannot be divided by, so the change reads as none. No redraw is
    // needed, because the crosshair reads the close on each update.
    chart->setPreClosePrice(QStringLiteral("0"));
    chart->updateQueryLayerWithPoint(QPointF(10, 100));
    EXPECT_EQ(cross->yRationLable().string(), QStringLiteral("+0%"));
}

TEST_F(MinuteChart, ALongPressShowsTheCrosshairUntilTwoSecondsAfterAndACancelledOneHidesIt) {
    testing_support::TestClock clock;
    feed(minutes(600, [](int i) { return 1 + (i % 50) * 0.001; }), 1440);
    OVRINCrissCrossQueryViewzqv* cross = chart->queryPriceView();
    driver->longPress(at(120, 150));
    EXPECT_TRUE(cross->isVisible());
    EXPECT_TRUE(cross->cirssLayer()->containsRenderer(&chart->priceCircle()));
    EXPECT_EQ(chart->priceCircle().radius(), 2);
    // The delay runs on the test clock: one millisecond before the two seconds are over the
    // crosshair must still be there.
    clock.advance(1999);
    EXPECT_TRUE(cross->isVisible());
    clock.advance(1);
    EXPECT_FALSE(cross->isVisible());

    // Held down without a release, so the recognizer is still active when it gets disabled.
    driver->press(at(200, 150));
    ASSERT_TRUE(spinUntil([&] { return cross->isVisible(); }, 3000));
    // Disabling the recognizer cancels the press, and the crosshair goes at once, without the
    // clock moving.
    chart->longPressRecognizer()->setEnabled(false);
    EXPECT_FALSE(cross->isVisible());
    driver->release();
    chart->longPressRecognizer()->setEnabled(true);
}

TEST_F(MinuteChart, TheLiveDotPulsesAtTheLatestPointWhileTrading) {
    feed(minutes(5, [](int i) { return 1 + i * 0.01; }), 240);
    chart->setTrading(true);
    EXPECT_FALSE(chart->displayLink()->isPaused());
    EXPECT_EQ(chart->displayLink()->intervalMs(), 50);
    // Steps the animation by hand instead of waiting for the display link. At 50 ms a step, 48
    // steps are 2.4 seconds of the pulse.
    for (int i = 0; i < 48; ++i)
        chart->displayAnimationCircle();
    EXPECT_GT(chart->circleGradeAnimation().radius(), 8);
    EXPECT_EQ(chart->circleGradeAnimation().center(), chart->linePoints().back());
    // After 85 steps in all the circle is small again: the pulse has started over.
    for (int i = 0; i < 37; ++i)
        chart->displayAnimationCircle();
    EXPECT_LT(chart->circleGradeAnimation().radius(), 2);
    EXPECT_FALSE(chart->animationCanvas()->isHidden());
    chart->setTrading(false);
    EXPECT_TRUE(chart->displayLink()->isPaused());
    EXPECT_TRUE(chart->animationCanvas()->isHidden());
    // Trading without points leaves the dot no place, so its canvas must stay hidden even after a
    // step.
    feed({}, 240);
    chart->setTrading(true);
    chart->displayAnimationCircle();
    EXPECT_TRUE(chart->animationCanvas()->isHidden());
    chart->setTrading(false);
}

TEST_F(MinuteChart, RendersTheDayWithItsCrosshair) {
    testing_support::TestClock clock;
    chart->setQuotationDecimalPlaces(5);
    chart->setPreClosePrice(QStringLiteral("1.08450"));
    chart->setLineColor(QColor(0x00, 0x6E, 0xFF));
    feed(minutes(700, [](int i) { return 1.0845 + 0.0012 * std::sin(i / 60.0) + 0.0003 * std::sin(i / 7.0); }, 5), 1440);
    chart->setTrading(true);
    chart->displayAnimationCircle();
    driver->longPress(at(140, 150));
    ASSERT_TRUE(chart->queryPriceView()->isVisible());
    const QString path = testing_support::renderPath(QStringLiteral("charts_minute_day.png"));
    // The picture is for looking at; the test only requires that it can be saved.
    ASSERT_TRUE(platform::ScreenRender::savePng(chart, path));
    EXPECT_FALSE(chart->latestPriceLabel()->text().isEmpty());
    chart->setTrading(false);
    // Lets the crosshair's two-second delay run out while the test clock still exists.
    clock.advance(2000);
}

} // namespace
