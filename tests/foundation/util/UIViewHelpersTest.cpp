/*
 * Checks the view helpers against computed geometry and against pixels rendered from small view
 * trees. onScreen fixes the size and scale of the current device first, because the screen queries
 * read them directly and a snapshot's pixel size depends on the scale. coloured adds plain
 * rectangles whose edges are easy to find in a picture. Layouts are forced with layoutIfNeeded, so
 * frames and callbacks can be checked at once without running the event loop.
 */
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/UIView+LayoutSubviewsCallback.h"
#include "foundation/util/UIView+Snapshot.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "foundation/util/UIView+ZQHShadowView.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/view/Constraint.h"
#include "platform/ui/view/View.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <memory>

using platform::Corner;
using platform::View;

namespace {
// The profile stays in force after the test. Tests that count pixels pass their own scale in place
// of the default 3.
void onScreen(QSizeF size, double scale = 3) {
    platform::DeviceProfile device;
    device.screenSize = size;
    device.scale = scale;
    platform::DeviceProfile::setCurrent(device);
}

View* coloured(QWidget* parent, QRect frame, QColor colour) {
    auto* view = new View(parent);
    view->setFrame(frame);
    view->setBackgroundColor(colour);
    view->show();
    return view;
}
} // namespace

TEST(Screen, SizesClassesAndScaling) {
    struct Case {
        QSizeF size;
        // One flag for each width and height the helpers know. Width and height are judged
        // separately: 812 x 375 matches a width and no height.
        bool w320, w375, w414, w812, h480, h568, h667, h736, h812;
    };
    const Case cases[] = {
        {{320, 480}, true, false, false, false, true, false, false, false, false},
        {{320, 568}, true, false, false, false, false, true, false, false, false},
        {{375, 667}, false, true, false, false, false, false, true, false, false},
        {{375, 812}, false, true, false, false, false, false, false, false, true},
        {{414, 736}, false, false, true, false, false, false, false, true, false},
        {{812, 375}, false, false, false, true, false, false, false, false, false},
        {{390, 844}, false, false, false, false, false, false, false, false, false},
        {{375.5, 667}, false, false, false, false, false, false, true, false, false},   // exact comparisons
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size.width()) + "x" + std::to_string(c.size.height()));
        onScreen(c.size);
        EXPECT_EQ(qj_bounds(), QRectF(QPointF(0, 0), c.size));
        EXPECT_EQ(qj_size(), c.size);
        EXPECT_EQ(qj_width(), c.size.width());
        EXPECT_EQ(qj_height(), c.size.height());
        EXPECT_EQ(qj_is320w(), c.w320);
        EXPECT_EQ(qj_is375w(), c.w375);
        EXPECT_EQ(qj_is414w(), c.w414);
        EXPECT_EQ(qj_is812w(), c.w812);
        EXPECT_EQ(qj_is480h(), c.h480);
        EXPECT_EQ(qj_is568h(), c.h568);
        EXPECT_EQ(qj_is667h(), c.h667);
        EXPECT_EQ(qj_is736h(), c.h736);
        EXPECT_EQ(qj_is812h(), c.h812);
    }
    onScreen({414, 896});
    // 20 / 375 * 414 = 22.08: a length designed for a 375-point screen grows in proportion to the
    // current width.
    EXPECT_NEAR(qj_scaleValue_baseOnWidth(20, 375), 22.08, 1e-9);
    EXPECT_NEAR(qj_scaleValue_baseOnHeight(100, 812), 100.0 / 812 * 896, 1e-9);
}

