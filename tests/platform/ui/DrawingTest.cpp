#include "platform/ui/view/GradientView.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/Layer.h"
#include "platform/ui/view/View.h"
#include "platform/ui/view/ViewEffect.h"
#include "platform/ui/view/VisualEffectView.h"
#include "support/TestSupport.h"

#include <QHash>
#include <QPainterPath>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Runs of painted pixels along row y: (start, length) pairs.
QList<QPair<int, int>> runsAlongRow(const QImage& image, int y) {
    QList<QPair<int, int>> runs;
    int start = -1;
    for (int x = 0; x <= image.width(); ++x) {
        const bool ink = x < image.width() && qAlpha(image.pixel(x, y)) > 127;
        if (ink && start < 0)
            start = x;
        if (!ink && start >= 0) {
            runs.append({start, x - start});
            start = -1;
        }
    }
    return runs;
}

ShapeLayer* horizontalDash(View& view, const QList<double>& pattern) {
    auto* line = new ShapeLayer;
    QPainterPath path;
    path.moveTo(0, view.height() / 2.0);
    path.lineTo(view.width(), view.height() / 2.0);
    line->setPath(path);
    line->setLineWidth(view.height());
    line->setStrokeColor(Qt::black);
    line->setLineDashPattern(pattern);
    line->setFrame(QRectF(view.rect()));
    view.addLayer(line);
    return line;
}

// The blur worked out pixel by pixel: three times a box of 2r + 1 pixels along each row,
// then along each column, what lies outside the image counting as nothing.
QImage boxBlurredByPixels(QImage image, int r) {
    const int window = 2 * r + 1;
    for (int pass = 0; pass < 3; ++pass) {
        for (const bool horizontal : {true, false}) {
            const QImage source = image.copy();
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    int sum[4] = {0, 0, 0, 0};
                    for (int d = -r; d <= r; ++d) {
                        const int sx = horizontal ? x + d : x;
                        const int sy = horizontal ? y : y + d;
                        if (sx < 0 || sy < 0 || sx >= image.width() || sy >= image.height())
                            continue;
                        const QRgb p = reinterpret_cast<const QRgb*>(source.constScanLine(sy))[sx];
                        sum[0] += qAlpha(p), sum[1] += qRed(p), sum[2] += qGreen(p), sum[3] += qBlue(p);
                    }
                    reinterpret_cast<QRgb*>(image.scanLine(y))[x] =
                        qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
                }
            }
        }
    }
    return image;
}

// A rounded view that clips, drawing a red block at a part of itself; it may claim to draw
// everywhere, which takes its outline's clip whatever it draws.
class CornerProbe : public View {
public:
    CornerProbe(const QRectF& part, bool claimsAll) : m_part(part), m_claimsAll(claimsAll) {
        resize(80, 30);
        setBackgroundColor(Qt::white);
        setCornerRadius(8);
        setClipsToBounds(true);
    }

protected:
    bool hasContent() const override { return true; }
    QRectF contentBounds() const override { return m_claimsAll ? QRectF(rect()) : m_part; }
    void drawContent(QPainter& painter) override { painter.fillRect(m_part, Qt::red); }

private:
    QRectF m_part;
    bool m_claimsAll;
};

// A label that claims its whole box, so its outline always clips it.
class WholeBoxLabel : public Label {
public:
    QRectF contentBounds() const override { return QRectF(rect()); }
};

} // namespace

