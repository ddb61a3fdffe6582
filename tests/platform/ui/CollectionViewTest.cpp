#include "platform/core/TypeRegistry.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/list/CollectionFlowLayout.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/list/CollectionViewCell.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;

namespace {

class TagCell : public CollectionViewCell {
public:
    TagCell() {
        label = new QLabel(contentView());
        label->show();
    }
    QLabel* label;
};

class SectionHeader : public CollectionReusableView {};

// Items with sizes of their own, per-section insets, and a journal of selections.
class Items : public QObject, public CollectionViewDataSource, public CollectionViewDelegate {
public:
    QList<QList<QSizeF>> sizes;                  // per section, per item
    QList<QMarginsF> insets;                     // per section; empty: the layout's
    QStringList journal;
    bool headers = false;

    int numberOfSections(CollectionView&) override { return int(sizes.size()); }
    int numberOfItems(CollectionView&, int section) override { return int(sizes.at(section).size()); }
    CollectionViewCell* cellForItem(CollectionView& view, const IndexPath& p) override {
        auto* cell = static_cast<TagCell*>(view.dequeueReusableCell(QStringLiteral("tag"), p));
        cell->label->setText(QStringLiteral("%1.%2").arg(p.section).arg(p.row));
        return cell;
    }
    CollectionReusableView* supplementaryView(CollectionView& view, const QString& kind, const IndexPath& p) override {
        return view.dequeueReusableSupplementaryView(kind, QStringLiteral("head"), p);
    }
    QSizeF sizeForItem(CollectionView&, CollectionFlowLayout&, const IndexPath& p) override {
        return sizes.at(p.section).at(p.row);
    }
    QMarginsF insetForSection(CollectionView& v, CollectionFlowLayout& l, int section) override {
        return section < insets.size() ? insets.at(section) : CollectionViewDelegate::insetForSection(v, l, section);
    }
    QSizeF referenceSizeForHeader(CollectionView&, CollectionFlowLayout&, int) override {
        return headers ? QSizeF(0, 30) : QSizeF();
    }
    void didSelectItem(CollectionView&, const IndexPath& p) override { journal << QStringLiteral("select %1").arg(p.row); }
    void didDeselectItem(CollectionView&, const IndexPath& p) override {
        journal << QStringLiteral("deselect %1").arg(p.row);
    }

    static QList<QSizeF> same(int count, QSizeF size) { return QList<QSizeF>(count, size); }
};

class CollectionViewTest : public ::testing::Test {
protected:
    void SetUp() override { Animations::setEnabled(false); }
    void TearDown() override { Animations::setEnabled(true); }

    void show(CollectionViewLayout* layout, QSize size = QSize(390, 844)) {
        root = std::make_unique<View>();
        root->resize(size);
        view = new CollectionView(layout);
        root->addSubview(view);
        view->setGeometry(QRect(QPoint(0, 0), size));
        view->registerCell<TagCell>(QStringLiteral("tag"));
        view->registerSupplementaryView<SectionHeader>(CollectionFlowLayout::HeaderKind, QStringLiteral("head"));
        view->setDelegate(&items);
        view->setDataSource(&items);
        root->show();
        root->layoutIfNeeded();
        driver = std::make_unique<ScreenDriver>(root.get());
    }
    QRectF frameOf(int section, int item) const { return view->layoutAttributesForItem({section, item})->frame; }