TEST(ViewLayoutCallback, RunsAfterEveryLayoutPass) {
    View root;
    root.resize(200, 100);
    auto* child = new View;
    root.addSubview(child);
    platform::makeConstraints(child, [&](platform::ConstraintMaker& make) { make.edges().equalTo(&root).inset(10); });
    // A view starts without a callback, which tests as false.
    EXPECT_FALSE(layoutSubviewsCallback(&root));
    QList<QRect> seen;
    setLayoutSubviewsCallback(&root, [&](View* view) {
        EXPECT_EQ(view, &root);
        seen << child->frame();   // called after the subviews are placed
    });
    EXPECT_TRUE(layoutSubviewsCallback(&root));
    // Carries out the pending layout now. The inset of 10 on all sides leaves 180 x 80 of 200 x
    // 100, and 280 x 80 after the resize.
    root.layoutIfNeeded();
    root.resize(300, 100);
    root.layoutIfNeeded();
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0], QRect(10, 10, 180, 80));
    EXPECT_EQ(seen[1], QRect(10, 10, 280, 80));
    // Null removes the callback, so the third layout pass must add nothing to the list.
    setLayoutSubviewsCallback(&root, nullptr);
    root.resize(100, 100);
    root.layoutIfNeeded();
    EXPECT_EQ(seen.size(), 2);
}

TEST(ViewRoundedCorners, MasksOnlyTheChosenCorners) {
    // At scale 1 a point in a view is one pixel in the snapshot, so the coordinates below need no
    // conversion.
    onScreen({390, 844}, 1);
    View root;
    root.resize(120, 80);
    root.setBackgroundColor(Qt::white);
    View* card = coloured(&root, QRect(10, 10, 100, 60), Qt::red);
    qj_addRoundedCorners(card, Corner::TopLeft | Corner::TopRight, QSizeF(8, 8));
    // The path is in the card's own coordinates, 100 x 60 from its top left. The point (0.5, 0.5)
    // is about 10.6 from the arc's centre at (8, 8) and so is outside the radius of 8.
    const QPainterPath mask = card->maskPath();
    EXPECT_FALSE(mask.contains(QPointF(0.5, 0.5)));      // top corners cut
    EXPECT_FALSE(mask.contains(QPointF(99.5, 0.5)));
    EXPECT_TRUE(mask.contains(QPointF(0.5, 59.5)));      // bottom corners square
    EXPECT_TRUE(mask.contains(QPointF(99.5, 59.5)));
    EXPECT_TRUE(mask.contains(QPointF(50, 0.5)));

    // Read back from the screen: the corner pixel shows the white ground, the bottom one red.
    const QImage shot = qj_snapshot(&root);
    // The card starts at (10, 10) in the root and is 60 high, so its corners on the left are at
    // rows 10 and 69.
    EXPECT_EQ(shot.pixel(10, 10) & 0xffffff, 0xffffff);
    EXPECT_EQ(shot.pixel(10, 69) & 0xffffff, 0xff0000);

    // The mask stays as set when the view grows.
    card->resize(200, 60);
    // The card is now 200 wide, but its mask still ends at 100.
    EXPECT_EQ(card->maskPath().boundingRect(), mask.boundingRect());
    // A later call replaces it; radii are elliptical (horizontal, vertical) and limited.
    qj_addRoundedCorners(card, Corner::All, QSizeF(500, 500));
    // The card is 60 high, so at most 30 of the 500 can be used. The point (1, 1) is about 41 from
    // that arc's centre.
    EXPECT_FALSE(card->maskPath().contains(QPointF(1, 1)));
    EXPECT_TRUE(card->maskPath().contains(QPointF(100, 1)));   // a capsule: the middle of the top edge stays
    qj_addRoundedCorners(card, Corner::BottomRight, QSizeF(20, 4), QRectF(0, 0, 50, 50));
    EXPECT_EQ(card->maskPath().boundingRect(), QRectF(0, 0, 50, 50));
    // With a horizontal radius of 20 and a vertical one of 4 the curve starts at x 30 and y 46.
    // For (40, 47) the ellipse sum is 0.25 + 0.06, below 1 and so inside; (49.5, 49.5) gives about
    // 1.7.
    EXPECT_TRUE(card->maskPath().contains(QPointF(40, 47)));   // 20 across, only 4 up
    EXPECT_FALSE(card->maskPath().contains(QPointF(49.5, 49.5)));
}