// A blur of a picture, rows of one width and columns of another, gives every pixel its
// box average three times over, as worked out pixel by pixel: small boxes, the introducer
// strip's (radius 20), boxes wider than 257 pixels whose sums outgrow 16 bits (on opaque
// white, the largest sums), and rows padded past their pixels.
TEST(Drawing, ABlurAveragesEveryPixelOverItsBoxThreeTimes) {
    const struct {
        QSize size;
        double radius;
        int box;   // r of the boxes of 2r + 1 pixels: sigma, radius / 2
        bool white;
        int paddedRow;   // pixels a row takes in memory; 0: as many as it has
    } cases[] = {
        {QSize(37, 23), 6, 3, false, 0}, {QSize(5, 64), 6, 3, false, 0},   {QSize(1, 9), 6, 3, false, 0},
        {QSize(61, 44), 20, 10, false, 0}, {QSize(61, 44), 20, 10, true, 0}, {QSize(650, 2), 600, 300, true, 0},
        {QSize(3, 650), 600, 300, false, 0}, {QSize(13, 17), 8, 4, false, 16},
    };
    for (const auto& c : cases) {
        const QSize size = c.size;
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " radius " << c.radius);
        std::vector<uchar> memory;
        QImage image;
        if (c.paddedRow > 0) {
            memory.assign(size_t(c.paddedRow) * 4 * size_t(size.height()), 0x5a);
            image = QImage(memory.data(), size.width(), size.height(), c.paddedRow * 4, QImage::Format_ARGB32_Premultiplied);
        } else {
            image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        }
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const int alpha = (x * 37 + y * 11) % 256;
                reinterpret_cast<QRgb*>(image.scanLine(y))[x] =
                    c.white ? 0xffffffffu
                            : qRgba(alpha * ((x * 5) % 7) / 7, alpha * ((y * 3) % 5) / 5, alpha * ((x + y) % 3) / 3, alpha);
            }
        const QImage original = image.copy();
        const QImage expected = boxBlurredByPixels(original, c.box);
        // In place: a padded picture keeps its rows where they are.
        blurImage(image, c.radius);
        ASSERT_EQ(image.size(), size);
        if (c.paddedRow > 0)
            ASSERT_EQ(image.constBits(), memory.data());
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                ASSERT_EQ(image.pixel(x, y), expected.pixel(x, y)) << " at " << x << "," << y;
        EXPECT_NE(image, original);
        if (c.paddedRow > 0) {
            // What lies past a row's pixels is not the picture's and stays as it was.
            for (int y = 0; y < size.height(); ++y)
                for (size_t b = size_t(size.width()) * 4; b < size_t(c.paddedRow) * 4; ++b)
                    ASSERT_EQ(memory[size_t(y) * size_t(c.paddedRow) * 4 + b], 0x5a) << "row " << y;
        }
    }
}

TEST(Drawing, ADashedLineOf100PointsWithDash4Gap2Shows17Dashes) {
    View view;
    view.resize(100, 1);
    horizontalDash(view, {4, 2});
    const auto runs = runsAlongRow(view.renderToImage(), 0);
    ASSERT_EQ(runs.size(), 17);
    EXPECT_EQ(runs.first(), qMakePair(0, 4));
    EXPECT_EQ(runs.at(1), qMakePair(6, 4));
    EXPECT_EQ(runs.last(), qMakePair(96, 4));
}

TEST(Drawing, AnOddDashPatternRepeatsItself) {
    View view;
    view.resize(30, 2);
    horizontalDash(view, {3});  // 3 on, 3 off
    const auto runs = runsAlongRow(view.renderToImage(), 1);
    ASSERT_EQ(runs.size(), 5);
    EXPECT_EQ(runs.at(1), qMakePair(6, 3));
}

TEST(Drawing, TheStrokeIsDrawnBetweenStrokeStartAndStrokeEnd) {
    View view;
    view.resize(100, 4);
    ShapeLayer* line = horizontalDash(view, {});
    line->setStrokeEnd(0.5);
    auto runs = runsAlongRow(view.renderToImage(), 2);
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs.first(), qMakePair(0, 50));
    line->setStrokeStart(0.25);
    line->setStrokeEnd(1.0);
    runs = runsAlongRow(view.renderToImage(), 2);
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs.first(), qMakePair(25, 75));
    line->setStrokeEnd(0.2);  // ends before it starts: nothing
    EXPECT_TRUE(runsAlongRow(view.renderToImage(), 2).isEmpty());
}

// The largest difference of one channel between two images of the same size.
int largestDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            largest = std::max({largest, std::abs(qRed(p[col]) - qRed(q[col])), std::abs(qGreen(p[col]) - qGreen(q[col])),
                                std::abs(qBlue(p[col]) - qBlue(q[col])), std::abs(qAlpha(p[col]) - qAlpha(q[col]))});
    }
    return largest;
}

// A page holding a mini line: a zigzag over a faint fill, at (x, y).
struct ZigzagPage {
    View page;
    View* line = new View;
    ShapeLayer* fill = new ShapeLayer;
    ShapeLayer* stroke = new ShapeLayer;

    ZigzagPage(int x, int y, int teeth) {
        page.resize(160, 90);
        page.setBackgroundColor(Qt::white);
        line->setFrame(QRect(x, y, 100, 40));
        page.addSubview(line);
        fill->setFrame(QRectF(0, 0, 100, 40));
        fill->setFillColor(QColor(0, 160, 0, 60));
        stroke->setFrame(QRectF(0, 0, 100, 40));
        stroke->setStrokeColor(QColor(0, 160, 0));
        stroke->setLineWidth(1.5);
        stroke->setLineJoin(Qt::RoundJoin);
        stroke->setLineCap(Qt::RoundCap);
        line->addLayer(fill);
        line->addLayer(stroke);
        setTeeth(teeth);
    }
    void setTeeth(int teeth) {
        QPainterPath zigzag(QPointF(0, 38));
        for (int i = 1; i <= teeth; ++i)
            zigzag.lineTo(100.0 * i / teeth, i % 2 ? 3.3 : 36.7);
        stroke->setPath(zigzag);
        QPainterPath area = zigzag;
        area.lineTo(100, 40);
        area.lineTo(0, 40);
        area.closeSubpath();
        fill->setPath(area);
    }
};

