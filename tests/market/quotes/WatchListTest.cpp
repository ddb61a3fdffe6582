// The watch list page against the local back end: the user's list with live prices, edit
// mode with removal marks and drag reorder saved to the server, a refused save rolled
// back, the tick path and the row styles.

#include "WatchTrackingSupport.h"

#include <QAbstractButton>

#include "market/core/model/OVRINLatestQuotationModelzqv.h"
#include "market/screens/quotes/OVRINSymbolListSectionHeaderzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListStyleGridCellzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListTableViewCellzqv.h"
#include "market/screens/quotes/watchlist/OVRINWatchListEditTableViewCellzqv.h"
#include "market/screens/quotes/watchlist/OVRINWatchListFooterViewzqv.h"
#include "market/screens/quotes/watchlist/OVRINWatchListViewControllerzqv.h"
#include "market/screens/quotes/watchlist/OVRINWatchSelectViewControllerzqv.h"
#include "market/screens/quotes/watchlist/OVRINWatchSelectListViewControllerzqv.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "market/screens/quotes/OVRINQuotationViewControllerzqv.h"
#include "market/screens/quotes/tracking/OVRINQuotationTrackingViewControllerzqv.h"
#include "market/screens/quotes/tracking/OVRINQuotationTrackingListViewControllerzqv.h"
#include "platform/ui/controller/TabBar.h"
#include "platform/ui/controller/TabBarController.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "ui/list/UIScrollView+QZRRefresh.h"

using testing_support::spinFor;
using testing_support::spinUntil;

namespace {

const QStringList kDefaultWatched{"EURUSD", "XAUUSD", "USOIL", "US30", "AAPL", "BTCUSD"};

class WatchListPage : public quotestest::SignedInQuotesSuite {
protected:
    // The quote tab (past its first-visit guide) in a tab bar, shown in the window.
    struct QuoteTab {
        std::shared_ptr<OVRINQuotationViewControllerzqv> root;
        std::shared_ptr<platform::TabBarController> tabs;
    };
    QuoteTab showQuoteTab() {
        platform::UserDefaults::standard().set(kQuotationListFirstAppearKey, true);
        auto root = std::make_shared<OVRINQuotationViewControllerzqv>();
        nav = std::make_shared<platform::NavigationController>(root);
        auto tabs = std::make_shared<platform::TabBarController>();
        tabs->setViewControllers({nav});
        window->setRootViewController(tabs);
        window->makeKeyAndVisible();
        driver = std::make_unique<platform::ScreenDriver>(window.get());
        quotestest::settle();
        return {root, tabs};
    }
    void SetUp() override {
        SignedInQuotesSuite::SetUp();
        loadCategories();
    }
    std::shared_ptr<OVRINWatchListViewControllerzqv> showPage() {
        auto page = std::make_shared<OVRINWatchListViewControllerzqv>();
        show(page);
        return page;
    }
    static QStringList shown(const OVRINWatchListViewControllerzqv& page) { return markettest::codesOf(page.symbols()); }
    template <class Row>
    static Row* row(OVRINWatchListViewControllerzqv& page, int index) {
        page.tableView()->layoutIfNeeded();
        return qobject_cast<Row*>(page.tableView()->cellForRow(platform::IndexPath(0, index)));
    }
    // Drags row `from` by a long press until its top reaches row `to`, then lets go.
    void drag(OVRINWatchListViewControllerzqv& page, int from, int to) {
        platform::TableView* table = page.tableView();
        const QRectF source = table->rectForRow(platform::IndexPath(0, from));
        const QPointF start = table->mapTo(window.get(), (source.center() - table->contentOffset()).toPoint());
        driver->press(start);
        spinFor(650); // held past the long-press delay: the time is the subject
        const double by = (to - from) * source.height();
        for (int i = 1; i <= 10; ++i)
            driver->moveTo(start + QPointF(0, by * i / 10.0), 20);
        driver->release(20);
        quotestest::settle();
    }
};

} // namespace

