// The genius profile's models, texts, charts, markers and views on their own: what they
// show for given figures, read back and rendered.

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "genius/core/model/OVRINGeniusInfoModelzqv.h"
#include "genius/core/model/OVRINGeniusPerformanceModels.h"
#include "genius/screens/performance/ChartMarkers.h"
#include "genius/screens/performance/OVRINGeniusPerformanceTradingDataView.h"
#include "genius/screens/performance/OVRINGeniusPerformanceTradingPortfolioItemView.h"
#include "genius/screens/performance/OVRINGeniusPerformanceTradingPortfolioView.h"
#include "genius/screens/performance/OVRINGeniusPerformanceTradingRateDataView1.h"
#include "genius/screens/performance/OVRINPieChart.h"
#include "genius/screens/performance/PerformanceTexts.h"
#include "genius/screens/geniusprofile/OVRINGeniusShareView.h"
#include "genius/screens/traderecords/OVRINGeniusTranscationDataNewCellViewzqv.h"
#include "genius/screens/traderecords/OVRINGeniusTranscationDataNewCellzqv.h"
#include "platform/core/ModelJson.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "tests/support/TestSupport.h"
#include "ui/controls/OVRINTitleValueNewViewzqv.h"

#include <QApplication>
#include <QJsonDocument>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// The text is parsed first and then read into a value-initialised model. Text that doesn't parse
// gives an empty object, so the model keeps its defaults, and a typo in a fixture shows up as a
// failed expectation rather than as a parse error.
template <class Model>
Model modelFromJson(const char* json) {
    Model model{};
    platform::readJsonValue(model, QJsonDocument::fromJson(json).object());
    return model;
}

// Lays the view out at the phone's width and its own height, and saves it.
QImage renderView(platform::View& view, const QString& name, std::optional<int> width = int(qj_shorterSide())) {
    // Callers that leave the width out measure the height at the phone's shorter side. Passing
    // nullopt leaves both directions open, which is how the share card shows the width it asks for
    // itself.
    const QSize size = platform::AutoLayout::fittingSize(&view, width, std::nullopt);
    // A view that reports no fitting width keeps the size it already has, so it isn't shrunk to
    // nothing before it is drawn.
    view.resize(size.width() > 0 ? size : view.size());
    view.layoutIfNeeded();
    // Work queued on the event loop while the view was filled or laid out has to run before the
    // picture is taken, or the image could miss it.
    QCoreApplication::processEvents();
    const QImage image = view.renderToImage(2);
    // A failed save is recorded but doesn't stop the test, so the caller can still check the
    // pixels of the returned image.
    EXPECT_TRUE(image.save(testing_support::renderPath(name)));
    return image;
}

// Expected texts go through the same lookup by key as the app's own, so most checks don't depend
// on the wording of one language.
QString tr(const char* key) { return NSLocalizedString(QLatin1String(key)); }

// Returns the matching pixels first and the image's total second. QColor::rgb() drops the alpha,
// and the match is exact, so edge pixels blended by antialiasing don't count. That is why callers
// test against a low threshold and not against an exact area.
std::pair<int, int> colourCounts(const QImage& image, const QColor& colour) {
    int hits = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                ++hits;
    return {hits, image.width() * image.height()};
}

} // namespace

TEST(GeniusProfileModels, TheProfileTakesTotalVolumeOnlyWithoutVolumeAndWorksOutItsPeriod) {
    EXPECT_EQ(modelFromJson<OVRINGeniusInfoModelzqv>(R"({"totalVolume":"3.5"})").volume, "3.5");
    EXPECT_EQ(modelFromJson<OVRINGeniusInfoModelzqv>(R"({"volume":"1.2","totalVolume":"3.5"})").volume, "1.2");
    // An empty object fixes the defaults: a nickname that was never sent must stay null, not
    // merely empty, while counts and flags start at zero and false.
    const OVRINGeniusInfoModelzqv empty = modelFromJson<OVRINGeniusInfoModelzqv>("{}");
    EXPECT_EQ(empty.fansCount, 0);
    EXPECT_FALSE(empty.followFlag);
    EXPECT_TRUE(empty.nickname.isNull());
    // The period name is matched case by case, so "week" gives None where "WEEK" gives Week. The
    // combined flag wins over the name: WEEK with the flag true gives Both, while a false flag
    // with no name gives None.
    const struct {
        const char* json;
        GeniusPeriodKind kind;
    } cases[] = {{R"({"masterType":"WEEK"})", GeniusPeriodKind::Week},
                 {R"({"masterType":"week"})", GeniusPeriodKind::None},
                 {R"({"masterType":"MONTH"})", GeniusPeriodKind::Month},
                 {R"({"masterType":"WEEK","weekAndMonthMaster":true})", GeniusPeriodKind::Both},
                 {R"({"weekAndMonthMaster":false})", GeniusPeriodKind::None}};
    for (const auto& c : cases)
        EXPECT_EQ(modelFromJson<OVRINGeniusInfoModelzqv>(c.json).u_masterType(), c.kind) << c.json;
}

