// The screen of the Markets tab: its title bar and four pages, the watch list's edit
// mode, the fluctuation dot, its buttons, the tab link that shows the stock list, and
// the first-visit guide.

#include "QuotesTestSupport.h"

#include "shell/OVRINRootViewControllerzqv.h"
#include "shell/OVRINShellRegistration.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "market/screens/quotes/OVRINMarketsViewControllerzqv.h"
#include "market/screens/quotes/OVRINQuotationGuideViewzqv.h"
#include "market/screens/quotes/OVRINQuotationViewControllerzqv.h"
#include "market/screens/quotes/OVRINQuotesRegistration.h"
#include "market/screens/quotes/OVRINSymbolListViewControllerzqv.h"
#include "market/screens/quotes/QuotationPlaceholderPage.h"
#include "market/screens/quotes/tracking/OVRINQuotationTrackingViewControllerzqv.h"
#include "market/screens/quotes/QuotationTabPage.h"
#include "market/screens/quotes/OVRINQuotationSettingViewControllerzqv.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/TabBarController.h"
#include "platform/ui/controller/TabBarItem.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/list/CollectionViewCell.h"
#include "ui/pager/CategoryDotTitleView.h"
#include "ui/pager/CategoryTitleCell.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"
#include "ui/pager/PagerView.h"

#include <QApplication>

using testing_support::spinUntil;

namespace {

// Stands in for the watch list page: only its edit mode.
class WatchListStub : public OVRINCommonPagerChildViewControllerzqv, public QuotationTabPage {
public:
    bool editFlag() const override { return m_editing; }
    void setEditFlag(bool editing) override { m_editing = editing; }
    // The stub has no scrolling content of its own, so it hands on the scroll view of the pages
    // around it.
    platform::ScrollView* ovrin_nestContentScrollView() override { return parentPagesScrollView(); }

private:
    bool m_editing = false;
};

// Stands in for the add-to-watch-list screen the search button opens.
class WatchSelectStub : public platform::ViewController {};

// Opens the quote screen inside a navigation controller and a tab bar, with the router filled so
// that pages are found by class name. Two of those names lead to the stubs above; the other pages
// are the real ones. Tests act through the driver or the root's own methods and read the result
// back from the root, nav, tabs and the guide.
class QuotationTab : public quotestest::QuotesScreenSuite {
protected:
    void SetUp() override {
        quotestest::QuotesScreenSuite::SetUp();
        ovrin_registerWebClasses();
        ovrin_registerShellClasses();
        ovrin_registerQuotesClasses();
        // The name is the key the router looks up, so it has to match the real class name letter
        // for letter, though the class behind it is the stub.
        OVRINRouterzqv::registerClass<WatchListStub>(QStringLiteral("OVRINWatchListViewControllerzqv"));
        OVRINRouterzqv::registerClass<WatchSelectStub>(QStringLiteral("OVRINWatchSelectViewControllerzqv"));
        OVRINRouterzqv::ovrin_doRegisterAllDefaultConfigRouters();
        // The hook passes links opened by kit code on to the router. It is shared by the whole
        // process, which is why TearDown clears it before the base fixture goes.
        KitHooks::shared().openURL = [](const QString& url, platform::ViewController* from, const QVariantMap& parms) {
            return OVRINRouterzqv::openURLString(url, from, parms);
        };
    }
    void TearDown() override {
        KitHooks::shared().openURL = nullptr;
        quotestest::QuotesScreenSuite::TearDown();
    }
    // The root in a tab bar of its own, as the app holds it; the guide already seen.
    std::shared_ptr<OVRINQuotationViewControllerzqv> openInTabs(bool guideSeen = true) {
        // The flag is written before the root exists, because the root decides from it whether to
        // show the guide when it appears. With true, no guide lies over the controls that a test
        // wants to tap.
        platform::UserDefaults::standard().set(kQuotationListFirstAppearKey, guideSeen);
        auto root = std::make_shared<OVRINQuotationViewControllerzqv>();
        nav = std::make_shared<platform::NavigationController>(root);
        tabs = std::make_shared<platform::TabBarController>();
        tabs->setViewControllers({nav});
        window->setRootViewController(tabs);
        window->makeKeyAndVisible();
        // The driver is made last, when the window already shows the tab bar it will send taps to.
        driver = std::make_unique<platform::ScreenDriver>(window.get());
        quotestest::settle();
        return root;
    }
    static QList<bool> dots(const OVRINQuotationViewControllerzqv& root) {
        auto* bar = qobject_cast<CategoryDotTitleView*>(root.categoryView());
        // A bar of another class gives an empty list, so a comparison with four states fails
        // instead of reading through a null pointer.
        return bar ? bar->dotStates() : QList<bool>{};
    }
    static int shownPage(const OVRINQuotationViewControllerzqv& root) {
        const platform::ScrollView* pages = root.pager()->listContainerScrollView();
        // The page is the scrolled distance in page widths, rounded to the nearest: with pages 390
        // wide, an offset of 390 gives page 1 and 780 gives page 2.
        return qRound(pages->contentOffset().x() / pages->width());
    }
    // The search covers the whole window, since the guide hangs on the tab bar's view and not on
    // the root page. The result is null when no guide is up.
    OVRINQuotationGuideViewzqv* guide() const { return window->findChild<OVRINQuotationGuideViewzqv*>(); }