TEST(Drawing, AShapeDrawnAgainFromWhatItKeptLooksAsItsFirstDrawing) {
    for (const double ratio : {1.0, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE(ratio);
        ZigzagPage shown(20, 25, 9);
        const QImage first = shown.page.renderToImage(ratio);
        EXPECT_LT(first.pixelColor(int(21 * ratio), int(64 * ratio)).red(), 250) << "the fill is drawn";
        // Drawn again unchanged, and again after moving, as a row of a scrolling list.
        EXPECT_LE(largestDifference(shown.page.renderToImage(ratio), first), 1);
        shown.line->setFrame(QRect(33, 7, 100, 40));
        EXPECT_LE(largestDifference(shown.page.renderToImage(ratio), ZigzagPage(33, 7, 9).page.renderToImage(ratio)), 1);
        // A changed path, colour or width is drawn as it is now.
        shown.setTeeth(4);
        EXPECT_LE(largestDifference(shown.page.renderToImage(ratio), ZigzagPage(33, 7, 4).page.renderToImage(ratio)), 1);
        ZigzagPage red(33, 7, 4);
        red.stroke->setStrokeColor(Qt::red);
        red.stroke->setLineWidth(4);
        const QImage redFirst = red.page.renderToImage(ratio);
        shown.page.renderToImage(ratio);
        shown.stroke->setStrokeColor(Qt::red);
        shown.stroke->setLineWidth(4);
        EXPECT_LE(largestDifference(shown.page.renderToImage(ratio), redFirst), 1);
        EXPECT_GT(largestDifference(redFirst, ZigzagPage(33, 7, 4).page.renderToImage(ratio)), 100);
    }
}

TEST(Drawing, LinearGradientsRunInTheirDirection) {
    const struct {
        const char* name;
        QPointF end;
        QPoint nearStart, nearEnd;
    } cases[] = {
        {"left to right", {1, 0}, {1, 50}, {98, 50}},
        {"top to bottom", {0, 1}, {50, 1}, {50, 98}},
        {"diagonal", {1, 1}, {1, 1}, {98, 98}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GradientView view;
        view.resize(100, 100);
        view.setColors({QColor(255, 0, 0), QColor(0, 0, 255)});
        view.setDirection(QPointF(0, 0), c.end);
        const QImage image = view.renderToImage();
        EXPECT_GT(image.pixelColor(c.nearStart).red(), 240);
        EXPECT_GT(image.pixelColor(c.nearEnd).blue(), 240);
        const QColor middle = image.pixelColor(50, 50);
        EXPECT_NEAR(middle.red(), 128, 20);
        EXPECT_NEAR(middle.blue(), 128, 20);
    }
}

TEST(Drawing, RadialGradientsFadeOutFromTheStartPoint) {
    GradientView view;
    view.resize(100, 100);
    view.gradientLayer()->setType(GradientLayer::Type::Radial);
    view.setColors({Qt::white, Qt::black});
    view.setDirection(QPointF(0.5, 0.5), QPointF(1, 0.5));
    const QImage image = view.renderToImage();
    EXPECT_GT(image.pixelColor(50, 50).red(), 245);
    EXPECT_NEAR(image.pixelColor(75, 50).red(), 128, 15);
    EXPECT_LT(image.pixelColor(99, 50).red(), 10);
    EXPECT_LT(image.pixelColor(2, 2).red(), 10);  // outside the radius the last colour
}

TEST(Drawing, AGradientViewFollowsItsSize) {
    GradientView view;
    view.setColors({Qt::red, Qt::red});
    view.resize(50, 20);
    view.layoutIfNeeded();
    view.resize(200, 20);
    view.layoutIfNeeded();
    EXPECT_EQ(view.gradientLayer()->frame(), QRectF(0, 0, 200, 20));
    EXPECT_EQ(view.renderToImage().pixelColor(190, 10), QColor(Qt::red));
}

TEST(Drawing, RenderingAViewDrawsItsSubviewsCornersAndBorder) {
    View card;
    card.resize(100, 60);
    card.setBackgroundColor(Qt::white);
    card.setCornerRadius(20);
    card.setBorder(2, Qt::blue);
    auto* badge = new View;
    badge->setBackgroundColor(Qt::red);
    badge->setFrame(QRect(40, 20, 20, 20));
    card.addSubview(badge);

    const QImage image = card.renderToImage(2.0);
    EXPECT_EQ(image.size(), QSize(200, 120));
    EXPECT_EQ(image.pixelColor(100, 60), QColor(Qt::red));    // the subview
    EXPECT_EQ(image.pixelColor(40, 60), QColor(Qt::white));   // the background
    EXPECT_EQ(image.pixelColor(2, 2).alpha(), 0);             // outside the rounded corner
    EXPECT_EQ(image.pixelColor(100, 1), QColor(Qt::blue));    // the border along the top
}

// A rounded view that clips shows its subviews as they would be drawn unclipped and then cut
// by its anti-aliased outline, pixel for pixel within a step of rounding, at every ratio.
TEST(Drawing, ARoundedViewCutsItsSubviewsByItsAntiAliasedOutline) {
    // A card on a page, its subviews over its left corners and its bottom-right one.
    const auto build = [](View& page, bool clips) {
        page.resize(90, 50);
        auto* card = new View;
        card->setBackgroundColor(Qt::white);
        card->setCornerRadius(14);
        card->setClipsToBounds(clips);
        card->setFrame(QRect(0, 0, 90, 50));
        page.addSubview(card);
        auto* stripe = new View;
        stripe->setBackgroundColor(Qt::red);
        stripe->setFrame(QRect(0, 0, 30, 50));
        card->addSubview(stripe);
        auto* patch = new View;
        patch->setBackgroundColor(QColor(0, 0, 255, 128));
        patch->setFrame(QRect(61, 33, 29, 17));
        card->addSubview(patch);
        return card;
    };
    for (const double ratio : {1.0, 2.0, 3.0}) {
        View clipped;
        View open;
        const View* card = build(clipped, true);
        build(open, false);
        const QImage shown = clipped.renderToImage(ratio);
        QImage expected = open.renderToImage(ratio);
        QImage outline(expected.size(), QImage::Format_ARGB32_Premultiplied);
        outline.fill(Qt::transparent);
        {
            QPainter painter(&outline);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(ratio, ratio);
            painter.fillPath(card->outlinePath(), Qt::black);
        }
        {
            QPainter painter(&expected);
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.drawImage(QRectF(QPointF(0, 0), QSizeF(expected.size()) / ratio), outline);
        }
        ASSERT_EQ(shown.size(), expected.size());
        int worst = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb a = shown.pixel(x, y), b = expected.pixel(x, y);
                for (const int shift : {0, 8, 16, 24})
                    worst = std::max(worst, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
            }
        }
        EXPECT_LE(worst, 1) << ratio;
        EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0) << "the stripe is cut at the corner, " << ratio;
        EXPECT_EQ(qAlpha(shown.pixel(shown.width() - 1, shown.height() - 1)), 0) << ratio;
        EXPECT_EQ(shown.pixelColor(int(15 * ratio), int(25 * ratio)), QColor(Qt::red)) << ratio;
        const QRgb edge = shown.pixel(int(4.1 * ratio), int(4.1 * ratio));   // on the arc
        EXPECT_GT(qAlpha(edge), 0) << ratio;
        EXPECT_LT(qAlpha(edge), 255) << ratio;
    }
}