TEST(ViewSnapshot, RendersTheViewAndARectangleOfIt) {
    onScreen({390, 844}, 2);
    View root;
    root.resize(100, 50);
    root.setBackgroundColor(Qt::white);
    coloured(&root, QRect(50, 0, 50, 50), Qt::blue);
    // 100 x 50 points at scale 2 give 200 x 100 pixels. The blue half starts at point 50, which is
    // pixel 100.
    const QImage shot = qj_snapshot(&root);
    EXPECT_EQ(shot.size(), QSize(200, 100));
    EXPECT_EQ(shot.devicePixelRatio(), 2);
    EXPECT_EQ(shot.pixel(20, 50) & 0xffffff, 0xffffff);
    EXPECT_EQ(shot.pixel(180, 50) & 0xffffff, 0x0000ff);

    // The rectangle is in points and starts at x 40, so the change from white to blue at point 50
    // falls on pixel 20 of the 40.
    const QImage part = qj_screenshotWithRect(&root, QRectF(40, 10, 20, 10));
    ASSERT_EQ(part.size(), QSize(40, 20));
    EXPECT_EQ(part.pixel(5, 10) & 0xffffff, 0xffffff);   // x 42.5: white
    EXPECT_EQ(part.pixel(35, 10) & 0xffffff, 0x0000ff);  // x 57.5: blue
    // A rectangle without width has no pixels and gives a null image.
    EXPECT_TRUE(qj_screenshotWithRect(&root, QRectF(0, 0, 0, 10)).isNull());

    // A see-through view keeps its transparency.
    View clear;
    clear.resize(10, 10);
    EXPECT_EQ(qAlpha(qj_snapshot(&clear).pixel(5, 5)), 0);
}

TEST(ViewShadow, CompanionBelowPinnedToTheView) {
    View root;
    root.resize(300, 300);
    View* card = coloured(&root, QRect(40, 50, 200, 120), Qt::white);
    card->setCornerRadius(12);
    const int before = root.subviews().size();
    qj_setCornerAndShadow(card, QColor(0, 0, 0, 40));
    const QList<QWidget*> views = root.subviews();
    ASSERT_EQ(views.size(), before + 1);
    const int cardIndex = views.indexOf(card);
    // The entry before the card is read next, so the card must neither be missing, index -1, nor
    // be the lowest view, index 0.
    ASSERT_GT(cardIndex, 0);
    auto* companion = qobject_cast<View*>(views[cardIndex - 1]);   // directly below the card
    ASSERT_NE(companion, nullptr);
    EXPECT_EQ(companion->backgroundColor(), QColor(Qt::white));
    EXPECT_EQ(companion->cornerRadius(), 12);
    // The shadow lies outside the companion's bounds, and clipping would cut it off.
    EXPECT_FALSE(companion->clipsToBounds());
    EXPECT_EQ(companion->shadow().color, QColor(0, 0, 0, 40));
    // The opacity used when the caller gives none.
    EXPECT_EQ(companion->shadow().opacity, 1.0);
    EXPECT_EQ(companion->shadow().offset, QPointF(0, 3));
    EXPECT_EQ(companion->shadow().radius, 5);
    // Constraints tie the companion to the card, so its frame is settled by a layout pass and not
    // by the call itself.
    root.layoutIfNeeded();
    EXPECT_EQ(companion->frame(), card->frame());

    // Every call adds one more companion.
    qj_setCornerAndShadow(card, Qt::black, 0.3);
    EXPECT_EQ(root.subviews().size(), before + 2);
    // The newest companion goes directly below the card, above the earlier one, which stays in
    // place.
    EXPECT_EQ(qobject_cast<View*>(root.subviews()[root.subviews().indexOf(card) - 1])->shadow().opacity, 0.3);

    // No superview, no background colour or no colour: nothing happens.
    View lonely;
    lonely.setBackgroundColor(Qt::white);
    qj_setCornerAndShadow(&lonely, Qt::black);
    EXPECT_TRUE(lonely.subviews().isEmpty());
    // A fully transparent background counts as no background colour.
    View* clear = coloured(&root, QRect(0, 0, 10, 10), Qt::transparent);
    // Counted after the clear view was added, so any further change would have to be a new
    // companion.
    const int count = root.subviews().size();
    qj_setCornerAndShadow(clear, Qt::black);
    qj_setCornerAndShadow(card, QColor());
    EXPECT_EQ(root.subviews().size(), count);
}
