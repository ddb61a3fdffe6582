/*
 * Drives a real ScrollView with simulated fingers and wheel steps and checks where its content
 * ends up and what it reports. The fixture puts a 390 by 844 scroll view with 3000 points of
 * content into a shown window, and ScreenDriver plays the touches on that window. Callbacks land
 * in a recorder owned by the fixture, whose list keeps the order in which they came. Movement that
 * goes on after the finger lifts is awaited by polling a settled state with a time limit, so the
 * final offset is read only once nothing moves. Some tests switch animations off, a setting shared
 * by the whole process that the fixture turns on again.
 */
#include "platform/ui/controller/Animations.h"
#include "platform/ui/gesture/PanGestureRecognizer.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "support/TestSupport.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;
using testing_support::spinUntil;

namespace {

// Writes what a scroll view reports, in order (did-scroll calls are only counted).
class ScrollRecorder : public QObject, public ScrollViewDelegate {
public:
    // One list takes the callbacks of different kinds, so comparing the whole list checks their
    // order and that nothing was reported twice. It is never cleared, so a test with several drags
    // sees them all.
    QStringList events;
    int scrolls = 0;
    void scrollViewDidScroll(ScrollView&) override { ++scrolls; }
    void scrollViewWillBeginDragging(ScrollView&) override { events << "willBeginDragging"; }
    void scrollViewDidEndDragging(ScrollView&, bool decelerate) override {
        events << (decelerate ? "didEndDragging(decelerate)" : "didEndDragging");
    }
    void scrollViewDidEndDecelerating(ScrollView&) override { events << "didEndDecelerating"; }
    void scrollViewDidEndScrollingAnimation(ScrollView&) override { events << "didEndScrollingAnimation"; }
};

// A phone-sized window with one scroll view filling it.
class ScrollViewTest : public ::testing::Test {
protected:
    // The sizes fix the range that the tests count on: vertically from 0 to 3000 - 844 = 2156, and
    // nothing horizontally, as the content is as wide as the view. Tests that need sideways
    // scrolling set a new content size.
    void SetUp() override {
        root = std::make_unique<View>();
        root->resize(390, 844);
        scroll = new ScrollView;
        root->addSubview(scroll);
        scroll->setGeometry(0, 0, 390, 844);
        scroll->setContentSize(QSizeF(390, 3000));
        scroll->setDelegate(&recorder);
        root->show();
        driver = std::make_unique<ScreenDriver>(root.get());
    }
    // The animation switch is static, so a test that turns it off would change the tests run after
    // it. GoogleTest calls this after a failed ASSERT too, which a line at the end of the test
    // body would not survive.
    void TearDown() override { Animations::setEnabled(true); }

    // A drag that ends with the finger held still: no fling.
    void slowDrag(QPointF from, QPointF to) { driver->swipe(from, to, 300, 10, 200); }
    // True only when no finger, fling, spring or programmed scroll is moving the content. Used as
    // the condition to poll before an exact offset is compared.
    bool settled() { return !scroll->isDecelerating() && !scroll->isScrollAnimating() && !scroll->isDragging(); }