TEST(Drawing, AShadowSurroundsTheWholeViewAtEveryPixelRatio) {
    for (const double ratio : {1.0, 2.0, 3.0}) {
        View page;
        page.resize(300, 200);
        page.setBackgroundColor(Qt::black);
        auto* card = new View;
        card->setBackgroundColor(Qt::white);
        card->setCornerRadius(10);
        Shadow shadow;
        shadow.color = Qt::green;
        shadow.opacity = 1;
        shadow.radius = 10;
        card->setShadow(shadow);
        card->setClipsToBounds(false);
        card->setFrame(QRect(50, 50, 200, 100));
        page.addSubview(card);
        const QImage image = page.renderToImage(ratio);
        const auto at = [&](int x, int y) { return image.pixelColor(int(x * ratio), int(y * ratio)); };
        EXPECT_EQ(at(240, 140), QColor(Qt::white)) << ratio;
        // Just outside each side the shadow shows green; far away nothing is drawn.
        for (const QPoint& beside : {QPoint(150, 47), QPoint(150, 153), QPoint(47, 100), QPoint(253, 100)})
            EXPECT_GT(at(beside.x(), beside.y()).green(), 20) << ratio << " at " << beside.x() << "," << beside.y();
        EXPECT_EQ(at(290, 190), QColor(Qt::black)) << ratio;
    }
}

