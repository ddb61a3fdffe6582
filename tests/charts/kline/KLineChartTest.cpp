/*
 * Drives a whole K-line chart on a test screen and checks its layout, drawn paths, scales, labels,
 * scrolling and gestures. Most tests feed generated wave bars, often scroll to the newest one,
 * then compare the chart's renderers and layers with values worked out from the bars or the view's
 * size. Indicator tests put recording layers in the chart's two slots to count computations and
 * read the range they were drawn with. Gesture tests touch through the driver in window
 * coordinates and wait for scrolling to settle, or move a test clock. The fixture builds a new
 * chart for each test, so nothing carries over in it.
 */
#include "charts/ChartTestSupport.h"
#include "charts/bases/container/OVRINCrissCrossQueryViewzqv.h"
#include "charts/core/engine/OVRINKLineSettingManagerzqv.h"
#include "charts/bases/kline/OVRINKLineChartzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/gesture/LongPressGestureRecognizer.h"
#include "platform/ui/gesture/PinchGestureRecognizer.h"
#include "platform/ui/testing/ScreenRender.h"
#include "support/TestSupport.h"
#include "tests/support/TestClock.h"
#include "ui/KitScreenFixture.h"

#include <gtest/gtest.h>

namespace {

using charttest::candleCount;
using charttest::TestIndexLayer;
using charttest::waveBars;
using testing_support::spinUntil;

// Holds one chart of 390 by 400, placed 100 below the top of the screen's view. The sizes in the
// tests follow from it: 390 is the full width, and 340 is what remains left of the 50-point price
// column.
class KLineChart : public kittest::KitScreenFixture {
protected:
    void SetUp() override {
        KitScreenFixture::SetUp();
        chart = new OVRINKLineChartzqv;
        screen->view()->addSubview(chart);
        chart->setGeometry(0, 100, 390, 400);
        // Two decimals are what the price texts below are formatted with, as in 'f', 2.
        chart->setQuotationDecimalPlaces(2);
        settle();
    }
    // Loads a series and redraws. The flag of updateChart picks the colour of the latest price
    // line, true for a rise, so a plain feed leaves it in the rise colour.
    void feed(const KLineBars& bars, KLineStyle style = KLineStyle::Intraday) {
        chart->setKLineArray(bars, style);
        chart->updateChart(true);
    }
    // A point of the chart in the window, where the driver touches.
    QPointF at(double x, double y) const { return chart->mapTo(window.get(), QPoint(int(x), int(y))); }
    // Distance from one bar to the next: 340 / 39, about 8.72, at the default zoom.
    double slot() const { return chart->candleWidth() + chart->candleGap(); }
    double offset() const { return chart->scrollView()->contentOffset().x(); }
    // Condition for spinUntil after a swipe: no finger drag, no fling and no scroll animation.
    // Offsets read sooner may still be changing.
    bool settled() const {
        auto* view = chart->scrollView();
        return !view->isDecelerating() && !view->isDragging() && !view->isScrollAnimating();
    }