    std::shared_ptr<platform::TabBarController> tabs;
};

} // namespace

TEST_F(QuotationTab, FourPagesUnderItsOwnTitleBarWithTheWatchListFirst) {
    auto root = openInTabs();
    EXPECT_EQ(root->titleArray, (QStringList{NSLocalizedString("Market_WatchList"), NSLocalizedString("Tab_Markets"),
                                             NSLocalizedString("Symbol_AI_Tracking"),
                                             NSLocalizedString("Trading_Intelligence")}));
    EXPECT_NE(dynamic_cast<WatchListStub*>(root->watchList()), nullptr);
    ASSERT_NE(root->markets(), nullptr);
    EXPECT_EQ(root->markets()->parentPage(), root.get());
    auto* tracking = dynamic_cast<OVRINQuotationTrackingViewControllerzqv*>(root->tracking());
    ASSERT_NE(tracking, nullptr);
    EXPECT_EQ(tracking->parentPage(), root.get());
    // Pages not in the app yet stand in with their titles.
    EXPECT_EQ(dynamic_cast<QuotationPlaceholderPage*>(root->intelligence())->standsInFor(), "OVRINIntelligenceViewController");
    EXPECT_EQ(root->categoryView()->selectedIndex(), 0);
    EXPECT_EQ(shownPage(*root), 0);

    const int barTop = int(ZQHDeviceInfo::safeAreaTopAdapter(20));
    EXPECT_TRUE(nav->isNavigationBarHidden());
    EXPECT_EQ(root->categoryView()->mapTo(window.get(), QPoint(0, 0)), QPoint(0, barTop));
    EXPECT_EQ(root->categoryView()->height(), 40);
    // The bar is 271 wide and the button box starts at 286, which leaves 15 points between them.
    EXPECT_EQ(root->categoryView()->width(), 390 - 104 - 15);
    EXPECT_EQ(root->pager()->mapTo(window.get(), QPoint(0, 0)).y(), barTop + 40);
    EXPECT_EQ(root->buttonBox()->geometry(), QRect(390 - 104, barTop + 20 - 22, 104, 44));
    // The two buttons are placed relative to their box, not to the screen: 20 and 60 from its left
    // edge.
    EXPECT_EQ(root->searchButton()->geometry().topLeft(), QPoint(20, 12));
    EXPECT_EQ(root->settingButton()->geometry().topLeft(), QPoint(60, 12));
    EXPECT_TRUE(root->completeButton()->isHidden());
    EXPECT_TRUE(root->categoryView()->indicators().isEmpty());
    // The root's pager pins nothing: the bar is on the root's own view.
    EXPECT_EQ(root->heightForPinSectionHeaderInPagerView(*root->pager()), 0);
    EXPECT_EQ(root->categoryView()->parentWidget(), root->view());

    // The Markets page counts as in sight only while it is the page shown.
    EXPECT_FALSE(root->markets()->pageInSight());
    // Moving to Markets and on to the next page checks both directions: the page has to learn that
    // it came into sight and also that it left.
    root->selectTab(1);
    quotestest::settle();
    EXPECT_TRUE(root->markets()->pageInSight());
    root->selectTab(2);
    quotestest::settle();
    EXPECT_FALSE(root->markets()->pageInSight());
}