TEST(Drawing, ATransformedViewIsDrawnWhereItsTransformPutsIt) {
    for (const double ratio : {1.0, 2.0}) {
        View page;
        page.resize(200, 200);
        page.setBackgroundColor(Qt::black);
        auto* box = new View;
        box->setBackgroundColor(Qt::red);
        box->setFrame(QRect(100, 100, 50, 50));
        page.addSubview(box);
        // Half the size about its centre, then 40 up and to the left: from 72.5 to 97.5.
        box->setTransform(QTransform::fromScale(0.5, 0.5) * QTransform::fromTranslate(-40, -40));
        const QImage image = page.renderToImage(ratio);
        const auto at = [&](int x, int y) { return image.pixelColor(int(x * ratio), int(y * ratio)); };
        EXPECT_EQ(at(85, 85), QColor(Qt::red)) << ratio;
        EXPECT_EQ(at(110, 110), QColor(Qt::black)) << ratio;
        EXPECT_EQ(at(70, 85), QColor(Qt::black)) << ratio;

        // Rounded and clipping, its subview cut by the transformed outline: the corners of
        // radius 5 on screen show the page.
        box->setCornerRadius(10);
        box->setClipsToBounds(true);
        auto* inside = new View;
        inside->setBackgroundColor(Qt::green);
        inside->setFrame(QRect(0, 0, 50, 50));
        box->addSubview(inside);
        const QImage clipped = page.renderToImage(ratio);
        const auto atClipped = [&](int x, int y) { return clipped.pixelColor(int(x * ratio), int(y * ratio)); };
        EXPECT_EQ(atClipped(85, 85), QColor(Qt::green)) << ratio;
        EXPECT_EQ(atClipped(95, 85), QColor(Qt::green)) << ratio;
        EXPECT_EQ(atClipped(110, 110), QColor(Qt::black)) << ratio;
        for (const QPoint& corner : {QPoint(73, 73), QPoint(96, 73), QPoint(73, 96), QPoint(96, 96)})
            EXPECT_LT(atClipped(corner.x(), corner.y()).green(), 128) << ratio << " at " << corner.x() << "," << corner.y();
    }
}

// A view drawn through its effect (a shadow, a transform, a fade) that goes while on screen:
// the effect, which reads the view's shadow and transform, is gone before the view's own part
// is, so nothing torn down after it (its subviews, each repainting where it was through the
// view) reaches them.
TEST(Drawing, AViewsEffectGoesBeforeTheViewDoes) {
    struct Case {
        const char* name;
        std::function<void(View&)> dress;
    };
    const Case cases[] = {
        {"shadow",
         [](View& v) {
             Shadow shadow;
             shadow.color = Qt::green;
             shadow.opacity = 1;
             shadow.radius = 6;
             v.setShadow(shadow);
         }},
        {"transform", [](View& v) { v.setTransform(QTransform::fromScale(0.5, 0.5)); }},
        {"fade", [](View& v) { v.setAlpha(0.5); }},
    };
    // Notes, as it goes, whether the view it lies in is still drawn through an effect.
    class Probe : public QWidget {
    public:
        Probe(QWidget* parent, bool* effectLeft) : QWidget(parent), m_effectLeft(effectLeft) {}
        ~Probe() override { *m_effectLeft = parentWidget()->graphicsEffect() != nullptr; }

    private:
        bool* m_effectLeft;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        View page;
        page.resize(200, 200);
        page.setBackgroundColor(Qt::black);
        auto* card = new View;
        card->setBackgroundColor(Qt::white);
        card->setFrame(QRect(40, 40, 100, 100));
        page.addSubview(card);
        // Its subviews came before its effect: they go first, and each repaints where it was
        // through the card, effect and all.
        auto* inner = new View;
        inner->setFrame(QRect(10, 10, 40, 40));
        card->addSubview(inner);
        bool effectLeft = true;
        new Probe(card, &effectLeft);
        c.dress(*card);
        ASSERT_NE(card->graphicsEffect(), nullptr);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        delete card;
        EXPECT_FALSE(effectLeft);
    }
}

// A fading view whose subviews are plain or clip their corners, painted on screen as the
// window paints: every subview shows and fades with it, and Qt reports no painter clash.
TEST(Drawing, AFadingViewPaintsAndFadesEverySubviewOnScreen) {
    QStringList painterWarnings;
    static QStringList* sink = nullptr;
    sink = &painterWarnings;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (sink && text.startsWith(QLatin1String("QPainter")))
            sink->append(text);
    });

    View screen;
    screen.resize(200, 120);
    screen.setBackgroundColor(Qt::white);
    auto* fading = new View;
    fading->setFrame(QRect(0, 0, 200, 120));
    fading->setAlpha(0.5);
    screen.addSubview(fading);
    auto* card = new View;
    card->setFrame(QRect(20, 20, 160, 80));
    card->setBackgroundColor(Qt::blue);
    card->setCornerRadius(12);
    card->setClipsToBounds(true);
    fading->addSubview(card);
    auto* badge = new View;
    badge->setFrame(QRect(60, 20, 40, 40));
    badge->setBackgroundColor(Qt::red);
    card->addSubview(badge);
    auto* plain = new View;
    plain->setFrame(QRect(0, 100, 200, 20));
    plain->setBackgroundColor(Qt::black);
    fading->addSubview(plain);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    screen.repaint();

    const QImage shown = screen.screen()->grabWindow(screen.winId()).toImage();
    qInstallMessageHandler(previous);
    sink = nullptr;
    const double ratio = double(shown.width()) / screen.width();
    const QColor badgeThere = shown.pixelColor(QPoint(100, 60) * ratio);
    const QColor cardThere = shown.pixelColor(QPoint(40, 60) * ratio);
    EXPECT_NEAR(badgeThere.red(), 255, 2);
    EXPECT_NEAR(badgeThere.green(), 128, 3);
    EXPECT_NEAR(cardThere.blue(), 255, 2);
    EXPECT_NEAR(cardThere.red(), 128, 3);
    EXPECT_NEAR(shown.pixelColor(QPoint(100, 110) * ratio).red(), 128, 3) << "a plain subview fades too";
    EXPECT_TRUE(painterWarnings.isEmpty()) << painterWarnings.join(QLatin1Char('\n')).toStdString();
}