    OVRINKLineChartzqv* chart = nullptr;
};

TEST_F(KLineChart, AreasFollowTheHeightTheProportionAndTheBars) {
    feed(waveBars(100));
    EXPECT_EQ(chart->kLineCountVisibale(), 39);   // the 390-point screen's side over 10
    EXPECT_DOUBLE_EQ(chart->kLineChartHeight(), 385);
    // The factor has to pass through a float: 385 * double(0.6f) is 231.0000092, and a plain 0.6
    // would miss the sub area's top in the exact comparison below.
    EXPECT_EQ(chart->kLineFrame(), QRectF(0, 15, 340, 385 * double(0.6f) - 15));
    EXPECT_EQ(chart->scrollView()->width(), 340);
    // A slot of 8.72 less the gap of 3 leaves a body of 5.72.
    EXPECT_DOUBLE_EQ(chart->candleWidth(), 340.0 / 39 - 3);
    EXPECT_DOUBLE_EQ(chart->candleGap(), 3);
    const double bars = 100 * 340.0 / 39;
    EXPECT_NEAR(chart->scrollView()->contentSize().width(), bars, 1e-9);
    const QRectF sub = chart->volumFrame();
    EXPECT_DOUBLE_EQ(sub.top(), 385 * double(0.6f) + 15);
    EXPECT_DOUBLE_EQ(sub.height(), 385 - sub.top());
    // The sub area is as wide as the content, about 872 points for 100 bars, not as wide as the
    // view: it scrolls with the candles.
    EXPECT_NEAR(sub.width(), bars, 1e-9);
    // The sub area's title line (5 below the area's top, 15 high) keeps its strip: the
    // area is drawn below it.
    EXPECT_EQ(chart->redVolumLayer()->frame(), QRectF(sub.left(), sub.top() + 20, sub.width(), sub.height() - 20));
    EXPECT_EQ(chart->lableVolumIndex()->geometry(), QRect(0, int(sub.top() + 5), 390, 15));
    EXPECT_EQ(chart->candleFrame().height(), chart->kLineFrame().height() - 15);
    EXPECT_EQ(chart->queryPriceView()->geometry(), QRect(0, 15, 390, 385));
    EXPECT_EQ(chart->lableKLineIndex()->geometry(), QRect(0, 0, 390, 15));

    // A proportion of 1 gives the candles all the height: the sub area and its title go, and the
    // crosshair's view ends 20 points higher than before.
    chart->setKLineProportion(1);
    feed(waveBars(10));
    EXPECT_EQ(chart->volumFrame().height(), 0);
    EXPECT_TRUE(chart->lableVolumIndex()->isHidden());
    EXPECT_EQ(chart->queryPriceView()->height(), 400 - 15 - 20);
    // Fewer bars than fit: the content is as wide as the whole view.
    EXPECT_EQ(chart->scrollView()->contentSize().width(), 390);
}

TEST_F(KLineChart, DrawsOnlyTheBarsInViewWithMarksAndPriceLines) {
    const KLineBars bars = waveBars(100);
    feed(bars);
    chart->scrollChartToRightAnimated(false);
    const platform::chart::Range range = chart->visibleRange();
    // Scrolled fully right, the last 39 of 100 bars are in view, so the range starts at 61.
    EXPECT_EQ(range, (platform::chart::Range{61, 39}));
    int rising = 0;
    for (qint64 i = range.location; i < range.end(); ++i)
        rising += chart->isRed(*bars[i]) ? 1 : 0;
    // Each visible bar belongs to exactly one of the two paths, so the counts add up to 39; bars
    // drawn outside the range would raise them.
    EXPECT_EQ(candleCount(chart->redLineLayer()->path()), rising);
    EXPECT_EQ(candleCount(chart->greenLineLayer()->path()), 39 - rising);

    // The marks read the highest high and lowest low in view with the quote's decimals.
    double high = 0, low = 1e9;
    for (qint64 i = range.location; i < range.end(); ++i) {
        high = std::max(high, bars[i]->ggHigh().toDouble());
        low = std::min(low, bars[i]->ggLow().toDouble());
    }
    const QString highText = chart->maxStingRender().string();
    EXPECT_TRUE(highText.contains(QString::number(high, 'f', 2))) << highText.toStdString() << " " << high;
    EXPECT_TRUE(chart->minStringRender().string().contains(QString::number(low, 'f', 2)))
        << chart->minStringRender().string().toStdString() << " " << low;
    // The scale's bounds are texts already rounded to the quote's decimals, hence the comparison
    // with a formatted string.
    EXPECT_EQ(chart->kLineScaler().max(), QString::number(high, 'f', 2));

    // The latest price line at the last close, in the rise colour after a rise.
    const QString close = bars.last()->ggClose();
    EXPECT_EQ(chart->latestPriceStringRender().string(), close);
    EXPECT_EQ(chart->latestPriceLineRender().color(), chart->riseColor());
    // The scaler's y starts at the candle area, 15 below the chart's top. The sum is cut, not
    // rounded, to two decimals: 123.456 becomes 123.45.
    const double y = std::trunc((chart->kLineScaler().getPointYWithPrice(close.toDouble()) + 15) * 100) / 100;
    EXPECT_DOUBLE_EQ(chart->latestPriceLineRender().line().y1(), y);
    EXPECT_EQ(chart->latestPriceNameRender().string(), QStringLiteral("Current"));
    // Same bars, other flag: the colour follows the argument and not the last bar's open and
    // close.
    chart->updateChart(false);
    EXPECT_EQ(chart->latestPriceLineRender().color(), chart->fallColor());

    chart->setOpenPrice(QStringLiteral("100.00"));
    EXPECT_EQ(chart->openPriceStringRender().string(), QStringLiteral("100.00"));
    EXPECT_EQ(chart->openPriceNameRender().string(), QStringLiteral("Opening"));
    chart->setOpenPrice(QStringLiteral("500"));   // off the scale: hidden
    EXPECT_TRUE(chart->openPriceStringRender().string().isEmpty());
    // A hidden line is reset to a null one, so no stale line stays at the old price.
    EXPECT_EQ(chart->openPriceLineRender().line(), QLineF());

    chart->clear();
    // Updating an empty chart has to work and must also wipe the texts and paths of the bars that
    // were there.
    chart->updateChart(true);
    EXPECT_TRUE(chart->latestPriceStringRender().string().isEmpty());
    EXPECT_TRUE(chart->redLineLayer()->path().isEmpty());
    EXPECT_TRUE(chart->lableKLineIndex()->text().isEmpty());
}

TEST_F(KLineChart, ThePriceLinesKeepTheirBoxesApartAndClearOfTheKeptOutCorner) {
    const KLineBars bars = waveBars(100);
    feed(bars);
    chart->scrollChartToRightAnimated(false);
    const QString close = bars.last()->ggClose();
    // These are references to the chart's own renderers: each redraw below shows through them, so
    // they are fetched just once.
    const auto& latestName = chart->latestPriceNameRender();
    const auto& latestPrice = chart->latestPriceStringRender();
    const auto& openName = chart->openPriceNameRender();
    const auto& openPrice = chart->openPriceStringRender();
    const QRectF candles = chart->redLineLayer()->frame();
    // Opening prices on, just beside and a little away from the latest price.
    for (const QString& offset : {QStringLiteral("0"), QStringLiteral("0.01"), QStringLiteral("-0.01"), QStringLiteral("0.2"),
                                  QStringLiteral("-0.2"), QStringLiteral("-4")}) {
        SCOPED_TRACE(offset.toStdString());
        const QString open = QString::number(close.toDouble() + offset.toDouble(), 'f', 2);
        chart->setOpenPrice(open);
        chart->updateChart(true);
        ASSERT_EQ(openName.string(), QStringLiteral("Opening"));
        ASSERT_EQ(latestName.string(), QStringLiteral("Current"));
        EXPECT_FALSE(openName.boxRect().intersects(latestName.boxRect()))
            << "names " << openName.boxRect().top() << " " << latestName.boxRect().top();
        EXPECT_FALSE(openPrice.boxRect().intersects(latestPrice.boxRect()));
        // The lines stay on their prices; the latest boxes on their line.
        const double openY = std::trunc((chart->kLineScaler().getPointYWithPrice(open.toDouble()) + 15) * 100) / 100;
        EXPECT_DOUBLE_EQ(chart->openPriceLineRender().line().y1(), openY);
        EXPECT_DOUBLE_EQ(latestName.boxRect().center().y(), chart->latestPriceLineRender().line().y1());
        // The opening boxes lie on the same side as their line where the candle area has room
        // for them there (the other side otherwise), and within the area.
        const double latestY = chart->latestPriceLineRender().line().y1();
        // Half of the latest box and a whole opening box need 1.5 heights. Asking for 2 keeps the
        // side checks away from cases where the fit is tight.
        const double room = 2 * std::max(openName.boxRect().height(), latestName.boxRect().height());
        // y grows downwards, so a smaller openY is a higher price. With equal prices neither side
        // is asked for, only that the boxes stay apart.
        if (openY < latestY && latestY - room >= 15)
            EXPECT_LT(openName.boxRect().center().y(), latestY);
        if (openY > latestY && latestY + room <= candles.bottom())
            EXPECT_GT(openName.boxRect().center().y(), latestY);
        EXPECT_GE(openName.boxRect().top(), 15 - 1);
        EXPECT_LE(openName.boxRect().bottom(), candles.bottom() + 1);
        // Name and price of the opening line are moved together, so they stay on one row.
        EXPECT_DOUBLE_EQ(openName.boxRect().center().y(), openPrice.boxRect().center().y());
        // Lines far enough apart keep their boxes on them.
        if (std::abs(openY - latestY) > 40)
            EXPECT_DOUBLE_EQ(openName.boxRect().center().y(), openY);
    }

    // A corner covered by a button over the latest line's name: the name moves right of it.
    const double y = chart->latestPriceLineRender().line().y1();
    // The corner reaches from 12 above the line to 8 below it and from x = 15 to 35. The name
    // starts at 5, so the two overlap until the name moves.
    const QRectF corner(15, y - 12, 20, 20);
    ASSERT_TRUE(latestName.boxRect().intersects(corner));
    // Takes effect at once: the boxes are checked without a further updateChart.
    chart->setPriceNameKeepOut(corner);
    EXPECT_FALSE(latestName.boxRect().intersects(corner));
    EXPECT_FALSE(openName.boxRect().intersects(corner));
    EXPECT_DOUBLE_EQ(latestName.boxRect().center().y(), y);
    EXPECT_GE(latestName.boxRect().left(), corner.right());
    EXPECT_FALSE(openName.boxRect().intersects(latestName.boxRect()));
    // A tick redraws them where they belong.
    chart->updateLastKLine(true);
    EXPECT_FALSE(latestName.boxRect().intersects(corner));
    EXPECT_FALSE(openName.boxRect().intersects(latestName.boxRect()));
    ASSERT_TRUE(platform::ScreenRender::savePng(chart, testing_support::renderPath(QStringLiteral("charts_kline_price_lines.png"))));
    // An empty rectangle lifts the restriction and the name returns to its usual left edge.
    chart->setPriceNameKeepOut(QRectF());
    EXPECT_DOUBLE_EQ(latestName.boxRect().left(), 5);
}

TEST_F(KLineChart, AHighNearThePriceColumnPointsBackAtItsWick) {
    KLineBars bars = waveBars(60);
    // The extremes are put at chosen places: of 60 bars 21 to 59 are in view, so the high is on
    // the rightmost bar and the low on the tenth from the left. The arrows therefore point in
    // opposite directions.
    bars.last()->highestPrice = QStringLiteral("150.00");
    bars[30]->lowestPrice = QStringLiteral("50.00");
    feed(bars);
    chart->scrollChartToRightAnimated(false);
    EXPECT_EQ(chart->maxStingRender().string(), QStringLiteral("150.00→"));
    EXPECT_EQ(chart->minStringRender().string(), QStringLiteral("←50.00"));
    // The text ends at the wick.
    const double wick = chart->kLineScaler().xOfIndex(59) - offset();
    EXPECT_NEAR(chart->maxStingRender().boxRect().right(), wick, 1.0);
}

TEST_F(KLineChart, CandlesKeepABodyAtEveryZoom) {
    feed(waveBars(300));
    // A fixed gap of 3 would leave 0.4 of a body at 100 bars, 0.009 at 113 and less than nothing
    // at 200, where a slot is 1.7. The gap has to give way to keep the body at 1 or more.
    for (qint64 count : {20, 39, 100, 113, 200}) {
        chart->setKLineCountVisibale(count);
        // The new count is only set above; this call lays out and draws with it.
        chart->kLineSubLayerRespond();
        EXPECT_GE(chart->candleWidth(), 1) << count;
        // Body and gap may be shared out differently, but the bars still have to fill the 340
        // points exactly.
        EXPECT_NEAR((chart->candleWidth() + chart->candleGap()) * double(count), 340, 1e-9) << count;
        EXPECT_GT(chart->redLineLayer()->path().boundingRect().width(), 0) << count;
    }
}

TEST_F(KLineChart, CandlesAndTheMainIndicatorShareOneScale) {
    // Fills both indicator slots with test layers, which is what makes the static_cast below
    // valid. It stands before the feed, so the values are computed by them.
    charttest::TestLayers layers({"MA", "MACD"});
    // The indicator runs 20 above every close: it leaves the bars' range.
    TestIndexLayer::formula = [](const OVRINKLineDatazqv& bar) { return bar.ggClose().toDouble() + 20; };
    feed(waveBars(100));
    auto* main = static_cast<TestIndexLayer*>(chart->kLineIndexLayer());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(chart->kLineIndexIndexName(), QStringLiteral("MA"));
    // Candles and indicator must be drawn with the very same bounds, or the line would be shifted
    // against the bars.
    EXPECT_EQ(chart->kLineScaler().max().toDouble(), main->drawnMax);
    EXPECT_EQ(chart->kLineScaler().min().toDouble(), main->drawnMin);
    EXPECT_GT(main->drawnMax, 120);
    // The price axis reads the shared scale too: its top label is near the indicator's top.
    const auto labels = chart->kAxisRenderer().labels();
    ASSERT_EQ(labels.size(), 4);   // the top one is empty
    // Five ticks divide the scale into four steps and the top one has no text, so the first label
    // is a quarter of the span below the maximum: 120 for a scale from 90 to 130. The 0.02 allows
    // for the label's rounding.
    EXPECT_NEAR(labels.first().text.toDouble(), main->drawnMax - (main->drawnMax - main->drawnMin) / 4, 0.02);
}

TEST_F(KLineChart, TheSubAreaLabelsAndCrosshairFollowNegativeValues) {
    charttest::TestLayers layers({"MA", "MACD"});
    // Close less open is negative for a falling bar, so the sub area has to handle values on both
    // sides of zero.
    TestIndexLayer::formula = [](const OVRINKLineDatazqv& bar) { return bar.ggClose().toDouble() - bar.ggOpen().toDouble(); };
    feed(waveBars(100));
    auto* sub = static_cast<TestIndexLayer*>(chart->volumIndexLayer());
    ASSERT_NE(sub, nullptr);
    EXPECT_LT(sub->drawnMin, 0);
    EXPECT_GT(sub->drawnMax, 0);
    // Unlike the price scale, the sub area's scale gives its bounds as numbers, so they are
    // compared without conversion.
    EXPECT_EQ(chart->volumScaler().min(), sub->drawnMin);
    EXPECT_EQ(chart->volumScaler().max(), sub->drawnMax);
    // The bottom of the sub area reads the layer's minimum, a negative value.
    const double bottom = chart->redVolumLayer()->frame().height();
    EXPECT_DOUBLE_EQ(chart->volumScaler().getPriceWithYPixel(bottom), sub->drawnMin);
    const auto labels = chart->vAxisRenderer().labels();
    ASSERT_FALSE(labels.isEmpty());
    EXPECT_LT(labels.last().text.toDouble(), 0);
}

TEST_F(KLineChart, SlotsAreChosenByNameAndRebuiltOnSettingsChanges) {
    // Four of the six names get a layer. EMA and KDJ have none, which the empty slot below relies
    // on.
    charttest::TestLayers layers({"MA", "BOLL", "MACD", "RSI"});
    EXPECT_EQ(OVRINKLineChartzqv::kLineIndexLayerClazzName(), (QStringList{"MA", "EMA", "BOLL"}));
    EXPECT_EQ(OVRINKLineChartzqv::kVolumIndexLayerClazzName(), (QStringList{"MACD", "KDJ", "RSI"}));
    feed(waveBars(50));
    EXPECT_EQ(TestIndexLayer::made, 2);
    // The chart has not been scrolled, so bars 0 to 38 are in view and the title reads number 38,
    // not the newest.
    const QString lastTitle = QStringLiteral("   TEST:%1").arg(waveBars(50)[38]->ggClose().toDouble(), 0, 'f', 6);
    EXPECT_EQ(chart->lableKLineIndex()->text(), lastTitle);   // the last bar in view

    // QPointer turns null when its object is destroyed, so the old layer can be asked about after
    // the change without touching freed memory.
    QPointer<KLineIndexLayer> before = chart->kLineIndexLayer();
    chart->setIndex(QStringLiteral("BOLL"));
    EXPECT_EQ(chart->kLineIndexIndex(), 2);
    EXPECT_EQ(chart->kLineIndexIndexName(), QStringLiteral("BOLL"));
    EXPECT_TRUE(before.isNull());   // the old layer is gone with the slot change
    EXPECT_EQ(chart->kLineIndexLayer()->dataCount(), 50);

    // An unknown name leaves both slots as they were, while a listed name without a layer empties
    // its slot.
    chart->setIndex(QStringLiteral("ATR"));   // in neither list
    EXPECT_EQ(chart->kLineIndexIndexName(), QStringLiteral("BOLL"));
    chart->setIndex(QStringLiteral("KDJ"));   // no layer of that name: the slot is empty
    EXPECT_EQ(chart->volumIndexIndexName(), QStringLiteral("KDJ"));
    EXPECT_EQ(chart->volumIndexLayer(), nullptr);
    EXPECT_TRUE(chart->lableVolumIndex()->text().isEmpty());
    // Fills the sub slot again, so that the settings change below has two layers to rebuild.
    chart->setIndex(QStringLiteral("RSI"));

    const int made = TestIndexLayer::made;
    platform::NotificationCenter::defaultCenter().post(kLineSettingChangedNotification);
    // The count is read straight after the post: both layers are made again before it returns.
    EXPECT_EQ(TestIndexLayer::made, made + 2);

    // A later feed reuses the layers: each computes once.
    auto* main = static_cast<TestIndexLayer*>(chart->kLineIndexLayer());
    feed(waveBars(60));
    EXPECT_EQ(main, chart->kLineIndexLayer());
    // One run when the settings change rebuilt this layer, one for the second feed.
    EXPECT_EQ(main->fullRuns, 2);
    EXPECT_EQ(main->dataCount(), 60);
}

TEST_F(KLineChart, TicksUpdateTheLastBarOrAppendOneWithoutRecomputingTheSeries) {
    charttest::TestLayers layers({"MA", "MACD"});
    KLineBars bars = waveBars(80);
    feed(bars);
    chart->scrollChartToRightAnimated(false);
    auto* main = static_cast<TestIndexLayer*>(chart->kLineIndexLayer());
    // Remembers the full computations so far; neither the tick nor the new bar below may add one.
    const int runs = main->fullRuns;

    // The list holds shared pointers, so this changes the very bar the chart has. updateLastKLine
    // is given no bar and reads it from there.
    bars.last()->closePrice = QStringLiteral("130.00");
    bars.last()->highestPrice = QStringLiteral("130.00");
    chart->updateLastKLine(true);
    EXPECT_EQ(main->lastChanges, 1);
    EXPECT_EQ(main->values.last(), 130);
    EXPECT_EQ(chart->latestPriceStringRender().string(), QStringLiteral("130.00"));
    EXPECT_EQ(chart->kLineScaler().max(), QStringLiteral("130.00"));

    // One minute after the last bar, at the price of the tick, so the scale's top need not move.
    auto next = charttest::makeBar(bars.last()->time() + 60'000, "130.00", "130.00", "130.00", "130.00");
    chart->appendKLine(next, false);
    chart->scrollChartToRightAnimated(false);
    EXPECT_EQ(chart->kLineArray().size(), 81);
    EXPECT_EQ(main->appends, 1);
    EXPECT_EQ(main->dataCount(), 81);
    EXPECT_EQ(main->fullRuns, runs);
    EXPECT_EQ(chart->visibleRange().end(), 81);
    EXPECT_EQ(chart->latestPriceLineRender().color(), chart->fallColor());
    // Intraday titles stand on every eighth bar, and 80 is a multiple of 8; the last five
    // characters of pt() are its hours and minutes.
    EXPECT_EQ(chart->kLineTitleAt(80), next->pt().right(5));   // the new bar's own title
    EXPECT_TRUE(chart->kLineTitleAt(79).isEmpty());
}

TEST_F(KLineChart, NewBarsGoIntoTheLoadedListInsteadOfACopyOfIt) {
    charttest::TestLayers layers({"MA", "MACD"});
    KLineBars bars = waveBars(300);
    feed(bars);
    chart->scrollChartToRightAnimated(false);
    // Appends a bar one minute after the chart's current last one, so times keep rising over
    // repeated calls.
    auto add = [&] {
        auto next = charttest::makeBar(chart->kLineArray().constLast()->time() + 60'000, "120.00", "121.00", "119.00",
                                       "120.50");
        chart->appendKLine(next, false);
    };
    // The first new bars leave the list the caller fed (and grow it); the later ones fit
    // where it grew. A list shared with the chart's own scalers was copied whole each time.
    add();
    add();
    // The address of the list's elements after 302 bars. It is compared and never read through; if
    // it is the same after 20 more, no append copied the list.
    const auto* storage = chart->kLineArray().constData();
    for (int i = 0; i < 20; ++i)
        add();
    EXPECT_EQ(chart->kLineArray().size(), 322);
    EXPECT_EQ(chart->kLineArray().constData(), storage);
}

TEST_F(KLineChart, AHiddenChartDrawsWhenItIsShown) {
    // Hidden before the feed, so both the series and the tick arrive while nothing may be drawn,
    // and showing has to catch up with both.
    chart->hide();
    const KLineBars bars = waveBars(60);
    feed(bars);
    bars.last()->closePrice = QStringLiteral("108.00");
    chart->updateLastKLine(true);
    EXPECT_TRUE(chart->redLineLayer()->path().isEmpty());   // nothing drawn while hidden
    chart->show();
    EXPECT_EQ(candleCount(chart->redLineLayer()->path()) + candleCount(chart->greenLineLayer()->path()), 39);
    EXPECT_EQ(chart->visibleRange(), (platform::chart::Range{0, 39}));
}

TEST_F(KLineChart, DateTitlesFollowThePeriodStyle) {
    // The titles are times of day and dates, so the zone is fixed; otherwise they would depend on
    // the machine's.
    charttest::DeviceZone zone("UTC");
    feed(waveBars(20), KLineStyle::Intraday);
    for (qint64 i = 0; i < 20; ++i)
        EXPECT_EQ(chart->kLineTitleAt(i).isEmpty(), i % 8 != 0) << i;
    // One-minute bars from midnight: bar 8 is at 00:08.
    EXPECT_EQ(chart->kLineTitleAt(8), QStringLiteral("00:08"));
    feed(waveBars(20, charttest::utcMs(2024, 3, 1), 86'400'000), KLineStyle::Day);
    // Day 16 after 1 March is 17 March. Daily bars show month and day in place of the time.
    EXPECT_EQ(chart->kLineTitleAt(16), QStringLiteral("03/17"));

    // Weekly bars through a year: January with its year, then every third month or so.
    feed(waveBars(53, charttest::utcMs(2023, 1, 2), 7 * 86'400'000LL), KLineStyle::Week);
    QStringList titles;
    // The 53 bars start on 2 January 2023 and the last is 52 weeks later, on 1 January 2024, so
    // the list ends with a second January and its year.
    for (qint64 i = 0; i < 53; ++i) {
        if (!chart->kLineTitleAt(i).isEmpty())
            titles.append(chart->kLineTitleAt(i));
    }
    EXPECT_EQ(titles, (QStringList{"2023-01", "04", "07", "10", "2024-01"}));

    // Monthly bars: the first bar, then the first bar of the second following year.
    KLineBars months;
    // Four years of months: m = 13 is February 2021.
    for (int m = 0; m < 48; ++m)
        months.append(charttest::makeBar(double(charttest::utcMs(2020 + m / 12, m % 12 + 1, 1)), "1", "2", "0.5", "1.5"));
    feed(months, KLineStyle::Month);
    titles.clear();
    for (qint64 i = 0; i < 48; ++i) {
        if (!chart->kLineTitleAt(i).isEmpty())
            titles.append(chart->kLineTitleAt(i));
    }
    EXPECT_EQ(titles, (QStringList{"2020-01", "2022-01"}));
}

TEST_F(KLineChart, GridAndAxesCoverBothAreasAndGoOnRightOfFewBars) {
    charttest::DeviceZone zone("UTC");
    feed(waveBars(10, charttest::utcMs(2024, 1, 2), 86'400'000), KLineStyle::Day);
    const QRectF grid = chart->gridLayer()->path().boundingRect();
    const double barsWidth = chart->kLineScaler().contentSize().width();
    EXPECT_LT(barsWidth, 390);
    // Ten bars take about 87 of the 390 points, so the grid would stop far too early if it ended
    // with them.
    EXPECT_GT(grid.right(), barsWidth + 1);   // date lines continue past the newest bar
    EXPECT_LE(grid.right(), 390 + chart->kLineScaler().interval() * 31);
    EXPECT_NEAR(grid.bottom(), chart->volumFrame().bottom(), 1e-9);
    // The price axis: kAxisSplit + 1 ticks, the first without a text.
    EXPECT_EQ(chart->kAxisRenderer().tickPoints().size(), 5);
    EXPECT_EQ(chart->kAxisRenderer().labels().size(), 4);
    EXPECT_EQ(chart->axisRenderer().labels().size(), 2);   // bars 0 and 8 carry titles
    EXPECT_EQ(chart->axisRenderer().labels().first().text, QStringLiteral("01/02"));
}

TEST_F(KLineChart, ScrollingRedrawsTheRangeAndAFlingSnapsToAWholeBar) {
    feed(waveBars(300));
    chart->scrollChartToRightAnimated(false);
    const qint64 last = chart->visibleRange().location;
    // A quick drag to the right brings older bars into view, so the range has to start before 261,
    // its place at the right end.
    driver->swipe(at(100, 150), at(300, 150), 80, 6);
    ASSERT_TRUE(spinUntil([&] { return settled(); }, 8000));
    EXPECT_LT(chart->visibleRange().location, last);
    const double bars = offset() / slot();
    // Offset over slot is the number of bars scrolled past; a whole number means no bar is cut at
    // the left edge.
    EXPECT_NEAR(bars, std::round(bars), 1e-6);   // rests on a multiple of the slot
    // The grid behind follows the content, and its lines cross only the part in view.
    EXPECT_EQ(chart->backScrollView()->contentOffset().x(), offset());
    const QRectF grid = chart->gridLayer()->path().boundingRect();
    // The grid is kept to the 390 points in view, give or take one, although the content is about
    // 2615 wide.
    EXPECT_GE(grid.left(), offset() - 1);
    EXPECT_LE(grid.right(), offset() + 390 + 1);
}

TEST_F(KLineChart, PullingPastTheLeftEdgeAsksOnceForOlderBars) {
    feed(waveBars(200));
    int asked = 0;
    chart->setRefreshBlock([&] { ++asked; });
    platform::ScrollView* view = chart->scrollView();
    // A pull is a move past the left edge and back to 0. Only one of more than 40 points asks for
    // bars, so 40 is the last value that does nothing.
    view->setContentOffset(QPointF(-40, 0));
    view->setContentOffset(QPointF(0, 0));
    EXPECT_EQ(asked, 0);   // exactly 40 does not arm
    EXPECT_FALSE(chart->isWaitPulling());

    // The same through real touches: the pull is followed by the bounce back, so the count is read
    // after the view has settled.
    driver->swipe(at(60, 150), at(260, 150), 400, 12, 200);   // a slow pull, then let go
    ASSERT_TRUE(spinUntil([&] { return settled(); }, 8000));
    EXPECT_EQ(view->contentOffset().x(), 0);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(chart->isLoadingMore());

    view->setContentOffset(QPointF(-60, 0));   // while loading, a pull does not arm
    view->setContentOffset(QPointF(0, 0));
    EXPECT_EQ(asked, 1);
    // The chart stays in its loading state until the caller ends it; after that the next pull of
    // 60 counts again.
    chart->endLoadingState();
    view->setContentOffset(QPointF(-60, 0));
    view->setContentOffset(QPointF(0, 0));
    EXPECT_EQ(asked, 2);
}

TEST_F(KLineChart, PinchZoomsAroundItsCentreWithinTwentyAndTwoHundredBars) {
    feed(waveBars(400));
    chart->scrollChartToPrecentPosition(0.5, false);
    // The pinch is centred on the chart, half of 390, and not on the scroll view's 340 points.
    const double centre = 195;
    const qint64 under = chart->pointConvertIndex(offset() + centre);
    // Where the bar under the fingers stands in the view. Zooming changes every slot, so the
    // offset has to change too for this bar to keep its place.
    const double left = chart->kLineScaler().xOfIndex(under) - offset();

    driver->pinch(chart, 1.5);
    // Scrolling is off during a pinch and comes back a little later. Each pinch here waits for
    // that before the next begins.
    EXPECT_FALSE(chart->scrollView()->isScrollEnabled());
    EXPECT_LT(chart->kLineCountVisibale(), 39);
    EXPECT_NEAR(chart->kLineScaler().xOfIndex(under) - offset(), left, 1e-6);
    ASSERT_TRUE(spinUntil([&] { return chart->scrollView()->isScrollEnabled(); }, 3000));

    // Twenty times closer would leave one or two bars; the count stops at 20, and the further
    // pinch by 1.2 changes nothing.
    driver->pinch(chart, 20);
    EXPECT_EQ(chart->kLineCountVisibale(), 20);
    ASSERT_TRUE(spinUntil([&] { return chart->scrollView()->isScrollEnabled(); }, 3000));
    driver->pinch(chart, 1.2);
    EXPECT_EQ(chart->kLineCountVisibale(), 20);
    ASSERT_TRUE(spinUntil([&] { return chart->scrollView()->isScrollEnabled(); }, 3000));

    // From 20 bars a factor of 0.01 would ask for 2000, so the upper limit of 200 applies.
    driver->pinch(chart, 0.01);
    EXPECT_EQ(chart->kLineCountVisibale(), 200);
    EXPECT_GE(chart->candleWidth(), 1);
    ASSERT_TRUE(spinUntil([&] { return chart->scrollView()->isScrollEnabled(); }, 3000));
}

TEST_F(KLineChart, APinchTheSystemTakesAwayGivesScrollingBack) {
    feed(waveBars(100));
    driver->pinch(chart, 1.3);
    ASSERT_FALSE(chart->scrollView()->isScrollEnabled());
    // Nothing is waited for after this: a cancelled pinch has to give scrolling back at once, or
    // the chart could stay stuck.
    chart->pinchRecognizer()->setEnabled(false);   // cancels the running pinch
    EXPECT_TRUE(chart->scrollView()->isScrollEnabled());
    chart->pinchRecognizer()->setEnabled(true);
}

TEST_F(KLineChart, ALongPressShowsTheCrosshairOnTheBarAndHidesItTwoSecondsAfter) {
    // Stands in for real time, so the two-second delay is stepped through and not waited for.
    testing_support::TestClock clock;
    const KLineBars bars = waveBars(100);
    feed(bars);
    chart->scrollChartToRightAnimated(false);
    QList<qint64> reported;
    QList<bool> states;
    chart->setLongPressBlock([&](OVRINKLineChartzqv&, qint64 index, const std::shared_ptr<OVRINKLineDatazqv>&) {
        reported.append(index);
    });
    chart->setLongPressStateBlock([&](bool pressing) { states.append(pressing); });

    const double x = 100, y = 120;
    driver->longPress(at(x, y));
    const qint64 index = chart->pointConvertIndex(offset() + x);
    // The state callback reports the release at once, although the crosshair stays for two more
    // seconds.
    EXPECT_EQ(states, (QList<bool>{true, false}));
    ASSERT_FALSE(reported.isEmpty());
    EXPECT_EQ(reported.first(), index);
    OVRINCrissCrossQueryViewzqv* cross = chart->queryPriceView();
    EXPECT_TRUE(cross->isVisible());
    EXPECT_FALSE(chart->scrollView()->isScrollEnabled());
    EXPECT_EQ(cross->xAxisLable().string(), bars[index]->ggKLineDateStr());
    EXPECT_EQ(cross->yAxisLable().string(), chart->kLineScaler().getPriceWithPoint(QPointF(0, y + 15)));
    EXPECT_NEAR(cross->xLine().line().x1(), chart->kLineScaler().xOfIndex(index) - offset(), 1e-9);
    // The horizontal line ends where the price column begins.
    EXPECT_EQ(cross->yLine().line().x2(), 390 - 50);

    // 1900 is just short of the two seconds and 2100 just past them, which pins the delay from
    // both sides.
    clock.advance(1900);
    EXPECT_TRUE(cross->isVisible());
    clock.advance(200);
    EXPECT_FALSE(cross->isVisible());
    EXPECT_TRUE(chart->scrollView()->isScrollEnabled());
    EXPECT_FALSE(chart->isLongPressing());
    // Hiding the crosshair calls the long press block once more, so a caller showing the pressed
    // bar's values goes back to the newest.
    EXPECT_EQ(reported.last(), 99);   // the newest bar again

    // On the date row between the areas: no value, but the crosshair still moves.
    const double dateRow = chart->candleFrame().bottom() + 5;
    driver->longPress(at(200, dateRow));
    // The label still has the text of the first press: a place without a value leaves it alone,
    // while the vertical line follows the finger.
    EXPECT_EQ(cross->yAxisLable().string(), chart->kLineScaler().getPriceWithPoint(QPointF(0, y + 15)));
    EXPECT_NEAR(cross->xLine().line().x1(), chart->kLineScaler().xOfIndex(chart->pointConvertIndex(offset() + 200)) - offset(),
                1e-9);
    // Lets the pending hide run while the test clock still exists.
    clock.advance(2000);
}

TEST_F(KLineChart, ALongPressTheSystemTakesAwayHidesTheCrosshairAtOnce) {
    testing_support::TestClock clock;
    feed(waveBars(100));
    QList<bool> states;
    chart->setLongPressStateBlock([&](bool pressing) { states.append(pressing); });
    // The finger stays down, so the recognizer is cancelled in the middle of the press and not
    // after a normal end.
    driver->press(at(120, 120));
    ASSERT_TRUE(spinUntil([&] { return chart->isLongPressing(); }, 3000));
    EXPECT_TRUE(chart->queryPriceView()->isVisible());
    chart->longPressRecognizer()->setEnabled(false);   // cancels the press
    // The clock has not moved since, so the hide does not go through the two-second delay.
    EXPECT_FALSE(chart->queryPriceView()->isVisible());
    EXPECT_TRUE(chart->scrollView()->isScrollEnabled());
    EXPECT_EQ(states, (QList<bool>{true, false}));
    // Lifts the finger while the recognizer is still off, so the rest of the touch cannot start or
    // end another press.
    driver->release();
    chart->longPressRecognizer()->setEnabled(true);
}

TEST_F(KLineChart, ADoubleTapGoesToTheCaller) {
    feed(waveBars(50));
    int taps = 0;
    chart->setTapBlock([&](OVRINKLineChartzqv&) { ++taps; });
    driver->doubleTap(at(150, 100));
    EXPECT_EQ(taps, 1);
}

TEST_F(KLineChart, RendersCandlesLinesGridAxesAndTheCrosshair) {
    charttest::DeviceZone zone("UTC");
    charttest::TestLayers layers({"MA", "MACD"});
    // Half a point under each close keeps the indicator's line near the candles, without
    // stretching the shared scale much.
    TestIndexLayer::formula = [](const OVRINKLineDatazqv& bar) { return bar.ggClose().toDouble() - 0.5; };
    testing_support::TestClock clock;
    feed(waveBars(120, charttest::utcMs(2024, 5, 6, 9, 0), 5 * 60'000));
    chart->setOpenPrice(QStringLiteral("101.20"));
    chart->scrollChartToRightAnimated(false);
    driver->longPress(at(150, 140));
    ASSERT_TRUE(chart->queryPriceView()->isVisible());
    const QString path = testing_support::renderPath(QStringLiteral("charts_kline_crosshair.png"));
    ASSERT_TRUE(platform::ScreenRender::savePng(chart, path));
    // Drawn at a scale of 1, so a pixel is a point and x < 340 covers the candles without the
    // price column.
    const QImage image = platform::ScreenRender::render(chart, 1.0);
    // Some rise and fall colour is on the picture.
    bool rise = false, fall = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < 340; ++x) {
            const QColor c = image.pixelColor(x, y);
            // Exact equality needs at least one pixel of the pure colour; blended edges do not
            // count.
            rise = rise || c == chart->riseColor();
            fall = fall || c == chart->fallColor();
        }
    }
    EXPECT_TRUE(rise);
    EXPECT_TRUE(fall);
    clock.advance(2000);
}

} // namespace
