/*
 * Drives whole pager screens in a window with drags and taps and checks that the title bar, the
 * pages and the scrolling agree. The fixture opens a screen, lets it settle and reads three
 * offsets: how far the header has scrolled away, which page is turned to, and how far that page's
 * list has moved. Pages are 390 wide, so page 2 lies at 780. When titles change, a test first
 * updates the screen's arrays, then reloads the bar, then the pager. Later tests cover the bar
 * alone: spacing, shrinking of wide titles, and the fades where a title is cut.
 */
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/controller/NavigationBar.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/list/CollectionViewCell.h"
#include "platform/ui/list/NestedScrollCoordinator.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Font.h"
#include "support/TestSupport.h"
#include "tests/support/TestClock.h"
#include "ui/KitScreenFixture.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/pager/CategoryDotTitleView.h"
#include "ui/pager/CategoryIndicatorLineView.h"
#include "ui/pager/CategoryTitleCell.h"
#include "ui/pager/OVRINCommonPagerListRefreshViewControllerzqv.h"
#include "ui/pager/OVRINNestPagerListRefreshViewControllerzqv.h"
#include "ui/pager/PagerTestScreens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using Screen = pagertest::PagerScreen<OVRINCommonPagerViewControllerzqv>;
using pagertest::kTitles;
// Also the distance the main table scrolls before the bar pins: an offset of kHeader means the
// header is gone and the bar is at the top.
constexpr int kHeader = 120;

// Records what the bar reports, as a screen that installs itself as its delegate sees it.
class BarEvents : public QObject, public CategoryTitleViewDelegate {
public:
    // Both callbacks write into one list, so their order relative to each other is checked too.
    QStringList events;
    void didSelectedItemAtIndex(CategoryTitleView&, int index) override {
        events.append(QStringLiteral("selected %1").arg(index));
    }
    void didClickSelectedItemAtIndex(CategoryTitleView&, int index) override {
        events.append(QStringLiteral("clicked %1").arg(index));
    }
};

class CommonPager : public kittest::KitScreenFixture {
protected:
    // Makes the screen the window's root, lays it out and waits, so positions read afterwards are
    // final. The default of 40 rows gives the lists enough to scroll; the template parameter lets
    // another screen class be opened the same way.
    template <class S = Screen>
    std::shared_ptr<S> open(const QStringList& titles, int header, int rows = 40, bool dots = false) {
        auto s = std::make_shared<S>(titles, header, rows, dots);
        showRoot(s);
        s->view()->layoutIfNeeded();
        settle();
        return s;
    }
    // Window coordinates include every scroll offset in between, so this tells where a view really
    // appears.
    QPoint inWindow(const QWidget* w) const { return w->mapTo(window.get(), QPoint(0, 0)); }
    // A drag that ends with the finger held still, so nothing flings.
    void slowDrag(const QPointF& from, const QPointF& to) {
        driver->swipe(from, to, 400, 16, 200);
        settle();
    }
    // 0 while the header is fully shown, the header's height once the bar is pinned.
    static double mainY(OVRINCommonPagerViewControllerzqv& s) { return s.pager()->mainTableView()->contentOffset().y(); }
    // The pages lie side by side, so the offset divided by 390 is the page's index.
    static double pagesX(OVRINCommonPagerViewControllerzqv& s) { return s.pager()->listContainerScrollView()->contentOffset().x(); }
    static double listY(pagertest::RowsPage& page) { return page.tableView()->contentOffset().y(); }
    // The centre of a title's text in the window.
    QPointF titleCentre(OVRINCommonPagerViewControllerzqv& s, int index) const {
        return driver->centerOf(s.categoryView()->cellAtIndex(index));
    }
    // Expected colours are taken from the theme and not written out, so the tests hold for
    // whichever theme is set.
    static const OVRINThemeManagerzqv& theme() { return OVRINThemeManagerzqv::sharedManager(); }
};

