// The empty-list row hangs its picture and text from the middle of the row; the text
// cell's label fills its rounded cell.

#include "config/OVRINBundleExzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Label.h"
#include "ui/list/OVRINBaseCollectionTextCellzqv.h"
#include "ui/list/OVRINEmptyTableViewCellzqv.h"

#include <gtest/gtest.h>

#include <memory>

// Covers the vertical chain: the picture's top sits at half the row's height, and the text follows
// directly below the picture's 131 points with no gap.
TEST(PlainCells, EmptyRowHangsPictureAndTextFromTheMiddle) {
    std::unique_ptr<OVRINEmptyTableViewCellzqv> cell(OVRINBaseTableViewCellzqv::make<OVRINEmptyTableViewCellzqv>());
    cell->resize(390, 500);
    cell->layoutIfNeeded();
    auto* image = cell->imageView();
    auto* tip = cell->tipLabel();
    ASSERT_TRUE(image && tip);
    const QPoint imageTop = image->mapTo(cell->contentView(), QPoint(0, 0));
    const QPoint tipTop = tip->mapTo(cell->contentView(), QPoint(0, 0));
    EXPECT_EQ(image->size(), QSize(123, 131));
    EXPECT_EQ(imageTop.y(), cell->contentView()->height() / 2);
    // The picture's width is odd, so its exact centre can't fall on whole pixels: in a 390 wide
    // row its left edge would be 133.5, and landing on 133 or 134 is half a point off.
    EXPECT_NEAR(imageTop.x() + 123 / 2.0, cell->contentView()->width() / 2.0, 1);
    EXPECT_EQ(tipTop.y(), imageTop.y() + 131);
    EXPECT_EQ(tip->height(), 18);
    EXPECT_FALSE(tip->text().isEmpty());
    EXPECT_EQ(tip->text(), NSLocalizedString(QStringLiteral("Load_Tip_Empty")));
}

TEST(PlainCells, TextCellLabelFillsTheRoundedCell) {
    OVRINBaseCollectionTextCellzqv cell;
    // Built by hand because the cell is constructed directly here; the label is checked before the
    // lines below use it.
    cell.ovrin_build();
    ASSERT_NE(cell.label, nullptr);
    cell.label->setText(QStringLiteral("BTC"));
    cell.resize(80, 30);
    cell.layoutIfNeeded();
    EXPECT_EQ(cell.label->geometry(), cell.contentView()->rect());
    EXPECT_EQ(cell.contentView()->cornerRadius(), 4);
    EXPECT_EQ(cell.label->text(), QStringLiteral("BTC"));
}