TEST_F(QuotationTab, TheFluctuationDotMarksOnlyTheAITrackingTitle) {
    auto root = openInTabs();
    auto& center = platform::NotificationCenter::defaultCenter();
    center.post(kMarketFluctuationShowNotification);
    // Read before any settling: the bar's dot states change within the post itself. The title
    // cells are looked at only after settling, when they have been laid out again.
    EXPECT_EQ(dots(*root), (QList<bool>{false, false, true, false}));
    quotestest::settle();
    auto* trackingTitle = root->categoryView()->cellAtIndex(2);
    ASSERT_NE(trackingTitle, nullptr);
    EXPECT_FALSE(trackingTitle->dotView()->isHidden());
    EXPECT_TRUE(root->categoryView()->cellAtIndex(0)->dotView()->isHidden());
    center.post(kMarketFluctuationHideNotification);
    EXPECT_EQ(dots(*root), (QList<bool>{false, false, false, false}));
}

TEST_F(QuotationTab, WhileTheWatchListIsEditedTheOtherPagesCannotBeReached) {
    auto root = openInTabs();
    auto* watch = dynamic_cast<WatchListStub*>(root->watchList());
    // Setting the flag on the page does not reach the root. The root reads it when
    // handleWatchListEditStatus() is called, and then swaps its buttons, so the order of the two
    // calls matters.
    watch->setEditFlag(true);
    root->handleWatchListEditStatus();
    EXPECT_FALSE(root->completeButton()->isHidden());
    EXPECT_TRUE(root->searchButton()->isHidden());
    EXPECT_TRUE(root->settingButton()->isHidden());
    render("quotes-tab-editing.png");

    quotestest::settle();
    // Both ways to another page are tried: a tap on the second title, and a swipe of 300 points to
    // the left, which is most of the 390 wide page.
    driver->tap(root->categoryView()->cellAtIndex(1));
    driver->swipe(QPointF(340, 500), QPointF(40, 505), 400, 16, 200);
    quotestest::settle();
    EXPECT_EQ(shownPage(*root), 0);
    EXPECT_EQ(root->categoryView()->selectedIndex(), 0);

    driver->tap(root->completeButton());
    quotestest::settle();
    // The button was tapped on the root, yet the flag is read from the page: finishing has to
    // write the edit mode back to the watch list.
    EXPECT_FALSE(watch->editFlag());
    EXPECT_TRUE(root->completeButton()->isHidden());
    EXPECT_FALSE(root->searchButton()->isHidden());
    // The same tap that did nothing during editing now changes the page, so it was the edit mode
    // that held it back and not a missed target.
    driver->tap(root->categoryView()->cellAtIndex(1));
    quotestest::settle();
    EXPECT_EQ(shownPage(*root), 1);
}

TEST_F(QuotationTab, SearchOpensTheAddScreenAndSettingsOpenTheQuoteSettings) {
    auto root = openInTabs();
    driver->tap(root->searchButton());
    quotestest::settle();
    ASSERT_NE(dynamic_cast<WatchSelectStub*>(nav->topViewController()), nullptr);
    // Back to the root without animation, as the settings button can only be tapped once the
    // pushed screen no longer covers it.
    nav->popViewController(false);
    quotestest::settle();

    driver->tap(root->settingButton());
    quotestest::settle();
    auto* settings = qobject_cast<OVRINQuotationSettingViewControllerzqv*>(nav->topViewController());
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->hidesBottomBarWhenPushed());
}