    // The order of these members matters, since they are destroyed from last to first: the driver
    // goes before the window it was built on, and the recorder outlives the scroll view that has
    // it as its delegate.
    ScrollRecorder recorder;
    std::unique_ptr<View> root;
    ScrollView* scroll = nullptr;
    std::unique_ptr<ScreenDriver> driver;
};

TEST_F(ScrollViewTest, SlowDragMovesTheContentWithTheFingerAndReportsTheDrag) {
    // The finger travels 300 points upwards, so the offset grows by 300 less the distance used up
    // in recognising the pan. The 12 points of tolerance allow for the step at which recognition
    // happens.
    slowDrag({200, 600}, {200, 300});
    // The first few points of movement only start the drag.
    EXPECT_NEAR(scroll->contentOffset().y(), 300 - PanGestureRecognizer::kHysteresis, 12);
    EXPECT_EQ(scroll->contentOffset().x(), 0);
    EXPECT_EQ(recorder.events, QStringList({"willBeginDragging", "didEndDragging"}));
    // Several reports show that the content moved along with the finger and did not jump once at
    // the end.
    EXPECT_GT(recorder.scrolls, 5);
    EXPECT_FALSE(scroll->isDecelerating());
}

TEST_F(ScrollViewTest, OffsetAndSizeAreReadableAsProperties) {
    scroll->setContentOffset(QPointF(0, 120));
    EXPECT_EQ(scroll->property("contentOffset").toPointF(), QPointF(0, 120));
    EXPECT_EQ(scroll->property("contentSize").toSizeF(), QSizeF(390, 3000));
    QList<QPointF> seen;
    // Connected after the first change, so the list must hold just the one made through
    // setProperty: the property write has to go through the same path as the setter and emit the
    // signal once.
    QObject::connect(scroll, &ScrollView::contentOffsetChanged, [&](const QPointF& p) { seen.append(p); });
    scroll->setProperty("contentOffset", QPointF(0, 200));
    EXPECT_EQ(seen, QList<QPointF>({QPointF(0, 200)}));
}

TEST_F(ScrollViewTest, PullingBeyondTheTopStretchesAndSpringsBack) {
    // Press, moves and release are sent one by one here, because the offset has to be read while
    // the finger is still down and the content is stretched.
    driver->press({200, 200});
    for (int i = 1; i <= 10; ++i)
        driver->moveTo({200, 200.0 + i * 30}, 30);
    // The finger has gone from y 200 to y 500, 300 points down. The offset must be below -50, so
    // it really stretched, yet short of the full travel less the hysteresis, so it resisted.
    const double pulled = scroll->contentOffset().y();
    // Beyond the edge the content follows the finger less than one to one.
    EXPECT_LT(pulled, -50);
    EXPECT_GT(pulled, -(300 - PanGestureRecognizer::kHysteresis));
    // Repeating the last position for a while leaves the finger without speed at release. What
    // moves the content afterwards is then the spring alone, and the drag still ends with
    // decelerate set, as the content has a way to go back.
    driver->moveTo({200, 500}, 200);
    driver->release(1);
    EXPECT_EQ(recorder.events.last(), "didEndDragging(decelerate)");
    ASSERT_TRUE(spinUntil([&] { return settled(); }, 3000));
    EXPECT_EQ(scroll->contentOffset().y(), 0);
    EXPECT_EQ(recorder.events.last(), "didEndDecelerating");
}

TEST_F(ScrollViewTest, WithoutBounceTheContentStopsAtTheEdges) {
    scroll->setBounces(false);
    // At offset 0 a downward drag has nothing to reveal. The offset is compared without waiting,
    // since with bouncing off there is no spring to run out.
    slowDrag({200, 200}, {200, 600});
    EXPECT_EQ(scroll->contentOffset().y(), 0);
    scroll->setContentOffset(QPointF(0, 2156));   // the last screen
    slowDrag({200, 600}, {200, 200});
    EXPECT_EQ(scroll->contentOffset().y(), 2156);
}

TEST_F(ScrollViewTest, FlingDeceleratesWithinTheContent) {
    // No hold time is passed, so the finger leaves the screen while moving 400 points in 100 ms.
    // That speed is what separates a fling from slowDrag, which rests before it lifts.
    driver->swipe({200, 700}, {200, 300}, 100, 5);
    EXPECT_EQ(recorder.events, QStringList({"willBeginDragging", "didEndDragging(decelerate)"}));
    EXPECT_TRUE(scroll->isDecelerating());
    // Taken right after release, so the later comparison measures only what the deceleration
    // added: more than 300 points, but not past the maximum of 2156.
    const double released = scroll->contentOffset().y();
    ASSERT_TRUE(spinUntil([&] { return settled(); }, 8000));
    EXPECT_GT(scroll->contentOffset().y(), released + 300);
    EXPECT_LE(scroll->contentOffset().y(), scroll->maximumContentOffset().y());
    EXPECT_EQ(recorder.events.last(), "didEndDecelerating");
}

TEST_F(ScrollViewTest, TouchStopsADeceleration) {
    scroll->setDecelerationRate(ScrollView::NormalDeceleration);
    driver->swipe({200, 700}, {200, 300}, 100, 5);
    // An ASSERT, because the rest proves nothing unless the content is moving when the finger
    // comes down.
    ASSERT_TRUE(scroll->isDecelerating());
    testing_support::spinFor(100); // a while into the deceleration: the time is the subject
    driver->press({200, 400});
    // Checked with no wait in between: the press itself must end the deceleration, before the
    // finger moves or lifts.
    EXPECT_FALSE(scroll->isDecelerating());
    const double held = scroll->contentOffset().y();
    testing_support::spinFor(100); // a held finger keeps the offset over time: the time is the subject
    EXPECT_EQ(scroll->contentOffset().y(), held);
    driver->release(50);
}

// One swipe and the page it should end on. Pages count from 0 and the swipe starts on page 1, so 2
// means the next page, 1 back where it began and 0 the page before. A negative distance moves the
// finger to the right.
struct PagingCase {
    const char* name;
    double distance;    // leftward finger travel, as a share of the page width
    int durationMs;
    int holdMs;
    double expectedPage;
};

class ScrollViewPaging : public ScrollViewTest, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(ScrollViewPaging, StopsOnAPage) {
    const PagingCase& c = GetParam();
    // Four pages side by side, 1560 points wide. The height equals the view's, so only the
    // horizontal axis can scroll.
    scroll->setContentSize(QSizeF(390 * 4, 844));
    scroll->setPagingEnabled(true);
    // Starting on page 1 leaves a page on both sides, so forward and backward swipes are decided
    // by the swipe and not by an edge.
    scroll->setContentOffset(QPointF(390, 0));
    // For a share of 0.6 this is 234 points: the finger goes from x 300 to x 66, and the offset
    // should settle at 390 * 2 = 780.
    const double dx = c.distance * 390;
    driver->swipe({300, 400}, {300 - dx, 400}, c.durationMs, 10, c.holdMs);
    ASSERT_TRUE(spinUntil([&] { return settled(); }, 3000)) << c.name;
    EXPECT_EQ(scroll->contentOffset(), QPointF(390 * c.expectedPage, 0)) << c.name;
}

// The first two cases rest for 200 ms before lifting, so distance decides: 0.3 of a page falls
// back, 0.6 turns. The others lift while moving, so even 0.2 of a page, 78 points in 60 ms, is
// enough to turn, and 0.95 still turns only one.
INSTANTIATE_TEST_SUITE_P(Cases, ScrollViewPaging,
                         ::testing::Values(PagingCase{"short slow drag goes back", 0.3, 300, 200, 1},
                                           PagingCase{"long slow drag turns the page", 0.6, 300, 200, 2},
                                           PagingCase{"short quick flick turns the page", 0.2, 60, 0, 2},
                                           PagingCase{"backward flick", -0.2, 60, 0, 0},
                                           PagingCase{"a long fling turns one page only", 0.95, 60, 0, 2}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameterised test's name, and the names must differ. "backward
                             // flick" becomes "backward_flick"; a hyphen would be dropped.
                             std::string n = info.param.name;
                             std::replace(n.begin(), n.end(), ' ', '_');
                             std::erase(n, '-');
                             return n;
                         });

TEST_F(ScrollViewTest, WheelScrollsWithinTheRangeAndPassesOnAtTheEnd) {
    // An outer vertical scroller holding a shorter inner one.
    auto* outer = new ScrollView;
    // Added after the fixture's scroll view and with the same geometry, so it lies over it.
    root->addSubview(outer);
    outer->setGeometry(0, 0, 390, 844);
    outer->setContentSize(QSizeF(390, 2000));
    auto* inner = new ScrollView;
    outer->contentView()->addSubview(inner);
    inner->setGeometry(0, 100, 390, 400);
    // Leaves the inner view 600 - 400 = 200 points to scroll, which is less than two wheel steps
    // of 150.
    inner->setContentSize(QSizeF(390, 600));
    root->layoutIfNeeded();

    driver->scroll(inner, {0, 150});
    EXPECT_EQ(inner->contentOffset().y(), 150);
    EXPECT_EQ(outer->contentOffset().y(), 0);
    // Only 50 of these 150 points fit. The other 100 are dropped and not handed to the outer view,
    // which moves only when a step finds the inner one already at its end.
    driver->scroll(inner, {0, 150});
    EXPECT_EQ(inner->contentOffset().y(), 200);   // clamped at its end
    EXPECT_EQ(outer->contentOffset().y(), 0);
    driver->scroll(inner, {0, 150});               // nothing left inside: the outer one moves
    EXPECT_EQ(inner->contentOffset().y(), 200);
    EXPECT_EQ(outer->contentOffset().y(), 150);
}

TEST_F(ScrollViewTest, ScrollDisabledIgnoresFingerAndWheelButNotCode) {
    scroll->setScrollEnabled(false);
    slowDrag({200, 600}, {200, 300});
    driver->scroll(scroll, {0, 200});
    EXPECT_EQ(scroll->contentOffset().y(), 0);
    // Not only does the content stay put: a disabled view must not announce a drag either.
    EXPECT_TRUE(recorder.events.isEmpty());
    scroll->setContentOffset(QPointF(0, 50));
    EXPECT_EQ(scroll->contentOffset().y(), 50);
}

TEST_F(ScrollViewTest, AnimatedOffsetArrivesAndReportsTheEnd) {
    scroll->setContentOffset(QPointF(0, 800), true);
    EXPECT_TRUE(scroll->isScrollAnimating());
    // Read straight after the call, this shows that the content is still on its way and was not
    // simply put at the target.
    EXPECT_LT(scroll->contentOffset().y(), 800);
    ASSERT_TRUE(spinUntil([&] { return settled(); }, 2000));
    EXPECT_EQ(scroll->contentOffset().y(), 800);
    EXPECT_EQ(recorder.events, QStringList({"didEndScrollingAnimation"}));

    // With animations off, the animated flag is still passed but the offset must have arrived when
    // the call returns, so nothing is awaited.
    Animations::setEnabled(false);
    scroll->setContentOffset(QPointF(0, 100), true);
    EXPECT_EQ(scroll->contentOffset().y(), 100);
    EXPECT_FALSE(scroll->isScrollAnimating());
}

TEST_F(ScrollViewTest, InsetsWidenTheRange) {
    // QMarginsF takes left, top, right, bottom. The top inset lowers the minimum to -64 and the
    // bottom inset raises the maximum from 2156 to 2190.
    scroll->setContentInset(QMarginsF(0, 64, 0, 34));
    EXPECT_EQ(scroll->minimumContentOffset(), QPointF(0, -64));
    EXPECT_EQ(scroll->maximumContentOffset(), QPointF(0, 3000 + 34 - 844));
    scroll->setContentOffset(QPointF(0, -64));
    // The drag pulls the content past -64. Without animations the way back is over at once, so the
    // next line can compare the offset without polling.
    Animations::setEnabled(false);
    slowDrag({200, 300}, {200, 500});   // pulled down beyond the inset, then back
    EXPECT_EQ(scroll->contentOffset().y(), -64);
    // The rectangle ends at 3000, the end of the content. The expected offset is 2190 and not
    // 2156, so showing the last part also keeps it clear of the bottom inset.
    scroll->scrollRectToVisible(QRectF(0, 2900, 10, 100), false);
    EXPECT_EQ(scroll->contentOffset().y(), 3000 + 34 - 844);
}

TEST_F(ScrollViewTest, TheSafeAreaJoinsTheInsetAlongTheAxesTheViewScrolls) {
    auto* strip = new ScrollView;
    root->addSubview(strip);
    strip->setGeometry(0, 0, 390, 120);
    // As high as the strip itself and wider than it, so only the horizontal axis scrolls.
    strip->setContentSize(QSizeF(1200, 120));
    // A bar over the top, a tab bar and the home indicator at the bottom.
    root->setSafeAreaInsets(QMargins(0, 91, 0, 83));
    root->layoutIfNeeded();
    EXPECT_EQ(scroll->adjustedContentInset(), QMarginsF(0, 91, 0, 83));
    // Resting at its top, the content moved down with the inset: its start shows under the bar.
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, -91));
    EXPECT_EQ(scroll->minimumContentOffset(), QPointF(0, -91));
    EXPECT_EQ(scroll->maximumContentOffset(), QPointF(0, 3000 + 83 - 844));
    scroll->setContentInset(QMarginsF(0, 10, 0, 0));
    // The view's own inset and the safe area add up, 10 + 91 = 101 at the top, instead of the
    // larger one winning.
    EXPECT_EQ(scroll->adjustedContentInset(), QMarginsF(0, 101, 0, 83));
    scroll->setContentInset(QMarginsF());
    // A strip that scrolls only sideways takes nothing from the bar above it.
    EXPECT_EQ(strip->adjustedContentInset(), QMarginsF());
    EXPECT_EQ(strip->contentOffset(), QPointF(0, 0));

    // The bar goes: content at its top follows, content scrolled down stays where it is.
    root->setSafeAreaInsets(QMargins(0, 47, 0, 34));
    root->layoutIfNeeded();
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, -47));
    scroll->setContentOffset(QPointF(0, 500));
    root->setSafeAreaInsets(QMargins(0, 91, 0, 83));
    root->layoutIfNeeded();
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 500));

    // Turned off, only the view's own inset counts.
    scroll->setContentOffset(QPointF(0, -91));
    scroll->setContentInsetAdjustmentBehavior(ScrollView::ContentInsetAdjustment::Never);
    EXPECT_EQ(scroll->adjustedContentInset(), QMarginsF());
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 0));
}

