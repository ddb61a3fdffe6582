// The AI tracking pages against the local back end: the fluctuation timeline behind its
// lock panel, the riser list's category chips, the bell, and the pager that holds them.

#include "WatchTrackingSupport.h"

#include "market/screens/quotes/OVRINQuotationViewControllerzqv.h"
#include "market/screens/quotes/tracking/OVRINQuotationTrackingListViewControllerzqv.h"
#include "market/screens/quotes/tracking/OVRINQuotationTrackingViewControllerzqv.h"
#include "market/screens/quotes/tracking/OVRINTrackingFluctuationListCellzqv.h"
#include "market/screens/quotes/tracking/OVRINTrackingHeaderViewzqv.h"
#include "market/screens/quotes/tracking/OVRINTrackingRiseFallListCellzqv.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/list/TableView.h"
#include "trade/core/account/OVRINTradeAccountNetServicezqv.h"
#include "trade/screens/accountcards/OVRINDemoAccountLockedView.h"
#include "trade/screens/route/OVRINTradeRegistration.h"
#include "ui/list/UIScrollView+QZRRefresh.h"

using testing_support::spinUntil;

namespace {

class TrackingPages : public quotestest::SignedInQuotesSuite {
protected:
    void SetUp() override {
        SignedInQuotesSuite::SetUp();
        // The trading side's lock panel, as the app registers it at start-up.
        ovrin_registerTradeClasses();
        // Each test starts without the lists an earlier one left in the first-screen cache.
        platform::UserDefaults::standard().remove(
            OVRINCacheManager::keyForType(OVRINCacheType::OVRINCacheTypeMarketsStatisticsList));
        OVRINCacheManager::sharedManager().dropHeldValues();
    }
    // Opens a live trading account for the signed-in user on the back end; the trading-
    // account manager learns of it as it does after an opening.
    static void openLiveAccount() {
        bool opened = false;
        OVRINTradeAccountNetServicezqv::ovrin_openMTAccountWithLiveStatus(
            QStringLiteral("LIVE"), QString(), OVRINModelClass{}, [&](const OVRINResponseResultzqv& result) {
                EXPECT_EQ(result.responseCode, 200) << result.responseMessage.toStdString();
                opened = true;
            });
        ASSERT_TRUE(spinUntil([&] { return opened; }));
        OVRINTradeAccountManagerzqv::shardManager().ovrin_getMTAccountList();
    }
    std::shared_ptr<OVRINQuotationTrackingListViewControllerzqv> showList(const QString& type) {
        auto page = std::make_shared<OVRINQuotationTrackingListViewControllerzqv>(type);
        show(page);
        return page;
    }
    static bool loaded(const OVRINQuotationTrackingListViewControllerzqv& page, qsizetype count) {
        return page.items().size() >= count;
    }
    template <class Row>
    Row* row(OVRINQuotationTrackingListViewControllerzqv& page, int index) {
        page.tableView()->layoutIfNeeded();
        return qobject_cast<Row*>(page.tableView()->cellForRow(platform::IndexPath(0, index)));
    }
};

} // namespace