TEST_F(CommonPager, BarLooksAsTheKitsTabsAndPinsOnceTheHeaderHasScrolledAway) {
    auto s = open(kTitles, kHeader);
    CategoryTitleView* bar = s->categoryView();
    ASSERT_NE(bar, nullptr);
    // Without the dots flag the screen makes the plain bar; the dot test below gets the other
    // class.
    EXPECT_EQ(qobject_cast<CategoryDotTitleView*>(bar), nullptr);
    EXPECT_EQ(bar->height(), 40);
    EXPECT_EQ(bar->width(), 390);
    EXPECT_EQ(inWindow(bar).y(), kHeader);
    EXPECT_EQ(bar->titles(), kTitles);
    // The pager turns its pages without taking the bar's delegate, which leaves that place free
    // for a screen to install its own, as BarEvents does in the next test.
    EXPECT_EQ(bar->delegate(), nullptr);
    EXPECT_EQ(ovrin_background(bar), theme().backgroundColor);
    EXPECT_EQ(ovrin_background(bar->collectionView()), theme().backgroundColor);

    CategoryTitleCell* first = bar->cellAtIndex(0);
    CategoryTitleCell* second = bar->cellAtIndex(1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->titleLabel()->textColor(), theme().titleColor);
    EXPECT_EQ(second->titleLabel()->textColor(), theme().lightTitleColor);
    EXPECT_EQ(first->titleLabel()->font(), platform::Fonts::bold(16));
    EXPECT_EQ(second->titleLabel()->font(), platform::Fonts::bold(16));
    // Three short titles share the bar's width evenly.
    const double gapLeft = first->geometry().left();
    // QRect::right is the last pixel inside, hence the 1: a first cell at 40 with width 60 ends at
    // 99, and a second one at 140 leaves 140 - 99 - 1 = 40.
    const double gapMiddle = second->geometry().left() - first->geometry().right() - 1;
    EXPECT_NEAR(gapLeft, gapMiddle, 1.5);

    ASSERT_EQ(bar->indicators().size(), 1);
    CategoryIndicatorLineView* indicator = bar->indicators().first();
    EXPECT_EQ(indicator->size(), QSize(22, 3));
    EXPECT_EQ(indicator->indicatorColor(), theme().titleColor);
    EXPECT_EQ(indicator->geometry().bottom() + 1, 40);
    EXPECT_NEAR(indicator->geometry().center().x(), first->geometry().center().x(), 1.5);

    platform::View* line = s->line();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->parentWidget(), bar);
    // The separator lies inside the bar, along its lower edge, so it moves and pins with the bar.
    EXPECT_EQ(line->geometry(), QRect(0, 40 - int(theme().separatorHeight), 390, int(theme().separatorHeight)));
    EXPECT_EQ(ovrin_background(line), theme().separatorColor_new);

    // Upwards: first the header leaves, then the page's list scrolls under the pinned bar.
    pagertest::RowsPage& page = *s->pages[0];
    // About 40 of the finger's 50 points reach the main table. That is less than the header, so
    // the page's list must not have moved at all.
    slowDrag({200, 700}, {200, 650});
    EXPECT_NEAR(mainY(*s), 40, 3);
    EXPECT_EQ(listY(page), 0);
    // Some 80 points of header are left, so roughly 200 of this drag go on to the list; the bound
    // of 150 leaves slack. The main table stops at exactly kHeader.
    slowDrag({200, 700}, {200, 400});
    EXPECT_EQ(mainY(*s), kHeader);
    EXPECT_EQ(inWindow(bar).y(), 0);
    EXPECT_GT(listY(page), 150);
    const double scrolled = listY(page);
    // The bar stays pinned while the list goes on.
    slowDrag({200, 700}, {200, 500});
    EXPECT_EQ(inWindow(bar).y(), 0);
    EXPECT_GT(listY(page), scrolled + 150);

    // Downwards: the list comes back to its top first, then the header.
    slowDrag({200, 300}, {200, 500});
    EXPECT_EQ(mainY(*s), kHeader);
    EXPECT_EQ(inWindow(bar).y(), 0);
    // The list has given back most of the previous drag but is still well off its top, so the main
    // table has to stay pinned during all of it.
    EXPECT_LT(listY(page), scrolled + 150);
    EXPECT_GT(listY(page), 100);
    // Two drags of 600 are far more than what is left of the list and the 120 of header together,
    // so the end position does not depend on exact distances. Both offsets stop at 0 and do not go
    // past it.
    slowDrag({200, 200}, {200, 800});
    slowDrag({200, 200}, {200, 800});
    EXPECT_EQ(listY(page), 0);
    EXPECT_EQ(mainY(*s), 0);
    EXPECT_EQ(inWindow(bar).y(), kHeader);
}

TEST_F(CommonPager, SwipesAndTitleTapsTurnThePagesWhichLoadOnceWhenFirstReached) {
    auto s = open(kTitles, kHeader);
    CategoryTitleView* bar = s->categoryView();
    // Opening asks for the first page only; the others do not even have a view until they are
    // reached.
    EXPECT_EQ(s->asked, QList<int>{0});
    EXPECT_FALSE(s->pages[1]->isViewLoaded());
    EXPECT_EQ(s->pages[0]->parentViewController(), s.get());
    const platform::WidgetFinder finder(window.get());
    EXPECT_NE(finder.find(platform::WidgetFinder::Role::Label, QStringLiteral("Forex 1")), nullptr);
    BarEvents events;
    bar->setDelegate(&events);

    // A leftward swipe over the page turns to the next one; the header stays where it was.
    slowDrag({340, 600}, {60, 605});
    EXPECT_EQ(pagesX(*s), 390);
    EXPECT_EQ(mainY(*s), 0);
    EXPECT_EQ(bar->selectedIndex(), 1);
    EXPECT_EQ(bar->cellAtIndex(1)->titleLabel()->textColor(), theme().titleColor);
    EXPECT_EQ(bar->cellAtIndex(0)->titleLabel()->textColor(), theme().lightTitleColor);
    EXPECT_NEAR(bar->indicators().first()->geometry().center().x(), bar->cellAtIndex(1)->geometry().center().x(), 1.5);
    EXPECT_EQ(s->asked, (QList<int>{0, 1}));
    EXPECT_NE(finder.find(platform::WidgetFinder::Role::Label, QStringLiteral("Metals 1")), nullptr);
    // The first page is kept, as the end of this test shows, but its rows are out of sight and the
    // finder no longer gives them.
    EXPECT_EQ(finder.find(platform::WidgetFinder::Role::Label, QStringLiteral("Forex 1")), nullptr);
    // The current page is the one that keeps the bar pinned.
    EXPECT_EQ(s->pager()->scrollCoordinator()->currentInner(), s->pages[1]->tableView());

    // A tap on a title goes straight there.
    driver->tap(titleCentre(*s, 2));
    settle();
    EXPECT_EQ(pagesX(*s), 780);
    EXPECT_EQ(bar->selectedIndex(), 2);
    EXPECT_NE(finder.find(platform::WidgetFinder::Role::Label, QStringLiteral("Indices 1")), nullptr);
    EXPECT_NEAR(bar->indicators().first()->geometry().center().x(), bar->cellAtIndex(2)->geometry().center().x(), 1.5);
    // A tap on the selected title is reported as a tap only.
    driver->tap(titleCentre(*s, 2));
    settle();
    // The swipe gives "selected 1" without a click. The tap on title 2 gives "selected 2" and then
    // "clicked 2"; the second tap on it adds only "clicked 2".
    EXPECT_EQ(events.events, (QStringList{QStringLiteral("selected 1"), QStringLiteral("selected 2"),
                                          QStringLiteral("clicked 2"), QStringLiteral("clicked 2")}));
    EXPECT_EQ(pagesX(*s), 780);

    // Back and forth: each page was asked for once and kept.
    slowDrag({60, 600}, {340, 605});
    EXPECT_EQ(pagesX(*s), 390);
    EXPECT_EQ(bar->selectedIndex(), 1);
    driver->tap(titleCentre(*s, 0));
    settle();
    EXPECT_EQ(pagesX(*s), 0);
    // Pages 1 and 0 were visited again without a new request, so each index stands here once.
    EXPECT_EQ(s->asked, (QList<int>{0, 1, 2}));
    EXPECT_EQ(s->pager()->validListDict().size(), 3);
    // Pages out of sight stay children of the screen; they are not detached when another one is
    // turned to.
    for (const auto& page : s->pages)
        EXPECT_EQ(page->parentViewController(), s.get());
}