TEST_F(ScrollViewTest, ContentViewMovesWithTheOffset) {
    auto* child = new View;
    scroll->contentView()->addSubview(child);
    child->setGeometry(0, 1000, 100, 40);
    scroll->setContentOffset(QPointF(0, 900));
    // The child sits at 1000 in the content. With 900 scrolled away it appears 100 points below
    // the top of the scroll view.
    EXPECT_EQ(child->mapTo(scroll, QPoint(0, 0)), QPoint(0, 100));
}

TEST_F(ScrollViewTest, DragAlongAnAxisThatDoesNotScrollGoesToTheViewBehind) {
    // A vertical list inside a horizontal pager: sideways drags turn the pager.
    auto* pager = new ScrollView;
    root->addSubview(pager);
    pager->setGeometry(0, 0, 390, 844);
    // Paging is not switched on, so the pager stays at the partial offset where the drag leaves
    // it. The last check relies on that.
    pager->setContentSize(QSizeF(390 * 3, 844));
    auto* list = new ScrollView;
    pager->contentView()->addSubview(list);
    list->setGeometry(0, 0, 390, 844);
    list->setContentSize(QSizeF(390, 3000));
    root->layoutIfNeeded();

    slowDrag({300, 400}, {100, 400});
    EXPECT_NEAR(pager->contentOffset().x(), 200 - PanGestureRecognizer::kHysteresis, 12);
    EXPECT_EQ(list->contentOffset().y(), 0);
    slowDrag({100, 600}, {100, 400});   // on the list, now partly out to the left
    EXPECT_NEAR(list->contentOffset().y(), 200 - PanGestureRecognizer::kHysteresis, 12);
    EXPECT_NEAR(pager->contentOffset().x(), 200 - PanGestureRecognizer::kHysteresis, 12);
}