TEST(GeniusProfileModels, ProgressRecordsKeepTheirDecimalsShort) {
    // Mapping rewrites volumes and rates but leaves money alone: "1.500000" loses its trailing
    // zeros and becomes "1.5", while the profit "12.50" passes through untouched.
    const auto record = modelFromJson<OVRINGeniusRecordModelzqv>(
        R"({"volume":"1.500000","surplusVolume":"2.0","profitRate":"abc","profitLoss":"12.50","closeCount":3})");
    EXPECT_EQ(record.volume, "1.5");
    EXPECT_EQ(record.surplusVolume, "2");
    EXPECT_EQ(record.profitRate, "0") << "no number reads 0";
    EXPECT_EQ(record.surplusProfitRate, "0") << "missing reads 0";
    EXPECT_EQ(record.profitLoss, "12.50") << "money keeps its text";
    // The ratio is a fraction and is shown times 100 with two fixed decimals, so 0.4550 reads
    // 45.50%. A ratio that wasn't sent counts as zero and still keeps both decimals.
    const auto category = modelFromJson<OVRINGeniusPortfolioCategoryDataModel>(R"({"categoryName":"Metals","ratio":"0.4550"})");
    EXPECT_EQ(category.u_text(), "Metals 45.50%");
    EXPECT_EQ(modelFromJson<OVRINGeniusPortfolioCategoryDataModel>(R"({"categoryName":"Forex"})").u_text(), "Forex 0.00%");
}

