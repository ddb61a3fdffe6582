#include "charts/bases/layers/OVRINATRLayerzqv.h"
#include "charts/bases/layers/OVRINBOLLLayerzqv.h"
#include "charts/bases/layers/OVRINKDJLayerzqv.h"
#include "charts/core/engine/OVRINKLineSettingManagerzqv.h"
#include "charts/bases/layers/OVRINMACDLayerzqv.h"
#include "charts/bases/layers/OVRINMALayerzqv.h"
#include "charts/bases/layers/OVRINMAVOLLayerzqv.h"
#include "charts/core/engine/IndicatorPalette.h"
#include "platform/ui/view/Layer.h"

#include <QPainterPath>
#include <gtest/gtest.h>
#include <cfloat>
#include <random>

namespace {

using platform::chart::Range;

KLineBars barsFromCloses(const std::vector<double>& closes) {
    KLineBars bars;
    for (double c : closes) {
        auto bar = std::make_shared<OVRINKLineDatazqv>();
        bar->openPrice = bar->closePrice = QString::number(c, 'f', 5);
        bar->highestPrice = QString::number(c + 0.5, 'f', 5);
        bar->lowestPrice = QString::number(c - 0.5, 'f', 5);
        bar->newvol = 100;
        bars.append(bar);
    }
    return bars;
}

KLineBars walk(int count, unsigned seed) {
    std::mt19937 gen(seed);
    std::normal_distribution<double> step(0.0, 0.3);
    std::vector<double> closes;
    double price = 100;
    for (int i = 0; i < count; ++i)
        closes.push_back(price += step(gen));
    return barsFromCloses(closes);
}

// The number of separate pieces a path is drawn in.
int pieces(const QPainterPath& path) {
    int count = 0;
    for (int i = 0; i < path.elementCount(); ++i)
        count += path.elementAt(i).isMoveTo() ? 1 : 0;
    return count;
}

QList<QRectF> rectsOf(const QPainterPath& path) {
    QList<QRectF> out;
    for (const QPolygonF& polygon : path.toSubpathPolygons())
        out.append(polygon.boundingRect());
    return out;
}

std::shared_ptr<OVRINKLineIndicatorszqv> settings(const QString& code, std::initializer_list<qint64> values) {
    auto indicator = std::make_shared<OVRINKLineIndicatorszqv>();
    indicator->code = code;
    for (qint64 v : values) {
        auto item = std::make_shared<OVRINKLineIndicatorsItemszqv>();
        item->setValue(v);
        item->defaultValue = v;
        indicator->items.append(item);
    }
    return indicator;
}

// The layers read the shared settings store; each test starts it from the defaults.
struct IndexLayer : ::testing::Test {
    void SetUp() override { OVRINKLineSettingManagerzqv::sharedManager().ovrin_getConfigSetting(); }
    void useSettings(QList<std::shared_ptr<OVRINKLineIndicatorszqv>> list) {
        OVRINKLineSettingManagerzqv::sharedManager().setIndicatorsArray(list);
    }
};

// A base layer to drive the registration services directly.
class PlainIndexLayer : public OVRINBaseIndexLayerzqv {};

IndexRows oneKey(const QString& key, const QList<double>& values) { return IndexRows({key}, {values}); }

} // namespace