TEST_F(QuotationTab, TheTabLinkWithShareShowsTheStockListEvenIfMarketsWasNeverShown) {
    bool done = false;
    OVRINQuotationManagerzqv::sharedInstance().ovrin_syncMarketSymbolListOnCompletionBlock([&](const auto&) { done = true; });
    // The symbol list has to be in place before the link is opened, since the stock page's nine
    // symbols are expected further down. The callback writes to a local flag, so the test waits
    // for it here.
    ASSERT_TRUE(spinUntil([&] { return done; }));
    // This test builds the app's own tab bar instead of calling openInTabs(), so it has to mark
    // the guide as seen by itself.
    platform::UserDefaults::standard().set(kQuotationListFirstAppearKey, true);
    auto tabBar = std::make_shared<OVRINRootViewControllerzqv>();
    window->setRootViewController(tabBar);
    window->makeKeyAndVisible();
    quotestest::settle();
    auto* root = qobject_cast<OVRINQuotationViewControllerzqv*>(tabBar->rootPageAt(1));
    ASSERT_NE(root, nullptr); // the real screen, not a stand-in

    ASSERT_TRUE(OVRINRouterzqv::openURLString("tradix://qvx/app/main?tab=quotation&type=share", nullptr));
    // The order of the conditions matters: each view has to be loaded before what it holds is
    // read, and && stops at the first that is not. Index 4 is the stock list's place among the
    // categories of the Markets page.
    ASSERT_TRUE(spinUntil([&] { return root->isViewLoaded() && root->markets()->isViewLoaded() &&
                                       root->markets()->categoryView()->selectedIndex() == 4; }));
    quotestest::settle();
    EXPECT_EQ(tabBar->selectedViewController()->tabBarItem()->tag(), int(OVRINRootViewControllerzqv::kTagMarkets));
    EXPECT_EQ(shownPage(*root), 1);
    // The category can be selected before its rows are filled, so the nine symbols get a wait of
    // their own.
    ASSERT_TRUE(spinUntil([&] { return root->markets()->categoryPage(4)->symbols().size() == 9; }));
    render("quotes-tab-share.png");

    // Any other type only selects the tab and leaves the page as it was.
    root->selectTab(0);
    ASSERT_TRUE(OVRINRouterzqv::openURLString("tradix://qvx/app/main?tab=quotation&type=hold", nullptr));
    quotestest::settle();
    // The test went back to page 0 first, so a link wrongly treated like "share" would be seen
    // moving to page 1.
    EXPECT_EQ(shownPage(*root), 0);
}

TEST_F(QuotationTab, TheGuideCoversEverythingOnTheFirstVisitUntilDismissedOnce) {
    auto root = openInTabs(false);
    OVRINQuotationGuideViewzqv* shown = guide();
    ASSERT_NE(shown, nullptr);
    // The guide's parent is the tab bar controller's view, where it is the last child. That puts
    // it above the tab bar as well, which a guide on the root's own view could not cover.
    EXPECT_EQ(shown->parentWidget(), tabs->view());
    EXPECT_EQ(shown->geometry(), QRect(0, 0, 390, 844));
    EXPECT_EQ(tabs->view()->subviews().last(), shown);
    EXPECT_TRUE(shown->item(0)->newimageView()->isVisibleTo(shown));
    EXPECT_FALSE(shown->item(3)->newimageView()->isVisibleTo(shown));
    render("quotes-guide.png");

    // The dimmed area, the tiles and the heading do nothing; the tab bar is out of reach.
    driver->tap(QPointF(40, 700));
    driver->tap(shown->item(1));
    // The window is 844 high, so y 820 falls where the tab bar lies under the guide.
    driver->tap(QPointF(200, 820));
    quotestest::settle();
    // The pointer is compared, not just tested for null: the same guide has to stay, not a new one
    // put in its place. The flag also remains unwritten until a real dismissal.
    EXPECT_EQ(guide(), shown);
    EXPECT_FALSE(platform::UserDefaults::standard().boolean(kQuotationListFirstAppearKey));

    driver->tap(shown->closeButton());
    quotestest::settle();
    EXPECT_EQ(guide(), nullptr);
    EXPECT_TRUE(platform::UserDefaults::standard().boolean(kQuotationListFirstAppearKey));
    // Closing leaves the user on the quote page, unlike the Examine button, which goes on to the
    // settings.
    EXPECT_EQ(nav->topViewController(), root.get());

    // A later visit shows no guide.
    window->setRootViewController(nullptr);
    quotestest::settle();
    openInTabs(true);
    EXPECT_EQ(guide(), nullptr);
}