TEST_F(WatchListPage, ShowsTheServersListAndSavesTheEditedOneWithoutTheMarkedSymbols) {
    signIn("801");
    auto page = showPage();
    ASSERT_TRUE(spinUntil([&] { return shown(*page) == kDefaultWatched; }));
    ASSERT_TRUE(spinUntil([&] { return !page->symbols().first()->bid.isEmpty(); }));
    quotestest::settle();
    EXPECT_EQ(page->tableView()->numberOfRows(0), 6);
    auto* eur = row<OVRINSymbolListTableViewCellzqv>(*page, 0);
    ASSERT_NE(eur, nullptr);
    EXPECT_EQ(eur->symbolModel()->symbolCode, "EURUSD");
    EXPECT_FALSE(page->headerView()->isHidden());
    EXPECT_EQ(page->tableView()->tableFooterView(), page->footView());


    // Edit: every row an edit row; header, footer and tab bar give way.
    driver->tap(page->footView()->editButton());
    quotestest::settle();
    ASSERT_TRUE(page->editFlag());
    EXPECT_TRUE(page->headerView()->isHidden());
    EXPECT_NE(page->tableView()->tableFooterView(), page->footView());
    auto* gold = row<OVRINWatchListEditTableViewCellzqv>(*page, 1);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->nameLabel()->text(), "XAUUSD");
    EXPECT_TRUE(gold->deleteB()->isSelected()); // watched: the full star
    // Three taps leave it marked.
    for (int i = 0; i < 3; ++i)
        driver->tap(gold->deleteB());
    EXPECT_TRUE(gold->model()->u_unWatchFlag);
    EXPECT_FALSE(gold->deleteB()->isSelected());

    // A drag moves EURUSD below USOIL and is saved at once.
    drag(*page, 0, 2);
    EXPECT_EQ(shown(*page), QStringList({"XAUUSD", "USOIL", "EURUSD", "US30", "AAPL", "BTCUSD"}));
    ASSERT_TRUE(spinUntil([&] { return storedWatchList("801") == shown(*page); }));
    // A row reused for another symbol shows that symbol's own mark.
    EXPECT_TRUE(row<OVRINWatchListEditTableViewCellzqv>(*page, 0)->model()->u_unWatchFlag);
    EXPECT_FALSE(row<OVRINWatchListEditTableViewCellzqv>(*page, 1)->model()->u_unWatchFlag);

    // Done: the list without XAUUSD goes to the server, and the page shows what it holds.
    page->setEditFlag(false);
    const QStringList kept{"USOIL", "EURUSD", "US30", "AAPL", "BTCUSD"};
    ASSERT_TRUE(spinUntil([&] { return storedWatchList("801") == kept; }));
    ASSERT_TRUE(spinUntil([&] { return shown(*page) == kept; }));
    EXPECT_FALSE(page->headerView()->isHidden());
    EXPECT_EQ(page->tableView()->tableFooterView(), page->footView());
    EXPECT_NE(row<OVRINSymbolListTableViewCellzqv>(*page, 0), nullptr);
}