TEST_F(IndexLayer, LinesAreRegisteredInKeyOrderAndReplacedWhole) {
    PlainIndexLayer layer;
    layer.setFrame(QRectF(0, 0, 300, 100));
    const IndexRows rows({"a", "b", "c"}, {{1, 2}, {2, 3}, {3, 4}});
    layer.registerLinesForDictionary(rows, {"a", "b", "c"}, {{"a", Qt::red}, {"b", Qt::green}, {"c", Qt::blue}});
    ASSERT_EQ(layer.aryLineLayer().size(), 3);
    EXPECT_EQ(layer.aryLineScalar().size(), 3);
    EXPECT_EQ(layer.sublayers(), (QList<platform::Layer*>{layer.aryLineLayer()[0], layer.aryLineLayer()[1], layer.aryLineLayer()[2]}));
    EXPECT_EQ(layer.aryLineLayer()[2]->strokeColor(), QColor(Qt::blue));
    EXPECT_EQ(layer.aryLineLayer()[0]->lineWidth(), 1.0);
    EXPECT_EQ(layer.aryLineLayer()[0]->frame(), QRectF(0, 0, 300, 100));
    // A key without a colour is stroked with none.
    layer.registerLinesForDictionary(rows, {"a", "missing"}, {{"a", Qt::red}});
    EXPECT_EQ(layer.aryLineLayer().size(), 2);
    EXPECT_EQ(layer.sublayers().size(), 2);
    EXPECT_EQ(layer.aryLineLayer()[1]->strokeColor().alpha(), 0);

    layer.setFrame(QRectF(10, 20, 200, 50));
    for (platform::Layer* sub : layer.sublayers())
        EXPECT_EQ(sub->frame(), QRectF(0, 0, 200, 50));
}

TEST_F(IndexLayer, LinesBreakWhereThereIsNoValueAndLeaveTheRangeAloneThere) {
    PlainIndexLayer layer;
    layer.setFrame(QRectF(0, 0, 1000, 100));
    QList<double> values(100);
    for (int i = 0; i < 100; ++i)
        values[i] = i < 19 ? kIndexNoValue : 50 + i % 7;
    values[60] = kIndexNoValue;
    const IndexRows rows = oneKey("MA20", values);
    layer.setDatas(rows);
    layer.registerLinesForDictionary(rows, {"MA20"}, {{"MA20", Qt::red}});

    double max = 110, min = 100;
    layer.getIndexWithRange({0, 11}, max, min);
    EXPECT_EQ(max, 110);
    EXPECT_EQ(min, 100);
    layer.updateLayerWithRange({0, 11}, max, min);
    EXPECT_TRUE(layer.aryLineLayer()[0]->path().isEmpty());

    layer.updateLayerWithRange({0, 100}, 60, 40);   // the base draws nothing on its own
    layer.updateLineLayerWithRange({0, 100}, 60, 40);
    EXPECT_EQ(pieces(layer.aryLineLayer()[0]->path()), 2);   // split at bar 60
    const QRectF bounds = layer.aryLineLayer()[0]->path().boundingRect();
    EXPECT_NEAR(bounds.left(), 195, 1e-9);   // bar 19 is the first with a value: x = 19.5 x 10
}

TEST_F(IndexLayer, RangesWidenAndNeverNarrow) {
    PlainIndexLayer layer;
    layer.setDatas(IndexRows({"x", "y"}, {{95, 108, 100}, {101, 102, kIndexNoValue}}));
    double max = 110, min = 100;
    layer.getIndexWithRange({0, 3}, max, min);
    EXPECT_EQ(max, 110);
    EXPECT_EQ(min, 95);
    // All values below zero: the maximum stays the marker, so zero is the top of the area.
    layer.setDatas(IndexRows({"DIFF"}, {{-5, -1, -3}}));
    max = platform::chart::kNoValue;
    min = platform::chart::kFloatMax;
    layer.getIndexWithRange({0, 3}, max, min);
    EXPECT_EQ(max, platform::chart::kNoValue);
    EXPECT_EQ(min, -5);
    // A range past the rows uses only the rows there are.
    max = 0;
    min = 0;
    layer.getIndexWithRange({2, 50}, max, min);
    EXPECT_EQ(min, -3);
}

