/*
 * Checks the chart toolkit piece by piece: placing text boxes, painting canvases, building paths,
 * labelling axes, stepping through the calendar and pacing redraws. Geometry is compared with
 * numbers worked out by hand, while drawing is checked by painting into small images and reading
 * pixels back. Each test builds its own objects and needs no window or chart data.
 */
#include "platform/chart/AxisRenderer.h"
#include "platform/chart/CanvasLayer.h"
#include "platform/chart/ChartDates.h"
#include "platform/chart/ChartPaths.h"
#include "platform/chart/DisplayLink.h"
#include "platform/chart/LineRenderer.h"
#include "platform/chart/ShapeRenderers.h"
#include "platform/chart/StringRenderer.h"
#include "platform/ui/view/View.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTimeZone>
#include <functional>
#include <QFontMetricsF>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using platform::chart::kNoValuePoint;

TEST(ChartKitStringRenderer, BoxIsPlacedByRatioAndPushedBackIntoItsRange) {
    // Each axis follows the same rule: start = point + (ratio - 1) * size / 2, with the ratio
    // first held to -1 ... 1. For ratio (1, 0) that gives x = 100 + 0 and y = 50 - 20 / 2 = 40;
    // for (3, -5), held to (1, -1), it gives x = 100 and y = 50 - 20 = 30.
    struct Case {
        QPointF ratio;
        QPointF origin;   // for a 40 x 20 box at (100, 50)
    };
    const Case cases[] = {
        {{1, 0}, {100, 40}},    // left edge on the point, centred vertically
        {{0, 1}, {80, 50}},     // centred horizontally, top edge on the point
        {{1, -1}, {100, 30}},   // starts at the point, bottom edge on it
        {{-1, -1}, {60, 30}},   // ends at the point, bottom edge on it
        {{0, 0}, {80, 40}},     // centred on the point
        {{3, -5}, {100, 30}},   // held within -1 ... 1
    };
    for (const Case& c : cases) {
        const QRectF box = platform::chart::placedBox(QPointF(100, 50), QSizeF(40, 20), c.ratio);
        EXPECT_EQ(box.topLeft(), c.origin) << c.ratio.x() << "," << c.ratio.y();
        EXPECT_EQ(box.size(), QSizeF(40, 20));
    }

    platform::chart::StringRenderer label;
    label.setString(QStringLiteral("10:45"));
    label.setEdgeInsets(QMarginsF(4, 2, 4, 2));
    label.setOffSetRatio(QPointF(0, 1));
    // Centred on x = 2, the text box reaches left of zero as long as no range is set, which the
    // check on free.left() confirms before the range comes in.
    label.setPoint(QPointF(2, 10));
    const QRectF free = label.boxRect();
    // The insets widen the box on both sides: 4 + 4 across and 2 + 2 down.
    EXPECT_EQ(free.width(), label.textSize().width() + 8);
    EXPECT_EQ(free.height(), label.textSize().height() + 4);
    EXPECT_LT(free.left(), 0);
    // With 300 and 0 given, the box is moved, not cut, to stay between them: its left edge goes to
    // 0 here, and its right edge to 300 when the point is at 299.
    label.setRange(300, 0);
    EXPECT_EQ(label.boxRect().left(), 0);
    label.setPoint(QPointF(299, 10));
    EXPECT_EQ(label.boxRect().right(), 300);
}