TEST_F(CommonPager, OutOfRangeTabIsRetriedEveryHalfSecondUntilItsTitleExists) {
    // Time moves only through advance here, which lets the half-second steps be checked to the
    // millisecond without waiting.
    testing_support::TestClock clock;
    auto s = open({QStringLiteral("Forex"), QStringLiteral("Metals")}, 0);
    // Two titles exist, so index 2 is one past the end: nothing is selected and a retry is
    // scheduled.
    s->selectTab(2);
    EXPECT_EQ(s->categoryView()->selectedIndex(), 0);
    clock.advance(500);
    EXPECT_EQ(s->categoryView()->selectedIndex(), 0);
    EXPECT_EQ(pagesX(*s), 0);
    // The retry at 500 found no third title and scheduled one successor, so there is a single
    // pending call and not a growing pile.
    EXPECT_EQ(clock.pending(), 1u);

    // The third title arrives from the server; the next retry takes it.
    auto third = std::make_shared<pagertest::RowsPage>(QStringLiteral("Indices"), 10);
    // Title and page are added as a pair, and before the reloads, so that bar and pager agree on
    // three entries when the retry comes.
    s->titleArray.append(QStringLiteral("Indices"));
    s->childArray.append(third);
    s->categoryView()->setTitles(s->titleArray);
    s->categoryView()->reloadData();
    s->pager()->reloadData();
    // The last retry ran at 500, so the next is due at 1000: after 499 more nothing has happened
    // yet, and 1 later the tab is taken.
    clock.advance(499);
    EXPECT_EQ(s->categoryView()->selectedIndex(), 0);
    clock.advance(1);
    EXPECT_EQ(s->categoryView()->selectedIndex(), 2);
    EXPECT_EQ(pagesX(*s), 780);
    EXPECT_EQ(clock.pending(), 0u);

    // -1 never selects anything, however long it is retried.
    s->selectTab(-1);
    // Long enough for ten retries; each leaves the selection alone and schedules just one more.
    clock.advance(5000);
    EXPECT_EQ(s->categoryView()->selectedIndex(), 2);
    EXPECT_EQ(pagesX(*s), 780);
    EXPECT_EQ(clock.pending(), 1u);

    // Once the screen is gone the pending retry does nothing and is not scheduled again.
    QPointer<OVRINCommonPagerViewControllerzqv> gone(s.get());
    showRoot(std::make_shared<platform::ViewController>());
    s.reset();
    // The test's own references are dropped as well, else they could hold the objects past the
    // point that is checked.
    third.reset();
    settle();
    EXPECT_TRUE(gone.isNull());
    clock.advance(500);
    EXPECT_EQ(clock.pending(), 0u);
}

TEST_F(CommonPager, ReloadWithFewerPagesComesBackToAPageThatExists) {
    auto s = open(kTitles, kHeader);
    s->selectTab(2);
    // No settle in between: selectTab has turned the page by the time it returns.
    ASSERT_EQ(pagesX(*s), 780);
    s->titleArray = {QStringLiteral("Crypto")};
    s->childArray = {std::make_shared<pagertest::RowsPage>(QStringLiteral("Crypto"), 5)};
    s->categoryView()->setTitles(s->titleArray);
    s->categoryView()->reloadData();
    // With one page left, the old offset of 780 would lie past the content. The reload has to
    // bring the container, the bar's selection and the pager's index back to 0 together.
    s->pager()->reloadData();
    settle();
    EXPECT_EQ(pagesX(*s), 0);
    EXPECT_EQ(s->categoryView()->selectedIndex(), 0);
    EXPECT_EQ(s->pager()->currentIndex(), 0);
    const platform::WidgetFinder finder(window.get());
    EXPECT_NE(finder.find(platform::WidgetFinder::Role::Label, QStringLiteral("Crypto 1")), nullptr);
    EXPECT_EQ(finder.find(platform::WidgetFinder::Role::Label, QStringLiteral("Indices 1")), nullptr);
}

