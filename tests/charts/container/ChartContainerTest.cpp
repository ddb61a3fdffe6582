/*
 * Drives a chart container on a simulated screen and checks what it shows, reports and draws. The
 * fixture puts the container under a navigation controller and records the periods and events it
 * calls back with. Tests pick a period by title, feed bars, minute points or ticks, then read the
 * state back from the container's K-line and minute charts. Tick tests rely on fixed UTC start
 * times, so that a few milliseconds decide whether a tick changes the last bar or opens a new one.
 * Gesture tests press through the driver in window coordinates and wait for the long press to be
 * recognised before reading anything.
 */
#include "charts/ChartTestSupport.h"
#include "charts/bases/container/OVRINChartContentViewzqv.h"
#include "charts/bases/container/OVRINKlineTypeViewzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/core/Log.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/view/Button.h"
#include "support/TestSupport.h"
#include "tests/support/TestClock.h"
#include "ui/KitScreenFixture.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/pager/OVRINSegmentView.h"
#include "ui/popup/OVRINCommonMenuViewzqv.h"

#include <gtest/gtest.h>

namespace {

using charttest::symbolPagePeriods;

using charttest::makeBar;
using charttest::utcMs;
using testing_support::spinUntil;

// The landscape indicator list as the engine registers it: counts what the container asks.
class TestIndexList : public KLineIndexListView {
public:
    // Static, because the container creates the list itself and the test gets at it only
    // afterwards. The count therefore runs on across instances and has to be set to zero before a
    // container is made.
    static inline int reloads = 0;
    void setKChart(OVRINKLineChartzqv* chart) override { m_chart = chart; }
    void setOnSettingEventBlock(std::function<void()> block) override { m_settings = std::move(block); }
    void reloadData() override { ++reloads; }
    // Calls the stored block without testing it. An empty std::function throws
    // std::bad_function_call, so this also requires that the container has handed its block over.
    void askForSettings() { m_settings(); }
    OVRINKLineChartzqv* chart() const { return m_chart; }

private:
    OVRINKLineChartzqv* m_chart = nullptr;
    std::function<void()> m_settings;
};

// Shared set-up for the tests below: make() builds the container, choose() changes its period, and
// the callbacks fill reported and events. GoogleTest creates a new fixture object for each test,
// so both lists start empty.
class ChartContainer : public kittest::KitScreenFixture {
protected:
    void SetUp() override {
        KitScreenFixture::SetUp();
        navigation = std::make_shared<platform::NavigationController>(std::make_shared<platform::ViewController>());
        showRoot(navigation);
    }
    void TearDown() override {
        // Runs for tests that never registered a list as well, and also after an ASSERT has ended
        // a test early. Without it the registration made by the landscape test would still be
        // there for the tests that follow.
        platform::TypeRegistry::shared().remove(kKLineIndexListClassName);
        KitScreenFixture::TearDown();
    }
    // Builds the container, places it and lets it settle, so callers can read geometry at once.
    // The starting period is already reported by the time this returns, which is why tests find
    // one entry in reported before choosing anything.
    OVRINChartContentViewzqv* make(ChartLayoutStyle style, const QList<OVRINKLineTypeModelzqv::Ptr>& periods,
                                   const QRect& frame = QRect(0, 0, 390, 478)) {
        // The lambda captures the fixture, not locals, because the container goes on calling it
        // after make() has returned. A null period is recorded as "none" instead of being
        // dereferenced.
        view = new OVRINChartContentViewzqv(frame, periods, style, [this](OVRINChartContentViewzqv&, const OVRINKLineTypeModelzqv::Ptr& p) {
            reported.append(p ? p->title : QStringLiteral("none"));
        });
        // Set only after construction, so nothing raised inside the constructor could land in
        // events.
        view->setEventBlock([this](OVRINChartContentViewzqv&, ChartEvent event) { events.append(int(event)); });
        view->setQuotationDecimalPlaces(4);
        navigation->topViewController()->view()->addSubview(view);
        // Moves the container 100 down in its parent. Geometry of its children is relative to the
        // container and is not affected, but touches need window coordinates, which at() works
        // out.
        view->move(frame.topLeft() + QPoint(0, 100));
        view->layoutIfNeeded();
        settle();
        return view;
    }
    // Selects a period in two steps: first the period bar's own index, then the container's
    // refresh for the same model. Doing only one would leave the bar and the charts to disagree,
    // or rest on one updating the other. An unknown title ends in FAIL(), which returns from this
    // helper only; the calling test runs on.
    void choose(const QString& title) {
        OVRINKlineTypeViewzqv* bar = view->timeView();
        const QList<OVRINKLineTypeModelzqv::Ptr>& models = bar->timeModelArray();
        for (qint64 i = 0; i < models.size(); ++i) {
            if (models[i]->title == title) {
                bar->ovrin_updatePqdKLineViewTimeModeOfLocationIndex(i);
                view->ovrin_onRefreshDataForTimeModel(models[i]);
                settle();
                return;
            }
        }
        FAIL() << title.toStdString();
    }
    // Turns a point inside a widget into the window coordinates the driver presses at. Fractions
    // are cut off, not rounded.
    QPointF at(QWidget* widget, double x, double y) const {
        return widget->mapTo(window.get(), QPoint(int(x), int(y)));
    }
    // Minutes from 09:00 UTC priced 1.2000, 1.2001, ...
    static MinutePoints morningMinutes(int count) {
        // The price is built as text, not computed: i = 59 gives "1.2059". The four-digit pattern
        // holds for i up to 7999.
        const qint64 nine = utcMs(2024, 5, 6, 9, 0);
        MinutePoints points;
        for (int i = 0; i < count; ++i)
            points.append(charttest::makePoint(double(nine + i * 60'000LL), QStringLiteral("1.%1").arg(2000 + i)));
        return points;
    }
    // Bars of one minute from 10:00 back, the last one starting at 10:00 UTC.
    KLineBars minuteBars(int count) {
        // Counts back from the last bar, so 100 bars start at 08:21 and the newest still starts at
        // 10:00. Prices follow the index from the first bar, so a different count gives the newest
        // bar different prices. They lie around 100, far from the 1.2 quotes some tests send.
        return charttest::waveBars(count, utcMs(2024, 5, 6, 10, 0) - (count - 1) * 60'000LL, 60'000);
    }

    std::shared_ptr<platform::NavigationController> navigation;
    // Null until make() has run; choose() and the tests use it without checking.
    OVRINChartContentViewzqv* view = nullptr;
    QStringList reported;
    // Event values as plain integers in order of arrival. In these tests 1 comes from the double
    // tap and the full-screen button, 2 from the settings controls.
    QList<int> events;
};

TEST_F(ChartContainer, PortraitStartsOnTheTimeLineAndSwitchesChartsWithThePeriod) {
    make(ChartLayoutStyle::Portrait, symbolPagePeriods());
    EXPECT_EQ(reported, (QStringList{OVRINKLineTypeModelzqv::timeTypeModel()->title}));
    EXPECT_TRUE(view->minuteChart()->isVisible());
    EXPECT_FALSE(view->lineChart()->isVisible());
    EXPECT_TRUE(view->timeView()->isMoreStyle());
    // Both charts get the same rectangle, 430 high from 40 down, so changing the period swaps
    // visibility and not layout.
    EXPECT_EQ(view->lineChart()->geometry(), QRect(0, 40, 390, 478 - 48));
    EXPECT_EQ(view->minuteChart()->geometry(), QRect(0, 40, 390, 478 - 48));
    EXPECT_EQ(view->lineChart()->kLineProportion(), 0.72);
    EXPECT_EQ(view->lineChart()->offsetForLineAndVolume(), 40);
    EXPECT_EQ(view->settingButton(), nullptr);
    const QRect kline = view->lineChart()->geometry();
    // On the time line the button is placed from the bottom of the whole chart: 40 + 430 - 50 =
    // 420.
    EXPECT_NEAR(view->fullScreenButton()->geometry().top(), kline.top() + kline.height() - 50, 0.5);

    choose(QStringLiteral("M5"));
    EXPECT_EQ(reported.last(), QStringLiteral("M5"));
    EXPECT_FALSE(view->minuteChart()->isVisible());
    EXPECT_TRUE(view->lineChart()->isVisible());
    // With candles the button moves up to the foot of the price area, which takes 0.72 of the
    // height: 40 + 309.6 - 50 = 299.6. The tolerance of 0.5 accepts the whole pixel 300 but not
    // 299.
    EXPECT_NEAR(view->fullScreenButton()->geometry().top(), kline.top() + 0.72 * kline.height() - 50, 0.5);
    EXPECT_EQ(view->watermarkImageView()->geometry().left(), 15 + 20 + 8);

    choose(OVRINKLineTypeModelzqv::timeTypeModel()->title);
    EXPECT_NEAR(view->fullScreenButton()->geometry().top(), kline.top() + kline.height() - 50, 0.5);
    view->ovrin_resetPqdChartTLineContentPart();
    EXPECT_EQ(view->timeView()->selectIndex(), 0);

    // The indicator rows switch the K-line chart's slots.
    view->volumeSegment()->didSelectItem(*view->volumeSegment()->collection(), platform::IndexPath(0, 1));
    EXPECT_EQ(view->lineChart()->volumIndexIndexName(), QStringLiteral("KDJ"));
    view->lineChartSegment()->didSelectItem(*view->lineChartSegment()->collection(), platform::IndexPath(0, 2));
    EXPECT_EQ(view->lineChart()->kLineIndexIndexName(), QStringLiteral("BOLL"));
}

TEST_F(ChartContainer, LandscapeShowsItsListAndSettingsOnlyForKLinePeriods) {
    // Must come before make(): the container's list is already expected to be a TestIndexList when
    // make() returns.
    platform::TypeRegistry::shared().add<KLineIndexListView, TestIndexList>(kKLineIndexListClassName);
    TestIndexList::reloads = 0;
    make(ChartLayoutStyle::Landscape, symbolPagePeriods(), QRect(0, 0, 390, 330));
    auto* list = dynamic_cast<TestIndexList*>(view->indexTableView());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->chart(), view->lineChart());
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(view->settingButton()->isVisible());
    EXPECT_EQ(view->lineChart()->width(), 390 - 40);
    choose(QStringLiteral("1H"));
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(view->settingButton()->isVisible());
    // The counter was cleared before the container was made, so exactly one reload also shows that
    // building it on the time line caused none.
    EXPECT_EQ(TestIndexList::reloads, 1);
    driver->tap(view->settingButton());
    list->askForSettings();
    // The button and the list's own request end in the same event, so the receiver cannot tell
    // them apart.
    EXPECT_EQ(events, (QList<int>{2, 2}));
    choose(OVRINKLineTypeModelzqv::timeTypeModel()->title);
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(view->settingButton()->isVisible());
}

TEST_F(ChartContainer, EventsComeFromTheDoubleTapTheButtonsAndTheSettingsItem) {
    make(ChartLayoutStyle::Portrait, symbolPagePeriods());
    choose(QStringLiteral("M1"));
    view->ovrin_updatePqdKLineInChartViewUsingData(minuteBars(60), true);
    driver->doubleTap(at(view->lineChart(), 150, 120));
    driver->tap(view->fullScreenButton());
    OVRINKlineTypeViewzqv* bar = view->timeView();
    driver->tap(bar->collection()->cellForItem(platform::IndexPath(0, 6)));
    // The order matters: double tap, full-screen button, then the settings item in the period bar.
    EXPECT_EQ(events, (QList<int>{1, 1, 2}));
    EXPECT_EQ(reported.last(), QStringLiteral("M1"));   // the settings item chose no period
}

TEST_F(ChartContainer, ReadOutBoxesShowWhileALongPressLasts) {
    testing_support::TestClock clock;
    charttest::DeviceZone zone("UTC");
    make(ChartLayoutStyle::Portrait, symbolPagePeriods());
    choose(QStringLiteral("M1"));
    const KLineBars bars = minuteBars(60);
    view->ovrin_updatePqdKLineInChartViewUsingData(bars, true);
    driver->press(at(view->lineChart(), 100, 100));
    // A long press is recognised only after the finger has rested for a while, so the test keeps
    // events running until the chart says so. Going on without it would check the box before it is
    // due.
    ASSERT_TRUE(spinUntil([&] { return view->lineChart()->isLongPressing(); }, 3000));
    EXPECT_TRUE(view->textLabelInVertical()->isVisible());
    const QStringList rows = view->textLabelInVertical()->text().split(QLatin1Char('\n'));
    ASSERT_EQ(rows.size(), 5);
    // Equal character counts mean the rows are padded between name and value to form an even
    // block.
    for (const QString& row : rows)
        EXPECT_EQ(row.size(), rows.first().size()) << row.toStdString();
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("Open ")));
    driver->release();
    // Checked before the clock is moved, so the box has to go with the release itself and not
    // after a delay.
    EXPECT_FALSE(view->textLabelInVertical()->isVisible());
    clock.advance(2000);
}

TEST_F(ChartContainer, FiveRowReadOutWritesTheDayWithItsSuffix) {
    // Pins the zone so that a bar at 14:05 UTC also reads 14:05 on a machine set to another zone.
    charttest::DeviceZone zone("UTC");
    make(ChartLayoutStyle::Portrait, symbolPagePeriods());
    struct Case {
        int day;
        const char* text;
    };
    // The suffix cannot come from the last digit alone: 1, 21 and 31 take "st" but 11 takes "th".
    // March is used because it has a 31st.
    for (const Case& c : {Case{1, "1st"}, Case{2, "2nd"}, Case{3, "3rd"}, Case{4, "4th"}, Case{11, "11th"},
                          Case{21, "21st"}, Case{22, "22nd"}, Case{23, "23rd"}, Case{31, "31st"}}) {
        view->ovrin_updateOpenCloseHighLow(makeBar(double(utcMs(2024, 3, c.day, 14, 5)), "1.1", "1.3", "1.0", "1.25"));
        const QString first = view->textLabelInVertical()->text().split(QLatin1Char('\n')).first();
        EXPECT_TRUE(first.endsWith(QStringLiteral("14:05, %1 Mar").arg(QString::fromLatin1(c.text)))) << first.toStdString();
    }
}

TEST_F(ChartContainer, LandscapeReadOutColoursTheChangeAgainstThePreviousClose) {
    make(ChartLayoutStyle::Landscape, symbolPagePeriods(), QRect(0, 0, 800, 330));
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    // The change is the last run of the attributed text, so its colour and its wording can be
    // checked apart from the prices before it.
    const auto lastRun = [&] { return view->textLabel()->attributedText().runs().last(); };
    const auto lastText = [&] {
        const auto run = lastRun();
        return view->textLabel()->text().mid(run.start, run.length);
    };
    view->setPreClosePrice(QStringLiteral("1.2000"));
    view->ovrin_updateOpenCloseHighLow(makeBar(0, "1.1900", "1.2200", "1.1800", "1.2100"));
    EXPECT_TRUE(view->textLabel()->text().startsWith(QStringLiteral("Open 1.1900  Close 1.2100  High 1.2200  Low 1.1800  ")));
    // The change keeps the places of the prices beside it: trailing zeros stay.
    EXPECT_EQ(lastText(), QStringLiteral("(+0.0100)"));
    EXPECT_EQ(lastRun().attributes.foregroundColor, theme.increasePriceColor);
    // A close equal to the previous one is the boundary: the text has no sign, and the colour is
    // the one for a fall, since only a real gain takes the rising colour.
    view->ovrin_updateOpenCloseHighLow(makeBar(0, "1.1900", "1.2200", "1.1800", "1.2000"));
    EXPECT_EQ(lastText(), QStringLiteral("(0.0000)"));
    EXPECT_EQ(lastRun().attributes.foregroundColor, theme.decreasePriceColor);
    view->ovrin_updateOpenCloseHighLow(makeBar(0, "1.1900", "1.2200", "1.1800", "1.1950"));
    EXPECT_EQ(lastText(), QStringLiteral("(-0.0050)"));
    // Gold's two places, as the symbol's decimals give them, also where the server's
    // prices come without their trailing zeros.
    struct Case {
        qint64 decimals;
        const char* close;
        const char* previous;
        const char* change;
    };
    // The places shown are the larger of the symbol's decimals and those written in the two
    // prices. With 2 decimals, 2031.6 against 2034 gives -2.40; with 0 decimals, 150 against 149.5
    // still gives +0.5 and is not rounded to a whole number.
    for (const Case& c : {Case{2, "2031.6", "2034", "(-2.40)"}, Case{2, "2034.33", "2034.3", "(+0.03)"},
                          Case{5, "1.1", "1.09", "(+0.01000)"}, Case{0, "150", "149.5", "(+0.5)"}}) {
        view->setQuotationDecimalPlaces(c.decimals);
        view->setPreClosePrice(QString::fromLatin1(c.previous));
        view->ovrin_updateOpenCloseHighLow(makeBar(0, "1", "1", "1", c.close));
        EXPECT_EQ(lastText(), QString::fromLatin1(c.change)) << c.close << " against " << c.previous;
    }
    // Without a previous close there is nothing to compare with: no change, not the close.
    view->setPreClosePrice(QString());
    view->ovrin_updateOpenCloseHighLow(makeBar(0, "1.1900", "1.2200", "1.1800", "1.2100"));
    EXPECT_FALSE(view->textLabel()->text().contains(QLatin1Char('(')));
}

TEST_F(ChartContainer, TheBarTypeFollowsTheSelectedPeriod) {
    make(ChartLayoutStyle::Portrait, symbolPagePeriods());
    struct Case {
        const char* title;
        KLineStyle style;
    };
    // The bars passed in are one minute apart in all cases, so the style can only come from the
    // selected period and not from the spacing of the data.
    for (const Case& c : {Case{"1D", KLineStyle::Day}, Case{"1W", KLineStyle::Week}, Case{"1MO", KLineStyle::Month},
                          Case{"4H", KLineStyle::Intraday}}) {
        choose(QString::fromLatin1(c.title));
        view->ovrin_updatePqdKLineInChartViewUsingData(minuteBars(10), true);
        EXPECT_EQ(view->lineChart()->kStyle(), c.style) << c.title;
    }
    choose(OVRINKLineTypeModelzqv::timeTypeModel()->title);
    view->ovrin_updatePqdKLineInChartViewUsingData(minuteBars(10), true);
    EXPECT_EQ(view->lineChart()->kStyle(), KLineStyle::Intraday);
}

TEST_F(ChartContainer, TicksExtendTheLastBarOrOpenOneAtThePeriodBoundary) {
    make(ChartLayoutStyle::Portrait, symbolPagePeriods());
    choose(QStringLiteral("M1"));
    KLineBars bars = minuteBars(100);
    // The generated bars are priced near 100. The last one gets a high and low near 1.23 so that
    // the ticks below fall on, just above and just below its limits.
    bars.last()->highestPrice = QStringLiteral("1.2345");
    bars.last()->lowestPrice = QStringLiteral("1.2300");
    view->ovrin_updatePqdKLineInChartViewUsingData(bars, true);
    const qint64 ten = utcMs(2024, 5, 6, 10, 0);
    OVRINKLineChartzqv* chart = view->lineChart();

    // One millisecond before the minute ends, so the tick still belongs to the 10:00 bar and the
    // count stays at 100.
    view->ovrin_onReceivedLatestQuotation(QStringLiteral("1.2345"), double(ten + 59'999), 1);
    EXPECT_EQ(chart->kLineArray().size(), 100);
    EXPECT_EQ(chart->kLineArray().last()->closePrice, QStringLiteral("1.2345"));
    EXPECT_EQ(chart->kLineArray().last()->highestPrice, QStringLiteral("1.2345"));   // equal: unchanged
    EXPECT_EQ(chart->kLineArray().last()->lowestPrice, QStringLiteral("1.2300"));
    // Higher than 1.2345 only in the fifth decimal, although the container is set to four places.
    // The limits are compared at the full precision of the quote.
    view->ovrin_onReceivedLatestQuotation(QStringLiteral("1.23451"), double(ten + 30'000), 0);
    EXPECT_EQ(chart->kLineArray().last()->highestPrice, QStringLiteral("1.23451"));
    view->ovrin_onReceivedLatestQuotation(QStringLiteral("1.22999"), double(ten + 40'000), 0);
    EXPECT_EQ(chart->kLineArray().last()->lowestPrice, QStringLiteral("1.22999"));
    EXPECT_FALSE(chart->isLastPriceUp());

    // Exactly 60,000 ms after the bar's start is already the next bar: a period includes its start
    // and excludes its end.
    view->ovrin_onReceivedLatestQuotation(QStringLiteral("1.2400"), double(ten + 60'000), 1);
    ASSERT_EQ(chart->kLineArray().size(), 101);
    const auto& opened = chart->kLineArray().last();
    EXPECT_EQ(opened->time(), double(ten + 60'000));
    for (const QString& price : {opened->openPrice, opened->closePrice, opened->highestPrice, opened->lowestPrice})
        EXPECT_EQ(price, QStringLiteral("1.2400"));
    // More bars than the chart shows: it scrolls to the newest.
    const platform::ScrollView* scroll = chart->scrollView();
    // The largest offset is content width less visible width, so equality means the right-hand end
    // is in view.
    EXPECT_DOUBLE_EQ(scroll->contentOffset().x(), scroll->contentSize().width() - scroll->width());
    EXPECT_EQ(chart->visibleRange().end(), 101);

    // Missing minutes get no bars: one bar at 10:03:00.
    view->ovrin_onReceivedLatestQuotation(QStringLiteral("1.2410"), double(ten + 200'000), 1);
    ASSERT_EQ(chart->kLineArray().size(), 102);
    EXPECT_EQ(chart->kLineArray().last()->time(), double(ten + 180'000));
}

TEST_F(ChartContainer, ThePriceLineNamesStayClearOfTheFullScreenButtonAndOfEachOther) {
    make(ChartLayoutStyle::Portrait, symbolPagePeriods());
    choose(QStringLiteral("M1"));
    view->ovrin_updatePqdKLineInChartViewUsingData(minuteBars(100), true);
    settle();
    OVRINKLineChartzqv* chart = view->lineChart();
    // The button and the chart share the container's coordinates, while the name boxes are in the
    // chart's own. Subtracting the chart's origin makes the rectangles comparable.
    const QRectF button = QRectF(view->fullScreenButton()->geometry()).translated(-QPointF(chart->geometry().topLeft()));
    // The price whose line runs through the middle of the button.
    const double top = chart->redLineLayer()->frame().top();
    const auto yOf = [&](double price) { return chart->kLineScaler().getPointYWithPrice(price) + top; };
    const double high = chart->kLineScaler().max().toDouble();
    const double low = chart->kLineScaler().min().toDouble();
    // Inverts the price scale by linear interpolation. Pixels grow downwards while prices grow
    // upwards, so both differences are negative and cancel: with low at 300, high at 100 and the
    // button at 150, the price is low + 0.75 of the span.
    const double price = low + (button.center().y() - yOf(low)) * (high - low) / (yOf(high) - yOf(low));
    // The price has to lie strictly between the scale's ends. Otherwise the tick would itself
    // widen the range and the line would miss the button.
    ASSERT_GT(price, low);
    ASSERT_LT(price, high);
    const QString text = QString::number(price, 'f', 4);
    view->ovrin_onReceivedLatestQuotation(text, double(utcMs(2024, 5, 6, 10, 0) + 30'000), 0);
    settle();
    const auto& latest = chart->latestPriceNameRender();
    ASSERT_EQ(latest.string(), QStringLiteral("Current"));
    // Confirms that the collision was really set up; without it the checks on overlap could pass
    // merely because the line was elsewhere. The 3 pixels allow for the price rounded to four
    // decimals and the scale being worked out again.
    ASSERT_NEAR(chart->latestPriceLineRender().line().y1(), button.center().y(), 3) << "the latest price runs through the button";
    EXPECT_FALSE(latest.boxRect().intersects(button));
    const QRectF watermark =
        QRectF(view->watermarkImageView()->geometry()).translated(-QPointF(chart->geometry().topLeft()));
    EXPECT_FALSE(latest.boxRect().intersects(watermark));

    // The opening price on the same line.
    view->setOpenPrice(text);
    const auto& opening = chart->openPriceNameRender();
    ASSERT_EQ(opening.string(), QStringLiteral("Opening"));
    EXPECT_FALSE(opening.boxRect().intersects(button));
    EXPECT_FALSE(opening.boxRect().intersects(latest.boxRect()));
    EXPECT_FALSE(chart->openPriceStringRender().boxRect().intersects(chart->latestPriceStringRender().boxRect()));
    ASSERT_TRUE(platform::ScreenRender::savePng(view, testing_support::renderPath(QStringLiteral("charts_container_price_names.png"))));
}

TEST_F(ChartContainer, TheMinuteLineFollowsTicksToo) {
    make(ChartLayoutStyle::Portrait, symbolPagePeriods());
    const qint64 nine = utcMs(2024, 5, 6, 9, 0);
    const MinutePoints points = morningMinutes(60);
    view->ovrin_updatePqdMinuteLineInChartViewUsingData(points, 1440);
    EXPECT_EQ(view->minuteChartTotalCount(), 1440);
    OVRINMinuteChartzqv* minute = view->minuteChart();
    // On the time line the bar series takes one-minute bars, which the K-line chart holds.
    view->ovrin_updatePqdKLineInChartViewUsingData(
        {makeBar(double(nine + 59 * 60'000LL), "1.2059", "1.2059", "1.2059", "1.2059")}, true);
    // Five seconds into 09:59, the minute of the last point, so that point is changed in place.
    // Its 1.2100 exceeds 1.2059 and also becomes the chart's maximum.
    view->ovrin_onReceivedLatestQuotation(QStringLiteral("1.2100"), double(nine + 59 * 60'000LL + 5'000), 1);
    EXPECT_EQ(minute->objTimeAry().last()->price, QStringLiteral("1.2100"));
    EXPECT_EQ(minute->KTimeChartMaxPrice(), 1.21);
    // 10:00 is the first moment after the last point's minute, so a 61st point is added.
    view->ovrin_onReceivedLatestQuotation(QStringLiteral("1.2050"), double(nine + 60 * 60'000LL), 0);
    ASSERT_EQ(minute->objTimeAry().size(), 61);
    EXPECT_EQ(minute->objTimeAry().last()->time(), double(nine + 60 * 60'000LL));
    EXPECT_EQ(minute->latestPriceLabel()->text(), QStringLiteral("1.2050"));

    // Called without a total, this has to keep the 1440 given earlier and not fall back to another
    // value.
    view->ovrin_updatePqdMinuteLineInChartViewUsingData(points);
    EXPECT_EQ(minute->totalCount(), 1440);   // the stored total
}

TEST_F(ChartContainer, ATickInAMinuteTheLineHoldsMovesItWhileTheBarsAreStillEmpty) {
    make(ChartLayoutStyle::Portrait, symbolPagePeriods());
    const qint64 nine = utcMs(2024, 5, 6, 9, 0);
    const MinutePoints points = morningMinutes(30);
    view->ovrin_updatePqdMinuteLineInChartViewUsingData(points, 1440);
    ASSERT_TRUE(view->lineChart()->kLineArray().isEmpty());   // the page loaded the time line only
    // The line ends with the 09:29 point and the tick comes at 09:29:20. The decision must rest on
    // the line's own last point: going by the empty bar list would count the tick as a new minute
    // and add a duplicate.
    view->ovrin_onReceivedLatestQuotation(QStringLiteral("1.2100"), double(nine + 29 * 60'000LL + 20'000), 1);
    OVRINMinuteChartzqv* minute = view->minuteChart();
    EXPECT_EQ(minute->objTimeAry().size(), 30);   // no second point for 09:29
    EXPECT_EQ(minute->objTimeAry().last()->price, QStringLiteral("1.2100"));
    EXPECT_EQ(view->lineChart()->kLineArray().size(), 1);
    // With both series now ending in the same minute, one tick at 09:30 extends both.
    view->ovrin_onReceivedLatestQuotation(QStringLiteral("1.2110"), double(nine + 30 * 60'000LL), 1);
    EXPECT_EQ(minute->objTimeAry().size(), 31);
    EXPECT_EQ(minute->objTimeAry().last()->time(), double(nine + 30 * 60'000LL));
    EXPECT_EQ(view->lineChart()->kLineArray().size(), 2);
}

TEST_F(ChartContainer, DayWeekAndMonthBarsStartWhereTheServersDo) {
    struct Case {
        const char* code;
        qint64 seconds;
        qint64 tick;
        qint64 start;
    };
    // Short periods are cut down to a multiple of their length, so 10:07 becomes 08:00 for four
    // hours. Weeks cannot be treated so: the epoch fell on a Thursday, and dividing by 604,800
    // seconds would put Sunday 12 May in a week starting on the 9th. Months have no fixed length,
    // so their start comes from the calendar.
    const Case cases[] = {
        {"MINUTE5", 300, utcMs(2024, 5, 6, 10, 7) + 1234, utcMs(2024, 5, 6, 10, 5)},
        {"HOUR4", 14400, utcMs(2024, 5, 6, 10, 7), utcMs(2024, 5, 6, 8, 0)},
        {"DAY", 86400, utcMs(2024, 5, 6, 23, 59), utcMs(2024, 5, 6)},
        {"WEEK", 604800, utcMs(2024, 5, 12, 23, 59), utcMs(2024, 5, 6)},   // Sunday: the week of Monday the 6th
        {"WEEK", 604800, utcMs(2024, 5, 13), utcMs(2024, 5, 13)},
        {"MONTH", 2592000, utcMs(2024, 2, 29, 12, 0), utcMs(2024, 2, 1)},
        {"MONTH", 2592000, utcMs(2024, 3, 1), utcMs(2024, 3, 1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OVRINChartContentViewzqv::periodStart(double(c.tick), c.seconds, QString::fromLatin1(c.code)),
                  double(c.start))
            << c.code;

    // With the month period, a tick on 1 March opens a new bar although February had
    // fewer than 30 days, and a tick on 29 February still extends February.
    make(ChartLayoutStyle::Portrait, symbolPagePeriods());
    choose(QStringLiteral("1MO"));
    view->ovrin_updatePqdKLineInChartViewUsingData({makeBar(double(utcMs(2024, 2, 1)), "10", "11", "9", "10")}, true);
    // Noon on the last day of a leap-year February, the latest day that may still change the
    // February bar.
    view->ovrin_onReceivedLatestQuotation(QStringLiteral("12"), double(utcMs(2024, 2, 29, 12, 0)), 1);
    EXPECT_EQ(view->lineChart()->kLineArray().size(), 1);
    // The new bar starts at midnight on the 1st, not at the tick's 00:01.
    view->ovrin_onReceivedLatestQuotation(QStringLiteral("12.5"), double(utcMs(2024, 3, 1, 0, 1)), 1);
    ASSERT_EQ(view->lineChart()->kLineArray().size(), 2);
    EXPECT_EQ(view->lineChart()->kLineArray().last()->time(), double(utcMs(2024, 3, 1)));
}

TEST_F(ChartContainer, CompactHeaderFollowsTheNewestBarExceptWhilePressing) {
    testing_support::TestClock clock;
    make(ChartLayoutStyle::Compact, OVRINKLineTypeModelzqv::ovrin_defaultLineTypeArray(), QRect(0, 0, 390, 260));
    // This list of periods has no time line in front, so the container starts on M1 and shows the
    // K-line chart straight away.
    EXPECT_EQ(reported, (QStringList{"M1"}));
    EXPECT_TRUE(view->lineChart()->isVisible());
    EXPECT_EQ(view->lineChart()->kLineProportion(), 1.0);
    EXPECT_EQ(view->minuteChart()->parentWidget(), nullptr);   // made, never placed
    // In this style the period bar sits at the bottom: 260 - 40 = 220.
    EXPECT_EQ(view->timeView()->geometry(), QRect(0, 220, 390, 40));
    KLineBars bars = minuteBars(30);
    view->ovrin_updatePqdKLineInChartViewUsingData(bars, true);
    const auto header = [&](const std::shared_ptr<OVRINKLineDatazqv>& bar) {
        return QStringLiteral("High %1 Open %2 Low %3 Close %4").arg(bar->highestPrice, bar->openPrice, bar->lowestPrice,
                                                                    bar->closePrice);
    };
    EXPECT_EQ(view->highLabel()->text(), header(bars.last()));

    // Pressed well to the left, so the bar under the finger is not the newest and its header
    // differs from the one just checked.
    driver->press(at(view->lineChart(), 60, 80));
    ASSERT_TRUE(spinUntil([&] { return view->lineChart()->isLongPressing(); }, 3000));
    const QString pressed = view->highLabel()->text();
    EXPECT_NE(pressed, header(bars.last()));
    // New data during a press must leave the header on the pressed bar; otherwise the figures
    // would change under the reader's finger.
    view->ovrin_updatePqdKLineInChartViewUsingData(minuteBars(31), true);
    EXPECT_EQ(view->highLabel()->text(), pressed);
    driver->release();
    clock.advance(2000);
    // After the release, and with the clock moved on, the next update takes the header back to the
    // newest bar.
    const KLineBars later = minuteBars(32);
    view->ovrin_updatePqdKLineInChartViewUsingData(later, true);
    EXPECT_EQ(view->highLabel()->text(), header(later.last()));
    // A null bar is valid input and clears the header.
    view->ovrin_updateOpenCloseHighLow(nullptr);
    EXPECT_TRUE(view->highLabel()->text().isEmpty());
}

// The sink is a plain function with no object to write to, so the lines are gathered at namespace
// level. They outlive a test and are cleared before use.
QStringList gLogLines;
void captureLog(const QString& line) { gLogLines.append(line); }

TEST_F(ChartContainer, ReleasingThePageReleasesTheContainer) {
    make(ChartLayoutStyle::Portrait, symbolPagePeriods());
    view->ovrin_updatePqdKLineInChartViewUsingData(minuteBars(20), true);
    // QPointer becomes null when its object is destroyed, so it can be read after the delete,
    // unlike view.
    QPointer<OVRINChartContentViewzqv> alive(view);
    gLogLines.clear();
    platform::Log::setSink(&captureLog);
    delete view;
    // Taken off right after the delete, so that only destruction is captured and later log lines
    // no longer reach the list.
    platform::Log::setSink(nullptr);
    EXPECT_TRUE(alive.isNull());
    EXPECT_TRUE(gLogLines.join(QLatin1Char('\n')).contains(QStringLiteral("-----OVRINChartContentViewzqv--is Dealloc")));
    view = nullptr;
}

TEST_F(ChartContainer, RendersThePortraitChartsOfTheSymbolPage) {
    testing_support::TestClock clock;
    charttest::DeviceZone zone("UTC");
    make(ChartLayoutStyle::Portrait, symbolPagePeriods());
    view->setPreClosePrice(QStringLiteral("100.5"));
    // Midnight UTC in this test, and the common start of the minute points and the M15 bars.
    const qint64 nine = utcMs(2024, 5, 6, 0, 0);
    MinutePoints points;
    // 600 points against a total of 1440 cover ten hours, so the line ends part of the way across.
    // The two sine waves keep prices within 1.8 of the previous close of 100.5, on both sides of
    // it.
    for (int i = 0; i < 600; ++i)
        points.append(charttest::makePoint(double(nine + i * 60'000LL),
                                           QString::number(100.5 + 1.5 * std::sin(i / 50.0) + 0.3 * std::sin(i / 6.0), 'f', 2)));
    view->ovrin_updatePqdMinuteLineInChartViewUsingData(points, 1440);
    ASSERT_TRUE(platform::ScreenRender::savePng(view, testing_support::renderPath(QStringLiteral("charts_container_minute.png"))));
    EXPECT_FALSE(view->minuteChart()->leftRenderer().labels().isEmpty());

    // The period bar's More menu over the page.
    driver->tap(view->timeView()->collection()->cellForItem(platform::IndexPath(0, 5)));
    // Searched from the navigation controller's view, because the menu opens over the page and not
    // inside the container.
    auto* menu = navigation->view()->findChild<OVRINCommonMenuViewzqv*>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());
    ASSERT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath(QStringLiteral("charts_container_more_menu.png"))));
    driver->tap(QPointF(40, 780));
    // Either outcome counts as closed: the menu is hidden, or it has been taken out of its parent.
    EXPECT_FALSE(menu->isVisible() && menu->parentWidget());

    choose(QStringLiteral("M15"));
    view->ovrin_updatePqdKLineInChartViewUsingData(charttest::waveBars(200, nine, 15 * 60'000), true);
    // Jumps without animation, so the content is not still moving when the press picks a bar.
    view->lineChart()->scrollChartToRightAnimated(false);
    driver->press(at(view->lineChart(), 180, 130));
    ASSERT_TRUE(spinUntil([&] { return view->lineChart()->isLongPressing(); }, 3000));
    ASSERT_TRUE(platform::ScreenRender::savePng(view, testing_support::renderPath(QStringLiteral("charts_container_kline_pressed.png"))));
    EXPECT_TRUE(view->textLabelInVertical()->isVisible());
    // The grid behind the candles shows through the scrolling content, which stays clear.
    EXPECT_EQ(view->lineChart()->scrollView()->backgroundColor().alpha(), 0);
    EXPECT_FALSE(view->lineChart()->gridLayer()->path().isEmpty());
    EXPECT_EQ(view->lineChart()->backScrollView()->backgroundColor(), OVRINThemeManagerzqv::sharedManager().backgroundColor);
    driver->release();
    clock.advance(2000);
}

} // namespace