TEST_F(IndexLayer, BarsGrowFromTheZeroLineOnePointWide) {
    PlainIndexLayer layer;
    layer.setFrame(QRectF(0, 0, 30, 100));
    const IndexRows rows = oneKey("STICK", {-2, 0, 3});
    layer.registerBarsForDictionary(rows, "STICK", Qt::red, Qt::green);
    ASSERT_TRUE(layer.positiveLayer() && layer.negativeLayer());
    // The positive layer lies above the negative one.
    EXPECT_EQ(layer.sublayers(), (QList<platform::Layer*>{layer.negativeLayer(), layer.positiveLayer()}));
    layer.updateBarLayerWithRange({0, 3}, 5, -5);   // zero line at y 50
    const QList<QRectF> negative = rectsOf(layer.negativeLayer()->path());
    const QList<QRectF> positive = rectsOf(layer.positiveLayer()->path());
    ASSERT_EQ(negative.size(), 3);
    ASSERT_EQ(positive.size(), 3);
    EXPECT_NEAR(negative[0].top(), 50, 1e-9);
    EXPECT_NEAR(negative[0].bottom(), 70, 1e-9);   // -2 of a span of 10 over 100 points
    EXPECT_NEAR(negative[0].width(), 1, 1e-9);
    EXPECT_NEAR(positive[1].height(), 0, 1e-9);   // 0 is an empty bar of the positive path
    EXPECT_NEAR(positive[1].top(), 50, 1e-9);
    EXPECT_NEAR(positive[2].top(), 20, 1e-9);
    EXPECT_NEAR(positive[2].bottom(), 50, 1e-9);
    EXPECT_NEAR(positive[2].center().x(), 25, 1e-9);
    EXPECT_NEAR(negative[2].height(), 0, 1e-9);
}

TEST_F(IndexLayer, SettingsChooseTheScriptParameters) {
    const KLineBars bars = walk(80, 3);
    struct Case {
        const char* what;
        std::function<std::unique_ptr<ScriptIndexLayer>()> make;
        QList<std::shared_ptr<OVRINKLineIndicatorszqv>> store;
        QVariant expected;
    };
    const auto macd = [] { return std::make_unique<OVRINMACDLayerzqv>(); };
    const auto boll = [] { return std::make_unique<OVRINBOLLLayerzqv>(); };
    const auto kdj = [] { return std::make_unique<OVRINKDJLayerzqv>(); };
    const auto ma = [] { return std::make_unique<OVRINMALayerzqv>(); };
    const Case cases[] = {
        {"MACD of three", macd, {settings("MACD", {8, 17, 9})}, QVariantMap{{"SHORT", 8}, {"LONG", 17}, {"M", 9}}},
        {"MACD of two", macd, {settings("MACD", {8, 17})}, QVariantMap{{"SHORT", 12}, {"LONG", 26}, {"M", 9}}},
        {"MACD without settings", macd, {}, QVariantMap{{"SHORT", 12}, {"LONG", 26}, {"M", 9}}},
        {"BOLL of two", boll, {settings("BOLL", {20, 3})}, QVariantMap{{"SD", 20}, {"WIDTH", 3}}},
        {"BOLL of three", boll, {settings("BOLL", {14, 3, 5})}, QVariantMap{{"SD", 20}, {"WIDTH", 2}}},
        {"KDJ of three", kdj, {settings("KDJ", {14, 3, 3})}, QVariantMap{{"n", 14}, {"m1", 3}, {"m2", 3}}},
        {"MA of three", ma, {settings("MA", {7, 14, 28})}, QVariantList{7, 14, 28}},
        {"MA without settings", ma, {settings("EMA", {7})}, QVariantList{5, 10, 20, 40}},
    };
    for (const Case& c : cases) {
        useSettings(c.store);
        auto layer = c.make();
        layer->setKLineArray(bars);
        EXPECT_EQ(layer->param(), c.expected) << c.what;
        EXPECT_EQ(layer->dataCount(), 80) << c.what;
    }
}

TEST_F(IndexLayer, MaDrawsTheKeysAndColoursOfItsSettings) {
    useSettings({settings("MA", {7, 14, 28})});
    OVRINMALayerzqv layer;
    layer.setFrame(QRectF(0, 0, 800, 200));
    layer.setKLineArray(walk(80, 4));
    EXPECT_EQ(layer.titles(), (QStringList{"MA7", "MA14", "MA28"}));
    ASSERT_EQ(layer.aryLineLayer().size(), 3);
    EXPECT_EQ(layer.aryLineLayer()[0]->strokeColor(), indicator_palette::kLines[0]);
    EXPECT_EQ(layer.aryLineLayer()[2]->strokeColor(), indicator_palette::kLines[2]);
    const auto title = layer.attrStringWithIndex(79);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->string().count(':'), 3);
    EXPECT_TRUE(title->string().startsWith("   MA7:"));
    EXPECT_EQ(title->attributesAt(4).foregroundColor, indicator_palette::kLines[0]);
    // Drawn lines follow the values in view.
    double max = 0, min = 1e9;
    layer.getIndexWithRange({40, 40}, max, min);
    layer.updateLayerWithRange({40, 40}, max, min);
    EXPECT_FALSE(layer.aryLineLayer()[2]->path().isEmpty());

    useSettings({});
    OVRINMALayerzqv plain;
    plain.setKLineArray(walk(80, 4));
    EXPECT_EQ(plain.titles(), (QStringList{"MA5", "MA10", "MA20", "MA40"}));
}