// A fading view with a colour of its own and no subviews, painted on screen as the window
// paints: at alpha 0 it leaves what lies below it as it is, at 0.5 it shows half of it.
TEST(Drawing, AFadingViewOfItsOwnColourFadesOnScreen) {
    View screen;
    screen.resize(200, 120);
    screen.setBackgroundColor(Qt::black);
    auto* gone = new View;
    gone->setBackgroundColor(Qt::white);
    gone->setAlpha(0);
    gone->setFrame(QRect(0, 0, 200, 60));
    screen.addSubview(gone);
    auto* half = new View;
    half->setBackgroundColor(Qt::white);
    half->setAlpha(0.5);
    half->setFrame(QRect(0, 60, 200, 60));
    screen.addSubview(half);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    screen.repaint();

    const QImage shown = screen.screen()->grabWindow(screen.winId()).toImage();
    const double ratio = double(shown.width()) / screen.width();
    EXPECT_NEAR(shown.pixelColor(QPoint(100, 30) * ratio).red(), 0, 2) << "a view at alpha 0 shows nothing";
    EXPECT_NEAR(shown.pixelColor(QPoint(100, 90) * ratio).red(), 128, 3) << "a view at alpha 0.5 shows half";
}

// A blur laid over the right half of a page that is red on the left and blue on the
// right: its picture is of what lies below itself, and it follows a move to the left.
TEST(Drawing, ABlurShowsWhatLiesBelowItsOwnArea) {
    View stage;
    stage.resize(200, 100);
    auto* page = new View;
    page->setFrame(QRect(0, 0, 200, 100));
    auto* left = new View;
    left->setBackgroundColor(Qt::red);
    left->setFrame(QRect(0, 0, 100, 100));
    page->addSubview(left);
    auto* right = new View;
    right->setBackgroundColor(Qt::blue);
    right->setFrame(QRect(100, 0, 100, 100));
    page->addSubview(right);
    stage.addSubview(page);
    auto* container = new View;
    container->setFrame(QRect(120, 20, 60, 60));
    stage.addSubview(container);
    auto* blur = new VisualEffectView(BlurEffectStyle::Light);
    blur->setFrame(QRect(0, 0, 60, 60));
    container->addSubview(blur);
    stage.show();

    const QColor overBlue = blur->backdrop().pixelColor(30, 30);
    EXPECT_EQ(blur->backdrop().size(), QSize(60, 60));
    EXPECT_GT(overBlue.blue(), 200) << overBlue.name().toStdString();
    EXPECT_LT(overBlue.red(), 40) << overBlue.name().toStdString();

    // Over the red half now, resized on the way: the picture is taken again.
    container->setFrame(QRect(10, 10, 60, 60));
    blur->setFrame(QRect(0, 0, 50, 50));
    blur->setFrame(QRect(0, 0, 60, 60));
    const QColor overRed = blur->backdrop().pixelColor(30, 30);
    EXPECT_GT(overRed.red(), 200) << overRed.name().toStdString();
    EXPECT_LT(overRed.blue(), 40) << overRed.name().toStdString();
}

