#include "platform/ui/controller/Animations.h"
#include "platform/ui/list/NestedScrollCoordinator.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;
using testing_support::spinUntil;

namespace {

class Numbers : public QObject, public TableViewDataSource {
public:
    int numberOfRows(TableView&, int) override { return 100; }
    TableViewCell* cellForRow(TableView& table, const IndexPath& p) override {
        TableViewCell* cell = table.dequeueReusableCell(QStringLiteral("n"), p);
        cell->textLabel()->setText(QString::number(p.row));
        return cell;
    }
};

// A pager screen: a 200-point header, a 40-point bar, and under them two pages side by
// side, each a list. The outer list stops with the bar at its top (offset 200).
class NestedScrollTest : public ::testing::Test {
protected:
    static constexpr double kPinned = 200;

    void SetUp() override {
        root = std::make_unique<View>();
        root->resize(390, 844);
        outer = new ScrollView;
        root->addSubview(outer);
        outer->setGeometry(0, 0, 390, 844);
        outer->setBounces(false);
        outer->setContentSize(QSizeF(390, kPinned + 40 + 804));
        auto* header = new View;
        header->setBackgroundColor(Qt::darkCyan);
        outer->contentView()->addSubview(header);
        header->setGeometry(0, 0, 390, 200);
        pages = new ScrollView;
        outer->contentView()->addSubview(pages);
        pages->setGeometry(0, 240, 390, 804);
        pages->setPagingEnabled(true);
        pages->setContentSize(QSizeF(780, 804));
        for (int i = 0; i < 2; ++i) {
            auto* list = new TableView;
            list->registerCell<TableViewCell>(QStringLiteral("n"));
            list->setDataSource(&numbers);
            pages->contentView()->addSubview(list);
            list->setGeometry(390 * i, 0, 390, 804);
            lists[i] = list;
        }
        coordinator = new NestedScrollCoordinator(outer);
        coordinator->setPinnedOffset(kPinned);
        coordinator->addInner(lists[0]);
        coordinator->addInner(lists[1]);
        root->show();
        root->layoutIfNeeded();
        driver = std::make_unique<ScreenDriver>(root.get());
    }
    void TearDown() override { Animations::setEnabled(true); }

    void slowDrag(double fromY, double toY, double x = 200) { driver->swipe({x, fromY}, {x, toY}, 400, 16, 200); }
    double outerY() const { return outer->contentOffset().y(); }
    double innerY(int i = 0) const { return lists[i]->contentOffset().y(); }
    bool settled() const {
        return !outer->isDecelerating() && !lists[0]->isDecelerating() && !pages->isDecelerating()
            && !outer->isDragging() && !lists[0]->isDragging();
    }

