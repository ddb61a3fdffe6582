/*
 * Checks which of two gestures takes a rightward swipe on a pushed pager screen: the scrolling of
 * its pages or the navigation stack's back swipe. Most tests push a pager screen, put the page
 * container at some offset, swipe, and then read the stack's top controller and the container's
 * offset. One test asks the container's gesture rule directly instead of swiping. The last one
 * leaves the stack aside and asks a bare scroll view, in the middle of a drag, whether its pan
 * counts as a back action.
 */
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/gesture/PanGestureRecognizer.h"
#include "platform/ui/list/ScrollView.h"
#include "ui/KitScreenFixture.h"
#include "ui/pager/OVRINFullScreenGestureViewzqv.h"
#include "ui/pager/OVRINNestPagerViewControllerzqv.h"
#include "ui/pager/PagerTestScreens.h"

#include <gtest/gtest.h>

namespace {

// A navigation stack with a plain screen under a pager screen.
class PagerBackSwipe : public kittest::KitScreenFixture {
protected:
    void SetUp() override {
        KitScreenFixture::SetUp();
        below = std::make_shared<platform::ViewController>();
        nav = std::make_shared<platform::NavigationController>(below);
        showRoot(nav);
    }
    // The layout is forced between two settles, so a test starts from a screen with its pending
    // work done and can set an offset or swipe at once.
    template <class Base>
    std::shared_ptr<pagertest::PagerScreen<Base>> push() {
        auto s = std::make_shared<pagertest::PagerScreen<Base>>(pagertest::kTitles, 0);
        nav->pushViewController(s, false);
        settle();
        s->view()->layoutIfNeeded();
        settle();
        return s;
    }
    // A rightward swipe across the pages, quick enough to pop when the back swipe takes it.
    void swipeRight() {
        // The finger starts 60 points in from the left edge and travels 240 points, well over half
        // of a 390-point page.
        driver->swipe({60, 600}, {300, 600}, 100, 10);
        settle();
    }
    platform::ViewController* top() const { return nav->topViewController(); }

