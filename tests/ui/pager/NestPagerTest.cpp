#include "platform/ui/list/NestedScrollCoordinator.h"
#include "platform/ui/testing/ScreenRender.h"
#include "support/TestSupport.h"
#include "ui/KitScreenFixture.h"
#include "ui/pager/CategoryTitleView.h"
#include "ui/pager/OVRINNestPagerViewControllerzqv.h"
#include "ui/pager/PagerTestScreens.h"

#include <gtest/gtest.h>

namespace {

using InnerBase = pagertest::PagerScreen<OVRINNestPagerViewControllerzqv>;
class OuterPager;

// An inner pager that is a page of an outer one, as the Markets tab's category page is:
// its page is its own view, its list its own main table, and it names the outer page
// container as its nested content.
class InnerPager : public InnerBase, public PagerViewListViewDelegate {
public:
    InnerPager(const QStringList& titles, OVRINCommonPagerViewControllerzqv* outer)
        : InnerBase(titles, 0), parent(outer) {}

    ScrollCallback scrollCallback;
    QPointer<OVRINCommonPagerViewControllerzqv> parent;

    QWidget* listView() override { return view(); }
    platform::ScrollView* listScrollView() override {
        view();
        return pager()->mainTableView();
    }
    void listViewDidScrollCallback(ScrollCallback callback) override { scrollCallback = std::move(callback); }
    platform::ScrollView* ovrin_nestContentScrollView() override {
        return parent ? parent->pager()->listContainerScrollView() : nullptr;
    }

protected:
    void viewDidLoad() override {
        InnerBase::viewDidLoad();
        platform::TableView* table = pager()->mainTableView();
        QObject::connect(table, &platform::ScrollView::contentOffsetChanged, this, [this, table] {
            if (scrollCallback)
                scrollCallback(*table);
        });
    }
};

// The outer pager: a watch list page and a page that is itself a pager; every page names
// the outer page container as its nested content.
class OuterPager : public OVRINNestPagerViewControllerzqv {
public:
    static constexpr int kHeader = 100;

    void handlePagerDatas() override {
        OVRINNestPagerViewControllerzqv::handlePagerDatas();
        titleArray = {QStringLiteral("Watchlist"), QStringLiteral("Markets")};
        watchlist = std::make_shared<pagertest::RowsPage>(QStringLiteral("Watch"), 40);
        markets = std::make_shared<InnerPager>(QStringList{QStringLiteral("Forex"), QStringLiteral("Metals")}, this);
        childArray = {watchlist, markets};
    }
    void setupHeader() override {
        auto* banner = new platform::View;
        banner->setFrame(QRect(0, 0, 390, kHeader));
        banner->setBackgroundColor(QColor(0x0B, 0x8F, 0x6A));
        setHeader(banner);
    }
    PagerViewListViewDelegate* initListAtIndex(PagerView& pager, int index) override {
        PagerViewListViewDelegate* page = OVRINNestPagerViewControllerzqv::initListAtIndex(pager, index);
        if (index == 0)
            watchlist->nestContent = pager.listContainerScrollView();
        return page;
    }

    std::shared_ptr<pagertest::RowsPage> watchlist;
    std::shared_ptr<InnerPager> markets;
};

class NestPager : public kittest::KitScreenFixture {
protected:
    void SetUp() override {
        KitScreenFixture::SetUp();
        outer = std::make_shared<OuterPager>();
        showRoot(outer);
        outer->view()->layoutIfNeeded();
        settle();
    }
    void slowDrag(const QPointF& from, const QPointF& to) {
        driver->swipe(from, to, 400, 16, 200);
        settle();
    }
    double outerY() const { return outer->pager()->mainTableView()->contentOffset().y(); }
    double outerX() const { return outer->pager()->listContainerScrollView()->contentOffset().x(); }