// A pan on a view around the scroll view, standing in for a navigation back swipe.
class EnclosingPan : public QObject, public GestureRecognizerDelegate {
public:
    // The recogniser is attached to the given view, with this object as its delegate. Passing this
    // object as the connection's context makes Qt drop the connection when it is destroyed, so the
    // lambda cannot outlive the flag it writes.
    explicit EnclosingPan(QWidget* view) : pan(new PanGestureRecognizer(view)) {
        pan->setDelegate(this);
        QObject::connect(pan, &GestureRecognizer::action, this, [this] {
            if (pan->state() == GestureRecognizer::State::Began)
                began = true;
        });
    }
    PanGestureRecognizer* pan;
    // Stays true once set, so a test that makes a second drag has to reset it first.
    bool began = false;
};

TEST_F(ScrollViewTest, AtTheLeftEdgeARightwardDragIsSharedWithAnEnclosingPan) {
    EnclosingPan back(root.get());
    scroll->setContentSize(QSizeF(390 * 3, 844));
    // At offset 0 there is nothing to the left to reveal, so both pans are expected to begin on
    // this one drag.
    slowDrag({100, 400}, {300, 400});
    EXPECT_TRUE(back.began);
    EXPECT_TRUE(recorder.events.contains("willBeginDragging"));

    back.began = false;
    // One page in, the same drag has content to reveal. The scroll view must now take it alone,
    // and its offset drops below 390.
    scroll->setContentOffset(QPointF(390, 0));
    slowDrag({100, 400}, {300, 400});
    EXPECT_FALSE(back.began);
    EXPECT_LT(scroll->contentOffset().x(), 390);
}

