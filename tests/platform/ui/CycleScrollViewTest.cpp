/*
 * Checks a carousel through its delegate: which page it shows after a scroll, when it turns by
 * itself, how it lays out neighbouring pages, and which index a tap reports. The delegate hands
 * out labels and writes each page's index into its text, so reading the current cell's text tells
 * which page was filled in. The fixture puts one carousel into a shown window with animations off
 * and drives it with simulated touches. Tests set the timing before the pages, then either scroll
 * directly or spin the event loop until a timed turn comes.
 */
#include "ControllerTestSupport.h"

#include "platform/ui/controller/Animations.h"
#include "platform/ui/list/CycleScrollView.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"
#include "support/TestSupport.h"

using namespace platform;
using namespace uitest;

namespace {

// Pages that say their index.
class PageSource : public CycleScrollViewDelegate {
public:
    // Counts each cell it makes, so that a test can tell reused cells from new ones.
    View* customCellForCycleScrollView(CycleScrollView&) override {
        ++made;
        return new Label;
    }
    // The cast is unchecked and holds because customCellForCycleScrollView returns nothing but
    // Labels; another kind of cell there needs a change here too.
    void setupCustomCell(View* cell, int index, CycleScrollView&) override {
        static_cast<Label*>(cell)->setText(QStringLiteral("page %1").arg(index));
    }
    void cycleScrollViewDidSelectItemAtIndex(CycleScrollView&, int index) override { taps.append(index); }
    int made = 0;
    QList<int> taps;
};

// With animations off, a test can read the new page straight after a scroll call, without waiting
// for a slide.
class CycleScrollViewTest : public ScreenTest {
protected:
    void SetUp() override {
        // The base set-up comes first: showRoot and the driver both need the window.
        ScreenTest::SetUp();
        Animations::setEnabled(false);
        controller = std::make_shared<ViewController>();
        showRoot(controller);
        carousel = new CycleScrollView(QRect(15, 100, 360, 180), &source);
        controller->view()->addSubview(carousel);
        driver = std::make_unique<ScreenDriver>(window.get());
    }
    void TearDown() override {
        // The switch is static and not tied to this fixture's window, so it is turned on again
        // here for whatever runs next.
        Animations::setEnabled(true);
        ScreenTest::TearDown();
    }
    // Gives an empty string when there is no current cell or it is not a Label, so a wrong state
    // fails the comparison instead of crashing.
    QString shown() const {
        auto* page = qobject_cast<Label*>(carousel->currentCell());
        return page ? page->text() : QString();
    }
    // The carousel is given this object's address. Declared before the controller, it is destroyed
    // after it.
    PageSource source;
    ViewController::Ptr controller;
    CycleScrollView* carousel = nullptr;
    std::unique_ptr<ScreenDriver> driver;
};

} // namespace

TEST_F(CycleScrollViewTest, OnePagePerEntryRoundFromTheLastToTheFirst) {
    carousel->setImageURLStringsGroup({QString(), QString(), QString()});
    EXPECT_EQ(carousel->pageCount(), 3);
    EXPECT_EQ(shown(), QStringLiteral("page 0"));
    carousel->scrollToNextPage();
    EXPECT_EQ(shown(), QStringLiteral("page 1"));
    carousel->scrollToNextPage();
    // Second of two steps in a row: from page 1 to 2, then past the end to 0.
    carousel->scrollToNextPage();
    EXPECT_EQ(shown(), QStringLiteral("page 0"));
    carousel->scrollToPreviousPage();
    EXPECT_EQ(shown(), QStringLiteral("page 2"));
    // Four page changes over three pages would need more cells if each page got its own.
    EXPECT_LE(source.made, 2) << "two cells are refilled by index";
    driver->tap(carousel);
    EXPECT_EQ(source.taps, QList<int>{2});
}

TEST_F(CycleScrollViewTest, MovesOnByItselfAndNotWithOnePageOrNone) {
    carousel->setAutoScrollTimeInterval(std::chrono::milliseconds(50));
    carousel->setImageURLStringsGroup({QString(), QString()});
    // No scroll call is made here, so only the timer can bring index 1.
    ASSERT_TRUE(testing_support::spinUntil([this] { return carousel->currentIndex() == 1; }));
    carousel->setImageURLStringsGroup({QString()});
    // A carousel of two pages on the same interval counts the turns the single page skips.
    PageSource otherSource;
    auto* clock = new CycleScrollView(QRect(15, 300, 360, 180), &otherSource);
    controller->view()->addSubview(clock);
    clock->setAutoScrollTimeInterval(std::chrono::milliseconds(50));
    clock->setImageURLStringsGroup({QString(), QString()});
    ASSERT_TRUE(testing_support::spinUntil([clock] { return clock->currentIndex() == 1; }));
    // Going to 1 and back to 0 takes the clock two turns, time enough for the single page to have
    // moved if it were going to.
    ASSERT_TRUE(testing_support::spinUntil([clock] { return clock->currentIndex() == 0; }));
    EXPECT_EQ(carousel->currentIndex(), 0);
    carousel->setImageURLStringsGroup({});
    EXPECT_FALSE(carousel->currentCell());
    // With no pages a tap has no index to report, so the list stays empty.
    driver->tap(carousel);
    EXPECT_TRUE(source.taps.isEmpty());
}