TEST(ChartKitCanvas, DrawsRenderersInOrderThenSublayersAndGivesThemBack) {
    platform::chart::CanvasLayer canvas;
    canvas.setFrame(QRectF(0, 0, 20, 20));
    auto red = std::make_shared<platform::chart::RectangleRenderer>();
    red->setRect(QRectF(0, 0, 20, 20));
    red->setFillColor(Qt::red);
    auto blue = std::make_shared<platform::chart::RectangleRenderer>();
    // Covers the left half only, so x = 5 tells which renderer was painted last and x = 15 still
    // shows the first one.
    blue->setRect(QRectF(0, 0, 10, 20));
    blue->setFillColor(Qt::blue);
    canvas.addRenderer(red);
    canvas.addRenderer(blue);
    auto* sub = new platform::ShapeLayer;
    QPainterPath square;
    square.addRect(0, 0, 5, 5);
    sub->setPath(square);
    sub->setFillColor(Qt::green);
    // The path is in the layer's own coordinates and the frame moves it, so the square lands on
    // pixels 12 to 16 each way; (14, 14) is inside it.
    sub->setFrame(QRectF(12, 12, 5, 5));
    canvas.addSublayer(sub);

    // Paints onto a fresh white image each time, so nothing from an earlier pass can stand in for
    // something no longer drawn.
    const auto paint = [&] {
        QImage image(20, 20, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        canvas.draw(painter);
        return image;
    };
    QImage image = paint();
    EXPECT_EQ(image.pixelColor(5, 10), QColor(Qt::blue));     // the later renderer on top
    EXPECT_EQ(image.pixelColor(15, 5), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(14, 14), QColor(Qt::green));   // the sublayer above, at its frame

    // Renderers are removed by address. The test's own shared pointer keeps `blue` alive, so the
    // address stays good for the check that follows.
    canvas.removeRenderer(blue.get());
    EXPECT_FALSE(canvas.containsRenderer(blue.get()));
    // Has to be set up before the removal: a QPointer turns null when its object is destroyed,
    // which shows that removeFromSuperlayer() deletes the layer as well as detaching it.
    QPointer<platform::ShapeLayer> gone(sub);
    platform::chart::removeFromSuperlayer(sub);
    EXPECT_TRUE(gone.isNull());
    EXPECT_TRUE(canvas.sublayers().isEmpty());
    image = paint();
    EXPECT_EQ(image.pixelColor(5, 10), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(14, 14), QColor(Qt::red));

    platform::View view;
    auto* held = new platform::ShapeLayer;
    view.addLayer(held);
    // Unlike removeFromSuperlayer(), takeLayer() hands the layer back alive and without a parent,
    // so the caller owns it and must delete it.
    EXPECT_EQ(view.takeLayer(held), held);
    EXPECT_TRUE(view.layers().isEmpty());
    EXPECT_EQ(held->parent(), nullptr);
    delete held;
}

TEST(ChartKitPaths, PolylinesBreakAtTheMarkerAndGridsCountTheirLines) {
    // One marker ends a piece and the next real point starts a new one: two points, then three.
    // The two markers at the end add no empty piece.
    const QPointF points[] = {{0, 0}, {1, 1}, kNoValuePoint, {3, 3}, {4, 4}, {5, 5}, kNoValuePoint, kNoValuePoint};
    QPainterPath path;
    platform::chart::addPolyline(path, points, 8);
    const QList<QPolygonF> pieces = path.toSubpathPolygons();
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_EQ(pieces[0].size(), 2);
    EXPECT_EQ(pieces[1].size(), 3);
    EXPECT_EQ(pieces[1].first(), QPointF(3, 3));

    struct Grid {
        // Lines lie one spacing apart: a height of 100 at 25 has them at 25, 50, 75 and 100, so
        // four, while at 30 the last is at 90, so three. A spacing of 0 must give no lines rather
        // than an endless loop.
        double height, spacing;
        int lines;   // horizontal lines below the top; one may lie on the bottom edge
    };
    for (const Grid& g : {Grid{100, 25, 4}, Grid{100, 30, 3}, Grid{90, 30, 3}, Grid{100, 0, 0}}) {
        QPainterPath grid;
        platform::chart::addGrid(grid, QRectF(0, 0, 50, g.height), g.spacing);
        // The outline is one closed piece; each line is one more.
        EXPECT_EQ(grid.toSubpathPolygons().size(), 1 + g.lines) << g.height << "/" << g.spacing;
    }

    QPainterPath candle;
    platform::chart::addCandle(candle, {QPointF(10, 0), QRectF(8, 20, 4, 30), QPointF(10, 80)});
    const QRectF bounds = candle.boundingRect();
    // The wicks run from y = 0 to y = 80 at x = 10, inside the body's span of 8 to 12, so the body
    // sets the width and the wicks the height.
    EXPECT_EQ(bounds, QRectF(8, 0, 4, 80));
}

TEST(ChartKitPaths, ACandlesAreaIsWhatFillingAndStrokingItCovers) {
    // The x values lie on half pixels so that a stroke one wide fills whole columns: the wick at
    // 10.5 covers 10 to 11. The second shape has a body of no height whose upper wick ends where
    // the body starts.
    const platform::chart::CandleShape shapes[] = {
        {QPointF(10.5, 3), QRectF(7.5, 20, 6, 30), QPointF(10.5, 80)},
        {QPointF(25.5, 20), QRectF(22.5, 20, 6, 0), QPointF(25.5, 40)},   // a doji without an upper wick
    };
    // Both ways of drawing start from the same white image and painter defaults, so any difference
    // comes from the path alone.
    const auto picture = [](const std::function<void(QPainter&)>& draw) {
        QImage image(40, 100, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        draw(painter);
        return image;
    };
    for (const auto& shape : shapes) {
        const QImage stroked = picture([&](QPainter& painter) {
            QPainterPath path;
            platform::chart::addCandle(path, shape);
            painter.fillPath(path, Qt::red);
            // The width of 1 matches the last argument given to addCandleArea() below; the two
            // have to agree for the pictures to be comparable.
            painter.setPen(QPen(Qt::red, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            painter.drawPath(path);
        });
        const QImage filled = picture([&](QPainter& painter) {
            QPainterPath path;
            platform::chart::addCandleArea(path, shape, 1);
            painter.fillPath(path, Qt::red);
        });
        // The same pixels, but for a corner the pen's join may leave at a flat body.
        int differing = 0;
        // Goes over the whole image, so paint that strays outside the candle counts as well.
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 40; ++x)
                differing += stroked.pixelColor(x, y) != filled.pixelColor(x, y) ? 1 : 0;
        }
        EXPECT_LE(differing, 1) << shape.body.top();
    }
}

TEST(ChartKitShapes, AnAliasedShapeLayerSnapsItsEdgesToPixels) {
    platform::ShapeLayer layer;
    QPainterPath path;
    // Edges at 2.3 and 7.7 fall inside pixels, so smooth drawing has to leave partly covered ones.
    path.addRect(QRectF(2.3, 2.3, 5.4, 5.4));
    layer.setPath(path);
    layer.setFillColor(Qt::black);
    // Counts the pixels that are neither fully black nor fully white. With black on white, such a
    // pixel can only come from an edge that was smoothed.
    const auto greys = [&] {
        QImage image(10, 10, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        layer.draw(painter);
        int partial = 0;
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                const int g = image.pixelColor(x, y).green();
                partial += g > 0 && g < 255 ? 1 : 0;
            }
        }
        return partial;
    };
    // Smoothing is on unless turned off, and the check above zero proves that the counter can see
    // it before zero is expected.
    EXPECT_TRUE(layer.isAntialiased());
    EXPECT_GT(greys(), 0);
    layer.setAntialiased(false);
    EXPECT_EQ(greys(), 0);
}

TEST(ChartKitAxis, TicksAlongTheSegmentTakeTheirTextsAndStayInside) {
    platform::chart::AxisRenderer axis;
    axis.setAxis(QLineF(0, 100, 300, 100));
    // 300 long at a spacing of 100 gives ticks at 0, 100, 200 and 300, both ends included, and so
    // one text per tick.
    axis.setSplitSpacing(100);
    axis.setOffSetRatio(QPointF(1, 1));
    // With ratio 1 a label starts at its tick, so the last one would run past x = 300; this
    // setting pulls it back until its right edge is on the end.
    axis.setKeepsEndsInside(true);
    axis.setStrings({QStringLiteral("a"), QString(), QStringLiteral("c"), QStringLiteral("dddd")});
    const QList<QPointF> ticks = axis.tickPoints();
    ASSERT_EQ(ticks.size(), 4);
    EXPECT_EQ(ticks.last(), QPointF(300, 100));
    const QList<platform::chart::AxisRenderer::Label> labels = axis.labels();
    ASSERT_EQ(labels.size(), 3);   // the empty text is not drawn
    EXPECT_EQ(labels[0].box.left(), 0);
    // Labels are numbered without the empty one, so label 1 belongs to tick 2 at x = 200.
    EXPECT_EQ(labels[1].box.left(), 200);
    EXPECT_EQ(labels[2].box.right(), 300);   // kept inside the axis end

    QList<qint64> seen;
    // The block takes the place of the strings set before: it is asked once per tick, in order,
    // with the index, the number of ticks and the position. An empty answer leaves that tick
    // without a label.
    axis.setTextBlock([&](qint64 index, qint64 count, const QPointF& point) {
        seen.append(index);
        EXPECT_EQ(count, 4);
        return index == 0 ? QString() : QString::number(point.x());
    });
    // A free text has its own position and belongs to no tick; it comes after the tick labels in
    // the result.
    axis.addString(QStringLiteral("free"), QPointF(50, 0));
    const auto withBlock = axis.labels();
    EXPECT_EQ(seen, (QList<qint64>{0, 1, 2, 3}));
    ASSERT_EQ(withBlock.size(), 4);
    // Tick 0 answered with nothing, so the first label is that of tick 1, whose x is 100.
    EXPECT_EQ(withBlock[0].text, QStringLiteral("100"));
    EXPECT_EQ(withBlock[3].text, QStringLiteral("free"));
    // Removes the free text only; the block goes on giving its three labels.
    axis.removeAllStrings();
    EXPECT_EQ(axis.labels().size(), 3);
}

// Widths are kept per text between redraws; a new font measures every text again, and an
// axis that has written many texts still sizes each by its own width.
TEST(ChartKitAxis, LabelBoxesTakeTheWidthOfTheirTextInTheFontOfTheMoment) {
    platform::chart::AxisRenderer axis;
    axis.setAxis(QLineF(0, 100, 1000, 100));
    // Ticks at 0, 500 and 1000, one for each of the three texts, with room enough that labels do
    // not matter to each other.
    axis.setSplitSpacing(500);
    axis.setOffSetRatio(QPointF(1, 1));
    QFont small;
    small.setPixelSize(10);
    QFont large;
    large.setPixelSize(30);
    const auto widths = [&axis] {
        QList<double> out;
        for (const auto& label : axis.labels())
            out.append(label.box.width());
        return out;
    };
    // Works the widths out from the font itself, rounded up to whole pixels, without going through
    // the axis.
    const auto expected = [](const QFont& font, const QStringList& texts) {
        QList<double> out;
        for (const QString& text : texts)
            out.append(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
        return out;
    };
    const QStringList texts = {QStringLiteral("1.08123"), QStringLiteral("1.0"), QStringLiteral("10:45")};
    axis.setStrings(texts);
    axis.setFont(small);
    EXPECT_EQ(widths(), expected(small, texts));
    // Asked a second time with nothing changed, so that widths read back from the store are
    // compared too.
    EXPECT_EQ(widths(), expected(small, texts)) << "the kept widths";
    axis.setFont(large);
    EXPECT_EQ(widths(), expected(large, texts)) << "the new font";
    // Writes 4500 labels, most of them new, so the store of widths has to cope with far more texts
    // than one axis shows. ASSERT stops at the first wrong round instead of reporting hundreds.
    for (int i = 0; i < 1500; ++i) {
        const QStringList written = {QString::number(i), QString::number(i * 7919), QStringLiteral("%1:00").arg(i % 24)};
        axis.setStrings(written);
        ASSERT_EQ(widths(), expected(large, written)) << i;
    }
    // The first texts once more, after all the others: their widths must be right whether they
    // were kept or measured again.
    axis.setStrings(texts);
    EXPECT_EQ(widths(), expected(large, texts));
}

TEST(ChartKitDates, CalendarStepsFollowTheMonthsAndYears) {
    // The 31st at half past three is chosen on purpose: plain month addition would have to shorten
    // the day, and the time has to be dropped to midnight.
    const QDateTime jan31(QDate(2024, 1, 31), QTime(15, 30), QTimeZone::utc());
    EXPECT_EQ(platform::chart::firstDayOfMonthAfter(jan31, 1), QDateTime(QDate(2024, 2, 1), QTime(0, 0), QTimeZone::utc()));
    EXPECT_EQ(platform::chart::firstDayOfMonthAfter(jan31, 3), QDateTime(QDate(2024, 4, 1), QTime(0, 0), QTimeZone::utc()));
    EXPECT_EQ(platform::chart::firstDayOfYearAfter(jan31, 2), QDateTime(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc()));
    const QDateTime feb1 = platform::chart::firstDayOfMonthAfter(jan31, 1);
    // Only 8.5 hours lie between the two, so no whole day, although the date has changed.
    EXPECT_EQ(platform::chart::wholeDaysBetween(jan31, feb1), 0);
    EXPECT_EQ(platform::chart::wholeDaysBetween(QDateTime(QDate(2024, 1, 1), QTime(0, 0), QTimeZone::utc()), feb1), 31);
    // 31 days are four full weeks and three days over.
    EXPECT_EQ(platform::chart::wholeWeeksBetween(QDateTime(QDate(2024, 1, 1), QTime(0, 0), QTimeZone::utc()), feb1), 4);
    // Two years would be 24 months, but the end falls on the 1st, before the 15th is reached, so
    // the last month is not whole.
    EXPECT_EQ(platform::chart::wholeMonthsBetween(QDateTime(QDate(2024, 1, 15), QTime(0, 0), QTimeZone::utc()),
                                                  QDateTime(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc())),
              23);
    // The end lies before the start by less than a month, which counts as 0 and not as -1.
    EXPECT_EQ(platform::chart::wholeMonthsBetween(feb1, jan31), 0);
}

TEST(ChartKitDisplayLink, MadePausedFiringAtAThirdOfTheDisplayRate) {
    int calls = 0;
    platform::chart::DisplayLink link([&] { ++calls; });
    link.setFrameInterval(3);
    EXPECT_TRUE(link.isPaused());
    // Three frames at 60 a second: 3 * 1000 / 60 = 50 ms.
    EXPECT_EQ(link.intervalMs(), 50);
    link.setPaused(false);
    EXPECT_FALSE(link.isPaused());
    // Paused again before the event loop has had a turn, so the callback cannot have run and the
    // count stays 0.
    link.setPaused(true);
    EXPECT_TRUE(link.isPaused());
    EXPECT_EQ(calls, 0);
}

} // namespace