// The phone's back closes the guide as its close button does.
TEST_F(QuotationTab, ThePhonesBackClosesTheGuide) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_Left, Qt::AltModifier}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        // Each key starts from an empty window, and openInTabs(false) clears the flag that the
        // round before has set. Without that the second key would meet no guide.
        window->setRootViewController(nullptr);
        quotestest::settle();
        auto root = openInTabs(false);
        OVRINQuotationGuideViewzqv* shown = guide();
        ASSERT_NE(shown, nullptr);
        QWidget* focused = QApplication::focusWidget();
        // Keys go to the widget with the focus, as on a device. The focus may be nowhere or in
        // another window, and then this window gets the key.
        driver->key(focused && focused->window() == window.get() ? focused : window.get(), k.key, k.modifiers);
        quotestest::settle();
        EXPECT_EQ(guide(), nullptr) << "Back left the guide in place";
        EXPECT_TRUE(platform::UserDefaults::standard().boolean(kQuotationListFirstAppearKey));
        EXPECT_EQ(nav->topViewController(), root.get());
    }
}

// A tab bar made again (as after a language change) loads the quote page behind the tab
// shown: the guide waits until the quote tab is on screen and leaves the tab bar free.
TEST_F(QuotationTab, TheGuideWaitsForTheQuoteTabToBeShown) {
    platform::UserDefaults::standard().set(kQuotationListFirstAppearKey, false);
    auto first = std::make_shared<platform::NavigationController>(std::make_shared<platform::ViewController>());
    auto root = std::make_shared<OVRINQuotationViewControllerzqv>();
    nav = std::make_shared<platform::NavigationController>(root);
    tabs = std::make_shared<platform::TabBarController>();
    // The quote page sits behind a plain first tab, which is the one shown at the start.
    // openInTabs() cannot be used, as it builds a single tab.
    tabs->setViewControllers({first, nav});
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();
    driver = std::make_unique<platform::ScreenDriver>(window.get());
    quotestest::settle();
    (void)root->view();
    // Asking for view() loads the page without showing it. A guide raised on loading instead of on
    // appearing would be caught here.
    quotestest::settle();
    EXPECT_TRUE(root->isViewLoaded());
    EXPECT_EQ(guide(), nullptr) << "the quote tab is not shown";

    tabs->setSelectedIndex(1);
    quotestest::settle();
    ASSERT_NE(guide(), nullptr);
    EXPECT_EQ(guide()->parentWidget(), tabs->view());
    // Selecting the tab that is already shown must not put a second guide over the first.
    tabs->setSelectedIndex(1);
    quotestest::settle();
    EXPECT_EQ(window->findChildren<OVRINQuotationGuideViewzqv*>().size(), 1) << "shown once";
}

TEST_F(QuotationTab, ExamineOpensTheQuoteSettingsAndTheKeyIsWrittenOnlyOnceTheFadeEnds) {
    // The fade has to take real time here, so that the state between the tap and its end can be
    // observed.
    platform::Animations::setEnabled(true);
    openInTabs(false);
    OVRINQuotationGuideViewzqv* shown = guide();
    ASSERT_NE(shown, nullptr);
    driver->tap(shown->checkButton());
    // Checked straight after the tap, without settling, while the guide still fades: the flag is
    // not yet written, and the guide takes no more input, so a second tap cannot start the
    // dismissal again.
    EXPECT_FALSE(platform::UserDefaults::standard().boolean(kQuotationListFirstAppearKey));
    EXPECT_FALSE(shown->isUserInteractionEnabled());
    ASSERT_TRUE(spinUntil([&] { return guide() == nullptr; }, 2000));
    EXPECT_TRUE(platform::UserDefaults::standard().boolean(kQuotationListFirstAppearKey));
    // The settings page gets its own wait, since it need not be on top at the moment the guide is
    // gone.
    ASSERT_TRUE(spinUntil([&] { return qobject_cast<OVRINQuotationSettingViewControllerzqv*>(nav->topViewController()); }));
    EXPECT_TRUE(nav->topViewController()->hidesBottomBarWhenPushed());
}

