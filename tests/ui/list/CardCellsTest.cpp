// Card rows keep their inset card in any row height; rounded-section rows round exactly
// the corners asked for.

#include "platform/ui/list/TableView.h"
#include "ui/list/OVRINBaseContainerTableViewCellzqv.h"
#include "ui/list/OVRINBaseShadowTableViewCellzqv.h"
#include "platform/core/DeviceProfile.h"

#include <gtest/gtest.h>

#include <memory>

// One cell is resized and laid out again for every height, so the card must be recomputed from the
// current row size and nothing may be left over from the previous one.
TEST(CardCells, ShadowCardStaysInsetAndGivesWayInLowRows) {
    std::unique_ptr<OVRINBaseShadowTableViewCellzqv> cell(OVRINBaseTableViewCellzqv::make<OVRINBaseShadowTableViewCellzqv>());
    ASSERT_NE(cell->bgView, nullptr);
    EXPECT_EQ(cell->bgView->parentWidget(), cell->contentView());
    EXPECT_EQ(cell->bgView->cornerRadius(), 10);
    EXPECT_EQ(cell->bgView->shadow().opacity, 1);
    EXPECT_EQ(cell->bgView->shadow().radius, 10);
    EXPECT_EQ(cell->bgView->shadow().offset, QPointF(0, 0));

    // The expected card is the row less 15 on the left and right and 5 at the top and bottom: a
    // 390 by 80 row gives 360 by 70, and a 44 high row gives 34.
    struct Case {
        int height;
        QRect card;
    };
    for (const Case& c : {Case{80, QRect(15, 5, 360, 70)}, Case{44, QRect(15, 5, 360, 34)}}) {
        cell->resize(390, c.height);
        cell->layoutIfNeeded();
        EXPECT_EQ(cell->bgView->geometry(), c.card) << c.height;
    }
    // Too low for both insets: the card gives way instead of turning inside out.
    cell->resize(390, 6);
    // The two vertical insets take 10 of a row only 6 high, which would leave -4. The height must
    // stop at 0 while the width stays 360.
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->bgView->height(), 0);
    EXPECT_EQ(cell->bgView->width(), 360);
}

TEST(CardCells, ContainerRoundsOnlyTheChosenCorners) {
    std::unique_ptr<OVRINBaseContainerTableViewCellzqv> cell(
        OVRINBaseTableViewCellzqv::make<OVRINBaseContainerTableViewCellzqv>());
    ASSERT_NE(cell->container, nullptr);
    EXPECT_EQ(cell->container->parentWidget(), cell.get());
    EXPECT_EQ(cell->container->x(), 12);
    EXPECT_EQ(cell->container->height(), 44);
    EXPECT_EQ(cell->rectCorner(), 0u);

    // The sample points lie 0.3 inside each corner, where even a small rounding cuts them off.
    // With a radius of 10, the point is about 13.7 from the arc's centre and so outside the mask.
    const double w = cell->container->width(), h = cell->container->height();
    const QPointF topLeft(0.3, 0.3), topRight(w - 0.3, 0.3), bottomLeft(0.3, h - 0.3), bottomRight(w - 0.3, h - 0.3);
    struct Case {
        unsigned corners;
        bool tl, tr, bl, br; // corner pixel still shown
    };
    // As the expectations show, 3 selects both top corners, 12 both bottom ones and 15 all four.
    // The same cell takes the values in turn, so going from 15 to 3 also proves that the bottom
    // corners become square again.
    for (const Case& c : {Case{0, true, true, true, true}, Case{15, false, false, false, false},
                          Case{3, false, false, true, true}, Case{12, true, true, false, false}}) {
            cell->setRectCorner(c.corners);
        EXPECT_EQ(cell->rectCorner(), c.corners);
        const QPainterPath mask = cell->container->maskPath();
        // An empty path contains no point, so the checks below would fail for a cell that simply
        // has no mask. Only the value 0 may take this way out.
        if (c.corners == 0 && mask.isEmpty())
            continue; // no mask: square corners
        EXPECT_EQ(mask.contains(topLeft), c.tl) << c.corners;
        EXPECT_EQ(mask.contains(topRight), c.tr) << c.corners;
        EXPECT_EQ(mask.contains(bottomLeft), c.bl) << c.corners;
        EXPECT_EQ(mask.contains(bottomRight), c.br) << c.corners;
    }
}

TEST(CardCells, ContainerWidthFollowsTheShorterScreenSide) {
    // The current profile is shared by the whole process, so it is copied here and put back at the
    // end for the tests that follow.
    const platform::DeviceProfile saved = platform::DeviceProfile::current();
    for (const QSizeF screen : {QSizeF(390, 844), QSizeF(844, 390)}) {
        platform::DeviceProfile profile = saved;
        profile.screenSize = screen;
        platform::DeviceProfile::setCurrent(profile);
        std::unique_ptr<OVRINBaseContainerTableViewCellzqv> cell(
            OVRINBaseTableViewCellzqv::make<OVRINBaseContainerTableViewCellzqv>());
        // Both orientations have 390 as the shorter side, and 390 less 12 on either side is 366.
        // Using the plain width would give 820 for the 844 wide screen.
        EXPECT_EQ(cell->container->width(), 366) << screen.width();
    }
    platform::DeviceProfile::setCurrent(saved);
}