// A rounded view draws its background with its outline: the outline follows every change
// of size, radius and rounded corners, and is never the shape of an earlier state.
TEST(Drawing, ARoundedViewsOutlineFollowsItsSizeRadiusAndCorners) {
    View view;
    view.setBackgroundColor(Qt::red);
    view.setCornerRadius(10);
    view.resize(40, 40);
    auto inked = [&](int x, int y) { return qAlpha(view.renderToImage().pixel(x, y)) > 127; };
    EXPECT_FALSE(inked(0, 0));
    EXPECT_TRUE(inked(20, 20));
    EXPECT_FALSE(inked(39, 39));

    view.resize(80, 40);
    EXPECT_TRUE(inked(70, 20)) << "the outline of the wider size";
    EXPECT_TRUE(inked(39, 39)) << "no corner left where the old size ended";
    EXPECT_FALSE(inked(79, 39));

    view.setRoundedCorners(Corner::Top);
    EXPECT_FALSE(inked(0, 0));
    EXPECT_TRUE(inked(0, 39)) << "the bottom corners are square now";
    EXPECT_TRUE(inked(79, 39));

    view.setRoundedCorners(Corner::All);
    EXPECT_TRUE(inked(4, 4)) << "inside a corner of radius 10";
    view.setCornerRadius(20);
    EXPECT_FALSE(inked(4, 4)) << "outside a corner of radius 20";

    view.setCornerRadius(0);
    EXPECT_TRUE(inked(0, 0));
    EXPECT_TRUE(inked(79, 0));
}

// A rounded view whose drawing keeps clear of its corners draws what it drew with its
// outline's clip; drawing that reaches a corner is still cut there.
TEST(Drawing, ARoundedViewsDrawingIsCutOnlyWhereItReachesACorner) {
    const struct {
        QRectF part;
        bool reachesCorner;
    } cases[] = {
        {QRectF(10, 4, 60, 22), false},  // between the left and right corners' columns
        {QRectF(0, 9, 80, 12), false},   // between the top and bottom corners' rows
        {QRectF(8, 0, 64, 30), false},   // the full band between the corners' columns
        {QRectF(0, 0, 80, 30), true},    // everywhere
        {QRectF(2, 2, 20, 10), true},    // into the top-left corner
        {QRectF(60, 20, 20, 10), true},  // into the bottom-right corner
    };
    for (const auto& c : cases) {
        CornerProbe probe(c.part, false);
        CornerProbe clipped(c.part, true);
        const QImage image = probe.renderToImage(2);
        EXPECT_EQ(image, clipped.renderToImage(2)) << c.part.x() << "," << c.part.y();
        // The corner's outermost pixel lies outside the outline: never drawn.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0);
        if (!c.reachesCorner)
            EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::red));
    }
    // A label in a rounded price box: its lines lie between the corners' columns.
    for (const QString& text : {QStringLiteral("1.08123"), QStringLiteral("Wide text past its box"), QString()}) {
        Label label;
        WholeBoxLabel whole;
        for (Label* l : {&label, static_cast<Label*>(&whole)}) {
            l->resize(78, 28);
            l->setFont(QFont(l->font().family(), 20));
            l->setBackgroundColor(QColor(0x1f, 0xb9, 0x6d));
            l->setTextColor(Qt::white);
            l->setTextAlignment(Qt::AlignCenter);
            l->setCornerRadius(2);
            l->setClipsToBounds(true);
            l->setText(text);
        }
        EXPECT_EQ(label.renderToImage(2), whole.renderToImage(2)) << qPrintable(text);
    }
}

// A view moved by its transform and back (a shake): its parent draws again where the view
// was drawn on the way, so nothing of it is left there (the first letter of a shaken field's
// title stayed beside it).
TEST(Drawing, ATransformedViewItsTransformTakenOffLeavesNothingWhereItWasDrawn) {
    View page;
    page.resize(200, 200);
    page.setBackgroundColor(Qt::black);
    auto* box = new View;
    box->setBackgroundColor(Qt::red);
    box->setFrame(QRect(100, 100, 50, 50));
    page.addSubview(box);
    // The page's repainted area, as its paint events bring it.
    class Painted : public QObject {
    public:
        QRegion region;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                region += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
    } painted;
    page.installEventFilter(&painted);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    for (const QTransform& moved : {QTransform::fromTranslate(-20, 0), QTransform::fromScale(1.4, 1.4)}) {
        box->setTransform(moved);
        QTest::qWait(20);
        const QRect drawn = moved.mapRect(QRectF(-25, -25, 50, 50)).translated(125, 125).toAlignedRect();
        painted.region = QRegion();
        box->setTransform(QTransform());
        QTest::qWait(20);
        // Where the moved box was drawn and the box no longer is, the page drew again.
        const QRegion left = QRegion(drawn) - QRegion(box->geometry());
        EXPECT_TRUE((left - painted.region).isEmpty()) << "left unpainted: " << (left - painted.region).boundingRect().x()
                                                       << "," << (left - painted.region).boundingRect().y() << " "
                                                       << (left - painted.region).boundingRect().width() << "x"
                                                       << (left - painted.region).boundingRect().height();
    }
}