    Items items;
    std::unique_ptr<View> root;
    CollectionView* view = nullptr;
    std::unique_ptr<ScreenDriver> driver;
};

TEST_F(CollectionViewTest, VerticalFlowSpreadsFullLinesAndCentresALoneItem) {
    items.sizes = {Items::same(7, QSizeF(100, 50))};
    auto* flow = new CollectionFlowLayout;
    flow->setSectionInset(QMarginsF(10, 20, 10, 20));
    flow->setMinimumInteritemSpacing(10);
    flow->setMinimumLineSpacing(15);
    show(flow);
    // 370 points of line: three items of 100 with at least 10 between them.
    EXPECT_EQ(frameOf(0, 0), QRectF(10, 20, 100, 50));
    EXPECT_EQ(frameOf(0, 1), QRectF(145, 20, 100, 50));
    EXPECT_EQ(frameOf(0, 2), QRectF(280, 20, 100, 50));
    EXPECT_EQ(frameOf(0, 3), QRectF(10, 85, 100, 50));
    EXPECT_EQ(frameOf(0, 6), QRectF(145, 150, 100, 50));   // alone on its line
    EXPECT_EQ(view->contentSize(), QSizeF(390, 20 + 3 * 50 + 2 * 15 + 20));
    EXPECT_EQ(view->cellForItem({0, 4})->geometry(), QRect(145, 85, 100, 50));
}

TEST_F(CollectionViewTest, ItemsOfTheirOwnSizesBreakLinesWhereTheyNoLongerFit) {
    // Widths 60, 80 and 200 in a view 300 wide, insets 10/15/10/15, spacing 8.
    items.sizes = {{QSizeF(60, 30), QSizeF(80, 30), QSizeF(200, 30)}};
    auto* flow = new CollectionFlowLayout;
    flow->setSectionInset(QMarginsF(15, 10, 15, 10));
    flow->setMinimumInteritemSpacing(8);
    flow->setMinimumLineSpacing(8);
    show(flow, QSize(300, 600));
    EXPECT_EQ(frameOf(0, 0), QRectF(15, 10, 60, 30));
    EXPECT_EQ(frameOf(0, 1), QRectF(205, 10, 80, 30));
    EXPECT_EQ(frameOf(0, 2), QRectF(50, 48, 200, 30));
}

TEST_F(CollectionViewTest, LinesCentreItemsOfDifferentHeights) {
    items.sizes = {{QSizeF(100, 40), QSizeF(100, 80)}};
    auto* flow = new CollectionFlowLayout;
    show(flow, QSize(220, 600));
    EXPECT_EQ(frameOf(0, 0), QRectF(0, 20, 100, 40));
    EXPECT_EQ(frameOf(0, 1), QRectF(120, 0, 100, 80));
}

TEST_F(CollectionViewTest, SectionsTakeTheirOwnInsetsAndHeaders) {
    items.sizes = {Items::same(2, QSizeF(100, 40)), Items::same(2, QSizeF(100, 40))};
    items.insets = {QMarginsF(5, 0, 5, 0), QMarginsF(40, 10, 40, 10)};
    items.headers = true;
    auto* flow = new CollectionFlowLayout;
    show(flow);
    EXPECT_EQ(frameOf(0, 0), QRectF(5, 30, 100, 40));
    const auto header1 = flow->layoutAttributesForSupplementaryView(CollectionFlowLayout::HeaderKind, {1, 0});
    ASSERT_TRUE(header1.has_value());
    EXPECT_EQ(header1->frame, QRectF(0, 70, 390, 30));
    EXPECT_EQ(frameOf(1, 0), QRectF(40, 110, 100, 40));
    EXPECT_EQ(frameOf(1, 1), QRectF(250, 110, 100, 40));
    auto* shown = view->supplementaryView(CollectionFlowLayout::HeaderKind, {1, 0});
    ASSERT_NE(dynamic_cast<SectionHeader*>(shown), nullptr);
    EXPECT_EQ(shown->geometry(), QRect(0, 70, 390, 30));
}

TEST_F(CollectionViewTest, HorizontalFlowFillsColumnsAndScrollsSideways) {
    items.sizes = {Items::same(30, QSizeF(80, 60))};
    auto* flow = new CollectionFlowLayout;
    flow->setScrollDirection(CollectionFlowLayout::ScrollDirection::Horizontal);
    flow->setMinimumLineSpacing(12);
    flow->setMinimumInteritemSpacing(0);
    flow->setSectionInset(QMarginsF(16, 0, 16, 0));
    show(flow, QSize(390, 120));
    // Two items per column of 120 points.
    EXPECT_EQ(frameOf(0, 0), QRectF(16, 0, 80, 60));
    EXPECT_EQ(frameOf(0, 1), QRectF(16, 60, 80, 60));
    EXPECT_EQ(frameOf(0, 2), QRectF(108, 0, 80, 60));
    EXPECT_EQ(view->contentSize(), QSizeF(16 + 15 * 80 + 14 * 12 + 16, 120));
    EXPECT_TRUE(view->canScrollHorizontally());
    EXPECT_FALSE(view->canScrollVertically());
    driver->swipe({300, 60}, {100, 60}, 300, 10, 200);
    EXPECT_GT(view->contentOffset().x(), 150);
    EXPECT_EQ(view->contentOffset().y(), 0);
}

// A custom layout: items on a diagonal, each 100 x 100, one step of 120 apart.
class DiagonalLayout : public CollectionViewLayout {
public:
    int prepared = 0;
    void prepare() override { ++prepared; }
    QSizeF contentSize() const override {
        const int n = collectionView()->numberOfItems(0);
        return QSizeF(n * 120, n * 120);
    }
    QList<CollectionLayoutAttributes> layoutAttributesForElements(const QRectF& rect) const override {
        QList<CollectionLayoutAttributes> result;
        for (int i = 0; i < collectionView()->numberOfItems(0); ++i) {
            const QRectF f(i * 120, i * 120, 100, 100);
            if (f.intersects(rect))
                result.append(CollectionLayoutAttributes::cell({0, i}, f));
        }
        return result;
    }
    std::optional<CollectionLayoutAttributes> layoutAttributesForItem(const IndexPath& p) const override {
        return CollectionLayoutAttributes::cell(p, QRectF(p.row * 120, p.row * 120, 100, 100));
    }
};

TEST_F(CollectionViewTest, CustomLayoutPlacesItemsWhereItSays) {
    items.sizes = {Items::same(50, QSizeF())};
    auto* diagonal = new DiagonalLayout;
    show(diagonal);
    EXPECT_GE(diagonal->prepared, 1);
    // In a 390 x 844 view: items 0 to 3 meet it (item 3 starts at 360).
    EXPECT_EQ(view->indexPathsForVisibleItems(), QList<IndexPath>({{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
    EXPECT_EQ(view->cellForItem({0, 2})->geometry(), QRect(240, 240, 100, 100));
    view->scrollToItem({0, 20}, CollectionView::ScrollPosition::Top, false);
    EXPECT_EQ(view->contentOffset().y(), 2400);
    view->scrollToItem({0, 20}, CollectionView::ScrollPosition::Left, false);
    EXPECT_EQ(view->contentOffset(), QPointF(2400, 2400));
    EXPECT_EQ(view->cellForItem({0, 20})->geometry(), QRect(0, 0, 100, 100));
    EXPECT_EQ(view->cellForItem({0, 2}), nullptr);
    const int prepared = diagonal->prepared;
    diagonal->invalidateLayout();
    root->layoutIfNeeded();
    EXPECT_EQ(diagonal->prepared, prepared + 1);
}

TEST_F(CollectionViewTest, ManyItemsLiveOnAFewCells) {
    items.sizes = {Items::same(10000, QSizeF(120, 120))};
    auto* flow = new CollectionFlowLayout;
    show(flow);
    const int perScreen = view->visibleCells().size();
    EXPECT_GT(perScreen, 10);
    for (double y = 0; y < view->maximumContentOffset().y(); y += 311)
        view->setContentOffset(QPointF(0, y));
    view->setContentOffset(view->maximumContentOffset());
    EXPECT_EQ(view->indexPathsForVisibleItems().last(), IndexPath(0, 9999));
    EXPECT_LE(view->createdCellCount(), perScreen + 6);
    auto* last = static_cast<TagCell*>(view->cellForItem({0, 9999}));
    EXPECT_EQ(last->label->text(), QStringLiteral("0.9999"));
}

TEST_F(CollectionViewTest, TapSelectsAnItemAndScrollToItemCentresIt) {
    items.sizes = {Items::same(60, QSizeF(100, 100))};
    auto* flow = new CollectionFlowLayout;
    show(flow);
    driver->tap(view->cellForItem({0, 4}));
    EXPECT_EQ(items.journal, QStringList({"select 4"}));
    EXPECT_TRUE(view->cellForItem({0, 4})->isSelected());
    driver->tap(view->cellForItem({0, 1}));
    EXPECT_EQ(items.journal, QStringList({"select 4", "deselect 4", "select 1"}));
    EXPECT_EQ(view->indexPathForSelectedItem(), IndexPath(0, 1));

    items.journal.clear();
    view->selectItem({0, 40}, false, CollectionView::ScrollPosition::CenteredVertically);
    EXPECT_TRUE(items.journal.isEmpty());
    const QRectF cell = view->cellForItem({0, 40})->geometry();
    EXPECT_EQ(cell.center().y(), 844 / 2);
    EXPECT_TRUE(view->cellForItem({0, 40})->isSelected());
    view->deselectItem({0, 40}, false);
    EXPECT_FALSE(view->cellForItem({0, 40})->isSelected());
}

TEST_F(CollectionViewTest, CellClassesFromTheTypeRegistry) {
    TypeRegistry::shared().add<CollectionViewCell, TagCell>(QStringLiteral("test.TagCell"));
    items.sizes = {Items::same(3, QSizeF(100, 100))};
    auto* flow = new CollectionFlowLayout;
    show(flow);
    EXPECT_FALSE(view->registerCellClass(QStringLiteral("test.Missing")));
    EXPECT_TRUE(view->registerCellClass(QStringLiteral("test.TagCell"), QStringLiteral("tag")));
    view->reloadData();
    EXPECT_NE(dynamic_cast<TagCell*>(view->cellForItem({0, 0})), nullptr);
    TypeRegistry::shared().remove(QStringLiteral("test.TagCell"));
}

} // namespace