// With waiting on, a page is requested only when the page area can be seen or the screen calls
// showPages. Each case reloads, checks whether page 0 was requested, performs its step and checks
// again.
TEST_F(CommonPager, WaitingPagesAreAskedForOnceThePageAreaComesIntoSightOrWhenShown) {
    enum class Then { Nothing, ScrollToPages, ShowPages };
    struct Case {
        const char* name;
        int header;
        Then then;
        // Whether the reload alone already requests page 0, before the step in then is carried
        // out.
        bool askedBeforeThen;
    };
    const Case cases[] = {
        {"a header taller than the window, left alone", 1200, Then::Nothing, false},
        {"a header taller than the window, scrolled to the pages", 1200, Then::ScrollToPages, false},
        {"a header taller than the window, pages shown by the screen", 1200, Then::ShowPages, false},
        {"a short header: the pages are in sight at once", kHeader, Then::Nothing, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = open(kTitles, c.header);
        PagerView* pager = s->pager();
        // Opening the screen asked for page 0 with waiting still off, so that entry is removed
        // before the part under test.
        s->asked.clear();
        // Set before the reload, because it is the reload that drops the loaded pages and decides
        // whether to request new ones.
        pager->setPagesWaitUntilShown(true);
        pager->reloadData();
        settle();
        EXPECT_EQ(s->asked, c.askedBeforeThen ? QList<int>{0} : QList<int>{});
        EXPECT_EQ(pager->validListDict().size(), c.askedBeforeThen ? 1 : 0);
        EXPECT_EQ(pager->pagesWait(), !c.askedBeforeThen);
        switch (c.then) {
        case Then::Nothing:
            break;
        case Then::ScrollToPages:
            // Leaves 200 points of the header in sight: with 1200 the offset is 1000, the bar
            // stands at 200 and the pages begin at 240, inside the window.
            pager->mainTableView()->setContentOffset(QPointF(0, c.header - 200));
            settle();
            break;
        case Then::ShowPages:
            pager->showPages();
            settle();
            break;
        }
        const bool asked = c.askedBeforeThen || c.then != Then::Nothing;
        EXPECT_EQ(s->asked, asked ? QList<int>{0} : QList<int>{});
        if (!asked)
            continue;
        // The page that was asked for is the current one, and asking again changes nothing.
        EXPECT_FALSE(pager->pagesWait());
        EXPECT_EQ(pager->scrollCoordinator()->currentInner(), s->pages[0]->tableView());
        EXPECT_EQ(s->pages[0]->tableView()->window(), window.get());
        // A second call finds nothing waiting; it must neither request the page again nor add
        // another entry.
        pager->showPages();
        settle();
        EXPECT_EQ(s->asked, QList<int>{0});
        EXPECT_EQ(pager->validListDict().size(), 1);
    }
}

TEST_F(CommonPager, ScreenWithoutTitlesShowsAnEmptyBarAndNoPages) {
    auto s = open({}, 0);
    // The header view exists with the full width and no height, which puts the bar at the very
    // top.
    EXPECT_EQ(s->header()->height(), 0);
    EXPECT_EQ(s->header()->width(), 390);
    EXPECT_EQ(s->categoryView()->height(), 40);
    EXPECT_EQ(inWindow(s->categoryView()).y(), 0);
    // -1 stands for no selection; with titles the bar starts at 0.
    EXPECT_EQ(s->categoryView()->selectedIndex(), -1);
    EXPECT_EQ(s->categoryView()->collectionView()->numberOfItems(0), 0);
    // The indicator is still there but hidden, as it has no title to stand under.
    EXPECT_FALSE(s->categoryView()->indicators().first()->isVisible());
    EXPECT_TRUE(s->pager()->validListDict().isEmpty());
    EXPECT_EQ(s->pager()->listContainerScrollView()->contentSize().width(), 0);
    EXPECT_TRUE(s->asked.isEmpty());
    // Nothing to turn to; swipes and out-of-range taps change nothing.
    slowDrag({340, 600}, {60, 605});
    EXPECT_EQ(pagesX(*s), 0);
}

TEST_F(CommonPager, DotBarShowsOneRedDotRightOfTheFlaggedTitle) {
    const QStringList titles{QStringLiteral("Watchlist"), QStringLiteral("Forex"), QStringLiteral("Metals")};
    auto s = open(titles, 0, 10, true);
    auto* bar = qobject_cast<CategoryDotTitleView*>(s->categoryView());
    ASSERT_NE(bar, nullptr);
    // Gives the indexes of all titles whose dot is visible, so a check also notices a dot on a
    // title that should have none.
    auto shownDots = [&] {
        QList<int> shown;
        for (int i = 0; i < titles.size(); ++i)
            if (bar->cellAtIndex(i)->dotView()->isVisible())
                shown.append(i);
        return shown;
    };
    EXPECT_TRUE(shownDots().isEmpty());
    // One flag per title, in the order of the titles.
    s->updateDotStates({false, true, false});
    EXPECT_EQ(shownDots(), QList<int>{1});
    CategoryTitleCell* cell = bar->cellAtIndex(1);
    platform::View* dot = cell->dotView();
    EXPECT_EQ(dot->size(), QSize(6, 6));
    EXPECT_EQ(dot->backgroundColor(), theme().redColor);
    // Centred on the text's top-right corner, 5 points further right.
    const QSize text = cell->titleLabel()->intrinsicContentSize();
    // Needed for the two lines below: only an untruncated text is as wide on screen as its
    // intrinsic size says.
    EXPECT_FALSE(cell->titleLabel()->isTruncated());
    // The text is centred in its cell, so its right edge is half of both widths: a cell of 80 with
    // a text of 50 gives 65.
    const double textRight = (cell->width() + text.width()) / 2.0;
    const double textTop = (cell->height() - text.height()) / 2.0;
    // QRect::center works in whole pixels: a dot 6 wide at 100 gives 102 although its middle is
    // 103. The added half and the tolerance of 1 cover that.
    EXPECT_NEAR(dot->geometry().center().x() + 0.5, textRight + 5, 1);
    EXPECT_NEAR(dot->geometry().center().y() + 0.5, textTop, 1);
    // An empty list flags nothing, so dots that were showing go away.
    s->updateDotStates({});
    EXPECT_TRUE(shownDots().isEmpty());

    // Without dot style the call changes nothing.
    auto plain = open(titles, 0, 10, false);
    EXPECT_EQ(qobject_cast<CategoryDotTitleView*>(plain->categoryView()), nullptr);
    plain->updateDotStates({true, true, true});
    for (int i = 0; i < titles.size(); ++i)
        EXPECT_FALSE(plain->categoryView()->cellAtIndex(i)->dotView()->isVisible());
}

TEST_F(CommonPager, MainTableRunsWithOtherPansButNotWithALoadedPagesNestedContent) {
    auto s = open(kTitles, kHeader);
    platform::GestureRecognizer& mainPan = *s->pager()->mainTableView()->panGestureRecognizer();
    platform::ScrollView* container = s->pager()->listContainerScrollView();
    platform::GestureRecognizer& containerPan = *container->panGestureRecognizer();
    platform::GestureRecognizer& listPan = *s->pages[0]->tableView()->panGestureRecognizer();
    // Carries a recognizer that is not a pan, to show that only pans may run together with the
    // main table's.
    platform::View elsewhere;
    platform::TapGestureRecognizer tap(&elsewhere);
    platform::ScrollView strip;

    EXPECT_TRUE(s->gestureShouldRecognizeSimultaneously(mainPan, containerPan));
    EXPECT_TRUE(s->gestureShouldRecognizeSimultaneously(mainPan, listPan));
    EXPECT_FALSE(s->gestureShouldRecognizeSimultaneously(mainPan, tap));

    // The container serves as the page's nested content only because its pan was allowed just
    // before: the same pair now changes from allowed to refused.
    s->pages[0]->nestContent = container;
    EXPECT_TRUE(s->checkIsNestContentScrollView(container));
    EXPECT_FALSE(s->gestureShouldRecognizeSimultaneously(mainPan, containerPan));
    // The answer must not depend on which of the two recognizers asks.
    EXPECT_FALSE(s->gestureShouldRecognizeSimultaneously(containerPan, mainPan));
    // The page's own list still runs with the main table; header and list share one drag only as
    // long as it does.
    EXPECT_TRUE(s->gestureShouldRecognizeSimultaneously(mainPan, listPan));

    // A page that has not been loaded yet does not count.
    s->pages[2]->nestContent = &strip;
    EXPECT_FALSE(s->checkIsNestContentScrollView(&strip));
    EXPECT_TRUE(s->gestureShouldRecognizeSimultaneously(mainPan, *strip.panGestureRecognizer()));
    // Reaching page 2 loads it, and the same question about the strip gets the opposite answer.
    driver->tap(titleCentre(*s, 2));
    settle();
    EXPECT_TRUE(s->checkIsNestContentScrollView(&strip));
    EXPECT_FALSE(s->gestureShouldRecognizeSimultaneously(mainPan, *strip.panGestureRecognizer()));
}

TEST_F(CommonPager, PageReportsItsScrollsAndScrollsWithoutACallbackToo) {
    auto page = std::make_shared<pagertest::RowsPage>(QStringLiteral("Stocks"), 60);
    // Shown as the root with no pager around it, so nothing has set the scroll callback and the
    // list has to scroll without one.
    showRoot(page);
    EXPECT_FALSE(bool(page->scrollCallback));
    EXPECT_EQ(page->listView(), page->view());
    EXPECT_EQ(page->listScrollView(), page->tableView());
    slowDrag({200, 700}, {200, 400});
    EXPECT_GT(listY(*page), 200);

    QList<double> seen;
    page->listViewDidScrollCallback([&seen](platform::ScrollView& list) { seen.append(list.contentOffset().y()); });
    slowDrag({200, 400}, {200, 600});
    // Also guards the next line, since last must not be called on an empty list.
    ASSERT_FALSE(seen.isEmpty());
    // The final report matches the offset at rest, so the list did not move on unreported.
    EXPECT_EQ(seen.last(), listY(*page));
}

// Both list-refresh variants: at the top, a pull goes to the page's list, whose refresh
// control shows under the bar and refreshes, while the header and the bar stay put; the
// plain pagers move nothing.
TEST_F(CommonPager, ListRefreshVariantsLetThePagesListBePulledDownAtTheTop) {
    struct Case {
        const char* name;
        // A function and not a finished screen, so each case opens a new screen of its own class
        // only when its turn comes.
        std::function<std::shared_ptr<OVRINCommonPagerViewControllerzqv>()> make;
        // Whether the page's list follows the finger down past its top; in the plain variants
        // nothing moves.
        bool pulls;
    };
    const std::vector<Case> cases = {
        {"common", [] { return std::make_shared<Screen>(kTitles, kHeader); }, false},
        {"common list refresh",
         [] { return std::make_shared<pagertest::PagerScreen<OVRINCommonPagerListRefreshViewControllerzqv>>(kTitles, kHeader); },
         true},
        {"nested", [] { return std::make_shared<pagertest::PagerScreen<OVRINNestPagerViewControllerzqv>>(kTitles, kHeader); },
         false},
        {"nested list refresh",
         [] { return std::make_shared<pagertest::PagerScreen<OVRINNestPagerListRefreshViewControllerzqv>>(kTitles, kHeader); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = c.make();
        showRoot(s);
        s->view()->layoutIfNeeded();
        settle();
        // Holds for all four classes: the main table can't be pulled past its top, so a pull never
        // takes the header and the bar along.
        EXPECT_FALSE(s->pager()->mainTableView()->bounces());
        // The cases share only the base type, whose childArray holds general controllers; these
        // screens fill it with RowsPage objects, which is what makes the static cast valid.
        platform::TableView* list = s->childArray.isEmpty() ? nullptr
                                    : static_cast<pagertest::RowsPage*>(s->childArray.first().get())->tableView();
        ASSERT_NE(list, nullptr);
        int refreshes = 0;
        ovrin_addPullDownResreshHandler(list, [&refreshes] { ++refreshes; });
        driver->press({200, 400});
        // Fifteen steps of 20 make a pull of 300. The finger stays down, so the offsets below are
        // read in the middle of the pull, before anything springs back.
        for (int i = 1; i <= 15; ++i)
            driver->moveTo({200, 400.0 + i * 20}, 30);
        EXPECT_EQ(mainY(*s), 0);
        EXPECT_EQ(inWindow(s->categoryView()).y(), kHeader);
        if (c.pulls)
            EXPECT_LT(list->contentOffset().y(), -50);
        else
            EXPECT_EQ(list->contentOffset().y(), 0);
        driver->release(1);
        settle();
        EXPECT_EQ(refreshes, c.pulls ? 1 : 0);
        // Ends the refresh by hand, as the handler only counts. It is called for the plain
        // variants too, where no refresh was running.
        ovrin_stopPullDownRefresh(list);
        // The way back to the top takes time, so the test waits, 3 seconds at most, until the list
        // neither glides nor is dragged.
        ASSERT_TRUE(testing_support::spinUntil([&] { return !list->isDecelerating() && !list->isDragging(); }, 3000));
        EXPECT_EQ(list->contentOffset().y(), 0);
        EXPECT_EQ(mainY(*s), 0);
    }
}

TEST_F(CommonPager, RendersTheBarAndAPageOfRows) {
    auto s = std::make_shared<Screen>(kTitles, kHeader);
    s->setTitle(QStringLiteral("Markets"));
    auto nav = std::make_shared<platform::NavigationController>(s);
    nav->navigationBar()->setTranslucent(false);
    showRoot(nav);
    s->view()->layoutIfNeeded();
    settle();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(s->categoryView()->cellAtIndex(i)->titleLabel()->isTruncated());
    slowDrag({340, 600}, {60, 605});
    ASSERT_EQ(s->categoryView()->selectedIndex(), 1);
    const QString top = testing_support::renderPath(QStringLiteral("pager_common_header.png"));
    ASSERT_TRUE(platform::ScreenRender::savePng(window.get(), top));
    // Reading the file back shows that it holds a picture that can be decoded, not just that
    // saving reported success.
    EXPECT_FALSE(QImage(top).isNull());
    slowDrag({200, 700}, {200, 300});
    // Measured from the screen's own view and not from 0, because the navigation bar takes up the
    // top of the window here.
    ASSERT_EQ(inWindow(s->categoryView()).y(), inWindow(s->view()).y());
    const QString pinned = testing_support::renderPath(QStringLiteral("pager_common_pinned.png"));
    ASSERT_TRUE(platform::ScreenRender::savePng(window.get(), pinned));
    EXPECT_FALSE(QImage(pinned).isNull());
}

} // namespace

TEST_F(CommonPager, TitlesCanKeepTheirSpacingAndGrowByAFixedWidth) {
    auto s = open({QStringLiteral("Watchlist"), QStringLiteral("Markets")}, 0);
    CategoryTitleView* bar = s->categoryView();
    // Where the second title starts while the titles are spread evenly; with fixed spacing it has
    // to move left of this.
    const double spread = bar->collectionView()->layoutAttributesForItem(platform::IndexPath(0, 1))->frame.left();
    bar->setAverageCellSpacingEnabled(false);
    bar->setCellWidthIncrement(15);
    bar->setTitles(bar->titles());
    bar->reloadData();
    settle();
    const QRectF first = bar->collectionView()->layoutAttributesForItem(platform::IndexPath(0, 0))->frame;
    const QRectF second = bar->collectionView()->layoutAttributesForItem(platform::IndexPath(0, 1))->frame;
    // The room left stays at the end: 20 before the first title and between the two.
    EXPECT_EQ(first.left(), 20);
    // No 1 is needed here: unlike QRect, QRectF::right is the left edge plus the width.
    EXPECT_EQ(second.left(), first.right() + 20);
    EXPECT_LT(second.left(), spread);
    platform::Label probe;
    probe.setFont(bar->titleSelectedFont());
    probe.setText(QStringLiteral("Watchlist"));
    // The increment is added once per title on top of the rounded-up text width: a text 72 wide
    // gives a cell of 87.
    EXPECT_EQ(first.width(), std::ceil(double(probe.intrinsicContentSize().width())) + 15);
}

// Titles too wide for the bar together shrink, both fonts alike, as far as they need to
// fit and never below the floor; past it, or with no floor set, the bar scrolls instead.
TEST_F(CommonPager, TitlesTooWideForTheBarShrinkTogetherDownToTheirFloor) {
    const QStringList words{QStringLiteral("Posiciones"), QStringLiteral("Pendientes"), QStringLiteral("Historial")};
    auto s = open(words, kHeader);
    CategoryTitleView* bar = s->categoryView();
    platform::CollectionView* titles = bar->collectionView();
    bar->setAverageCellSpacingEnabled(false);
    // Three titles have four gaps, one at each end and two between: a bar of 390 with a spacing of
    // 20 leaves 310 for text.
    const double room = bar->width() - 4 * bar->cellSpacing();
    ASSERT_GT(room, 0);
    // The titles' width at a selected size of 20, for sizing each case's fonts.
    double natural = 0;
    platform::Label probe;
    probe.setFont(platform::Fonts::bold(20));
    for (const QString& word : words) {
        probe.setText(word);
        natural += std::ceil(double(probe.intrinsicContentSize().width()));
    }
    struct Case {
        // 1.2 means the titles need a fifth more than the room there is.
        double overflow;   // the titles' width at full size over the room the bar has
        double floor;
        // Whether the titles get smaller, and whether they end up inside the bar.
        bool shrinks, fits;
    };
    // At 1.2 a scale of about 0.83 is enough and lies above the floor of 0.7. At 2.0 it would take
    // 0.5, so the scale stops at 0.7 and the bar scrolls. A floor of 1.0 rules out any shrinking.
    const Case cases[] = {{0.8, 0.7, false, true}, {1.2, 0.7, true, true}, {2.0, 0.7, true, false}, {1.2, 1.0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "overflow " << c.overflow << " floor " << c.floor);
        // Text width grows about in step with the font size: with 310 of room and a natural width
        // of 248, an overflow of 1.2 gives a size of 30.
        const double selected = 20 * c.overflow * room / natural;
        bar->setTitleSelectedFont(platform::Fonts::bold(selected));
        // A different size for the titles not selected, so the loop below can tell that both fonts
        // are shrunk by the same share.
        bar->setTitleFont(platform::Fonts::bold(selected * 0.75));
        bar->setMinimumTitleScale(c.floor);
        bar->setTitles(words);
        bar->reloadData();
        settle();
        if (c.shrinks) {
            EXPECT_LT(bar->titleScale(), 1);
            EXPECT_GE(bar->titleScale(), c.floor);
        } else {
            EXPECT_EQ(bar->titleScale(), 1);
        }
        if (c.shrinks && !c.fits)
            EXPECT_DOUBLE_EQ(bar->titleScale(), c.floor) << "the titles stop shrinking only at the floor";
        // Half a point is allowed for rounding, so titles that just fill the bar count as fitting.
        EXPECT_EQ(titles->contentSize().width() <= bar->width() + 0.5, c.fits) << titles->contentSize().width();
        EXPECT_EQ(bar->endFade()->isHidden(), c.fits);
        // Every title shows in its font shrunk by the one share.
        for (int i = 0; i < 2; ++i) {
            CategoryTitleCell* cell = bar->cellAtIndex(i);
            ASSERT_TRUE(cell);
            // The font as it was set. The getters give the full size and the scale is applied only
            // in the cells, hence the multiplication below.
            const QFont set = i == bar->selectedIndex() ? bar->titleSelectedFont() : bar->titleFont();
            // Pixel sizes are whole numbers, so the scaled size is rounded: 30 at 0.83 is 24.9 and
            // shows as 25.
            EXPECT_EQ(cell->titleLabel()->font().pixelSize(), std::lround(set.pixelSize() * bar->titleScale())) << "title " << i;
            EXPECT_FALSE(cell->titleLabel()->isTruncated()) << "title " << i;
        }
        const QString name = QStringLiteral("pager_titles_%1_floor_%2.png").arg(c.overflow).arg(c.floor);
        EXPECT_TRUE(platform::ScreenRender::savePng(bar, testing_support::renderPath(name), 2.0));
    }
}

// A bar too narrow for its titles fades out at an end past which titles lie, in its own
// background, so the title it cuts there ends in the background rather than in a broken
// word; a bar whose titles fit, or that has no background of its own to fade into, shows
// no fade.
TEST_F(CommonPager, ABarFadesOutAtAnEndItCutsATitleAt) {
    const QStringList many{QStringLiteral("Forex"),  QStringLiteral("Metals"),     QStringLiteral("Energy"),
                           QStringLiteral("Indices"), QStringLiteral("Stocks"),    QStringLiteral("Crypto"),
                           QStringLiteral("Bonds"),   QStringLiteral("Commodities")};
    auto s = open(many, kHeader);
    CategoryTitleView* bar = s->categoryView();
    platform::CollectionView* titles = bar->collectionView();
    ASSERT_GT(titles->contentSize().width(), bar->width());
    const QRect barRect(inWindow(bar), bar->size());
    // True if a visible cell lies across the given edge of the bar. With the end at 389, a cell
    // from 370 to 420 counts, while one that ends at 380 does not.
    const auto cutAt = [&](bool start) {
        for (platform::CollectionViewCell* cell : titles->visibleCells()) {
            const QRect r(inWindow(cell), cell->size());
            if (start ? (r.left() < barRect.left() && r.right() > barRect.left())
                      : (r.left() < barRect.right() && r.right() > barRect.right()))
                return true;
        }
        return false;
    };
    // How far the bar's outermost column of pixels, as the window shows it, strays from the
    // bar's background (a cut title left standing there is dark).
    const auto edgeStray = [&](bool start) {
        const QImage shown = window->grab().toImage();
        // The grabbed picture can have more pixels than the window has points: at 780 pixels for
        // 390 points the ratio is 2, and point 389 is read at column 778.
        const double ratio = double(shown.width()) / window->width();
        const int x = int((start ? barRect.left() : barRect.right()) * ratio);
        const QColor background = theme().backgroundColor;
        int stray = 0;
        for (int y = int(barRect.top() * ratio); y < int((barRect.bottom() + 1) * ratio); ++y) {
            const QColor c = shown.pixelColor(x, y);
            // Keeps the largest difference of any colour channel in the column, so a single dark
            // pixel is enough to raise it; 0 is pure background.
            stray = std::max({stray, std::abs(c.red() - background.red()), std::abs(c.green() - background.green()),
                              std::abs(c.blue() - background.blue())});
        }
        return stray;
    };

    // Asserted first, because the fade checks below would prove nothing if no title crossed the
    // end.
    ASSERT_TRUE(cutAt(false)) << "the bar cuts a title at its end";
    EXPECT_TRUE(bar->startFade()->isHidden());
    ASSERT_FALSE(bar->endFade()->isHidden());
    EXPECT_EQ(QRect(inWindow(bar->endFade()), bar->endFade()->size()).right(), barRect.right());
    EXPECT_LE(edgeStray(false), 2) << "the cut title fades out into the background";
    ASSERT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath(QStringLiteral("pager_title_fades.png"))));

    // Scrolled to the last title: the first ones lie past the start.
    driver->tap(bar->cellAtIndex(3));
    settle();
    // The furthest offset there is: content of 600 in a bar of 390 gives 210.
    titles->setContentOffset(QPointF(titles->contentSize().width() - titles->width(), 0), false);
    settle();
    EXPECT_FALSE(bar->startFade()->isHidden());
    EXPECT_TRUE(bar->endFade()->isHidden());
    EXPECT_EQ(inWindow(bar->startFade()).x(), barRect.left());
    // Whether a title happens to cross the start depends on the width of the texts, so the pixels
    // are checked only if one does.
    if (cutAt(true)) {
        EXPECT_LE(edgeStray(true), 2);
    }

    // Only the room beside the first or the last title out of sight: no title is cut there.
    const double room = bar->cellSpacing() / 2;
    titles->setContentOffset(QPointF(room, 0), false);
    settle();
    EXPECT_TRUE(bar->startFade()->isHidden());
    titles->setContentOffset(QPointF(titles->contentSize().width() - titles->width() - room, 0), false);
    settle();
    EXPECT_TRUE(bar->endFade()->isHidden());

    // A plain title's cell keeps room for the larger selected font: that room out of sight
    // cuts no word, a letter out of sight does.
    bar->setTitleFont(platform::Fonts::bold(12));
    // Twice the plain size, so a plain title stands in the middle of a cell much wider than its
    // word. Title 3 has been selected since the tap above, so the last one is drawn in the plain
    // font.
    bar->setTitleSelectedFont(platform::Fonts::bold(24));
    bar->reloadData();
    settle();
    const int last = int(many.size()) - 1;
    const QRectF lastCell = titles->layoutAttributesForItem(platform::IndexPath(0, last))->frame;
    platform::Label probe;
    probe.setFont(bar->titleFont());
    probe.setText(many.at(last));
    const double textRight = lastCell.center().x() + probe.intrinsicContentSize().width() / 2.0;
    // Makes sure there is blank room of more than 4 beside the word, so that the offset 2 past it
    // still lies inside the cell.
    ASSERT_LT(textRight + 4, lastCell.right());
    // Puts the bar's end 2 points behind the word: with the word ending at 600 and a bar of 390,
    // the offset is 212 and the bar shows up to 602.
    titles->setContentOffset(QPointF(textRight + 2 - titles->width(), 0), false);
    settle();
    EXPECT_TRUE(bar->endFade()->isHidden());
    // Now the end lies 4 points inside the word, at 596 in the same example, so its last letter is
    // cut.
    titles->setContentOffset(QPointF(textRight - 4 - titles->width(), 0), false);
    settle();
    EXPECT_FALSE(bar->endFade()->isHidden());

    // Titles that fit: nothing is cut, nothing fades.
    bar->setTitles(kTitles);
    bar->reloadData();
    settle();
    EXPECT_TRUE(bar->startFade()->isHidden());
    EXPECT_TRUE(bar->endFade()->isHidden());

    // A bar that lets what lies behind it show has no colour to fade into.
    bar->setTitles(many);
    // The same wide titles as at the start, so the transparent background is the only reason left
    // for having no fade.
    bar->setBackgroundColor(Qt::transparent);
    bar->reloadData();
    settle();
    titles->setContentOffset(QPointF(0, 0), false);
    settle();
    EXPECT_TRUE(bar->endFade()->isHidden());
}