    // Kept so that a test can tell a finished pop, where top() is this controller, from a swipe
    // that only moved the pages.
    platform::ViewController::Ptr below;
    std::shared_ptr<platform::NavigationController> nav;
};

TEST_F(PagerBackSwipe, BackSwipeStartsOnlyFromTheFirstPage) {
    auto s = push<OVRINCommonPagerViewControllerzqv>();
    platform::ScrollView* pages = s->pager()->listContainerScrollView();
    ASSERT_NE(qobject_cast<OVRINFullScreenGestureViewzqv*>(pages), nullptr);

    s->selectTab(1);
    // A page is 390 points wide, so tab 1 rests at 390. The first swipe brings the pages to 0 and
    // the screen stays; only the second one, begun at 0, pops it.
    ASSERT_EQ(pages->contentOffset().x(), 390);
    swipeRight();
    EXPECT_EQ(top(), s.get());
    EXPECT_EQ(pages->contentOffset().x(), 0);
    EXPECT_EQ(s->categoryView()->selectedIndex(), 0);

    swipeRight();
    EXPECT_EQ(top(), below.get());
}

TEST_F(PagerBackSwipe, PagesScrolledOnePointRightKeepTheSwipe) {
    auto s = push<OVRINCommonPagerViewControllerzqv>();
    platform::ScrollView* pages = s->pager()->listContainerScrollView();
    // A single point off the start is enough to refuse the pop: the swipe is spent on bringing the
    // pages back to 0.
    pages->setContentOffset(QPointF(1, 0));
    swipeRight();
    EXPECT_EQ(top(), s.get());
    EXPECT_EQ(pages->contentOffset().x(), 0);
}

TEST_F(PagerBackSwipe, PageContainerSharesItsDragWithTheBackSwipeOnlyAtOrLeftOfItsStart) {
    auto s = push<OVRINCommonPagerViewControllerzqv>();
    auto* pages = qobject_cast<OVRINFullScreenGestureViewzqv*>(s->pager()->listContainerScrollView());
    ASSERT_NE(pages, nullptr);
    platform::GestureRecognizer& own = *pages->panGestureRecognizer();
    platform::GestureRecognizer& back = *nav->interactivePopGestureRecognizer();
    platform::View elsewhere;
    // A pan on an unrelated view. The container has to refuse it at each offset, which shows that
    // sharing is granted to the back swipe and not to pans in general.
    platform::PanGestureRecognizer otherPan(&elsewhere);
    struct Case {
        double offset;
        bool withBackSwipe;
    };
    // The offsets sit around the limit: at the start, 12 points pulled past it, one point into the
    // pages, and a whole page in.
    for (const Case c : {Case{0, true}, Case{-12, true}, Case{1, false}, Case{390, false}}) {
        SCOPED_TRACE(c.offset);
        pages->setContentOffset(QPointF(c.offset, 0));
        EXPECT_EQ(pages->gestureShouldRecognizeSimultaneously(own, back), c.withBackSwipe);
        EXPECT_FALSE(pages->gestureShouldRecognizeSimultaneously(own, otherPan));
    }
}

TEST_F(PagerBackSwipe, NestedPagersContainerIsAPlainScrollViewThatStillLetsTheScreenGoFromItsStart) {
    auto s = push<OVRINNestPagerViewControllerzqv>();
    platform::ScrollView* pages = s->pager()->listContainerScrollView();
    EXPECT_EQ(qobject_cast<OVRINFullScreenGestureViewzqv*>(pages), nullptr);
    s->selectTab(2);
    swipeRight();
    EXPECT_EQ(top(), s.get());
    // Tab 2 rests at 2 * 390 = 780, so one swipe moves back by exactly one page, to 390.
    EXPECT_EQ(pages->contentOffset().x(), 390);
    s->selectTab(0);
    swipeRight();
    EXPECT_EQ(top(), below.get());
}

// Any scroll view shares a rightward drag from its left edge, and nothing else.
TEST_F(PagerBackSwipe, ScrollViewsOwnPanIsABackActionOnlyRightwardsFromItsLeftEdge) {
    auto* strip = new platform::ScrollView(screen->view());
    // Takes the place of the navigation stack that SetUp made the root, so no pager or back swipe
    // is involved here.
    showRoot(screen);
    strip->setGeometry(0, 300, 390, 120);
    strip->setContentSize(QSizeF(1200, 120));
    strip->setBounces(false);
    strip->show();
    platform::View elsewhere;
    platform::PanGestureRecognizer otherPan(&elsewhere);
    struct Case {
        double offset;
        double dx;
        bool backAction;
    };
    // The content can scroll 1200 - 390 = 810 points, so offset 300 has room on both sides. Only a
    // rightward drag at 0 has nothing left to scroll.
    for (const Case c : {Case{0, 120, true}, Case{0, -120, false}, Case{1, 120, false}, Case{300, 120, false}}) {
        SCOPED_TRACE(QStringLiteral("offset %1 dx %2").arg(c.offset).arg(c.dx).toStdString());
        strip->setContentOffset(QPointF(c.offset, 0));
        driver->press({200, 360});
        // A quarter of the way, 30 points, gets the pan going, so the answer is asked for while
        // the drag is under way.
        driver->moveTo({200 + c.dx / 4, 360});
        // The question comes as the drag begins, before it has moved the content far.
        strip->setContentOffset(QPointF(c.offset, 0));
        EXPECT_EQ(strip->isPanBackAction(*strip->panGestureRecognizer()), c.backAction);
        EXPECT_FALSE(strip->isPanBackAction(otherPan));
        driver->moveTo({200 + c.dx, 360});
        driver->release(1);
        settle();
    }
}

} // namespace