// The drag of edit mode is the page's own long press: the row lifts as a shadowed picture
// that follows the finger over an empty place in the list; a quick move that skips rows
// lands where it is let go, and every release saves, also one that moved nothing. Outside
// edit mode a long press does nothing.
TEST_F(WatchListPage, ALongPressInEditModeLiftsTheRowAsAPictureAndEveryReleaseSaves) {
    signIn("809");
    auto page = showPage();
    ASSERT_TRUE(spinUntil([&] { return shown(*page) == kDefaultWatched; }));
    platform::TableView* table = page->tableView();
    const auto rowPoint = [&](int index) {
        const QRectF r = table->rectForRow(platform::IndexPath(0, index));
        return QPointF(table->mapTo(window.get(), (r.center() - table->contentOffset()).toPoint()));
    };
    EXPECT_FALSE(table->dataSource()->canMoveRow(*table, platform::IndexPath(0, 0))) << "no second drag of the table's own";

    // Outside edit mode: nothing lifts, nothing is saved.
    forgetRequests();
    driver->press(rowPoint(1));
    spinFor(650); // held past the long-press delay: the time is the subject
    EXPECT_EQ(page->dragSnapshot(), nullptr);
    driver->release();
    quotestest::settle();
    EXPECT_TRUE(requestsTo("/market/watchlist/update").isEmpty());
    EXPECT_EQ(shown(*page), kDefaultWatched);

    page->setEditFlag(true);
    quotestest::settle();
    const double rowHeight = table->rectForRow(platform::IndexPath(0, 0)).height();
    // Held still: the first row lifts; its place in the list stays empty.
    driver->press(rowPoint(0));
    ASSERT_TRUE(spinUntil([&] { return page->dragSnapshot() != nullptr; }, 3000));
    platform::ImageView* lifted = page->dragSnapshot();
    EXPECT_DOUBLE_EQ(lifted->shadow().opacity, 0.4);
    EXPECT_EQ(lifted->shadow().offset, QPointF(-5, 0));
    ASSERT_TRUE(spinUntil([&] {
        platform::TableViewCell* cell = table->cellForRow(platform::IndexPath(0, 0));
        return cell && cell->contentView()->alpha() == 0 && lifted->alpha() > 0.9;
    }, 3000));
    EXPECT_GT(lifted->transform().m11(), 1.0) << "lifted a little larger";
    render("watchlist-drag-lifted.png");
    // One quick move past the second row to the third.
    driver->moveTo(rowPoint(0) + QPointF(0, 2 * rowHeight), 30);
    quotestest::settle();
    EXPECT_EQ(shown(*page), QStringList({"XAUUSD", "USOIL", "EURUSD", "US30", "AAPL", "BTCUSD"}));
    EXPECT_NEAR(lifted->geometry().center().y(),
                table->rectForRow(platform::IndexPath(0, 2)).center().y() - table->contentOffset().y(), 2)
        << "the picture follows the finger";
    ASSERT_TRUE(table->cellForRow(platform::IndexPath(0, 2)));
    EXPECT_EQ(table->cellForRow(platform::IndexPath(0, 2))->contentView()->alpha(), 0) << "the dragged symbol's row stays empty";
    for (int i : {0, 1, 3})
        EXPECT_EQ(table->cellForRow(platform::IndexPath(0, i))->contentView()->alpha(), 1) << i;
    driver->release();
    ASSERT_TRUE(spinUntil([&] { return page->dragSnapshot() == nullptr && storedWatchList("809") == shown(*page); }));
    ASSERT_TRUE(spinUntil([&] {
        platform::TableViewCell* cell = table->cellForRow(platform::IndexPath(0, 2));
        return cell && cell->contentView()->alpha() == 1;
    }));

    // A press released without moving moves nothing and still saves.
    forgetRequests();
    driver->press(rowPoint(3));
    ASSERT_TRUE(spinUntil([&] { return page->dragSnapshot() != nullptr; }, 3000));
    driver->release();
    ASSERT_TRUE(spinUntil([&] { return requestsTo("/market/watchlist/update").size() == 1; }));
    EXPECT_EQ(shown(*page), QStringList({"XAUUSD", "USOIL", "EURUSD", "US30", "AAPL", "BTCUSD"}));
    ASSERT_TRUE(spinUntil([&] { return page->dragSnapshot() == nullptr; }));
}

TEST_F(WatchListPage, ARefusedSaveBringsBackWhatTheServerHolds) {
    signIn("802");
    auto page = showPage();
    ASSERT_TRUE(spinUntil([&] { return shown(*page) == kDefaultWatched; }));
    page->setEditFlag(true);
    quotestest::settle();
    driver->tap(row<OVRINWatchListEditTableViewCellzqv>(*page, 5)->deleteB());

    // A refused drag puts the order back.
    refuseNext("/market/watchlist/update");
    drag(*page, 0, 1);
    ASSERT_TRUE(spinUntil([&] { return shown(*page) == kDefaultWatched; }));
    EXPECT_EQ(hudText(window.get()), OVRINNetworkHooks::localized("Net_Error"));

    // A refused Done: BTCUSD stays, with the server's message.
    refuseNext("/market/watchlist/update");
    page->setEditFlag(false);
    ASSERT_TRUE(spinUntil([&] { return sandbox().control("GET", "faults").toArray().isEmpty(); }));
    quotestest::settle();
    ASSERT_TRUE(spinUntil([&] { return shown(*page) == kDefaultWatched; }));
    EXPECT_EQ(markettest::codesOf(OVRINQuotationManagerzqv::sharedInstance().watchList()), kDefaultWatched);
    EXPECT_EQ(hudText(window.get()), OVRINNetworkHooks::localized("Net_Error"));
    EXPECT_TRUE(storedWatchList("802").isEmpty()); // never saved: the default list
    for (const OVRINSymbolModelPtr& symbol : page->symbols())
        EXPECT_FALSE(symbol->u_unWatchFlag) << symbol->symbolCode.toStdString();
}