TEST_F(QuotationTab, TheGuideShrinksOnNarrowScreensOnly) {
    // The profile is shared by the process, so it is kept here and put back at the end. The checks
    // between are EXPECT, not ASSERT: a failed ASSERT would return before the old profile is
    // restored.
    const platform::DeviceProfile saved = platform::DeviceProfile::current();
    struct Case {
        double width;
        double height;
        int popupWidth;
        int tileWidth;
        int tileHeight;
    };
    // At 320 wide the popup and its tiles are narrower; 375 and 414 share the widths 347 and 143
    // and differ only in tile height, 66 against 73.
    for (const Case& c : {Case{320, 568, 296, 122, 56}, Case{375, 812, 347, 143, 66}, Case{414, 896, 347, 143, 73}}) {
        platform::DeviceProfile phone = saved;
        phone.screenSize = QSizeF(c.width, c.height);
        // The new size has to be current before the view is constructed, as its frame is expected
        // to match that screen.
        platform::DeviceProfile::setCurrent(phone);
        OVRINQuotationGuideViewzqv view;
        view.layoutIfNeeded();
        view.popupImageView()->layoutIfNeeded();
        EXPECT_EQ(view.geometry(), QRect(0, 0, int(c.width), int(c.height)));
        EXPECT_EQ(view.popupImageView()->width(), c.popupWidth) << c.width;
        // QRect::right() is one less than left plus width, hence the + 1. The popup ends 4 points
        // from the screen's right edge: at 375 it spans 24 to 371.
        EXPECT_EQ(view.popupImageView()->geometry().right() + 1, int(c.width) - 4);
        EXPECT_EQ(view.item(0)->width(), c.tileWidth) << c.width;
        EXPECT_EQ(view.item(0)->height(), c.tileHeight) << c.width;
        EXPECT_EQ(view.editBackgroundView()->size(), QSize(36, 36));
        EXPECT_EQ(view.closeButton()->size(), QSize(20, 20));
        // The popup holds its content: the Examine button ends above its bottom edge.
        EXPECT_LT(view.checkButton()->geometry().bottom(), view.popupImageView()->height());
    }
    platform::DeviceProfile::setCurrent(saved);
}

TEST_F(QuotationTab, ATitleTheBarCutsAtAnEndFadesOutThere) {
    auto root = openInTabs();
    CategoryTitleView* bar = root->categoryView();
    platform::CollectionView* titles = bar->collectionView();
    const QRect barRect(bar->mapTo(window.get(), QPoint(0, 0)), bar->size());
    // Title 1 is visited twice, first coming from the first title and at the end from the last
    // one, so the bar reaches it by scrolling from either side.
    for (const int index : {1, 0, 2, 3, 1}) {
        SCOPED_TRACE(index);
        root->selectTab(index);
        // While the titles still move, offsets and cell positions are passing values and the fades
        // may not match them.
        ASSERT_TRUE(spinUntil([&] { return !titles->isScrollAnimating() && !titles->isDecelerating(); }));
        quotestest::settle();
        bool cutLeft = false, cutRight = false;
        for (platform::CollectionViewCell* cell : titles->visibleCells()) {
            const QRect r(cell->mapTo(window.get(), QPoint(0, 0)), cell->size());
            // A title counts as cut when it crosses the edge, not when it lies wholly beyond it.
            // For a bar from 0 to 271, a cell from -30 to 50 is cut on the left and one from 240
            // to 320 on the right.
            cutLeft = cutLeft || (r.left() < barRect.left() && r.right() > barRect.left());
            cutRight = cutRight || (r.left() < barRect.right() && r.right() > barRect.right());
        }
        // The left fade depends on the scroll offset alone; half a point of tolerance keeps
        // rounding from counting as a scroll.
        EXPECT_EQ(!root->leftTitleFade()->isHidden(), titles->contentOffset().x() > 0.5);
        // A cut title ends under the fade of its end, which lies over the bar's edge.
        if (cutLeft) {
            EXPECT_FALSE(root->leftTitleFade()->isHidden());
            EXPECT_EQ(root->leftTitleFade()->mapTo(window.get(), QPoint(0, 0)).x(), barRect.left());
        }
        if (cutRight) {
            EXPECT_FALSE(root->rightTitleFade()->isHidden());
            const QWidget* fade = root->rightTitleFade();
            EXPECT_EQ(fade->mapTo(window.get(), QPoint(fade->width(), 0)).x(), barRect.left() + barRect.width());
        }
        if (index == 1) {
            EXPECT_TRUE(cutLeft || cutRight) << "four titles are wider than the bar";
            render("quotes-tab-title-fades.png");
        }
    }
    // The last title shown: nothing lies right of the bar.
    root->selectTab(3);
    ASSERT_TRUE(spinUntil([&] { return !titles->isScrollAnimating() && !titles->isDecelerating(); }));
    EXPECT_TRUE(root->rightTitleFade()->isHidden());
}