// A page slides in from the side when it is pushed: a bar of titles wider than itself, laid
// out while its page still lay partly past the window's edge, scrolls a chosen title to the
// middle once the page is in place, and no further than its last title.
TEST_F(CommonPager, ABarLaidOutWhileItsPageSlidesInScrollsOnlyAsFarAsItsTitles) {
    const QStringList many{QStringLiteral("Forex"),  QStringLiteral("Metals"),     QStringLiteral("Energy"),
                           QStringLiteral("Indices"), QStringLiteral("Stocks"),    QStringLiteral("Crypto"),
                           QStringLiteral("Bonds"),   QStringLiteral("Commodities")};
    // Gives the navigation controller a first page, so the screen under test is pushed over it and
    // slides in.
    show(std::make_shared<platform::ViewController>());
    auto s = std::make_shared<Screen>(many, kHeader);
    platform::Animations::setEnabled(true);
    nav->pushViewController(s, true);
    // Both conditions are needed: before the push has begun there is no transition either, and
    // only the top controller tells that state from the finished one.
    waitFor([&] { return !nav->isTransitioning() && nav->topViewController() == s.get(); }, "the page pushed");
    settle();
    CategoryTitleView* bar = s->categoryView();
    platform::CollectionView* titles = bar->collectionView();
    ASSERT_GT(titles->contentSize().width(), bar->width());
    const int last = int(many.size()) - 1;
    // The last title would pull the bar past its end and the first past its start if the offset
    // were not limited; title 3 can be brought towards the middle.
    for (const int index : {last, 0, 3}) {
        SCOPED_TRACE(index);
        // As the finger's tap does: the bar glides to the title.
        bar->selectItemAtIndex(index);
        waitFor([&] { return !titles->isScrollAnimating(); }, "the bar at rest");
        // Content width less the visible width; any offset beyond it would show empty room behind
        // the last title.
        const double furthest = titles->contentSize().width() - titles->width();
        EXPECT_GE(titles->contentOffset().x(), -0.5);
        EXPECT_LE(titles->contentOffset().x(), furthest + 0.5) << "the bar scrolled past its last title";
        CategoryTitleCell* cell = bar->cellAtIndex(index);
        ASSERT_TRUE(cell);
        // The label's frame in the bar's coordinates, after scrolling; it has to lie inside the
        // bar as a whole.
        const QRect shown(cell->titleLabel()->mapTo(bar, QPoint(0, 0)), cell->titleLabel()->size());
        EXPECT_TRUE(bar->rect().contains(shown)) << "the chosen title is cut: " << shown.x() << ".." << shown.right();
    }
    // The switch is not tied to this screen, so it is turned off again for the tests that follow.
    platform::Animations::setEnabled(false);
}