TEST_F(IndexLayer, TitleLines) {
    const KLineBars bars = walk(60, 5);
    OVRINBOLLLayerzqv boll;
    boll.setKLineArray(bars);
    const auto bollTitle = boll.attrStringWithIndex(59);
    ASSERT_TRUE(bollTitle);
    EXPECT_TRUE(bollTitle->string().contains("   M:") && bollTitle->string().contains("   T:") &&
                bollTitle->string().contains("   B:"))
        << bollTitle->string().toStdString();
    EXPECT_FALSE(boll.attrStringWithIndex(60));
    EXPECT_FALSE(boll.attrStringWithIndex(-1));

    OVRINMACDLayerzqv macd;
    macd.setKLineArray(bars);
    EXPECT_FALSE(macd.attrStringWithIndex(60));
    const auto macdTitle = macd.attrStringWithIndex(59);
    ASSERT_TRUE(macdTitle);
    const QString text = macdTitle->string();
    const IndexRows& rows = macd.datas();
    EXPECT_EQ(text, QString::asprintf("   DIFF:%f   DEA:%f   STICK:%f", double(float(rows.value(59, "DIFF"))),
                                      double(float(rows.value(59, "DEA"))), double(float(rows.value(59, "STICK")))));
    EXPECT_EQ(macdTitle->attributesAt(text.indexOf("STICK")).foregroundColor, indicator_palette::kRise);
    EXPECT_EQ(macdTitle->attributesAt(text.indexOf("DEA")).foregroundColor, indicator_palette::kLines[1]);
    // A marker value prints as zero.
    EXPECT_EQ(OVRINBaseIndexLayerzqv::titleSegment("MA5", kIndexNoValue, std::nullopt).string(), "   MA5:0.000000");
    EXPECT_EQ(OVRINBaseIndexLayerzqv::titleSegment("MA5", 1.0845, std::nullopt).string(), "   MA5:1.084500");

    // A fixed title is the same for every bar, also without values.
    OVRINATRLayerzqv atr;
    platform::TextAttributes grey;
    grey.foregroundColor = QColor(132, 132, 132);
    atr.setIndexTitleAttrDic(grey);
    atr.setKLineArray(bars);
    for (qint64 index : {qint64(0), qint64(10000), qint64(-3)}) {
        const auto title = atr.attrStringWithIndex(index);
        ASSERT_TRUE(title);
        EXPECT_EQ(title->string(), "ATR(24)");
        EXPECT_EQ(title->attributesAt(0).foregroundColor, QColor(132, 132, 132));
    }
    OVRINATRLayerzqv empty;
    empty.setKLineArray({});
    EXPECT_EQ(empty.attrStringWithIndex(0)->string(), "ATR(24)");
}

TEST_F(IndexLayer, MacdDrawsLinesAndBarsOnOneScale) {
    OVRINMACDLayerzqv layer;
    layer.setFrame(QRectF(0, 0, 600, 120));
    layer.setKLineArray(walk(60, 6));
    ASSERT_EQ(layer.aryLineLayer().size(), 2);
    ASSERT_TRUE(layer.positiveLayer());
    // Bottom to top: DIFF, DEA, the bars below zero, the bars of zero and above.
    EXPECT_EQ(layer.sublayers(), (QList<platform::Layer*>{layer.aryLineLayer()[0], layer.aryLineLayer()[1],
                                                          layer.negativeLayer(), layer.positiveLayer()}));
    EXPECT_EQ(layer.positiveLayer()->fillColor(), indicator_palette::kRise);
    EXPECT_EQ(layer.negativeLayer()->fillColor(), indicator_palette::kFall);
    double max = platform::chart::kNoValue, min = platform::chart::kFloatMax;
    layer.getIndexWithRange({0, 60}, max, min);
    layer.updateLayerWithRange({0, 60}, max, min);
    EXPECT_EQ(rectsOf(layer.positiveLayer()->path()).size() + rectsOf(layer.negativeLayer()->path()).size(), 120);
    EXPECT_FALSE(layer.aryLineLayer()[0]->path().isEmpty());
}

