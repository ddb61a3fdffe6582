/*
 * Checks a view that draws a dashed line through a single shape layer, by reading the layer's
 * properties and by counting runs of painted pixels in the rendered picture. The view builds the
 * layer at layout once it has a size, keeps it while the size stays the same and replaces it when
 * the size changes. A changed dash length therefore waits for the next rebuild, while the redraw
 * call applies new values at once.
 */
#include "platform/ui/view/View.h"
#include "ui/KitScreenFixture.h"
#include "ui/controls/OVRINDashLineViewzqv.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

class DashLine : public kittest::KitScreenFixture {
protected:
    OVRINDashLineViewzqv* place(OVRINDashLineViewzqv* line, const QRect& frame) {
        screen->view()->addSubview(line);
        line->setFrame(frame);
        line->layoutIfNeeded();
        return line;
    }
    // Runs of painted pixels along one row or column of the view's picture, as
    // (start, length) pairs.
    static QList<QPair<int, int>> runs(const QImage& image, bool alongRow, int fixed) {
        QList<QPair<int, int>> found;
        const int length = alongRow ? image.width() : image.height();
        int start = -1;
        // Goes one step past the end, where nothing counts as painted, so a run that touches the
        // edge is closed too. In a picture 100 wide, a run starting at 96 is stored at i = 100 as
        // (96, 4).
        for (int i = 0; i <= length; ++i) {
            // Alpha alone decides, so the tests that count dashes pass a transparent second
            // colour. An opaque gap would merge the dashes into one run.
            const bool painted =
                i < length && qAlpha(alongRow ? image.pixel(i, fixed) : image.pixel(fixed, i)) > 127;
            if (painted && start < 0)
                start = i;
            if (!painted && start >= 0) {
                found.append({start, i - start});
                start = -1;
            }
        }
        return found;
    }
};

TEST_F(DashLine, DrawsNothingUntilLaidOutWithASize) {
    auto* line = OVRINDashLineViewzqv::dashLineViewWithPqdSettleLineLength(4, 2, Qt::red, Qt::transparent, true);
    screen->view()->addSubview(line);
    line->layoutIfNeeded();
    EXPECT_EQ(line->frame(), QRect());
    EXPECT_EQ(line->shapeLayer(), nullptr);
    EXPECT_TRUE(line->layers().isEmpty());

    line->setFrame(QRect(0, 0, 100, 1));
    line->layoutIfNeeded();
    ASSERT_NE(line->shapeLayer(), nullptr);
    EXPECT_EQ(line->layers().size(), 1);
    EXPECT_EQ(line->shapeLayer()->strokeColor(), QColor(Qt::red));
    EXPECT_EQ(line->shapeLayer()->lineDashPattern(), (QList<double>{4, 2}));
}

TEST_F(DashLine, HorizontalDashesRunTheWholeLengthFromADash) {
    auto* line = place(OVRINDashLineViewzqv::dashLineViewWithPqdSettleLineLength(4, 2, Qt::black, Qt::transparent,
                                                                                  true),
                       QRect(0, 0, 100, 1));
    const QImage image = line->renderToImage();
    const auto dashes = runs(image, true, 0);
    // A dash and a gap take 4 + 2 = 6 pixels. A width of 100 holds 16 such pairs, and the 4 pixels
    // left over fit one more dash, starting at 16 * 6 = 96.
    ASSERT_EQ(dashes.size(), 17);
    EXPECT_EQ(dashes.first(), qMakePair(0, 4));
    EXPECT_EQ(dashes[1], qMakePair(6, 4));
    EXPECT_EQ(dashes.last(), qMakePair(96, 4));
}

TEST_F(DashLine, VerticalDashesStayInsideTheViewCentredAcross) {
    auto* line = place(OVRINDashLineViewzqv::dashLineViewWithPqdSettleLineLength(2, 2, Qt::black, Qt::transparent,
                                                                                  false),
                       QRect(10, 10, 1, 20));
    const QImage image = line->renderToImage();
    const auto dashes = runs(image, false, 0);
    // 20 / (2 + 2) = 5 dashes, starting at 0, 4, 8, 12 and 16. The last gap ends at the view's
    // edge.
    ASSERT_EQ(dashes.size(), 5);
    EXPECT_EQ(dashes.first(), qMakePair(0, 2));
    EXPECT_EQ(dashes.last(), qMakePair(16, 2));

    // A wider vertical line fills its width across.
    line->setFrame(QRect(10, 10, 4, 20));
    line->layoutIfNeeded();
    const QImage wide = line->renderToImage();
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(runs(wide, false, x).size(), 5) << "column " << x;
}

TEST_F(DashLine, ResizingReplacesTheLayerAndTheSameSizeKeepsIt) {
    auto* line = place(new OVRINDashLineViewzqv, QRect(0, 0, 60, 2));
    platform::ShapeLayer* first = line->shapeLayer();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->strokeColor(), QColor(170, 170, 170));
    EXPECT_EQ(first->lineDashPattern(), (QList<double>{2, 2}));

    line->setNeedsLayout();
    line->layoutIfNeeded();
    // The same pointer shows that a layout pass without a change of size did not rebuild the
    // layer.
    EXPECT_EQ(line->shapeLayer(), first);

    // A new length alone shows only at the next rebuild.
    line->setLineLength(6);
    line->setNeedsLayout();
    line->layoutIfNeeded();
    EXPECT_EQ(line->shapeLayer()->lineDashPattern(), (QList<double>{2, 2}));

    line->setFrame(QRect(0, 0, 80, 2));
    line->layoutIfNeeded();
    // The old layer has to be removed on a rebuild, or its dashes would show through the new gaps.
    // The pointer taken at the start is not used from here on.
    ASSERT_EQ(line->layers().size(), 1);
    EXPECT_EQ(line->shapeLayer()->lineDashPattern(), (QList<double>{6, 2}));
    EXPECT_EQ(runs(line->renderToImage(), true, 1).first(), qMakePair(0, 6));
}

TEST_F(DashLine, RedrawTakesTheNewValuesAtOnce) {
    auto* line = place(new OVRINDashLineViewzqv, QRect(0, 0, 30, 1));
    line->redrawWithPqdSettleLineLength(3, 3, Qt::blue, Qt::transparent);
    ASSERT_EQ(line->layers().size(), 1);
    EXPECT_EQ(line->shapeLayer()->strokeColor(), QColor(Qt::blue));
    // No layout call is needed after the redraw. 30 / (3 + 3) gives the 5 dashes.
    EXPECT_EQ(runs(line->renderToImage(), true, 0).size(), 5);

    // Before the view has a size the redraw builds an empty layer that the first real
    // layout replaces.
    auto* early = new OVRINDashLineViewzqv;
    screen->view()->addSubview(early);
    // Unlike layout, a redraw builds a layer even without a size, so the first layout with a real
    // size must not take that layer as up to date.
    early->redrawWithPqdSettleLineLength(4, 2, Qt::black, Qt::transparent);
    platform::ShapeLayer* empty = early->shapeLayer();
    ASSERT_NE(empty, nullptr);
    early->setFrame(QRect(0, 0, 100, 1));
    early->layoutIfNeeded();
    ASSERT_EQ(early->layers().size(), 1);
    EXPECT_EQ(runs(early->renderToImage(), true, 0).size(), 17);
}

} // namespace
