/*
 * Feeds a TDLayer twenty bars on a known scale, swaps in hand-written count and arrow rows, and
 * checks the drawn paths and the title. The fixture sets the frame, candle width and bars first; a
 * test then replaces the rows and redraws, so the geometry is tested apart from the script that
 * computes the counts. Expected positions come from the fixture's own formulas for bar centres,
 * highs and lows. The last test feeds other bars and reads the script's rows as they are.
 */
#include "charts/core/engine/IndicatorPalette.h"
#include "charts/bases/layers/TDLayer.h"
#include "platform/ui/view/Layer.h"

#include <QPainterPath>
#include <gtest/gtest.h>

namespace {

// Bars 10 points apart in a 100-point wide, 110-point high layer whose scale runs from 90
// (bottom) to 200 (top): a price p sits at y = 200 - p.
struct TDFixture : ::testing::Test {
    TDLayer layer;
    KLineBars bars;

    void SetUp() override {
        // Highs rise and lows fall by 1 a bar, so a shape drawn at the wrong bar also gets the
        // wrong y: bar 8 has its high at 168, which is y = 32.
        for (int i = 0; i < 20; ++i) {
            auto bar = std::make_shared<OVRINKLineDatazqv>();
            bar->openPrice = bar->closePrice = QStringLiteral("150");
            bar->highestPrice = QString::number(160 + i);
            bar->lowestPrice = QString::number(140 - i);
            bars.append(bar);
        }
        layer.setFrame(QRectF(0, 0, 200, 110));
        layer.setCurrentKLineWidth(8);
        layer.setKLineArray(bars);
    }
    // Replaces the rows made by setKLineArray and redraws. Short lists are padded with zeros to
    // one value a bar, and zero means no mark, so {1, 2, 3} marks bars 0 to 2 and leaves the other
    // 17 bare.
    void useRows(const QList<double>& dir, const QList<double>& arrow) {
        QList<double> d = dir, a = arrow;
        d.resize(bars.size());
        a.resize(bars.size());
        layer.setAryTDs(IndexRows({"dir", "arrow"}, {d, a}));
        layer.updateLayerWithRange({0, 0}, 200, 90);
    }
    // 200 points over 20 bars give 10 a bar: bar 8 is centred at 85.
    double x(int i) const { return (i + 0.5) * 10; }
    double yHigh(int i) const { return 200 - (160 + i); }
    double yLow(int i) const { return 200 - (140 - i); }
};

QList<QPolygonF> shapes(const QPainterPath& path) { return path.toSubpathPolygons(); }

} // namespace

TEST_F(TDFixture, CountsAreDotsJoinedRunByRun) {
    useRows({1, 2, 3}, {});
    const QList<QPolygonF> dots = shapes(layer.redArrowLayer()->path());
    ASSERT_EQ(dots.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Bar 0 has its high at y = 40, so its dot is centred at 34 and is 5.33 wide for a candle
        // width of 8.
        const QRectF bounds = dots[i].boundingRect();
        EXPECT_NEAR(bounds.center().x(), x(i), 1e-6);
        EXPECT_NEAR(bounds.center().y(), yHigh(i) - 6, 1e-6);
        EXPECT_NEAR(bounds.width(), 2 * 8.0 / 3, 1e-6);   // radius w / 3
    }
    EXPECT_TRUE(layer.greenArrowLayer()->path().isEmpty());
    const QList<QPolygonF> line = shapes(layer.upDownLineLayer()->path());
    ASSERT_EQ(line.size(), 1);
    EXPECT_NEAR(line[0].first().x(), x(0), 1e-6);
    // One point a dot: the zeros after bar 2 end the run instead of extending it.
    EXPECT_EQ(line[0].size(), 3);
}

TEST_F(TDFixture, CompletedCountsDrawDashedLevelsToTheNextOne) {
    // Bars 0 to 8 count up and bars 9 to 17 count down, so the two nines fall on bars 8 and 17.
    QList<double> dir;
    for (int i = 1; i <= 9; ++i)
        dir.append(i);
    for (int i = 1; i <= 9; ++i)
        dir.append(-i);
    useRows(dir, {});
    EXPECT_EQ(layer.dashLineCount(), 0);   // counted from the script's rows at setKLineArray
    const QList<QPolygonF> runs = shapes(layer.upDownLineLayer()->path());
    ASSERT_EQ(runs.size(), 2);
    // The change of sign starts a second run. Down counts hang 6 below the low: bar 9 has its low
    // at 131, y = 69, so the run starts at 75.
    EXPECT_NEAR(runs[1].first().x(), x(9), 1e-6);
    EXPECT_NEAR(runs[1].first().y(), yLow(9) + 6, 1e-6);

    const QList<QPolygonF> up = shapes(layer.upDashLineLayer()->path());
    ASSERT_EQ(up.size(), 1);
    // The level runs from (85, 32) to (175, 32): it keeps the high of bar 8 up to the bar where
    // the next count completes.
    EXPECT_EQ(up[0].first(), QPointF(x(8), yHigh(8)));
    EXPECT_EQ(up[0].last(), QPointF(x(17), yHigh(8)));
    // The level of the last completed count has no length.
    EXPECT_EQ(layer.downDashLineLayer()->path().length(), 0);
    EXPECT_EQ(layer.upDashLineLayer()->lineDashPattern(), (QList<double>{2, 2}));
}

