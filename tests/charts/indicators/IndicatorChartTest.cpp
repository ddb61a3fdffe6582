// The indicator layers in the K-line chart's slots: made by name, titled, rebuilt when
// the settings change, brought up to date by ticks, and drawn (PNG renders).

#include "charts/core/engine/KLineIndexBars.h"
#include "ChartTestBars.h"
#include "charts/screens/indicators/OVRINIndicatorRegistration.h"
#include "charts/core/engine/OVRINKLineIndexManagerzqv.h"
#include "charts/core/engine/OVRINKLineSettingManagerzqv.h"
#include "charts/bases/layers/ScriptIndexLayer.h"
#include "charts/bases/kline/OVRINKLineChartzqv.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/testing/ScreenRender.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Deferred deletes are flushed explicitly before the other events. Handling one round can post
// further events or deletions, hence several passes.
void settleChart() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Every test gets a fresh window with a chart already fed and scrolled to its newest bars. The
// bars stay in the fixture so that a test can change the last one and tell the chart about it.
struct IndicatorChart : ::testing::Test {
    std::unique_ptr<platform::Window> window;
    platform::ViewController::Ptr screen;
    OVRINKLineChartzqv* chart = nullptr;
    KLineBars bars = chartBars(160, 21);

    // The indicator classes are registered and the settings loaded before the chart gets its bars,
    // because the first feed already installs a layer in each slot. Animations are off from the
    // start, so that the state checked and drawn is the final one.
    void SetUp() override {
        platform::Animations::setEnabled(false);
        ovrin_registerIndicatorClasses();
        OVRINKLineSettingManagerzqv::sharedManager().ovrin_getConfigSetting();
        window = std::make_unique<platform::Window>();
        screen = std::make_shared<platform::ViewController>();
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        chart = new OVRINKLineChartzqv(screen->view());
        chart->setGeometry(0, 100, screen->view()->width(), 420);
        chart->show();
        chart->setQuotationDecimalPlaces(5);
        chart->setKLineArray(bars, KLineStyle::Intraday);
        chart->updateChart(true);
        // Brings the last bars into view; the title tests depend on the visible range.
        chart->scrollChartToRightAnimated(false);
        settleChart();
    }
    // The window goes first and the events it leaves behind are handled while animations are still
    // off. The animation switch is static, so it is turned back on for whatever runs next.
    void TearDown() override {
        window.reset();
        settleChart();
        platform::Animations::setEnabled(true);
    }
    QString mainTitle() const { return chart->lableKLineIndex()->text(); }
    QString subTitle() const { return chart->lableVolumIndex()->text(); }
    // Fails only if the picture cannot be written; its content is not compared with anything.
    void save(const QString& name) {
        EXPECT_TRUE(platform::ScreenRender::savePng(chart, testing_support::renderPath(name)));
    }
};

} // namespace

TEST_F(IndicatorChart, TheFirstFeedInstallsMaAndMacdWithTheirTitles) {
    ASSERT_TRUE(chart->kLineIndexLayer());
    ASSERT_TRUE(chart->volumIndexLayer());
    EXPECT_STREQ(chart->kLineIndexLayer()->metaObject()->className(), "OVRINMALayerzqv");
    EXPECT_STREQ(chart->volumIndexLayer()->metaObject()->className(), "OVRINMACDLayerzqv");
    EXPECT_TRUE(mainTitle().startsWith("   MA5:")) << mainTitle().toStdString();
    EXPECT_TRUE(subTitle().startsWith("   DIFF:")) << subTitle().toStdString();
    // One row per bar, including those too early to have an average.
    EXPECT_EQ(chart->kLineIndexLayer()->dataCount(), 160);
}

