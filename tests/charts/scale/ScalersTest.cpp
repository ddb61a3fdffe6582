/*
 * Checks the geometry of the candle, line and bar scalers and the series helpers in GGGraphics
 * against numbers worked out by hand. A scaler is given its rectangle, data and value range, then
 * an update call computes the shapes, points or bars that the checks read. The lookups the other
 * way, from a position to a price or an index, are checked on the same objects. The series tests
 * call static helpers that find ranges, build labels, stack sums and make tables for scripts.
 */
#include "charts/core/scale/NSArray+GGGraphics.h"
#include "charts/core/scale/OVRINDBarScalerzqv.h"
#include "charts/core/scale/OVRINDKLineScalerzqv.h"

#include <gtest/gtest.h>

namespace {

using platform::chart::kFloatMax;
using platform::chart::kNoValue;

// Prices are held as text, so the digits given here reach the scaler and the script tables
// unrounded.
std::shared_ptr<OVRINKLineDatazqv> bar(const char* open, const char* high, const char* low, const char* close) {
    auto b = std::make_shared<OVRINKLineDatazqv>();
    b->openPrice = QString::fromLatin1(open);
    b->highestPrice = QString::fromLatin1(high);
    b->lowestPrice = QString::fromLatin1(low);
    b->closePrice = QString::fromLatin1(close);
    return b;
}

TEST(KLineScaler, PricesMapIntoTheCandleLayerAndBack) {
    OVRINDKLineScalerzqv scaler;
    scaler.setRect(QRectF(0, 15, 300, 200));
    scaler.setShapeWidth(6);
    scaler.setShapeInterval(3);
    scaler.setDigitalNumber(5);
    KLineBars bars;
    for (int i = 0; i < 5; ++i)
        bars.append(bar("104", "110", "100", "105"));
    bars[2] = bar("106", "108", "101", "102");   // falling
    bars[3] = bar("102", "108", "101", "106");   // rising, same two prices
    bars[4] = bar("103", "104", "102", "103");   // open equal to close
    scaler.setObjArray(bars);
    scaler.setMax(QStringLiteral("110"));
    scaler.setMin(QStringLiteral("100"));
    // The shapes read below are those computed here, so the rectangle, widths, bars and range have
    // to be set first.
    scaler.updateScalerWithRange({0, 5});

    const auto& shapes = scaler.kShapes();
    // The result counts from the top of the candle layer, not of the container: (110 - 105) / 10 *
    // 200 = 100, without the rectangle's top of 15.
    EXPECT_DOUBLE_EQ(scaler.getPointYWithPrice(105), 100);
    EXPECT_DOUBLE_EQ(shapes[0].high.y(), 0);
    EXPECT_DOUBLE_EQ(shapes[0].low.y(), 200);
    // A slot is 6 + 3 = 9 wide and the wick stands in its middle: 3 * 9 + 4.5 = 31.5. The body
    // reaches 3 to each side, so it starts at 28.5, and five slots make the content 45 wide.
    EXPECT_DOUBLE_EQ(shapes[3].high.x(), 31.5);
    EXPECT_DOUBLE_EQ(shapes[3].body.width(), 6);
    EXPECT_DOUBLE_EQ(shapes[3].body.left(), 28.5);
    // A falling and a rising bar with the same two prices have the same body.
    EXPECT_EQ(shapes[2].body.top(), shapes[3].body.top());
    EXPECT_EQ(shapes[2].body.height(), shapes[3].body.height());
    EXPECT_DOUBLE_EQ(shapes[4].body.height(), 0);
    EXPECT_EQ(scaler.contentSize(), QSizeF(45, 200));

    // Positions in the container: the rectangle's bottom is the min, its top the max.
    EXPECT_EQ(scaler.getPriceWithPoint(QPointF(0, 215)), QStringLiteral("100.00000"));
    EXPECT_EQ(scaler.getPriceWithPoint(QPointF(0, 15)), QStringLiteral("110.00000"));
    EXPECT_EQ(scaler.getPriceWithPoint(QPointF(0, 115)), QStringLiteral("105.00000"));
    scaler.setDigitalNumber(0);
    // 114 is 99 below the rectangle's top, which is a price of 110 - 99 / 20 = 105.05; with no
    // decimals the label is "105".
    EXPECT_EQ(scaler.getPriceWithPoint(QPointF(0, 114)), QStringLiteral("105"));

    scaler.setObjArray({});   // refused: keeps the bars
    EXPECT_EQ(scaler.xMaxCount(), 5);
}

TEST(LineScaler, ValuesMapBetweenMinAndMaxWithTheZeroLine) {
    OVRINDLineScalerzqv scaler;
    scaler.setRect(QRectF(0, 0, 100, 100));
    scaler.setMax(2);
    scaler.setMin(-2);
    scaler.setDataAry({1, -1, kNoValue, 0});
    scaler.updateScaler();
    // Four units share 100 pixels, 25 each, and y grows downwards, so 1 lies 25 below the max of
    // 2.
    EXPECT_DOUBLE_EQ(scaler.getYPixelWithData(1), 25);
    EXPECT_DOUBLE_EQ(scaler.getYPixelWithData(-1), 75);
    EXPECT_DOUBLE_EQ(scaler.getYPixelWithData(0), 50);
    // A missing value keeps its place in the list as a marked point, so later points still match
    // their data index.
    EXPECT_TRUE(platform::chart::isNoValuePoint(scaler.linePoints()[2]));
    EXPECT_DOUBLE_EQ(scaler.getPriceWithYPixel(25), 1);
    EXPECT_DOUBLE_EQ(scaler.getPriceWithYPixel(150), -2);   // below the area: the min

    scaler.setMax(20);
    scaler.setMin(10);
    scaler.updateScaler();
    // Without an around number the range is used as given, even when zero lies outside it.
    EXPECT_DOUBLE_EQ(scaler.getYPixelWithData(15), 50);

    scaler.setAroundNumber(0.0);
    scaler.setMin(5);
    EXPECT_EQ(scaler.min(), 0);   // bars always reach the zero line
    // The static form needs no scaler: y 30 is 20 of the line's 100 pixels below its top, a fifth
    // of the way from 50 to 0, so 40.
    EXPECT_DOUBLE_EQ(OVRINDLineScalerzqv::getPriceWithYPixel(30, QLineF(0, 10, 0, 110), 50, 0), 40);
}

TEST(LineScaler, SlotsAcrossTheWidthKeepTheFirstCount) {
    OVRINDLineScalerzqv scaler;
    // With ratio 0 the first point sits on the left edge and the last on the right, so 240 points
    // have 239 gaps of 480 / 239 between them.
    scaler.setXRatio(0);
    scaler.setRect(QRectF(0, 0, 480, 100));
    scaler.setMax(1);
    scaler.setMin(0);
    QList<double> values(240, 0.5);
    scaler.setDataAry(values);
    scaler.updateScaler();
    EXPECT_DOUBLE_EQ(scaler.linePoints().front().x(), 0);
    EXPECT_DOUBLE_EQ(scaler.linePoints().back().x(), 480);
    EXPECT_DOUBLE_EQ(scaler.linePoints()[1].x(), 480.0 / 239);
    scaler.setDataAry(QList<double>(300, 0.5));
    // The slot count stays at the 240 of the first series, while the point count follows the data.
    EXPECT_EQ(scaler.xMaxCount(), 240);
    EXPECT_EQ(scaler.pointSize(), 300);

    OVRINDLineScalerzqv middle;   // xRatio 0.5: each point in the middle of its slot
    middle.setRect(QRectF(10, 0, 100, 100));
    middle.setDataAry({1, 2, 3, 4});
    middle.updateScaler();
    // Four slots of 25 start at x 10, so the first middle is 10 + 12.5 = 22.5.
    EXPECT_DOUBLE_EQ(middle.linePoints()[0].x(), 22.5);
    // Positions outside the rectangle give the nearest end, here the first index and below, for
    // 500, the last.
    EXPECT_EQ(middle.indexOfPoint(QPointF(5, 0)), 0);
    // (61 - 10 - 12.5) / 25 = 1.54, cut down to 1, although x 61 already lies in the third slot.
    EXPECT_EQ(middle.indexOfPoint(QPointF(61, 0)), 1);   // half a slot to the left counts
    EXPECT_EQ(middle.indexOfPoint(QPointF(80, 0)), 2);
    EXPECT_EQ(middle.indexOfPoint(QPointF(500, 0)), 3);

    struct Point {
        double value;
    };
    QList<Point> objects{{3}, {1}};
    OVRINDLineScalerzqv getter;
    getter.setRect(QRectF(0, 0, 10, 10));
    // The getter turns each object into its value, so a list of any type can be drawn without
    // first being copied into numbers.
    getter.setObjAry(objects, [](const Point& p) { return p.value; });
    getter.setMax(3);
    getter.setMin(1);
    getter.updateScaler();
    EXPECT_DOUBLE_EQ(getter.linePoints()[0].y(), 0);
    EXPECT_DOUBLE_EQ(getter.linePoints()[1].y(), 10);
    getter.setObjAry(QList<Point>{}, [](const Point& p) { return p.value; });   // refused
    EXPECT_EQ(getter.pointSize(), 2);
}

TEST(BarScaler, BarsRunFromTheValueToTheZeroLineBySign) {
    OVRINDBarScalerzqv scaler;
    scaler.setRect(QRectF(0, 0, 30, 50));
    scaler.setBarWidth(1);
    scaler.setDataAry({-2, 0, 3});
    scaler.setMax(3);
    scaler.setMin(-2);
    scaler.setAroundNumber(0.0);
    scaler.updateScaler();
    const double zero = scaler.aroundY();
    // Five units share 50 pixels, so zero lies 3 * 10 = 30 below the top. The bar of -2 hangs from
    // there to 50, and the bar of 3 reaches up to 0.
    EXPECT_DOUBLE_EQ(zero, 30);
    const auto& rects = scaler.barRects();
    EXPECT_EQ(rects[0], QRectF(4.5, 30, 1, 20));
    EXPECT_EQ(rects[1].height(), 0);
    EXPECT_EQ(rects[2], QRectF(24.5, 0, 1, 30));
    QList<QRectF> positive, negative;
    // The callback gets a pointer and a count; copying the rectangles inside it means the checks
    // do not depend on how long the pointer stays valid.
    scaler.getPositiveData([&](const QRectF* r, qint64 n) { positive = QList<QRectF>(r, r + n); }, {0, 3});
    scaler.getNegativeData([&](const QRectF* r, qint64 n) { negative = QList<QRectF>(r, r + n); }, {0, 3});
    // Bars of the other sign are flattened, not left out, so a position in this list is still the
    // bar's index.
    ASSERT_EQ(positive.size(), 3);
    EXPECT_EQ(positive[0].height(), 0);   // the negative bar is an empty one on the zero line
    EXPECT_EQ(positive[0].top(), 30);
    EXPECT_EQ(positive[2], rects[2]);
    EXPECT_EQ(negative[0], rects[0]);
    EXPECT_EQ(negative[1].height(), 0);
    // Half a bar further right than the line scaler would look.
    EXPECT_EQ(scaler.indexOfPoint(QPointF(14.6, 0)), 1);
    EXPECT_EQ(scaler.OVRINDLineScalerzqv::indexOfPoint(QPointF(14.6, 0)), 0);

    // An index without a value has no bar: an empty one on the zero line, in its slot.
    scaler.setDataAry({-2, kNoValue, 3});
    scaler.updateScaler();
    EXPECT_EQ(scaler.barRects()[1], QRectF(14.5, 30, 1, 0));
}

TEST(SeriesOperations, RangeSearches) {
    double max = -1, min = -1;
    // The margin is a share of the span, not of the values: 0.1 * (20 - 10) = 1 on each side. A
    // tenth of the max itself would give 22.
    GGGraphics::getMax(QList<double>{10, 20, 15}, max, min, 0.1);
    EXPECT_DOUBLE_EQ(max, 21);
    EXPECT_DOUBLE_EQ(min, 9);
    GGGraphics::getMax(QList<double>{10, 20, 15}, max, min, 0);
    EXPECT_EQ(max, 20);
    EXPECT_EQ(min, 10);
    max = min = 7;
    GGGraphics::getMax(QList<double>{}, max, min, 0);
    EXPECT_EQ(max, 7);   // an empty series leaves the outputs alone

    GGGraphics::getDictionaryArray(QList<QVariantMap>{{{"DIF", -2}, {"DEA", -1}}, {{"DIF", -3}, {"DEA", -2.5}, {"X", kNoValue}}},
                                   max, min);
    // When the ordinary values are all negative the max comes out as kNoValue, not as the highest
    // of them, -1; the min is the real lowest.
    EXPECT_EQ(max, kNoValue);
    EXPECT_EQ(min, -3);
    // Unlike getMax, this overwrites the outputs for an empty series, so a caller has to recognise
    // these two values as no range.
    GGGraphics::getDictionaryArray(QList<QVariantMap>{}, max, min);
    EXPECT_EQ(max, kNoValue);
    EXPECT_EQ(min, kFloatMax);

    KLineBars bars{bar("1", "5", "1", "2"), bar("1", "7", "0.5", "2"), bar("1", "7", "0.5", "2")};
    qint64 maxIndex = -1, minIndex = -1;
    GGGraphics::getKLineMax(bars, max, min, maxIndex, minIndex, {0, 3});
    EXPECT_EQ(max, 7);
    // Bars 1 and 2 tie for both extremes, and the first of them is reported.
    EXPECT_EQ(maxIndex, 1);
    EXPECT_EQ(min, 0.5);
    EXPECT_EQ(minIndex, 1);
    // The range is a start and a length, and the index found counts from the start of the whole
    // series: 2, not 0.
    GGGraphics::getKLineMax(bars, max, min, maxIndex, minIndex, {2, 1});
    EXPECT_EQ(maxIndex, 2);

    GGGraphics::getTwoDimensionaMax({{1, 4}, {}, {-3, 2}}, max, min, 0);
    EXPECT_EQ(max, 4);
    EXPECT_EQ(min, -3);
}

TEST(SeriesOperations, LabelsAndPercentages) {
    // Four parts need five labels, with both ends included: the step is 10 / 4 = 2.5.
    EXPECT_EQ(GGGraphics::splitWithMax(110, 100, 4, QStringLiteral("%.2f"), QString()),
              (QStringList{"110.00", "107.50", "105.00", "102.50", "100.00"}));
    EXPECT_EQ(GGGraphics::splitWithMax(3000, 0, 2, QStringLiteral("%.f"), QStringLiteral("手")),
              (QStringList{"3000手", "1500手", "0手"}));
    // (1.2345 - 1.23) / 1.23 is 0.00366, shown as 0.37%.
    EXPECT_EQ(GGGraphics::percentageStringWithBase({"1.2345", "1.23", "1.2255"}, 1.23),
              (QStringList{"0.37%", "0.00%", "-0.37%"}));
    // A base of zero allows no division, so each entry becomes a plain "0%" without decimals.
    EXPECT_EQ(GGGraphics::percentageStringWithBase({"1.2345", "9"}, 0), (QStringList{"0%", "0%"}));
}

TEST(SeriesOperations, StackedSumsAndScriptTables) {
    // Each column keeps separate running sums for positive and negative values. In the first, 1
    // and 2 stack to 3, while -3 starts its own stack from zero.
    EXPECT_EQ(GGGraphics::aryPNAddUp({{1, -1}, {2, -2}, {-3, 3}}), (QList<QList<double>>{{1, -1}, {3, -3}, {-3, 3}}));
    // Rows may differ in length: the second has only a first column, 1 + 3 = 4, and stays one
    // long.
    EXPECT_EQ(GGGraphics::aryAddUp({{1, 2}, {3}}), (QList<QList<double>>{{1, 2}, {4}}));
    EXPECT_TRUE(GGGraphics::aryAddUp({}).isEmpty());

    KLineBars bars{bar("1.1", "1.3", "1.0", "1.2"), bar("1.2", "1.25", "1.15", "1.18")};
    bars[1]->newvol = 40;
    const QVariantList table = GGGraphics::JsonFromObj(bars);
    ASSERT_EQ(table.size(), 2);
    const QVariantMap second = table[1].toMap();
    // QVariantMap sorts its keys, hence the alphabetical order. The volume set above is not among
    // them; it has a table of its own.
    EXPECT_EQ(second.keys(), (QStringList{"close", "high", "low", "open"}));
    EXPECT_EQ(second.value("close"), QVariant(QStringLiteral("1.18")));
    EXPECT_EQ(GGGraphics::JsonFrmVolums(bars)[1].toMap().value("volum").toDouble(), 40);
    auto point = std::make_shared<OVRINTimeModelzqv>();
    point->price = QStringLiteral("2.5");
    EXPECT_EQ(GGGraphics::JsonFromMinutes({point})[0].toMap().value("minute").toDouble(), 2.5);
    EXPECT_EQ(GGGraphics::numbarArrayForKey({{{"a", 1}}, {{"b", 2}}}, QStringLiteral("a")).value(0).toInt(), 1);
}

} // namespace