TEST(GeniusProfileTexts, CycleTextsReadAsMinutesAndSecondsAndTurnToHoursAfterTwo) {
    // Zero and negative cycles have no length to show. Seconds are left out when they are zero, so
    // 60 reads "1 min", while 125 = 2 x 60 + 5 reads "2 min 5 s". The two-hour limit itself still
    // reads in minutes: 7200 gives "120 min", and 7201 is the first value in hours, shown whole as
    // 2.
    const std::pair<qint64, QString> cases[] = {
        {0, "--"}, {-5, "--"}, {59, "59 s"}, {60, "1 min"}, {125, "2 min 5 s"}, {134, "2 min 14 s"}, {7200, "120 min"},
        {7201, "2 " + tr("Hours")}, {10800, "3 " + tr("Hours")}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(genius_performance::cycleText(seconds), text) << seconds;
    // Noon keeps the stamps well away from midnight, where the date could tip over. The 21st and
    // the 13th together check the suffix: 21 takes "st", but 13 takes "th" although it ends in 3.
    EXPECT_EQ(genius_performance::dayText(double(QDateTime(QDate(2026, 3, 21), QTime(12, 0)).toMSecsSinceEpoch())), "21st Mar");
    EXPECT_EQ(genius_performance::dayText(double(QDateTime(QDate(2026, 3, 13), QTime(12, 0)).toMSecsSinceEpoch())), "13th Mar");
}

TEST(GeniusProfileFigures, TheWinRateAndItsBarFollowTheCounts) {
    // The bar's full length comes from the view itself, so the expected widths below are shares of
    // it and follow a change of layout.
    const double span = OVRINGeniusPerformanceTradingDataView::barSpan();
    // With no trades at all the text reads 0.00% but the bar is split evenly, which is why the
    // first case has a share of 0.5. Four losses and no win also read 0.00%, but there the winning
    // part has no width. In the others the share is wins over all trades, as 3 / (3 + 1) = 0.75.
    const struct {
        qint64 wins, losses;
        QString rate;
        double share;
    } cases[] = {{0, 0, "0.00%", 0.5}, {3, 1, "75.00%", 0.75}, {2, 1, "66.67%", 2.0 / 3}, {0, 4, "0.00%", 0}};
    for (const auto& c : cases) {
        OVRINGeniusPerformanceTradingDataView view;
        auto info = std::make_shared<OVRINGeniusInfoModelzqv>();
        info->profitCount = c.wins;
        info->lossCount = c.losses;
        view.setInfoModel(info);
        // The bars get their widths from layout, so this must come before the width checks. Each
        // pass saves under the same name, which leaves the picture of the last case on disk.
        renderView(view, QStringLiteral("genius-figures-case.png"));
        EXPECT_EQ(view.winRateLabel()->text(), tr("Genius_Win_Rate") + " " + c.rate);
        // Widget widths are whole pixels while the expected share may be fractional, hence the
        // tolerance of one.
        EXPECT_NEAR(view.winView()->width(), span * c.share, 1.0) << c.wins << "/" << c.losses;
        // QRect::right() is the last column inside the rectangle, so one is added to get the edge.
        // The losing part has to end 15 short of the view's right side whatever the counts are.
        EXPECT_NEAR(view.loseView()->geometry().right() + 1, view.width() - 15, 1.0);
    }
}

TEST(GeniusProfileFigures, TheFiguresShowTheProfileAsTheBackEndSentIt) {
    OVRINGeniusPerformanceTradingDataView view;
    // The rate is negative while the amount is positive, so the colour checks below prove that
    // each figure is coloured by its own sign and not by a shared one.
    auto info = std::make_shared<OVRINGeniusInfoModelzqv>(modelFromJson<OVRINGeniusInfoModelzqv>(
        R"({"lastProfitPercent":"-3.5","totalProfit":"1234.5","profitCount":3,"lossCount":1,"totalTradeCount":4,
            "tradeCycle":125,"followPeopleCount":7,"mostCategoryName":"Forex"})"));
    view.setInfoModel(info);
    const QImage image = renderView(view, QStringLiteral("genius-performance-figures.png"));
    const QColor rise = OVRINThemeManagerzqv::sharedManager().increasePriceColor;
    const QColor fall = OVRINThemeManagerzqv::sharedManager().decreasePriceColor;
    EXPECT_EQ(view.profitRateView()->valueLabel()->text(), "-3.5%");
    EXPECT_EQ(view.profitRateView()->valueLabel()->textColor(), fall) << "a loss falls";
    EXPECT_EQ(view.profitAmountView()->valueLabel()->text(), "1,234.50 USD");
    EXPECT_EQ(view.profitAmountView()->valueLabel()->textColor(), rise);
    EXPECT_EQ(view.tradeCycleView()->valueLabel()->text(), "2 min 5 s");
    EXPECT_EQ(view.totalVolumeView()->valueLabel()->text(), "0 " + tr("Deal_Lot")) << "no volume reads 0";
    EXPECT_EQ(view.currentFollowersCountView()->valueLabel()->text(), QString(tr("Living_People_Numbers")).replace("%@", "7"));
    EXPECT_EQ(view.tradePreferenceView()->valueLabel()->text(), "Forex");
    const QString wins = view.winCountLabel()->text();
    // The count is one run inside a longer attributed text, so its colour is read at the character
    // itself. Searching from the end finds the count even if the words before it held the same
    // digit.
    EXPECT_EQ(view.winCountLabel()->attributedText().attributesAt(int(wins.lastIndexOf('3'))).foregroundColor,
              std::optional<QColor>(rise));
    EXPECT_GT(colourCounts(image, rise).first, 100) << "the bar and the figures are drawn in the rise colour";

    // A small loss, as the week may close: both figures in the fall colour, on the profile's
    // chart header too.
    auto loss = std::make_shared<OVRINGeniusInfoModelzqv>(
        modelFromJson<OVRINGeniusInfoModelzqv>(R"({"lastProfitPercent":"-0.01","totalProfit":"-0.62"})"));
    // The same view is filled a second time, so the rise colour left on the amount by the first
    // profile has to be replaced, not just its text.
    view.setInfoModel(loss);
    EXPECT_EQ(view.profitAmountView()->valueLabel()->text(), "-0.62 USD");
    EXPECT_EQ(view.profitAmountView()->valueLabel()->textColor(), fall);
    EXPECT_EQ(view.profitRateView()->valueLabel()->textColor(), fall);
    OVRINGeniusPerformanceTradingRateDataView1 chart;
    chart.setInfoModel(loss);
    EXPECT_EQ(chart.amountLabel()->textColor(), fall);

    // A profile with nothing in it treats its two figures differently: the missing rate reads as
    // zero, but the missing amount reads "--", so an unknown sum isn't mistaken for a sum of 0.
    auto bare = std::make_shared<OVRINGeniusInfoModelzqv>();
    view.setInfoModel(bare);
    EXPECT_EQ(view.profitRateView()->valueLabel()->text(), "0%");
    EXPECT_EQ(view.profitRateView()->valueLabel()->textColor(), rise) << "nothing made keeps the rise colour";
    EXPECT_EQ(view.profitAmountView()->valueLabel()->text(), "--");
    EXPECT_EQ(view.tradePreferenceView()->valueLabel()->text(), "--");
}

TEST(GeniusProfilePortfolio, EachCategoryGetsItsColourShareAndBar) {
    // The three categories cover the bar's cases: 3 of 4 won gives 0.75 of the span, 5 of 5 gives
    // all of it, and a category without trades gives half. The third repeats the first one's code
    // in lower case to test the colour lookup.
    OVRINGeniusPortfolioModel portfolio = modelFromJson<OVRINGeniusPortfolioModel>(
        R"({"closeCount":12,"tradeDataListByCategoryCode":[
            {"categoryCode":"CRYPTO","categoryName":"Crypto","ratio":"0.5","profitCount":3,"lossCount":1},
            {"categoryCode":"METALS","categoryName":"Metals","ratio":"0.4550","profitCount":5,"lossCount":0},
            {"categoryCode":"crypto","categoryName":"Other","ratio":"0.045","profitCount":0,"lossCount":0}]})");
    OVRINGeniusPerformanceTradingPortfolioView view(portfolio);
    const QImage image = renderView(view, QStringLiteral("genius-portfolio.png"));
    const QList<OVRINGeniusPerformanceTradingPortfolioItemView*> items = view.items();
    // The checks below index the list up to 2, so a wrong count has to end the test here.
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items.at(0)->color(), colorWithHexString("13BC9E"));
    EXPECT_EQ(items.at(2)->color(), QColor(Qt::white)) << "codes are compared exactly";
    EXPECT_EQ(items.at(1)->textLabel()->text(), "Metals 45.50%");
    const double span = OVRINGeniusPerformanceTradingPortfolioItemView::barSpan();
    EXPECT_NEAR(items.at(0)->winView()->width(), 0.75 * span, 1.0);
    EXPECT_NEAR(items.at(1)->winView()->width(), span, 1.0);
    EXPECT_NEAR(items.at(2)->winView()->width(), 0.5 * span, 1.0);
    // The winning bar takes the whole span here, yet the losing one must still be at least 2 wide.
    // A check that the two widths add up to the span would therefore be too strict.
    EXPECT_GE(items.at(1)->lossView()->width(), 2) << "a category without losses keeps a sliver";
    EXPECT_EQ(view.pieCenterLabel()->text(), "12\n" + tr("Genius_Close_Number"));
    EXPECT_EQ(view.pieChart()->ringRadii(), std::make_pair(77.0, 50.0));
    EXPECT_GT(colourCounts(image, colorWithHexString("13BC9E")).first, 1000) << "the crypto slice is drawn";

    // The change is made on a copy of the portfolio. Both views are measured at the same width, so
    // the difference in height is that of one category row, 32.
    OVRINGeniusPortfolioModel two = portfolio;
    two.tradeDataListByCategoryCode.removeLast();
    OVRINGeniusPerformanceTradingPortfolioView shorter(two);
    EXPECT_EQ(platform::AutoLayout::fittingSize(&view, int(qj_shorterSide()), std::nullopt).height() -
                  platform::AutoLayout::fittingSize(&shorter, int(qj_shorterSide()), std::nullopt).height(),
              32);
}