TEST_F(WatchListPage, TicksRedrawTheirRowOutsideEditModeAndGridRowsHoldThree) {
    signIn("803");
    auto page = showPage();
    ASSERT_TRUE(spinUntil([&] { return shown(*page) == kDefaultWatched; }));
    // The list's own price request has answered (it would overwrite the tick below).
    ASSERT_TRUE(spinUntil([&] { return !requestsTo("/market/symbol/price").isEmpty(); }));
    ASSERT_TRUE(spinUntil([&] { return !row<OVRINSymbolListTableViewCellzqv>(*page, 1)->bidLabel()->text().isEmpty(); }));
    quotestest::settle();
    OVRINLatestQuotationModelzqv tick;
    tick.s = "XAUUSD", tick.b = "2400.10", tick.a = "2400.40", tick.t = 1767600000000.0;
    page->ovrin_socket_onReceivedLatestQuotation(tick);
    quotestest::settle();
    EXPECT_EQ(row<OVRINSymbolListTableViewCellzqv>(*page, 1)->bidLabel()->text().remove(' '), "2400.10");

    // In edit mode the symbol takes the tick and nothing is redrawn.
    page->setEditFlag(true);
    quotestest::settle();
    auto* edit = row<OVRINWatchListEditTableViewCellzqv>(*page, 1);
    tick.b = "2401.00", tick.a = "2401.30";
    page->ovrin_socket_onReceivedLatestQuotation(tick);
    quotestest::settle();
    EXPECT_EQ(page->symbols().at(1)->bid, "2401.00");
    EXPECT_EQ(row<OVRINWatchListEditTableViewCellzqv>(*page, 1), edit);
    // Pulling down while editing asks nothing.
    forgetRequests();
    ovrin_startPullDownRefresh(page->tableView());
    quotestest::settle();
    EXPECT_TRUE(requestsTo("/market/watchlist").isEmpty());
    EXPECT_EQ(page->tableView()->numberOfRows(0), 6);

    // Grid style: edit rows one per symbol; outside edit mode three symbols a row.
    quotestest::CleanQuoteState::setListStyle(QuoteListStyle::Grid);
    quotestest::settle();
    EXPECT_EQ(page->tableView()->numberOfRows(0), 6);
    page->setEditFlag(false);
    quotestest::settle();
    EXPECT_EQ(page->tableView()->numberOfRows(0), 2);
    auto* grid = row<OVRINSymbolListStyleGridCellzqv>(*page, 1);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(markettest::codesOf(grid->symbolArray()), QStringList({"US30", "AAPL", "BTCUSD"}));
    // The grid covers the column header.
    EXPECT_EQ(page->tableView()->geometry().top(), 0);
}

TEST_F(WatchListPage, AnotherTradingAccountBringsNewPrices) {
    signIn("806");
    auto page = showPage();
    ASSERT_TRUE(spinUntil([&] { return shown(*page) == kDefaultWatched; }));
    ASSERT_TRUE(spinUntil([&] { return !page->symbols().first()->bid.isEmpty(); }));
    OVRINTradeAccountManagerzqv& accounts = OVRINTradeAccountManagerzqv::shardManager();
    const auto syncAccounts = [&accounts] {
        bool done = false;
        accounts.ovrin_syncOpenInfoAndAccountList([&done] { done = true; });
        return spinUntil([&done] { return done; });
    };
    ASSERT_TRUE(syncAccounts());
    quotestest::settle();
    forgetRequests();

    // The manager tells its listeners that the current account changed: another quote
    // group may price the symbols differently.
    ASSERT_TRUE(syncAccounts());
    ASSERT_TRUE(spinUntil([&] { return !requestsTo("/market/symbol/price").isEmpty(); }));
    EXPECT_EQ(requestsTo("/market/symbol/price").first().value("symbolCodeList").toString(), kDefaultWatched.join(','));
    EXPECT_TRUE(requestsTo("/market/watchlist").isEmpty()) << "the prices alone are fetched again";
}