TEST_F(TrackingPages, WithoutALiveAccountTheFiveNewestFluctuationsStayBehindTheLockPanel) {
    int hidden = 0;
    QObject observer;
    platform::NotificationCenter::defaultCenter().addObserver(&observer, kMarketFluctuationHideNotification,
                                                              [&](const platform::Notification&) { ++hidden; });
    auto page = showList("MARKET_FLUCTUATION");
    ASSERT_TRUE(spinUntil([&] { return loaded(*page, 20); }));
    quotestest::settle();
    EXPECT_EQ(hidden, 1); // every load clears the quote tab's dot
    const QList<OVRINTrackingListModelPtr> items = page->items();
    for (qsizetype i = 1; i < items.size(); ++i)
        EXPECT_GE(items.at(i - 1)->createTime, items.at(i)->createTime);

    ASSERT_TRUE(page->isLocked());
    EXPECT_EQ(page->tableView()->tableHeaderView(), page->lockView());
    EXPECT_TRUE(qobject_cast<OVRINDemoAccountLockedView*>(page->lockView())) << "the trading side's panel";
    EXPECT_EQ(page->tableView()->numberOfRows(0), 15);
    // The panel stands above the rows with its text and button.
    page->tableView()->layoutIfNeeded();
    EXPECT_GE(page->tableView()->rectForRow(platform::IndexPath(0, 0)).top(), 100);
    platform::WidgetFinder panel(page->lockView());
    EXPECT_NE(panel.find(platform::WidgetFinder::Role::Label, NSLocalizedString("Unlocked_After_Open_Live_Account")), nullptr);
    EXPECT_NE(panel.find(platform::WidgetFinder::Role::Button, NSLocalizedString("AccountList_OpenLiveTitle")), nullptr);
    auto* first = row<OVRINTrackingFluctuationListCellzqv>(*page, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->model(), items.at(5));
    EXPECT_TRUE(first->line()->isHidden());
    EXPECT_FALSE(first->bottomLine()->isHidden());
    render("tracking-fluctuation-locked.png");
    driver->tap(first);
    quotestest::settle();
    ASSERT_NE(openedDetail(), nullptr);
    EXPECT_EQ(openedDetail()->symbolCode, items.at(5)->symbol);
    nav->popViewController(false);
    quotestest::settle();

    // Signed out, the panel's button asks the user to sign in.
    driver->tap(page->lockView()->findChild<platform::Button*>(QStringLiteral("lockAction")));
    ASSERT_TRUE(spinUntil([&] { return openedLogin() != nullptr; }));
    nav->popViewController(false);
    quotestest::settle();

    // A user who gains a live account sees every item: the manager tells the page, the
    // lock panel goes.
    signIn("702");
    EXPECT_TRUE(page->isLocked());
    openLiveAccount();
    ASSERT_TRUE(spinUntil([&] { return !page->isLocked() && page->tableView()->numberOfRows(0) == 20; }, 10000));
    EXPECT_FALSE(page->isLocked());
    EXPECT_NE(page->tableView()->tableHeaderView(), page->lockView());
    EXPECT_EQ(page->tableView()->numberOfRows(0), 20);
    EXPECT_EQ(row<OVRINTrackingFluctuationListCellzqv>(*page, 0)->model(), items.at(0));
    render("tracking-fluctuation-live-account.png");

    // The next page extends the list and clears the dot again; a pull-down asks for page 1.
    forgetRequests();
    ovrin_startInfiniteScrolling(page->tableView());
    ASSERT_TRUE(spinUntil([&] { return loaded(*page, 21); }));
    EXPECT_EQ(hidden, 2);
    EXPECT_EQ(requestsTo("/ai/statistics/marketFluctuationList").last().value("pageNo").toString(), "2");
    platform::NotificationCenter::defaultCenter().removeObserver(&observer);

    // Signed out, the lock is back.
    OVRINUserManagerzqv::sharedManager().logout();
    ASSERT_TRUE(spinUntil([&] { return page->isLocked() && page->tableView()->tableHeaderView() == page->lockView(); }));
}

TEST_F(TrackingPages, RisersFollowTheChosenChipByItsCode) {
    auto page = showList("RISE_TOP");
    ASSERT_TRUE(spinUntil([&] { return !page->categories().isEmpty() && !requestsTo("/ai/statistics/list").isEmpty(); }));
    const QString firstCode = page->categories().first().categoryCode;
    EXPECT_EQ(page->category(), firstCode);
    EXPECT_EQ(requestsTo("/ai/statistics/list").last().value("category").toString(), firstCode);
    EXPECT_EQ(requestsTo("/ai/statistics/list").last().value("type").toString(), "RISE_TOP");
    EXPECT_FALSE(page->isLocked());

    // The stocks chip: the list asks again for stocks and shows only risers among them.
    const int shares = int(std::find_if(page->categories().begin(), page->categories().end(),
                                        [](const auto& c) { return c.categoryCode == "SHARE"; }) -
                           page->categories().begin());
    ASSERT_LT(shares, page->categories().size());
    forgetRequests();
    page->headerView()->didSelectItem(*page->headerView()->collection(), platform::IndexPath(0, shares));
    ASSERT_TRUE(spinUntil([&] { return !requestsTo("/ai/statistics/list").isEmpty(); }));
    EXPECT_EQ(requestsTo("/ai/statistics/list").last().value("category").toString(), "SHARE");
    ASSERT_TRUE(spinUntil([&] {
        const auto items = page->items();
        return !items.isEmpty() && std::all_of(items.begin(), items.end(), [](const auto& i) { return i->type == "RISE_TOP"; });
    }));
    quotestest::settle();
    for (const OVRINTrackingListModelPtr& item : page->items()) {
        EXPECT_TRUE(item->u_direction) << item->symbol.toStdString();
        EXPECT_EQ(sandbox().control("GET", "echo").isUndefined(), false);
    }
    auto* first = row<OVRINTrackingRiseFallListCellzqv>(*page, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->chgLabel()->text().endsWith('%'));
    EXPECT_FALSE(first->chgLabel()->text().startsWith('-'));
    render("tracking-risers.png");
}

