// Tags laid out in lines that start at the section's left inset.

#include "platform/ui/list/CollectionView.h"
#include "platform/ui/list/CollectionViewCell.h"
#include "platform/ui/list/CollectionViewDataSource.h"
#include "platform/ui/list/CollectionViewDelegate.h"
#include "ui/list/OVRINLeftAlignFlowLayoutzqv.h"

#include <gtest/gtest.h>

namespace {

// Serves as both data source and delegate, so the item count and the item sizes come from the one
// list of widths and cannot disagree.
class Tags : public QObject, public platform::CollectionViewDataSource, public platform::CollectionViewDelegate {
    Q_OBJECT
public:
    QList<double> widths;
    int numberOfItems(platform::CollectionView&, int) override { return int(widths.size()); }
    platform::CollectionViewCell* cellForItem(platform::CollectionView&, const platform::IndexPath&) override {
        return new platform::CollectionViewCell;
    }
    QSizeF sizeForItem(platform::CollectionView&, platform::CollectionFlowLayout&, const platform::IndexPath& path) override {
        return QSizeF(widths.at(path.row), 30);
    }
};

} // namespace

TEST(LeftAlignLayout, LinesStartAtTheLeftInsetAndItemsFollowAtTheSpacing) {
    auto* layout = new OVRINLeftAlignFlowLayoutzqv;
    layout->setSectionInset(QMarginsF(15, 10, 15, 10));
    layout->setMinimumInteritemSpacing(8);
    platform::CollectionView view(layout);
    view.resize(300, 400);
    Tags tags;
    // The insets leave 300 - 30 = 270 for a line. The first two tags need 60 + 8 + 80 = 148 and
    // share it; the third would bring that to 356 and has to start a new line.
    tags.widths = {60, 80, 200};
    view.setDelegate(&tags);
    view.setDataSource(&tags);
    view.layoutIfNeeded();
    layout->prepare();

    const auto a = layout->layoutAttributesForItem({0, 0});
    const auto b = layout->layoutAttributesForItem({0, 1});
    const auto c = layout->layoutAttributesForItem({0, 2});
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->frame.x(), 15);
    // The second tag follows the left inset, the first tag and one spacing: 15 + 60 + 8 = 83.
    // Spreading the free space of the line between the items would move it further right.
    EXPECT_EQ(b->frame.x(), 83);
    EXPECT_EQ(a->frame.y(), b->frame.y());
    EXPECT_EQ(c->frame.x(), 15);
    EXPECT_GT(c->frame.y(), a->frame.y());

    // Positions can be asked for by item or by area, and both ways must give the same place.
    // Elements with a kind are left out because their row numbers do not name tags.
    const auto all = layout->layoutAttributesForElements(QRectF(0, 0, 300, 400));
    for (const auto& element : all)
        if (element.kind.isEmpty() && element.indexPath.row == 1) {
            EXPECT_EQ(element.frame.x(), 83);
        }
}

#include "LeftAlignLayoutTest.moc"