    std::shared_ptr<OuterPager> outer;
};

TEST_F(NestPager, SwipingBetweenOuterPagesNeverMovesTheOuterMainTable) {
    platform::GestureRecognizer& mainPan = *outer->pager()->mainTableView()->panGestureRecognizer();
    platform::GestureRecognizer& pagesPan = *outer->pager()->listContainerScrollView()->panGestureRecognizer();
    EXPECT_FALSE(outer->gestureShouldRecognizeSimultaneously(mainPan, pagesPan));

    outer->pager()->mainTableView()->setContentOffset(QPointF(0, 50));
    // A swipe that drifts downwards on its way across.
    slowDrag({340, 600}, {60, 640});
    EXPECT_EQ(outerX(), 390);
    EXPECT_EQ(outerY(), 50);
    EXPECT_EQ(outer->categoryView()->selectedIndex(), 1);
    EXPECT_TRUE(outer->markets->isViewLoaded());
    // The second page loaded and names the same container: still no shared gesture.
    EXPECT_FALSE(outer->gestureShouldRecognizeSimultaneously(mainPan, pagesPan));

    slowDrag({60, 600}, {340, 560});
    EXPECT_EQ(outerX(), 0);
    EXPECT_EQ(outerY(), 50);
}

TEST_F(NestPager, VerticalDragInAnInnerPagesListMovesTheOuterHeaderFirstThenTheList) {
    outer->selectTab(1);
    settle();
    InnerPager& inner = *outer->markets;
    ASSERT_TRUE(inner.isViewLoaded());
    inner.view()->layoutIfNeeded();
    settle();
    pagertest::RowsPage& forex = *inner.pages[0];
    platform::GestureRecognizer& outerMainPan = *outer->pager()->mainTableView()->panGestureRecognizer();
    EXPECT_TRUE(outer->gestureShouldRecognizeSimultaneously(outerMainPan, *forex.tableView()->panGestureRecognizer()));
    EXPECT_TRUE(outer->gestureShouldRecognizeSimultaneously(outerMainPan, *inner.pager()->mainTableView()->panGestureRecognizer()));
    // The inner main table is the list the outer pager keeps pinned while it scrolls.
    EXPECT_EQ(outer->pager()->scrollCoordinator()->currentInner(), inner.pager()->mainTableView());

    slowDrag({200, 700}, {200, 660});
    EXPECT_NEAR(outerY(), 30, 3);
    EXPECT_EQ(forex.tableView()->contentOffset().y(), 0);
    slowDrag({200, 700}, {200, 350});
    EXPECT_EQ(outerY(), OuterPager::kHeader);
    EXPECT_GT(forex.tableView()->contentOffset().y(), 200);
    // Both bars are pinned, the inner one under the outer one.
    EXPECT_EQ(outer->categoryView()->mapTo(window.get(), QPoint(0, 0)).y(), 0);
    EXPECT_EQ(inner.categoryView()->mapTo(window.get(), QPoint(0, 0)).y(), 40);

    // Down: the inner list back to its top first, then the outer header.
    const double scrolled = forex.tableView()->contentOffset().y();
    slowDrag({200, 300}, {200, 450});
    EXPECT_EQ(outerY(), OuterPager::kHeader);
    EXPECT_LT(forex.tableView()->contentOffset().y(), scrolled - 100);
    EXPECT_GT(forex.tableView()->contentOffset().y(), 0);
    slowDrag({200, 200}, {200, 800});
    slowDrag({200, 200}, {200, 800});
    EXPECT_EQ(forex.tableView()->contentOffset().y(), 0);
    EXPECT_EQ(outerY(), 0);

    const QString path = testing_support::renderPath(QStringLiteral("pager_nested_markets.png"));
    ASSERT_TRUE(platform::ScreenRender::savePng(window.get(), path));
}

TEST_F(NestPager, WheelOverAnInnerListMovesTheOuterHeaderFirst) {
    outer->selectTab(1);
    settle();
    platform::TableView* forex = outer->markets->pages[0]->tableView();
    driver->scroll(forex, {0, 80});
    EXPECT_EQ(outerY(), 80);
    EXPECT_EQ(forex->contentOffset().y(), 0);
    driver->scroll(forex, {0, 80});
    EXPECT_EQ(outerY(), OuterPager::kHeader);
    driver->scroll(forex, {0, 80});
    EXPECT_EQ(forex->contentOffset().y(), 80);
    driver->scroll(forex, {0, -120});
    EXPECT_EQ(forex->contentOffset().y(), 0);
    EXPECT_EQ(outerY(), OuterPager::kHeader);
    driver->scroll(forex, {0, -60});
    EXPECT_EQ(outerY(), OuterPager::kHeader - 60);
}

TEST_F(NestPager, RightwardSwipeFromTheInnerFirstPageTurnsTheOuterPagerBack) {
    outer->selectTab(1);
    settle();
    InnerPager& inner = *outer->markets;
    platform::ScrollView* innerPages = inner.pager()->listContainerScrollView();
    inner.selectTab(1);
    ASSERT_EQ(innerPages->contentOffset().x(), 390);

    // From the inner second page the swipe stays inside the inner pager.
    slowDrag({60, 600}, {340, 600});
    EXPECT_EQ(innerPages->contentOffset().x(), 0);
    EXPECT_EQ(outerX(), 390);
    EXPECT_EQ(inner.categoryView()->selectedIndex(), 0);
    // Leftwards from the inner first page too.
    slowDrag({340, 600}, {60, 600});
    EXPECT_EQ(innerPages->contentOffset().x(), 390);
    EXPECT_EQ(outerX(), 390);
    slowDrag({60, 600}, {340, 600});
    ASSERT_EQ(innerPages->contentOffset().x(), 0);

    // From the inner first page a rightward swipe goes back to the outer first page.
    slowDrag({60, 600}, {340, 600});
    EXPECT_EQ(outerX(), 0);
    EXPECT_EQ(innerPages->contentOffset().x(), 0);
    EXPECT_EQ(outer->categoryView()->selectedIndex(), 0);
}

TEST_F(NestPager, WithNoPageLoadedAnyTwoPansRecogniseTogether) {
    auto fresh = std::make_shared<OuterPager>();
    ASSERT_FALSE(fresh->isViewLoaded());
    platform::ScrollView a, b;
    EXPECT_FALSE(fresh->checkIsNestContentScrollView(&a));
    EXPECT_TRUE(fresh->gestureShouldRecognizeSimultaneously(*a.panGestureRecognizer(), *b.panGestureRecognizer()));
}

} // namespace