    Numbers numbers;
    std::unique_ptr<View> root;
    ScrollView* outer = nullptr;
    ScrollView* pages = nullptr;
    TableView* lists[2] = {};
    NestedScrollCoordinator* coordinator = nullptr;
    std::unique_ptr<ScreenDriver> driver;
};

TEST_F(NestedScrollTest, UpwardDragMovesTheOuterListFirstThenTheInner) {
    slowDrag(700, 550);
    EXPECT_NEAR(outerY(), 140, 2);
    EXPECT_EQ(innerY(), 0);

    slowDrag(700, 500);
    EXPECT_EQ(outerY(), kPinned);
    // 190 points of movement: 60 went to the outer list, the rest to the inner one.
    EXPECT_GT(innerY(), 100);
    EXPECT_LT(innerY(), 135);
}

TEST_F(NestedScrollTest, DownwardDragBringsTheInnerListToItsTopThenMovesTheOuter) {
    outer->setContentOffset(QPointF(0, kPinned));
    lists[0]->setContentOffset(QPointF(0, 100));
    slowDrag(400, 450);
    EXPECT_EQ(outerY(), kPinned);
    EXPECT_NEAR(innerY(), 60, 2);

    slowDrag(300, 500);
    EXPECT_EQ(innerY(), 0);
    EXPECT_NEAR(outerY(), kPinned - 130, 10);

    slowDrag(300, 700);
    EXPECT_EQ(outerY(), 0);
    EXPECT_EQ(innerY(), 0);
}

TEST_F(NestedScrollTest, AtTheTopAnInnerListIsPulledOnlyWhenAllowed) {
    driver->press({200, 400});
    for (int i = 1; i <= 10; ++i)
        driver->moveTo({200, 400.0 + i * 20}, 30);
    EXPECT_EQ(innerY(), 0);
    EXPECT_EQ(outerY(), 0);
    driver->release(1);

    coordinator->setInnerPullsDownAtTop(true);
    driver->press({200, 400});
    for (int i = 1; i <= 10; ++i)
        driver->moveTo({200, 400.0 + i * 20}, 30);
    EXPECT_LT(innerY(), -50);
    EXPECT_EQ(outerY(), 0);
    driver->release(1);
    ASSERT_TRUE(spinUntil([&] { return settled(); }, 3000));
    EXPECT_EQ(innerY(), 0);
}

TEST_F(NestedScrollTest, AFlingCarriesOnFromTheOuterListIntoTheInner) {
    driver->swipe({200, 750}, {200, 650}, 30, 3);
    ASSERT_TRUE(spinUntil([&] { return settled(); }, 8000));
    EXPECT_EQ(outerY(), kPinned);
    EXPECT_GT(innerY(), 50);
}

TEST_F(NestedScrollTest, WhileTheHeaderShowsOtherPagesStayAtTheirTop) {
    outer->setContentOffset(QPointF(0, kPinned));
    lists[1]->setContentOffset(QPointF(0, 300));
    coordinator->setCurrentInner(lists[0]);
    outer->setContentOffset(QPointF(0, 50));
    EXPECT_EQ(innerY(1), 0);
}

TEST_F(NestedScrollTest, SidewaysSwipeTurnsThePageWithoutMovingTheOuterList) {
    outer->setContentOffset(QPointF(0, 100));
    driver->swipe({300, 600}, {60, 610}, 300, 10, 200);
    ASSERT_TRUE(spinUntil([&] { return settled(); }, 3000));
    EXPECT_EQ(pages->contentOffset().x(), 390);
    EXPECT_EQ(outerY(), 100);
    EXPECT_EQ(innerY(1), 0);
}

TEST_F(NestedScrollTest, WheelGoesToTheOuterListUntilItIsPinned) {
    driver->scroll(lists[0], {0, 120});
    EXPECT_EQ(outerY(), 120);
    EXPECT_EQ(innerY(), 0);
    driver->scroll(lists[0], {0, 120});
    EXPECT_EQ(outerY(), kPinned);
    driver->scroll(lists[0], {0, 120});
    EXPECT_EQ(outerY(), kPinned);
    EXPECT_EQ(innerY(), 120);
    driver->scroll(lists[0], {0, -200});
    EXPECT_EQ(innerY(), 0);
    EXPECT_EQ(outerY(), kPinned);
    driver->scroll(lists[0], {0, -50});
    EXPECT_EQ(outerY(), kPinned - 50);
}

} // namespace

// Without a header above the bar the outer list pins at its top: a pull at the top is the
// inner list's own (its refresh control shows), and it springs back when let go.
TEST_F(NestedScrollTest, WithoutAHeaderAnInnerListIsPulledAtTheTop) {
    outer->setContentSize(QSizeF(390, 844));
    pages->setGeometry(0, 40, 390, 804);
    coordinator->setPinnedOffset(0);
    driver->press({200, 400});
    for (int i = 1; i <= 10; ++i)
        driver->moveTo({200, 400.0 + i * 20}, 30);
    EXPECT_LT(innerY(), -50);
    EXPECT_EQ(outerY(), 0);
    driver->release(1);
    ASSERT_TRUE(spinUntil([&] { return settled(); }, 3000));
    EXPECT_EQ(innerY(), 0);
}