// The cases run on one chart, so each indicator replaces the one the previous case left in its
// slot. The name alone decides whether the main area or the sub area changes.
TEST_F(IndicatorChart, EachIndicatorOfEachSlotIsDrawnAndTitled) {
    struct Case {
        const char* name;
        const char* layer;
        const char* title;   // the first segment's key
        bool main;
    };
    const Case cases[] = {
        {"MA", "OVRINMALayerzqv", "   MA5:", true},
        {"EMA", "OVRINEMALayerzqv", "   EMA5:", true},
        {"BOLL", "OVRINBOLLLayerzqv", "   M:", true},
        {"MACD", "OVRINMACDLayerzqv", "   DIFF:", false},
        {"KDJ", "OVRINKDJLayerzqv", "   K:", false},
        {"RSI", "OVRINRSILayerzqv", "   RSI6:", false},
    };
    for (const Case& c : cases) {
        chart->setIndex(c.name);
        settleChart();
        // Reads the slot the case names, so an indicator installed in the wrong area fails the
        // class name check below.
        KLineIndexLayer* layer = c.main ? chart->kLineIndexLayer() : chart->volumIndexLayer();
        ASSERT_TRUE(layer) << c.name;
        EXPECT_STREQ(layer->metaObject()->className(), c.layer);
        EXPECT_EQ(c.main ? chart->kLineIndexIndexName() : chart->volumIndexIndexName(), c.name);
        const QString title = c.main ? mainTitle() : subTitle();
        EXPECT_TRUE(title.startsWith(QLatin1String(c.title))) << c.name << ": " << title.toStdString();
        // The title is the last bar in view.
        const auto expected = layer->attrStringWithIndex(chart->visibleRange().end() - 1);
        // Checked before it is dereferenced in the comparison below. The index used for it is
        // end() - 1 because the end of the visible range is exclusive.
        ASSERT_TRUE(expected);
        EXPECT_EQ(title, expected->string());
        // Lines were drawn for the range in view.
        const auto* lines = static_cast<OVRINBaseIndexLayerzqv*>(layer);
        // Must hold before last() is called, which is not allowed on an empty list.
        ASSERT_FALSE(lines->aryLineLayer().isEmpty());
        EXPECT_FALSE(lines->aryLineLayer().last()->path().isEmpty()) << c.name;
    }
    // One picture per pair of a main-area and a sub-area indicator.
    for (const auto& [main, sub] : {std::pair{"MA", "MACD"}, std::pair{"EMA", "KDJ"}, std::pair{"BOLL", "RSI"}}) {
        // The two calls fill different slots, and the names checked after both show that the
        // second left the first in place.
        chart->setIndex(main);
        chart->setIndex(sub);
        settleChart();
        EXPECT_EQ(chart->kLineIndexIndexName(), main);
        EXPECT_EQ(chart->volumIndexIndexName(), sub);
        save(QStringLiteral("indicator-chart-%1-%2.png").arg(QLatin1String(main), QLatin1String(sub)));
    }
    // A name in neither list changes nothing.
    QPointer<KLineIndexLayer> before = chart->kLineIndexLayer();
    // The QPointer becomes null if its layer is destroyed, so a layer rebuilt at the same address
    // would not pass for the old one. BOLL is still there from the last pair drawn above.
    chart->setIndex("ATR");
    EXPECT_EQ(chart->kLineIndexLayer(), before.data());
    EXPECT_EQ(chart->kLineIndexIndexName(), "BOLL");
}

// Goes through the shared settings as an edit would: a new value is put in tmpValue and takes
// effect with saveAllItemsSet. The chart itself is not told anything by the test.
TEST_F(IndicatorChart, ASavedSettingsChangeRedrawsWithTheNewParameters) {
    const auto ma = OVRINKLineSettingManagerzqv::sharedManager().indicatrorsWithCode("MA");
    ASSERT_TRUE(ma);
    ma->items[0]->tmpValue = 7;
    ma->saveAllItemsSet();
    settleChart();
    auto* layer = qobject_cast<ScriptIndexLayer*>(chart->kLineIndexLayer());
    ASSERT_TRUE(layer);
    // Only the first period was edited, so the other three must keep their values and their order.
    EXPECT_EQ(layer->titles(), (QStringList{"MA7", "MA10", "MA20", "MA40"}));
    EXPECT_TRUE(mainTitle().startsWith("   MA7:")) << mainTitle().toStdString();

    const auto macd = OVRINKLineSettingManagerzqv::sharedManager().indicatrorsWithCode("MACD");
    macd->items[0]->tmpValue = 5;
    macd->saveAllItemsSet();
    settleChart();
    auto* sub = qobject_cast<ScriptIndexLayer*>(chart->volumIndexLayer());
    ASSERT_TRUE(sub);
    // The first MACD item is the one the layer passes on as SHORT.
    EXPECT_EQ(sub->param().toMap().value("SHORT").toLongLong(), 5);
}