TEST_F(WatchListPage, AddOpensTheAddScreen) {
    signIn("804");
    auto page = showPage();
    ASSERT_TRUE(spinUntil([&] { return shown(*page) == kDefaultWatched; }));
    driver->tap(page->footView()->addButton());
    quotestest::settle();
    auto* add = dynamic_cast<OVRINWatchSelectViewControllerzqv*>(nav->topViewController());
    ASSERT_NE(add, nullptr);
    EXPECT_TRUE(add->hidesBottomBarWhenPushed());
}

TEST_F(WatchListPage, TheQuoteTabHostsTheWatchListItsEditModeAndTheTrackingPage) {
    signIn("805");
    const auto [root, tabs] = showQuoteTab();

    auto* page = dynamic_cast<OVRINWatchListViewControllerzqv*>(root->watchList());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->parentPage(), root.get());
    ASSERT_TRUE(spinUntil([&] { return shown(*page) == kDefaultWatched && !page->symbols().first()->bid.isEmpty(); }));
    render("watchlist.png");

    // The bar's Edit puts the tab into edit mode: Done shows, the tab bar hides.
    driver->tap(page->footView()->editButton());
    quotestest::settle();
    EXPECT_TRUE(page->editFlag());
    EXPECT_FALSE(root->completeButton()->isHidden());
    EXPECT_TRUE(root->searchButton()->isHidden());
    EXPECT_TRUE(tabs->tabBar()->isHidden());
    driver->tap(row<OVRINWatchListEditTableViewCellzqv>(*page, 2)->deleteB());
    render("watchlist-edit.png");
    driver->tap(root->completeButton());
    quotestest::settle();
    EXPECT_FALSE(page->editFlag());
    EXPECT_FALSE(tabs->tabBar()->isHidden());
    ASSERT_TRUE(spinUntil([&] { return storedWatchList("805") == QStringList({"EURUSD", "XAUUSD", "US30", "AAPL", "BTCUSD"}); }));

    auto* tracking = dynamic_cast<OVRINQuotationTrackingViewControllerzqv*>(root->tracking());
    ASSERT_NE(tracking, nullptr);
    root->selectTab(2);
    quotestest::settle();
    ASSERT_TRUE(spinUntil([&] { return tracking->listPage(0)->items().size() == 20; }));
    render("tracking-page.png");
}

TEST_F(WatchListPage, TheAddScreenOverTheTabBarShowsItsCategoryPagesAndStartsNoSearch) {
    signIn("806");
    const auto [root, tabs] = showQuoteTab();
    auto* page = dynamic_cast<OVRINWatchListViewControllerzqv*>(root->watchList());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(spinUntil([&] { return shown(*page) == kDefaultWatched; }));

    // The user taps the tab, then Add: the pushed screen hides the tab bar.
    driver->tap(tabs->tabBar()->buttonAt(0));
    driver->tap(page->footView()->addButton());
    quotestest::settle();
    auto* add = dynamic_cast<OVRINWatchSelectViewControllerzqv*>(nav->topViewController());
    ASSERT_NE(add, nullptr);
    ASSERT_TRUE(spinUntil([&] { return add->pager() && add->pager()->page(0) && add->pager()->page(0)->isViewLoaded(); }));
    quotestest::settle();
    render("watch-select-from-tab.png");
    EXPECT_FALSE(add->searchField()->isEditing());
    EXPECT_TRUE(add->resultTableView()->isHidden());
    // The first category's rows are what lies under the search bar.
    platform::TableView* rows = add->pager()->page(0)->tableView();
    ASSERT_GT(rows->numberOfRows(0), 0);
    const QPoint inRows = rows->mapTo(window.get(), QPoint(rows->width() / 2, rows->height() / 3));
    QWidget* under = window->childAt(inRows);
    EXPECT_TRUE(under && (under == rows || rows->isAncestorOf(under)))
        << (under ? under->metaObject()->className() : "nothing") << " " << (under ? under->objectName().toStdString() : "");
}