TEST_F(CycleScrollViewTest, PageFlowShowsTheNeighboursShrunkBesideTheCurrentPage) {
    // Page flow with a page narrower than the carousel, so that the neighbours show at rest.
    QList<int> moves;
    // Adds a record of the reported scroll positions to the page source; cells, texts and taps
    // work as in the base.
    struct MoveSource : PageSource {
        QList<int>* moves = nullptr;
        void cycleScrollViewDidScrollToIndex(CycleScrollView&, int index) override { moves->append(index); }
    } flowSource;
    flowSource.moves = &moves;
    auto* flow = new CycleScrollView(QRect(0, 320, 390, 120), &flowSource);
    controller->view()->addSubview(flow);
    flow->setBackgroundColor(Qt::white);
    flow->setPageFlow(240, 18, 10);
    flow->setImageURLStringsGroup({QString(), QString(), QString()});
    auto text = [](View* page) { return page ? static_cast<Label*>(page)->text() : QString(); };
    // The 240 wide page is centred in 390: (390 - 240) / 2 = 75.
    EXPECT_EQ(flow->pageFrame(0), QRect(75, 0, 240, 120));
    // The left neighbour's slot starts at 75 - 240 = -165. Insets of 18 at the sides and 10 at top
    // and bottom leave 204 x 100 from x = -147, so its last 57 pixels show.
    EXPECT_EQ(flow->pageFrame(-1), QRect(-165 + 18, 10, 240 - 36, 100));
    EXPECT_EQ(flow->pageFrame(1), QRect(315 + 18, 10, 240 - 36, 100));
    // A missing cell ends the test here, before the lines below use the pointers.
    for (View* page : {flow->currentCell(), flow->sideCell(-1), flow->sideCell(1)})
        ASSERT_TRUE(page);
    for (View* page : {flow->currentCell(), flow->sideCell(-1), flow->sideCell(1)})
        page->setBackgroundColor(QColor(0x50, 0x80, 0xc0));
    settle();
    EXPECT_EQ(flow->currentCell()->geometry(), flow->pageFrame(0));
    EXPECT_EQ(flow->sideCell(-1)->geometry(), flow->pageFrame(-1));
    EXPECT_EQ(flow->sideCell(1)->geometry(), flow->pageFrame(1));
    EXPECT_EQ(text(flow->currentCell()), QStringLiteral("page 0"));
    EXPECT_EQ(text(flow->sideCell(-1)), QStringLiteral("page 2"));
    EXPECT_EQ(text(flow->sideCell(1)), QStringLiteral("page 1"));
    // Only the saving is checked; the picture is not compared with another.
    EXPECT_TRUE(ScreenRender::savePng(window.get(), testing_support::renderPath("platform-cycle-page-flow.png")));

    flow->scrollToNextPage();
    settle();
    // One entry means that the first showing of page 0 was not reported as a move.
    EXPECT_EQ(moves, QList<int>{1});
    EXPECT_EQ(text(flow->currentCell()), QStringLiteral("page 1"));
    EXPECT_EQ(flow->currentCell()->geometry(), flow->pageFrame(0));
    EXPECT_EQ(text(flow->sideCell(-1)), QStringLiteral("page 0"));
    EXPECT_EQ(text(flow->sideCell(1)), QStringLiteral("page 2"));
    // Two steps back is one step forward round the list.
    flow->scrollToIndex(0);
    settle();
    flow->scrollToIndex(2);
    settle();
    // The jump from 0 to 2 reports its destination alone, without page 1 on the way.
    EXPECT_EQ(moves, (QList<int>{1, 0, 2}));
    EXPECT_EQ(text(flow->sideCell(1)), QStringLiteral("page 0"));
    driver->tap(flow);
    EXPECT_EQ(flowSource.taps, QList<int>{2});
    // One page: no neighbours.
    flow->setImageURLStringsGroup({QString()});
    EXPECT_FALSE(flow->sideCell(-1));
    EXPECT_FALSE(flow->sideCell(1));
}

// A finger on the carousel holds it: it does not move on under the finger, and the tap
// opens the page the finger went down on, also when the turn came while the finger was down.
TEST_F(CycleScrollViewTest, AFingerHoldsThePageItWentDownOn) {
    carousel->setAutoScrollTimeInterval(std::chrono::milliseconds(60));
    carousel->setImageURLStringsGroup({QString(), QString(), QString()});
    ASSERT_EQ(carousel->currentIndex(), 0);
    const QPointF centre = driver->centerOf(carousel);
    driver->press(centre);
    // 300 ms is five intervals of 60 ms, so a carousel that was not held would have turned.
    testing_support::spinFor(300); // a finger held past the carousel's step: the time is the subject
    EXPECT_EQ(carousel->currentIndex(), 0) << "the carousel moved on under the finger";
    driver->release();
    EXPECT_EQ(source.taps, QList<int>{0});
    // Let go, it moves on again.
    EXPECT_TRUE(testing_support::spinUntil([this] { return carousel->currentIndex() == 1; }, 2000));

    // A turn already on its way when the finger comes down: the page under the finger opens.
    carousel->setAutoScrollTimeInterval(std::chrono::milliseconds(0));
    // A slide has to be under way when the finger comes down; with animations off the page would
    // have changed already.
    Animations::setEnabled(true);
    carousel->scrollToNextPage();   // page 2 slides in from the right
    // 20 pixels from the left edge at mid-height, where the outgoing page still lies early in the
    // slide.
    driver->press(QPointF(carousel->mapTo(window.get(), QPoint(20, 90))));
    driver->release();
    Animations::setEnabled(false);
    // Makes sure the second tap was reported before last() reads it; otherwise the earlier tap on
    // page 0 would be compared.
    ASSERT_EQ(source.taps.size(), 2);
    EXPECT_EQ(source.taps.last(), 1) << "the left edge still showed page 1";
}