// Refuses to let the scroll view's drags begin, as a screen may while something else
// owns the finger.
class Refusing : public QObject, public GestureRecognizerDelegate {
public:
    // Lets the test tell a drag that was refused from one that never reached the recogniser.
    int asked = 0;
    bool gestureShouldBegin(GestureRecognizer&) override {
        ++asked;
        return false;
    }
};

TEST_F(ScrollViewTest, AGestureDelegateMayStopTheDrag) {
    Refusing refusing;
    scroll->setGestureDelegate(&refusing);
    slowDrag({200, 600}, {200, 300});
    EXPECT_GT(refusing.asked, 0);
    EXPECT_EQ(scroll->contentOffset().y(), 0);
    // Clears the pointer to a local object before the test ends. The same drag then scrolls, which
    // shows that the refusal alone had stopped it.
    scroll->setGestureDelegate(nullptr);
    slowDrag({200, 600}, {200, 300});
    EXPECT_GT(scroll->contentOffset().y(), 200);
}

TEST_F(ScrollViewTest, IndicatorsShowWhileMovingAndFadeAfterwards) {
    Animations::setEnabled(false);
    driver->press({200, 600});
    driver->moveTo({200, 500});
    driver->moveTo({200, 400});
    QWidget* indicator = scroll->verticalScrollIndicator();
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(indicator->isVisible());
    EXPECT_EQ(scroll->horizontalScrollIndicator(), nullptr);   // nothing to scroll sideways
    // Holding still before the release avoids a fling, so the indicator's time to disappear starts
    // from a view at rest.
    driver->moveTo({200, 400}, 200);
    driver->release(1);
    EXPECT_TRUE(spinUntil([&] { return !indicator->isVisible(); }, 2000));

    // The same indicator pointer is used after this, so the test counts on switching the indicator
    // off hiding the widget, not deleting it.
    scroll->setShowsVerticalScrollIndicator(false);
    slowDrag({200, 600}, {200, 400});
    EXPECT_FALSE(indicator->isVisible());
}

} // namespace