TEST_F(TrackingPages, TheBellSubscribesSignedInAndPutsItselfBackWhenRefused) {
    auto page = showList("MARKET_FLUCTUATION");
    ASSERT_TRUE(spinUntil([&] { return loaded(*page, 20); }));
    // The first row shown (the sixth newest item, the list being locked).
    auto* first = row<OVRINTrackingFluctuationListCellzqv>(*page, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_FALSE(first->subscribeButton()->isSelected());

    // Signed out: the bell stays and the sign-in page opens.
    first->subscribeButton()->sendActions(platform::ControlEvent::TouchUpInside);
    quotestest::settle();
    EXPECT_FALSE(first->model()->subscribeStatus);
    ASSERT_TRUE(spinUntil([&] { return openedLogin() != nullptr; }));
    nav->popViewController(false);
    quotestest::settle();

    // Refused: the bell and the item go back, with the server's message.
    signIn("701");
    refuseNext("/common/switch/updateSymbolSwitch");
    first = row<OVRINTrackingFluctuationListCellzqv>(*page, 0);
    first->subscribeButton()->sendActions(platform::ControlEvent::TouchUpInside);
    EXPECT_TRUE(first->subscribeButton()->isSelected()); // at once, while the server is asked
    // The answer's message, not a reload of the list after the sign-in, ends the wait.
    ASSERT_TRUE(spinUntil([&] { return hudText(page->view()) == OVRINNetworkHooks::localized("Net_Error"); }));
    EXPECT_FALSE(first->subscribeButton()->isSelected());
    EXPECT_FALSE(first->model()->subscribeStatus);
    platform::ProgressHUD::forView(page->view())->hideAnimated(false); // the message fades
    quotestest::settle();

    // Accepted: the server keeps it; the next load shows it.
    int announced = 0;
    QObject observer;
    platform::NotificationCenter::defaultCenter().addObserver(
        &observer, kMarketFluctuationSubscribeStatedChangedNotification, [&](const platform::Notification& note) {
            announced += note.userInfo.value("symbolCode").toString() == first->model()->symbol &&
                         note.userInfo.value("status").toBool();
        });
    const QString symbol = first->model()->symbol;
    first->subscribeButton()->sendActions(platform::ControlEvent::TouchUpInside);
    ASSERT_TRUE(spinUntil([&] { return announced == 1; }));
    EXPECT_TRUE(first->subscribeButton()->isSelected());
    page->ovrin_requestTrackingList();
    ASSERT_TRUE(spinUntil([&] {
        const auto items = page->items();
        return std::any_of(items.begin(), items.end(), [&](const auto& i) { return i->symbol == symbol && i->subscribeStatus; });
    }));
    platform::NotificationCenter::defaultCenter().removeObserver(&observer);
}

TEST_F(TrackingPages, ThePagerHoldsOneListPerTypeWithTheFluctuationsFirst) {
    auto tracking = std::make_shared<OVRINQuotationTrackingViewControllerzqv>();
    show(tracking);
    ASSERT_EQ(tracking->titleArray.size(), 5);
    EXPECT_EQ(tracking->titleArray.first(), NSLocalizedString("Market_Fluctuation"));
    const QStringList types{"MARKET_FLUCTUATION", "RISE_TOP", "FALL_TOP", "VOLUME_TOP", "CONTINUE_RISE_FALL"};
    for (int i = 0; i < types.size(); ++i)
        EXPECT_EQ(tracking->listPage(i)->type(), types.at(i));
    ASSERT_TRUE(spinUntil([&] { return loaded(*tracking->listPage(0), 20); }));
    EXPECT_FALSE(tracking->line()->isVisible());
}

TEST_F(TrackingPages, AListStartsWithWhatItShowedLastAndKeepsItWhenTheServerFails) {
    auto page = showList("VOLUME_TOP");
    ASSERT_TRUE(spinUntil([&] { return loaded(*page, 10); }));
    QStringList symbols;
    for (const OVRINTrackingListModelPtr& item : page->items())
        symbols.append(item->symbol);
    EXPECT_EQ(row<OVRINTrackingTradeVolumeListCellzqv>(*page, 0)->chgLabel()->text(), page->items().first()->totalVolume);

    // As after a restart, with the back end failing: the stored list shows and stays.
    OVRINCacheManager::sharedManager().dropHeldValues();
    refuseNext("/ai/statistics/list");
    auto again = std::make_shared<OVRINQuotationTrackingListViewControllerzqv>("VOLUME_TOP");
    again->loadViewIfNeeded();
    ASSERT_EQ(again->items().size(), 10);
    show(again);
    ASSERT_TRUE(spinUntil([&] { return sandbox().control("GET", "faults").toArray().isEmpty(); }));
    quotestest::settle();
    QStringList shownAgain;
    for (const OVRINTrackingListModelPtr& item : again->items())
        shownAgain.append(item->symbol);
    EXPECT_EQ(shownAgain, symbols);
}