TEST_F(TDFixture, ArrowsSitBelowOrAboveTheBarAndStepAsideFromDots) {
    struct Case {
        double dir;
        double shift;
    };
    // yLow(2) is 62. Without a count the arrow reaches from 61 to 70, with one from 71 to 80.
    for (const Case c : {Case{0, 0}, Case{4, 10}}) {
        useRows({0, 0, c.dir}, {0, 0, 1});
        // The buying arrow: shaft 4 wide from yL + 8 up to yL + 5, head 12 wide at yL + 5,
        // its tip at yL - 1; 10 points lower when the bar also carries a count.
        QList<QPolygonF> red = shapes(layer.redArrowLayer()->path());
        if (c.dir != 0)
            red.removeLast();   // the count's dot
        ASSERT_EQ(red.size(), 1);
        const QRectF bounds = red[0].boundingRect();
        const double yL = yLow(2) + c.shift;
        EXPECT_NEAR(bounds.bottom(), yL + 8, 1e-6);
        EXPECT_NEAR(bounds.top(), yL - 1, 1e-6);
        EXPECT_NEAR(bounds.width(), 12, 1e-6);
        // Half the shaft is 2 wide, so 1.9 from the centre is inside and 2.5 outside; yL + 6.5 is
        // beyond the wider head, which ends at yL + 5.
        EXPECT_TRUE(red[0].containsPoint(QPointF(x(2) + 1.9, yL + 6.5), Qt::OddEvenFill));
        EXPECT_FALSE(red[0].containsPoint(QPointF(x(2) + 2.5, yL + 6.5), Qt::OddEvenFill));
    }
    // The selling arrow lies above the high, pointing down.
    useRows({0, 0, 0}, {0, 0, -1});
    const QList<QPolygonF> green = shapes(layer.greenArrowLayer()->path());
    ASSERT_EQ(green.size(), 1);
    // yHigh(2) is 38, so the arrow reaches from 30 to 39, its tip 1 point inside the bar.
    EXPECT_NEAR(green[0].boundingRect().top(), yHigh(2) - 8, 1e-6);
    EXPECT_NEAR(green[0].boundingRect().bottom(), yHigh(2) - 5 + 6, 1e-6);
}

TEST_F(TDFixture, TheRangeGrowsByATenthAndTheLayersAreReplacedWhole) {
    double max = 200, min = 100;
    // Both bounds are read and written back: a span of 100 adds 10 at each end.
    layer.getIndexWithRange({0, 5}, max, min);
    EXPECT_DOUBLE_EQ(max, 210);
    EXPECT_DOUBLE_EQ(min, 90);
    layer.setKLineArray(bars);
    // The second feed has to replace the five sublayers; adding to them would leave ten.
    layer.setKLineArray(bars);
    EXPECT_EQ(layer.sublayers().size(), 5);
    EXPECT_EQ(layer.sublayers(), (QList<platform::Layer*>{layer.upDownLineLayer(), layer.greenArrowLayer(),
                                                          layer.redArrowLayer(), layer.upDashLineLayer(),
                                                          layer.downDashLineLayer()}));
}

TEST_F(TDFixture, TheTitleNamesTheCountAndTheSignal) {
    // The sign of the count picks the direction word and is dropped from the number, so -7 reads
    // as 7.
    useRows({0, -7}, {0, -1});
    const auto title = layer.attrStringWithIndex(1);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->string(), QStringLiteral("TD(9)  下行计数 7  风险管控"));
    EXPECT_EQ(title->attributesAt(title->string().indexOf("7")).foregroundColor, indicator_palette::kFall);
    EXPECT_EQ(title->attributesAt(title->string().indexOf("风")).foregroundColor, indicator_palette::kLines[1]);
    useRows({5}, {1});
    EXPECT_EQ(layer.attrStringWithIndex(0)->string(), QStringLiteral("TD(9)  TD上行计数 5  交易机会"));
    EXPECT_EQ(layer.attrStringWithIndex(2)->string(), QStringLiteral("TD(9)"));
    EXPECT_FALSE(layer.attrStringWithIndex(20));
    EXPECT_FALSE(layer.attrStringWithIndex(-1));
}

TEST_F(TDFixture, RealCountsComeFromTheScript) {
    // Closes rising for nine bars after four flat ones complete an up count.
    KLineBars rising;
    // Bar 4 closes at 101 and bar 12, the ninth rising one, at 109: the nine is expected there.
    for (int i = 0; i < 14; ++i) {
        auto bar = std::make_shared<OVRINKLineDatazqv>();
        const double close = i < 4 ? 100 : 100 + (i - 3);
        bar->openPrice = bar->closePrice = QString::number(close);
        bar->highestPrice = QString::number(close + 1);
        bar->lowestPrice = QString::number(close - 1);
        rising.append(bar);
    }
    layer.setKLineArray(rising);
    EXPECT_EQ(layer.aryTDs().value(12, "dir"), 9.0);
    EXPECT_EQ(layer.aryTDs().value(12, "arrow"), -1.0);
    EXPECT_EQ(layer.dashLineCount(), 1);
}