// Sends one change of the last bar and one new bar through the chart, then compares its columns
// with those of a manager that has seen nothing before.
TEST_F(IndicatorChart, TicksBringTheIndicatorsUpToDateWithTheValuesOfAFullRun) {
    chart->setIndex("BOLL");
    chart->setIndex("KDJ");
    settleChart();
    // Has to be a reference: the change must reach the bar object itself, not a copy of it.
    OVRINKLineDatazqv& live = *bars.last();
    live.closePrice = QString::number(live.closePrice.toDouble() + 0.0021, 'f', 5);
    // Raises the high along with the close, so the bar stays valid with its close not above its
    // high.
    live.highestPrice = QString::number(std::max(live.highestPrice.toDouble(), live.closePrice.toDouble()), 'f', 5);
    chart->updateLastKLine(true);
    auto opened = std::make_shared<OVRINKLineDatazqv>(live);
    // The new bar opens where the last one closed, with all four prices equal, and the next line
    // gives it a later time.
    opened->openPrice = opened->highestPrice = opened->lowestPrice = opened->closePrice;
    opened->setTime(live.time() + 3600000.0);
    chart->appendKLine(opened, true);
    settleChart();
    // Added to the fixture's list only after the chart has received it, so that the full run below
    // covers the same 161 bars.
    bars.append(opened);

    OVRINKLineIndexManagerzqv fresh;
    // The parameters are written out and must match the settings the chart's layers use, or the
    // columns would differ for that reason alone.
    const IndexRows boll = fresh.computeIndex(IndexKind::BOLL, QVariantMap{{"SD", 20}, {"WIDTH", 2}}, KLineIndexBars(bars));
    const IndexRows kdj = fresh.computeIndex(IndexKind::KDJ, QVariantMap{{"n", 9}, {"m1", 3}, {"m2", 3}}, KLineIndexBars(bars));
    const auto* main = static_cast<OVRINBaseIndexLayerzqv*>(chart->kLineIndexLayer());
    const auto* sub = static_cast<OVRINBaseIndexLayerzqv*>(chart->volumIndexLayer());
    ASSERT_EQ(main->dataCount(), 161);
    // Compared with exact equality, not a tolerance: an incremental update must give the same
    // doubles as the full run.
    for (const QString& key : boll.keys())
        EXPECT_EQ(main->datas().column(key), boll.column(key)) << key.toStdString();
    for (const QString& key : kdj.keys())
        EXPECT_EQ(sub->datas().column(key), kdj.column(key)) << key.toStdString();
}

TEST_F(IndicatorChart, TitleLinesWriteTheValuesWithTheSymbolsDigits) {
    // Takes the digits after the decimal point of each number that follows a colon. In
    // "MA5:1.10234" it captures "10234", five digits, and skips the 5 in the name because no colon
    // precedes it.
    static const QRegularExpression number(QStringLiteral(":-?\\d+\\.(\\d+)"));
    const auto decimalsOf = [](const QString& title) {
        QList<qsizetype> decimals;
        for (auto it = number.globalMatch(title); it.hasNext();)
            decimals.append(it.next().captured(1).size());
        return decimals;
    };
    for (const char* name : {"MA", "EMA", "BOLL", "MACD", "KDJ", "RSI"}) {
        SCOPED_TRACE(name);
        chart->setIndex(name);
        settleChart();
        const bool main = OVRINKLineChartzqv::kLineIndexLayerClazzName().contains(QLatin1String(name));
        // The chart's digits reach the layer it makes, and a later change of digits reaches it too.
        for (const qint64 digits : {5, 2}) {
            chart->setQuotationDecimalPlaces(digits);
            const QString title = main ? mainTitle() : subTitle();
            const QList<qsizetype> decimals = decimalsOf(title);
            // Without this a title with no numbers would pass, since the list below would be empty
            // as well.
            ASSERT_GE(decimals.size(), 2) << title.toStdString();
            EXPECT_EQ(decimals, QList<qsizetype>(decimals.size(), digits)) << title.toStdString();
        }
        // Puts back five digits, so the layer made for the next name starts from them and not from
        // two.
        chart->setQuotationDecimalPlaces(5);
    }
}

TEST_F(IndicatorChart, TheSubTitleLineHasAStripOfItsOwnThatNoLineCrosses) {
    chart->setIndex("MACD");
    settleChart();
    platform::Label* title = chart->lableVolumIndex();
    ASSERT_TRUE(title->isVisible());
    ASSERT_TRUE(subTitle().startsWith("   DIFF:"));
    // The bottom edge of the title label, which the sub area's frames are compared with.
    const double below = title->geometry().top() + title->geometry().height();
    const auto* sub = static_cast<OVRINBaseIndexLayerzqv*>(chart->volumIndexLayer());
    ASSERT_TRUE(sub);
    EXPECT_GE(sub->frame().top(), below);
    EXPECT_GE(chart->redVolumLayer()->frame().top(), below);
    // The strip is taken from the top of the area only, so the bottom edge must not move.
    EXPECT_NEAR(sub->frame().bottom(), chart->volumFrame().bottom(), 1e-9) << "the area keeps its bottom";
    // Every line and bar of the indicator lies under the title.
    QList<const platform::ShapeLayer*> shapes(sub->aryLineLayer().begin(), sub->aryLineLayer().end());
    // MACD also draws bars, whose shapes are kept apart from the lines.
    shapes << sub->positiveLayer() << sub->negativeLayer();
    for (const platform::ShapeLayer* shape : shapes) {
        ASSERT_TRUE(shape);
        // An empty path has no meaningful bounds to compare.
        if (shape->path().isEmpty())
            continue;
        // The path is placed within its shape and the shape within the indicator layer, so the
        // three tops add up to a position comparable with the title's. The small margin absorbs
        // rounding.
        EXPECT_GE(sub->frame().top() + shape->frame().top() + shape->path().boundingRect().top(), below - 1e-9);
    }
    // Empty paths were skipped above, so this makes sure that there was a line to check.
    EXPECT_FALSE(sub->aryLineLayer().first()->path().isEmpty());
    save(QStringLiteral("indicator-chart-macd-title-strip.png"));
}