TEST(GeniusProfileMarkers, TheBalloonStaysEightPointsInsideTheChart) {
    // The chart is declared before the balloon that points to it, so it is destroyed after it.
    QWidget chart;
    chart.resize(300, 200);
    Ovrin::BalloonMarker balloon(Qt::black, QFont(), Qt::white, QMarginsF(8, 8, 8, 20));
    balloon.chartView = &chart;
    balloon.minimumSize = QSizeF(80, 60);
    balloon.setLabel(QStringLiteral("a"));
    EXPECT_EQ(balloon.size, QSizeF(80, 60)) << "a short text keeps the minimum";
    // The offset moves a balloon that would otherwise sit centred above its point, 40 to the left
    // and 60 up. At x = 10 its left edge would be -30 and moves to 8; at x = 295 it would be 255
    // and moves back to 212. At y = 20 there is no room above, so the top lands at 28, which is 8
    // below the point. The last case needs no move.
    const struct {
        QPointF point;
        double left;   // where the balloon's edges end up
        double top;
    } cases[] = {{{10, 100}, 8, 40}, {{295, 100}, 300 - 8 - 80, 40}, {{150, 20}, 110, 28}, {{150, 100}, 110, 40}};
    for (const auto& c : cases) {
        const QPointF o = balloon.offsetForDrawing(c.point);
        EXPECT_DOUBLE_EQ(c.point.x() + o.x() - 40, c.left) << c.point.x() << "," << c.point.y();
        EXPECT_DOUBLE_EQ(c.point.y() + o.y() - 60, c.top) << c.point.x() << "," << c.point.y();
    }
    // This text has to outgrow the 80 x 60 minimum, or the size wouldn't follow the label. The
    // margins then add 8 + 8 = 16 to the width and 8 + 20 = 28 to the height.
    balloon.setLabel(QStringLiteral("5th Mar\nProfit: 1.00 USD\nRate: 0.30%"));
    EXPECT_DOUBLE_EQ(balloon.size.width(), balloon.labelSize().width() + 16);
    EXPECT_DOUBLE_EQ(balloon.size.height(), balloon.labelSize().height() + 28);

    Ovrin::AMarkerImage image;
    QImage picture(12, 9, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QImage canvas(40, 40, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        // Drawing before an image is set must leave the canvas alone. The pixel checked, (6, 6),
        // lies inside the area that the picture covers a few lines later.
        image.draw(painter, QPointF(5, 5));
        EXPECT_EQ(canvas.pixelColor(6, 6), QColor(Qt::white)) << "no image, nothing drawn";
        image.image = picture;
        image.draw(painter, QPointF(5, 5));
    }
    // A picture of 12 x 9 drawn at (5, 5) covers x from 5 to 16 and y from 5 to 13. So (16, 13) is
    // its last pixel, and x = 18 in the next check lies just outside.
    EXPECT_EQ(canvas.pixelColor(5 + 11, 5 + 8), QColor(Qt::red)) << "a zero size draws the image at its own size";
    EXPECT_EQ(canvas.pixelColor(5 + 13, 5 + 8), QColor(Qt::white));
    // With no chart to bound it, the marker is still kept from starting left of or above the
    // origin: (-3, -4) needs the offset (3, 4) to get back to (0, 0).
    EXPECT_EQ(image.offsetForDrawing(QPointF(-3, -4)), QPointF(3, 4)) << "kept inside without a chart";
}

TEST(GeniusProfileChart, OnlyTheExtremesAreLabelledAndTheMarkerShowsTheDay) {
    OVRINGeniusPerformanceTradingRateDataView1 view;
    auto info = std::make_shared<OVRINGeniusInfoModelzqv>();
    info->lastProfitPercent = QStringLiteral("12.5");
    info->totalProfit = QStringLiteral("1234.5");
    view.setInfoModel(info);
    QList<OVRINGeniusDailyTradeDataModel> days;
    // Days are added as fixed steps of 86400000 milliseconds. Starting from noon, even a clock
    // change of an hour couldn't push a later entry onto another date.
    const qint64 start = QDateTime(QDate(2026, 3, 1), QTime(12, 0)).toMSecsSinceEpoch();
    const char* profits[] = {"10", "-50", "25", "80", "0"};
    const char* rates[] = {"0.01", "-0.03", "0.003", "0.05", "0"};
    for (int i = 0; i < 5; ++i)
        days.append({{}, QLatin1String(profits[i]), QLatin1String(rates[i]), double(start + i * 86400000LL)});
    view.setModels(days);
    EXPECT_EQ(view.amountLabel()->text(), "12.5%");
    // Of the five rates only the lowest, -0.03, and the highest, 0.05, get a text. The three
    // between them stay unlabelled.
    EXPECT_EQ(view.lineChart()->valueTexts(), QStringList({"-3%", "5%"}));
    // On the X axis a value names a day only when it lies close enough to that day's index: 2.05
    // still reads as entry 2, but 2.95 gets no text at all instead of the name of entry 3. An
    // index past the last entry gives an empty text too.
    EXPECT_EQ(view.stringForValue(2.05, genius_charts::ChartAxis::X), "3rd Mar");
    EXPECT_EQ(view.stringForValue(2.95, genius_charts::ChartAxis::X), "");
    EXPECT_EQ(view.stringForValue(7, genius_charts::ChartAxis::X), "") << "no such day";
    EXPECT_EQ(view.stringForValue(0.04, genius_charts::ChartAxis::Left), "4%");
    // The axis has to start below the lowest rate, so that the line's lowest point isn't drawn on
    // the chart's very edge.
    EXPECT_LT(view.lineChart()->yAxisMinimum(), -0.03);

    // The reveal is driven by the event loop, so the loop is run until the phase reaches 1. If
    // that takes longer than 5 seconds the test ends here, because the marker and picture checks
    // need a finished line.
    ASSERT_TRUE(testing_support::spinUntil([&] { return view.lineChart()->revealPhase() >= 1; }, 5000));
    // Entry 4 is the fifth day, with zero for both figures, so the marker must print them as 0.00
    // and not leave them out.
    view.lineChart()->highlightValue(4, true);
    EXPECT_EQ(view.marker()->label(),
              "5th Mar\n" + tr("Home_Genius_Filter_Profit") + ": 0.00 USD\n" + tr("Genius_Profit_Rate") + ": 0.00%");
    renderView(view, QStringLiteral("genius-rate-chart-marker.png"));

    // The mode is changed through the button's own action, as a tap would, so its wiring is
    // covered as well. The header, the extremes' texts and the series label must all follow.
    view.profitButton()->sendActions(platform::ControlEvent::TouchUpInside);
    EXPECT_FALSE(view.isRateMode());
    EXPECT_EQ(view.amountLabel()->text(), "1234.5") << "the amount as received";
    EXPECT_EQ(view.lineChart()->valueTexts(), QStringList({"$-50", "$80"}));
    EXPECT_EQ(view.lineChart()->data()->label, tr("Home_Genius_Filter_Profit"));
    // The marker shows the profit and the rate in either mode. Entry 1 holds "-50" and "-0.03",
    // which read -50.00 USD and -3.00%.
    view.lineChart()->highlightValue(1, true);
    EXPECT_EQ(view.marker()->label(),
              "2nd Mar\n" + tr("Home_Genius_Filter_Profit") + ": -50.00 USD\n" + tr("Genius_Profit_Rate") + ": -3.00%");
    const QImage image = renderView(view, QStringLiteral("genius-profit-chart-marker.png"));
    EXPECT_GT(colourCounts(image, OVRINThemeManagerzqv::sharedManager().increasePriceColor).first, 50) << "the line is drawn";

    // A flat series labels its first point only (thirty labels of one text would run
    // together); an empty one leaves the chart as it was.
    view.setModels({days.at(4), days.at(4), days.at(4)});
    EXPECT_EQ(view.lineChart()->valueTexts(), QStringList({"$0"}));
    view.profitRateButton()->sendActions(platform::ControlEvent::TouchUpInside);
    EXPECT_EQ(view.lineChart()->valueTexts(), QStringList({"0%"}));
    view.setModels({});
    EXPECT_EQ(view.lineChart()->data()->entries.size(), 3);
}

TEST(GeniusProfileChart, AxisPercentsReadApartAndNeverAsMinusZero) {
    // The span is the range the axis covers, and it decides how many decimals are worth showing.
    // Over 0.05 the value -0.12345 keeps three, while over 40 the value -0.3 rounds to a whole 0
    // and has to drop its minus sign. A span of 0, as a flat series gives, must still produce a
    // text: 100 reads "100%".
    struct Case {
        double percent;
        double span;
        const char* text;
    };
    const Case cases[] = {{4, 8, "4%"},          {-50, 200, "-50%"},      {0.25, 0.8, "0.25%"},
                          {-0.0004, 0.002, "-0.0004%"}, {-0.00001, 0.002, "0%"}, {-0.3, 40, "0%"},
                          {0, 0, "0%"},          {100, 0, "100%"},        {-0.12345, 0.05, "-0.123%"}};
    for (const Case& c : cases)
        EXPECT_EQ(genius_performance::percentAxisText(c.percent, c.span), c.text) << c.percent << " over " << c.span;
    // Dollars are rounded to whole numbers before the sign is written, so -0.4 loses its minus.
    // Where a sign remains it follows the dollar sign.
    EXPECT_EQ(genius_performance::dollarText(-0.4), "$0");
    EXPECT_EQ(genius_performance::dollarText(-50), "$-50");
}

TEST(GeniusProfileShareCard, TheCardIs315WideWithTheSignedRateAndTheWinBar) {
    // The bar widths are shares of 279: three wins to one loss give 0.75 x 279 = 209.25, and an
    // even score gives 139.5. A card without any trades is also split in half, although its rate
    // reads 0.00%.
    const struct {
        qint64 wins, losses;
        QString rate;
        double bar;
    } cases[] = {{3, 1, "75.00%", 209.25}, {0, 0, "0.00%", 139.5}, {5, 5, "50.00%", 139.5}};
    for (const auto& c : cases) {
        auto info = std::make_shared<OVRINGeniusInfoModelzqv>();
        info->nickname = QStringLiteral("Ada Genius");
        info->master = true;
        info->masterDays = 12;
        info->lastProfitPercent = QStringLiteral("12.5");
        info->totalProfit = QStringLiteral("1234.5");
        info->profitCount = c.wins;
        info->lossCount = c.losses;
        OVRINGeniusShareView card(info, QStringLiteral("https://example.com/invite/abc"));
        // No width is passed here, so the 315 checked next is the card's own and not the phone's.
        const QImage image = renderView(card, QStringLiteral("genius-share-card.png"), std::nullopt);
        EXPECT_EQ(card.width(), 315);
        EXPECT_TRUE(card.winRateLabel()->text().endsWith(c.rate));
        EXPECT_NEAR(card.winBar()->width(), c.bar, 1.0);
        EXPECT_EQ(card.rateRow()->valueLabel()->text(), "+12.5%");
        EXPECT_EQ(card.profitRow()->valueLabel()->text(), "1,234.50 USD");
        EXPECT_FALSE(card.qrCode()->image().isNull()) << "the code arrives while the card is built";
        EXPECT_GT(colourCounts(image, OVRINThemeManagerzqv::sharedManager().increasePriceColor).first, 100);
    }
    // A negative rate brings its own sign, so only the percent sign is added. The plus is for
    // gains alone, and a missing rate reads as zero without one.
    EXPECT_EQ(OVRINGeniusShareView::signedRate(QStringLiteral("-3.2")), "-3.2%");
    // A losing week's card draws its figures in the fall colour.
    auto losing = std::make_shared<OVRINGeniusInfoModelzqv>();
    losing->lastProfitPercent = QStringLiteral("-0.01");
    losing->totalProfit = QStringLiteral("-0.62");
    // A card can be built with an empty link, and its figures don't depend on there being one.
    OVRINGeniusShareView lost(losing, QString());
    EXPECT_EQ(lost.rateRow()->valueLabel()->text(), "-0.01%");
    EXPECT_EQ(lost.rateRow()->valueLabel()->textColor(), OVRINThemeManagerzqv::sharedManager().decreasePriceColor);
    EXPECT_EQ(lost.profitRow()->valueLabel()->textColor(), OVRINThemeManagerzqv::sharedManager().decreasePriceColor);
    EXPECT_EQ(OVRINGeniusShareView::signedRate(QString()), "0%");
    OVRINGeniusShareView none(std::make_shared<OVRINGeniusInfoModelzqv>(), QString());
    EXPECT_EQ(none.profitRow()->valueLabel()->text(), "--");
}

TEST(GeniusProfileProgress, EachRequirementShowsWhatIsMissingOrComplete) {
    auto* cell = OVRINBaseTableViewCellzqv::make<OVRINGeniusTranscationDataNewCellzqv>();
    // The cell has no parent to delete it, so the pointer takes ownership at once and frees it
    // even when an assertion ends the test early.
    std::unique_ptr<OVRINGeniusTranscationDataNewCellzqv> owned(cell);
    // The four rows cover the kinds of shortfall: 3 trades and 0.01 of rate are still missing,
    // "0.00" lots counts as met although it isn't spelt "0", and a profit shortfall of -1 is
    // already exceeded.
    cell->handleModel(modelFromJson<OVRINGeniusRecordModelzqv>(
                          R"({"closeCount":2,"surplusCloseCount":3,"volume":"0.5","surplusVolume":"0.00",
                              "profitLoss":"-12.5","surplusProfitLoss":"-1","profitRate":"1.25","surplusProfitRate":"0.01"})"),
                      false);
    const QColor missing = colorWithHexString("9296B9");
    const QColor met = colorWithHexString("FF902A");
    EXPECT_EQ(cell->closeCountView()->descL1()->text(), QString(tr("Genius_Close_Number_Remain_Text")).replace("%@", "3"));
    EXPECT_EQ(cell->closeCountView()->descL1()->textColor(), missing);
    EXPECT_EQ(cell->lotsView()->descL0()->text(), "0.5 " + tr("Transcation_Message_Lots"));
    EXPECT_EQ(cell->lotsView()->descL1()->text(), tr("Deposit_H5_Complete"));
    EXPECT_EQ(cell->lotsView()->descL1()->textColor(), met);
    EXPECT_EQ(cell->profitView()->descL0()->text(), "-12.50 USD");
    EXPECT_EQ(cell->profitView()->descL1()->textColor(), met) << "a negative shortfall is met";
    EXPECT_EQ(cell->rateView()->descL1()->text(), QString(tr("Genius_Profit_Rate_Remain_Text")).replace("%@", "0.01%"));
    cell->resize(int(qj_shorterSide()), 200);
    cell->layoutIfNeeded();
    EXPECT_TRUE(cell->renderToImage(2).save(testing_support::renderPath(QStringLiteral("genius-progress-cell.png"))));

    // A reused cell given a new record rewrites every row, colours included.
    cell->handleModel(modelFromJson<OVRINGeniusRecordModelzqv>(R"({"closeCount":9})"), true);
    EXPECT_EQ(cell->closeCountView()->descL1()->text(), tr("Deposit_H5_Complete"));
    EXPECT_EQ(cell->closeCountView()->descL1()->textColor(), met);
    EXPECT_EQ(cell->rateView()->descL0()->text(), "0%");
    // A call without a record leaves the rows as they are, so the 9 from the record before is
    // still shown.
    cell->handleModel(std::nullopt, false);
    EXPECT_EQ(cell->closeCountView()->descL0()->text(), QString(tr("Statistics_Count")).replace("%@", "9"));

    // One lot missing reads in the singular, any other amount in the plural.
    for (const auto& [lots, text] : {std::pair{"1", "1 lot to go"}, std::pair{"0.5", "0.5 lots to go"}, std::pair{"2", "2 lots to go"}}) {
        // The byte array is a temporary that lives until the end of the full expression, so the
        // pointer stays valid while the model is read.
        cell->handleModel(modelFromJson<OVRINGeniusRecordModelzqv>(QStringLiteral(R"({"surplusVolume":"%1"})").arg(lots).toUtf8().constData()), false);
        // The expected words are literal English here and not looked up by key, so this loop needs
        // English as the language in use.
        EXPECT_EQ(cell->lotsView()->descL1()->text(), QString::fromLatin1(text));
    }
}