TEST_F(IndexLayer, ATickUpdatesTheValuesWithoutMakingTheLinesAgain) {
    KLineBars bars = walk(300, 7);
    OVRINMALayerzqv layer;
    layer.setFrame(QRectF(0, 0, 3000, 200));
    layer.setKLineArray(bars);
    const QList<platform::ShapeLayer*> lines = layer.aryLineLayer();
    bars.last()->closePrice = QStringLiteral("120.00000");
    layer.lastBarChanged(bars);
    EXPECT_EQ(layer.aryLineLayer(), lines);
    OVRINMALayerzqv fresh;
    fresh.setKLineArray(bars);
    EXPECT_EQ(layer.datas().column("MA5"), fresh.datas().column("MA5"));
    EXPECT_EQ(layer.aryLineScalar()[0]->dataAry(), fresh.datas().column("MA5"));

    // A new bar: one more value per line, and x places it in its own slot.
    auto bar = std::make_shared<OVRINKLineDatazqv>(*bars.last());
    bars.append(bar);
    layer.setFrame(QRectF(0, 0, 3010, 200));
    layer.barAppended(bars);
    EXPECT_EQ(layer.dataCount(), 301);
    layer.updateLayerWithRange({291, 10}, 130, 90);
    EXPECT_NEAR(layer.aryLineScalar()[0]->linePoints()[300].x(), 3005, 1e-9);
}

TEST_F(IndexLayer, NewBarsGoIntoTheComputedColumnsInsteadOfCopiesOfThem) {
    KLineBars bars = walk(300, 9);
    OVRINMACDLayerzqv layer;
    layer.setFrame(QRectF(0, 0, 3000, 200));
    layer.setKLineArray(bars);
    auto add = [&] {
        bars.append(std::make_shared<OVRINKLineDatazqv>(*bars.last()));
        layer.barAppended(bars);
    };
    add();
    const QString key = layer.datas().keys().constFirst();
    const double* storage = layer.datas().column(key).constData();
    for (int i = 0; i < 20; ++i)
        add();
    EXPECT_EQ(layer.dataCount(), 321);
    EXPECT_EQ(layer.datas().column(key).constData(), storage)
        << "the engine wrote into a copy: the layer still held the columns it had been given";
    OVRINMACDLayerzqv fresh;
    fresh.setKLineArray(bars);
    EXPECT_EQ(layer.datas().column(key), fresh.datas().column(key));
}

TEST_F(IndexLayer, VolumeAverageAsksForTheVolumeBarsBeneathIt) {
    OVRINMAVOLLayerzqv layer;
    layer.setKLineArray(walk(30, 8));
    EXPECT_TRUE(layer.drawsVolumeBars());
    EXPECT_EQ(layer.datas().value(29, "MAVOL5"), 100.0);
    EXPECT_EQ(layer.attrStringWithIndex(3)->string(), "MAVOL(5, 10, 20, 40)");
    EXPECT_FALSE(OVRINMALayerzqv().drawsVolumeBars());
}

TEST_F(IndexLayer, LayersKnowTheirIndicatorByTheirClassName) {
    EXPECT_EQ(OVRINMACDLayerzqv().indicatorCode(), "MACD");
    EXPECT_EQ(OVRINBOLLLayerzqv().indicatorCode(), "BOLL");
    EXPECT_EQ(OVRINMACDLayerzqv().indicators()->code, "MACD");
    EXPECT_FALSE(OVRINATRLayerzqv().indicators());   // the store has no ATR
}