namespace {

// Counts the paint events each watched widget gets.
class PaintCounter : public QObject {
public:
    void watch(QWidget* widget) {
        widget->installEventFilter(this);
        m_counts[widget] = 0;
    }
    int operator[](QWidget* widget) const { return m_counts.value(widget); }
    void reset() {
        for (auto it = m_counts.begin(); it != m_counts.end(); ++it)
            it.value() = 0;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++m_counts[static_cast<QWidget*>(watched)];
        return false;
    }

private:
    QHash<QWidget*, int> m_counts;
};

QColor shownAt(QWidget& window, const QPoint& point) {
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
    return shown.pixelColor(point * (double(shown.width()) / window.width()));
}

} // namespace

// A rasterized view over a picture that changes: drawn again from what it kept, its
// subviews not asked to draw, until something inside it changes; each change shows.
TEST(Drawing, ARasterizedViewDrawsWhatItKeptUntilSomethingInsideItChanges) {
    View page;
    page.resize(200, 200);
    page.setBackgroundColor(Qt::black);
    auto* beneath = new View;
    beneath->setBackgroundColor(Qt::blue);
    beneath->setFrame(page.rect());
    page.addSubview(beneath);
    auto* overlay = new View;
    overlay->setFrame(QRect(20, 20, 160, 120));
    overlay->setShouldRasterize(true);
    page.addSubview(overlay);
    auto* badge = new View;
    badge->setBackgroundColor(Qt::red);
    badge->setFrame(QRect(10, 10, 40, 40));
    overlay->addSubview(badge);
    auto* label = new Label;
    label->setText(QStringLiteral("Gold"));
    label->setTextColor(Qt::white);
    label->setFrame(QRect(60, 10, 90, 30));
    overlay->addSubview(label);
    PaintCounter painted;
    painted.watch(beneath);
    painted.watch(badge);
    painted.watch(label);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    ASSERT_TRUE(testing_support::spinUntil([&] { return painted[badge] > 0; }));
    const QPoint badgeCentre(50, 50);
    ASSERT_EQ(shownAt(page, badgeCentre), QColor(Qt::red));

    painted.reset();
    beneath->update();
    ASSERT_TRUE(testing_support::spinUntil([&] { return painted[beneath] > 0; }));
    EXPECT_EQ(painted[badge], 0) << "a subview of the rasterized view was drawn again";
    EXPECT_EQ(painted[label], 0) << "a subview of the rasterized view was drawn again";
    EXPECT_EQ(shownAt(page, badgeCentre), QColor(Qt::red));

    auto* added = new View;
    added->setBackgroundColor(Qt::yellow);
    added->setFrame(QRect(10, 70, 30, 30));
    struct Change {
        const char* what;
        std::function<void()> make;
        QPoint at;
        QColor shown;
    };
    const std::vector<Change> changes{
        {"its colour", [&] { badge->setBackgroundColor(Qt::green); }, badgeCentre, Qt::green},
        {"moved", [&] { badge->move(100, 60); }, badgeCentre, Qt::blue},
        {"moved, where it went", [] {}, QPoint(140, 100), Qt::green},
        {"hidden", [&] { badge->hide(); }, QPoint(140, 100), Qt::blue},
        {"shown", [&] { badge->show(); }, QPoint(140, 100), Qt::green},
        {"a subview added", [&] { overlay->addSubview(added); }, QPoint(45, 105), Qt::yellow},
        {"a subview taken away", [&] { View::removeFromSuperview(added); }, QPoint(45, 105), Qt::blue},
        {"the view resized", [&] { overlay->resize(100, 120); }, QPoint(140, 100), Qt::blue},
    };
    for (const Change& change : changes) {
        change.make();
        EXPECT_TRUE(testing_support::spinUntil([&] { return shownAt(page, change.at) == change.shown; }, 2000))
            << change.what;
        // The picture beneath changing again draws what was kept, changed.
        const int before = painted[beneath];
        beneath->update();
        ASSERT_TRUE(testing_support::spinUntil([&] { return painted[beneath] > before; })) << change.what;
        EXPECT_EQ(shownAt(page, change.at), change.shown) << change.what << ", drawn again";
    }
    delete added;

    // A picture of the page taken at twice the screen's scale shows the view as it is, and
    // the screen keeps showing it afterwards.
    const QImage twice = page.renderToImage(2.0);
    EXPECT_EQ(twice.pixelColor(140 * 2, 100 * 2), QColor(Qt::blue));
    overlay->resize(160, 120);
    EXPECT_TRUE(testing_support::spinUntil([&] { return shownAt(page, QPoint(140, 100)) == QColor(Qt::green); }, 2000));
    EXPECT_EQ(page.renderToImage(2.0).pixelColor(140 * 2, 100 * 2), QColor(Qt::green));
    beneath->update();
    EXPECT_TRUE(testing_support::spinUntil([&] { return painted[beneath] > 1; }));
    EXPECT_EQ(shownAt(page, QPoint(140, 100)), QColor(Qt::green));
}
