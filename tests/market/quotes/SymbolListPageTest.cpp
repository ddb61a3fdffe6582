// The list page of one market category against the local back end: loading, paging,
// the first-screen cache, price syncs, failures, ticks and the stock header's choices.

#include "QuotesTestSupport.h"
#include "market/core/manager/MarketCaches.h"

#include "market/screens/quotes/OVRINSymbolListSectionShareHeaderzqv.h"
#include "market/screens/quotes/OVRINSymbolListViewControllerzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListStyleChangeCellzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListStyleGridCellzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListStyleLineCellzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListTableViewCellzqv.h"
#include "foundation/util/NSString+Decimal.h"
#include "platform/core/AppState.h"
#include "config/ConfigNotifications.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/list/RefreshControl.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/ProgressHUD.h"
#include "ui/helpers/SkeletonPlaceholder.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/popup/OVRINBottomSheetViewzqv.h"
#include "ui/state/OVRINPageLoadViewzqv.h"
#include "ui/state/UIView+PageLoad.h"

#include <QJsonArray>
#include <QJsonDocument>

using quotestest::settle;
using testing_support::spinUntil;

namespace {

// Order and spelling both matter: loaded() compares this list exactly, and the tests rely on
// places in it, such as GBPUSD at index 1 and USDJPY at index 2. Joined with commas, it is also
// the symbolCodeList a price sync is expected to send.
const QStringList kForex{"EURUSD", "GBPUSD", "USDJPY", "AUDUSD", "USDCAD", "USDCHF",
                         "NZDUSD", "EURJPY", "EURGBP", "GBPJPY", "EURCHF", "AUDJPY"};

// A page answer of made-up symbols, as the back end frames it.
QString pageBody(const QString& prefix, int count, bool haveNext) {
    // Codes are the prefix plus a running index, so pageBody("A", 20, true) answers A0 to A19.
    // None of them occurs in kForex, which lets a test tell a fixed answer from the back end's
    // own.
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(QJsonObject{{"symbolCode", QStringLiteral("%1%2").arg(prefix).arg(i)},
                                {"ask", "1.10010"},
                                {"bid", "1.10000"},
                                {"yc", "1.09000"},
                                {"tickSize", "0.00001"},
                                {"priceScale", 5}});
    const QJsonObject body{{"code", 200}, {"msg", "success"},
                           {"data", QJsonObject{{"list", list}, {"haveNext", haveNext}}}};
    return QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact));
}

// Adds to the shared suite the waits and look-ups these tests repeat. Loading is asynchronous, so
// the predicates below are mostly handed to spinUntil, which polls them until they hold; they
// therefore have to give false, not fail, while nothing is there yet.
class SymbolListPage : public quotestest::QuotesScreenSuite {
protected:
    std::shared_ptr<OVRINSymbolListViewControllerzqv> open(const QString& category) {
        // The page is shown through the suite's show(), which hides the navigation bar before the
        // page goes on the stack. The caller shares ownership, so the pointer stays valid in the
        // test whatever the stack does.
        auto page = std::make_shared<OVRINSymbolListViewControllerzqv>(category);
        show(page);
        return page;
    }
    static bool loaded(const OVRINSymbolListViewControllerzqv& page, const QStringList& codes) {
        // Compares codes and order but not prices, so it already holds once the page answer is in,
        // before the price sync that follows has finished.
        return markettest::codesOf(page.symbols()) == codes;
    }
    // The codes the rows in sight show, top to bottom.
    static QStringList shownCodes(OVRINSymbolListViewControllerzqv& page) {
        QStringList codes;
        for (platform::TableViewCell* cell : page.tableView()->visibleCells()) {
            // Cells of another class are skipped, so this is of use in the Rows style. Rows
            // scrolled out of sight are missing too, which is why callers compare only the start
            // of a long list.
            if (auto* row = qobject_cast<OVRINSymbolListTableViewCellzqv*>(cell))
                codes.append(row->nameLabel()->text());
        }
        return codes;
    }
    static bool priceSynced(const QString& category, qsizetype count) {
        // Held values are dropped first so that the entry is read back from storage, as after a
        // restart, and not from memory. Since the count alone is compared, a missing entry and one
        // of another size both mean "not yet".
        OVRINCacheManager::sharedManager().dropHeldValues();
        const auto cached = OVRINCacheManager::sharedManager().get(kMarketsSymbolListCache)->cacheForKey(category);
        return cached && cached->size() == count;
    }
    static bool refreshing(OVRINSymbolListViewControllerzqv& page) {
        // A table without a refresh header counts as not refreshing.
        platform::RefreshHeader* header = platform::RefreshHeader::of(page.tableView());
        return header && header->isRefreshing();
    }
    QString hudMessage() const {
        // Takes the first HUD in the window that has a text; an empty string means that no message
        // is showing, so the result can be polled.
        for (platform::ProgressHUD* hud : window->findChildren<platform::ProgressHUD*>())
            if (hud->label() && !hud->label()->text().isEmpty())
                return hud->label()->text();
        return QString();
    }
};

} // namespace

// Follows a start with an empty cache through its stages: placeholders and a running refresh, then
// rows from the page answer, then a price sync whose result goes into the cache. The requests are
// checked last, when both kinds have been answered.
TEST_F(SymbolListPage, FirstStartShowsPlaceholdersThenTheRowsThenSyncsAndCachesThePrices) {
    auto page = open("FOREX");
    platform::TableView* table = page->tableView();
    EXPECT_TRUE(SkeletonPlaceholder::isShowing(table));
    EXPECT_TRUE(refreshing(*page));
    ASSERT_TRUE(spinUntil([&] { return loaded(*page, kForex); }));
    EXPECT_FALSE(SkeletonPlaceholder::isShowing(table));
    EXPECT_FALSE(refreshing(*page));
    // The cache entry with 12 rows marks the end of the price sync. Waiting for it makes sure that
    // the price request is on record before it is counted below.
    ASSERT_TRUE(spinUntil([&] { return priceSynced("FOREX", 12); }));
    settle();
    EXPECT_EQ(shownCodes(*page).mid(0, 3), (QStringList{"EURUSD", "GBPUSD", "USDJPY"}));

    const QList<QJsonObject> pages = requestsTo("/market/symbol/page");
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].value("categoryCode").toString(), "FOREX");
    EXPECT_EQ(pages[0].value("pageNo").toString(), "1");
    // Parameters are compared as strings. With 20 symbols to a page, the 12 of FOREX come in one
    // answer, so the footer must end up with no more data.
    EXPECT_EQ(pages[0].value("pageSize").toString(), "20");
    EXPECT_EQ(pages[0].value("openTimeSharingDiagram").toString(), "1");
    // The check fails if either key is present: a list without an industry or a sort must leave
    // them out rather than send them empty.
    EXPECT_FALSE(pages[0].contains("industryCode") || pages[0].contains("orderByFiled"));
    const QList<QJsonObject> prices = requestsTo("/market/symbol/price");
    ASSERT_EQ(prices.size(), 1);
    EXPECT_EQ(prices[0].value("symbolCodeList").toString(), kForex.join(','));
    // Only the one page: FOREX fits in it.
    EXPECT_EQ(platform::RefreshFooter::of(table)->state(), platform::RefreshComponent::State::NoMoreData);
}

TEST_F(SymbolListPage, CachedRowsShowAtOnceAndMovesAndFoldsSurviveAReload) {
    auto eur = quotestest::symbol("EURUSD", "1.00000", "1.00010");
    // Ask and bid get different move values on purpose; with equal ones, a reload that swapped the
    // two would go unnoticed.
    eur->askRiseType = 2;
    eur->bidRiseType = 1;
    // GONE is not among the back end's FOREX symbols, so the cached list cannot be mistaken for
    // the loaded one, and its row has to disappear with the answer.
    OVRINCacheManager::sharedManager().get(kMarketsSymbolListCache)->setCache(QList{eur, quotestest::symbol("GONE", "1", "2")}, "FOREX");
    OVRINCacheManager::sharedManager().dropHeldValues(); // as after a restart

    // The delay keeps the page answer away while the cached rows are looked at. It applies to one
    // request, so the later pull-down is answered at the usual speed.
    sandbox().addHttpFault({{"action", "delay"}, {"path", "/market/symbol/page"}, {"delayMs", 300}, {"count", 1}});
    auto page = open("FOREX");
    EXPECT_EQ(markettest::codesOf(page->symbols()), (QStringList{"EURUSD", "GONE"}));
    EXPECT_EQ(shownCodes(*page), (QStringList{"EURUSD", "GONE"}));
    EXPECT_EQ(page->symbols().first()->bid, "1.00000");
    // Cached rows replace the first-start display: neither the refresh header nor the placeholders
    // may show, although a load is under way.
    EXPECT_FALSE(refreshing(*page));
    EXPECT_FALSE(SkeletonPlaceholder::isShowing(page->tableView()));

    ASSERT_TRUE(spinUntil([&] { return loaded(*page, kForex); }));
    const OVRINSymbolModelPtr reloaded = page->symbols().first();
    // The first row is a different object from the seeded one, so the moves checked next must have
    // been carried over to it by the reload.
    EXPECT_NE(reloaded, eur);
    EXPECT_EQ(reloaded->askRiseType, 2);
    EXPECT_EQ(reloaded->bidRiseType, 1);

    // An open fold-out stays open through a pull-down; the rows are new objects.
    reloaded->u_unFold = true;
    ovrin_startPullDownRefresh(page->tableView());
    // The codes are the same before and after the pull-down, so loaded() alone would hold at once.
    // The changed pointer shows that the answer arrived; as the test still holds the old model, a
    // new one cannot take its address.
    ASSERT_TRUE(spinUntil([&] { return page->symbols().first() != reloaded && loaded(*page, kForex); }));
    EXPECT_TRUE(page->symbols().first()->u_unFold);
    // The second row guards against a reload that opens every row instead of carrying the state
    // over by symbol.
    EXPECT_FALSE(page->symbols().at(1)->u_unFold);
}

TEST_F(SymbolListPage, NextPagesAppendAndAPullDownSupersedesALoadStillUnderWay) {
    // Twenty rows with haveNext true make a full first page, which leaves the footer free to ask
    // for another. The back end's own FOREX answer would end the paging at once.
    sandbox().addHttpFault({{"action", "body"}, {"path", "/market/symbol/page"}, {"body", pageBody("A", 20, true)}, {"count", 1}});
    auto page = open("FOREX");
    ASSERT_TRUE(spinUntil([&] { return page->symbols().size() == 20; }));
    platform::TableView* table = page->tableView();

    // The next page, answered.
    sandbox().addHttpFault({{"action", "body"}, {"path", "/market/symbol/page"}, {"body", pageBody("B", 5, true)}, {"count", 1}});
    ovrin_startInfiniteScrolling(table);
    ASSERT_TRUE(spinUntil([&] { return page->symbols().size() == 25; }));
    // The first page holds indices 0 to 19, so index 20 must be the first row of the second
    // answer: appended, neither replaced nor put in front.
    EXPECT_EQ(page->symbols().at(20)->symbolCode, "B0");
    EXPECT_EQ(page->pageNo(), 2u);

    // A third page that answers late, and a pull-down while it is on its way.
    sandbox().addHttpFault({{"action", "body"}, {"path", "/market/symbol/page"}, {"body", pageBody("C", 5, false)},
                            {"delayMs", 700}, {"count", 1}});
    ovrin_startInfiniteScrolling(table);
    // The fault list is empty once the third page's request has used up the single fault. Pulling
    // down earlier could give the late "C" answer to the refresh instead of the page it is meant
    // for.
    ASSERT_TRUE(spinUntil([&] { return sandbox().control("GET", "faults").toArray().isEmpty(); }));
    ovrin_startPullDownRefresh(table);
    ASSERT_TRUE(spinUntil([&] { return loaded(*page, kForex); }));
    // The pull-down sets the paging back from the third page to the first, so the next scroll to
    // the end would ask for page 2 again.
    EXPECT_EQ(page->pageNo(), 1u);
    // The late answer comes and changes nothing.
    ASSERT_TRUE(testing_support::answersIn());
    // Had the late answer been appended, there would be 17 rows here, the 12 of FOREX and C0 to
    // C4.
    EXPECT_EQ(markettest::codesOf(page->symbols()), kForex);
    QStringList asked;
    for (const QJsonObject& request : requestsTo("/market/symbol/page"))
        asked.append(request.value("pageNo").toString());
    // Sorting makes this a check of how often each page was asked for, not of the order: page 1 at
    // the start and on the pull-down, pages 2 and 3 once each.
    asked.sort();
    EXPECT_EQ(asked, (QStringList{"1", "1", "2", "3"}));
}

TEST_F(SymbolListPage, NoNextPageIsAskedForWhileTheFirstIsLoading) {
    // The first answer must promise a next page; otherwise the footer would have nothing to ask
    // for and the test would pass for the wrong reason.
    sandbox().addHttpFault({{"action", "body"}, {"path", "/market/symbol/page"}, {"body", pageBody("A", 20, true)}, {"count", 1}});
    auto page = open("FOREX");
    ASSERT_TRUE(spinUntil([&] { return page->symbols().size() == 20; }));
    // The slow answer keeps the pull-down under way while the footer is triggered. Requests are
    // forgotten before the pull-down, so the count at the end covers just these two attempts.
    sandbox().addHttpFault({{"action", "delay"}, {"path", "/market/symbol/page"}, {"delayMs", 400}, {"count", 1}});
    forgetRequests();
    ovrin_startPullDownRefresh(page->tableView());
    platform::RefreshFooter::of(page->tableView())->beginRefreshing();
    // The footer has to fall back at once, and the page number must not move: a number raised for
    // a refused load would make the next one skip a page.
    EXPECT_FALSE(platform::RefreshFooter::of(page->tableView())->isRefreshing());
    EXPECT_EQ(page->pageNo(), 1u);
    ASSERT_TRUE(spinUntil([&] { return loaded(*page, kForex); }));
    quotestest::settle();
    ASSERT_TRUE(testing_support::answersIn());
    const QList<QJsonObject> pages = requestsTo("/market/symbol/page");
    // Counted after the outstanding answers are in, so a next-page request that was merely put off
    // until the refresh ended would show up here as a second one.
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].value("pageNo").toString(), "1");
}

TEST_F(SymbolListPage, AnotherTradingAccountBringsNewPrices) {
    auto page = open("FOREX");
    // The first price sync has to be finished before the requests are forgotten, or its own
    // request could be taken for the one the account change brings.
    ASSERT_TRUE(spinUntil([&] { return loaded(*page, kForex) && priceSynced("FOREX", kForex.size()); }));
    forgetRequests();
    // A sign-out leaves no current account: the manager tells its listeners so.
    platform::NotificationCenter::defaultCenter().post(kUserLoginStateChangeNotification);
    ASSERT_TRUE(spinUntil([&] { return requestsTo("/market/symbol/price").size() == 1; }));
    EXPECT_EQ(requestsTo("/market/symbol/price").first().value("symbolCodeList").toString(), kForex.join(','));
}

TEST_F(SymbolListPage, AFailedLoadShowsTheRetryOverlayOnlyWhenThereAreNoRows) {
    // One failure only, so the retry further down gets the back end's normal answer without any
    // clean-up in between.
    sandbox().addHttpFault({{"action", "status"}, {"path", "/market/symbol/page"}, {"status", 503}, {"count", 1}});
    auto page = open("FOREX");
    ASSERT_TRUE(spinUntil([&] { return ovrin_attachedPageLoadView(page->view()) != nullptr; }));
    EXPECT_TRUE(page->symbols().isEmpty());
    EXPECT_FALSE(SkeletonPlaceholder::isShowing(page->tableView()));
    EXPECT_TRUE(finder().visibleTexts().contains(NSLocalizedString("Load_Tip_NetError")));
    render("quotes-list-neterror.png");
    // The button is found by its localised title and tapped through the window, so the way from
    // the overlay back to the page's load is tested as well.
    QWidget* retry = finder().find(platform::WidgetFinder::Role::Button, NSLocalizedString("Load_Btn_Retry"));
    ASSERT_NE(retry, nullptr);
    driver->tap(retry);
    ASSERT_TRUE(spinUntil([&] { return loaded(*page, kForex); }));
    EXPECT_EQ(ovrin_attachedPageLoadView(page->view()), nullptr);

    // With rows on screen a failure leaves them and says nothing.
    sandbox().addHttpFault({{"action", "status"}, {"path", "/market/symbol/page"}, {"status", 503}, {"count", 1}});
    forgetRequests();
    ovrin_startPullDownRefresh(page->tableView());
    ASSERT_TRUE(spinUntil([&] { return !requestsTo("/market/symbol/page").isEmpty() || !refreshing(*page); }));
    // A failed load must still end the refresh. Rows and overlay are judged after that, when the
    // failure has been dealt with.
    ASSERT_TRUE(spinUntil([&] { return !refreshing(*page); }));
    EXPECT_EQ(markettest::codesOf(page->symbols()), kForex);
    EXPECT_EQ(ovrin_attachedPageLoadView(page->view()), nullptr);
}

TEST_F(SymbolListPage, AFailedPriceSyncSaysWhyAndKeepsPricesAndCache) {
    auto page = open("FOREX");
    ASSERT_TRUE(spinUntil([&] { return priceSynced("FOREX", 12); }));
    // With the entry emptied, priceSynced("FOREX", 12) is false again and turns true only when a
    // sync writes the rows back. Otherwise the result of the first sync would hide whether a later
    // one wrote anything.
    OVRINCacheManager::sharedManager().get(kMarketsSymbolListCache)->setCache(QList<OVRINSymbolModelPtr>{}, "FOREX");
    // The failure sits in the answer's own code and msg, unlike the bare 503 status used for
    // failed page loads, so there is a text from the server to show.
    sandbox().addHttpFault({{"action", "body"}, {"path", "/market/symbol/price"},
                            {"body", R"({"code":502,"msg":"Prices unavailable","data":null})"}, {"count", 1}});
    const QString bid = page->symbols().first()->bid;
    platform::NotificationCenter::defaultCenter().post(platform::kAppWillEnterForegroundNotification);
    ASSERT_TRUE(spinUntil([&] { return hudMessage() == "Prices unavailable"; }));
    EXPECT_EQ(page->symbols().first()->bid, bid);
    // The emptied entry stays as it was: a failed sync writes nothing.
    const auto cached = OVRINCacheManager::sharedManager().get(kMarketsSymbolListCache)->cacheForKey("FOREX");
    // An entry that exists and is empty is what the test itself put there; a missing entry or one
    // with rows would mean that the failed sync had touched the cache.
    ASSERT_TRUE(cached.has_value());
    EXPECT_TRUE(cached->isEmpty());

    // Coming back to the foreground again syncs once more, and this time writes the cache.
    forgetRequests();
    platform::NotificationCenter::defaultCenter().post(platform::kAppWillEnterForegroundNotification);
    // The fault was good for one request, so this sync gets real prices and brings the entry back
    // to 12 rows.
    ASSERT_TRUE(spinUntil([&] { return priceSynced("FOREX", 12); }));
    EXPECT_EQ(requestsTo("/market/symbol/price").size(), 1);
}

// Works with values changed directly in the models: such a value reaches the screen only if its
// row is drawn, so it shows which rows a tick redraws. The Rows style is checked first, then the
// Grid style.
TEST_F(SymbolListPage, ATickRedrawsOnlyTheRowInSightThatShowsItsSymbol) {
    auto page = open("FOREX");
    ASSERT_TRUE(spinUntil([&] { return priceSynced("FOREX", 12); }));
    settle();
    platform::TableView* table = page->tableView();
    auto rowAt = [&](int row) {
        // Looks the cell up anew at each call, because a redraw may put another widget in the row.
        // The result is null for a row out of sight or a cell of another class.
        return qobject_cast<OVRINSymbolListTableViewCellzqv*>(table->cellForRow(platform::IndexPath(0, row)));
    };
    ASSERT_NE(rowAt(1), nullptr);
    const OVRINSymbolModelPtr eur = page->symbols().at(0);
    const OVRINSymbolModelPtr gbp = page->symbols().at(1);
    // A change made behind the rows' back shows only when the row is drawn again.
    eur->syncAsk("9.99999", "9.99990");

    OVRINLatestQuotationModelzqv tick;
    tick.s = "GBPUSD";
    tick.t = 1767600005000;
    const QString shownBefore = rowAt(1)->bidLabel()->text();
    // Two ticks before the screen is painted: the model takes both, the row is drawn once
    // with the later one, even though its ask and bid moved different ways.
    tick.a = qj_decimalWithType(0, gbp->ask, "0.00001");
    // Type 0 adds and type 1 subtracts. The second tick starts from the model as the first one
    // left it: a bid of 1.27000 goes to 1.27001 and then to 1.26999, while the ask ends 0.00004
    // higher.
    tick.b = qj_decimalWithType(0, gbp->bid, "0.00001");
    page->ovrin_socket_onReceivedLatestQuotation(tick);
    tick.a = qj_decimalWithType(0, gbp->ask, "0.00003"); // ask up, bid down: the moves differ
    tick.b = qj_decimalWithType(1, gbp->bid, "0.00002");
    page->ovrin_socket_onReceivedLatestQuotation(tick);
    EXPECT_EQ(gbp->bid, tick.b);
    // The move is relative to the previous tick and kept apart for each side: 1 for the ask that
    // rose, 2 for the bid that fell.
    EXPECT_EQ(gbp->askRiseType, 1);
    EXPECT_EQ(gbp->bidRiseType, 2);
    // No events have run since the ticks, so the model is already new while the label still has
    // its old text. The drawing is left to settle().
    EXPECT_EQ(rowAt(1)->bidLabel()->text(), shownBefore);
    settle();
    EXPECT_EQ(rowAt(1)->bidLabel()->text(), tick.b);
    EXPECT_EQ(rowAt(1)->askLabel()->text(), tick.a);
    EXPECT_EQ(rowAt(1)->descLabel()->text(), OVRINSymbolListTableViewCellzqv::updateTimeText(tick.t));
    // EURUSD was changed above without a tick, so its new bid must not be on screen; if it were,
    // the tick for GBPUSD would have redrawn the neighbouring row too.
    EXPECT_NE(rowAt(0)->bidLabel()->text(), "9.99990");

    // In grid style a tick redraws the grid line of its symbol: index 4 is line 1.
    quotestest::CleanQuoteState::setListStyle(QuoteListStyle::Grid);
    settle();
    auto line = [&](int row) {
        return qobject_cast<OVRINSymbolListStyleGridCellzqv*>(table->cellForRow(platform::IndexPath(0, row)));
    };
    ASSERT_NE(line(1), nullptr);
    EXPECT_EQ(line(0)->view0()->offsetLabel()->text(), "9.99990"); // drawn afresh by the style change
    eur->syncAsk("8.88898", "8.88888");
    page->symbols().at(3)->syncAsk("7.00010", "7.00000");
    tick.s = page->symbols().at(4)->symbolCode;
    tick.a = qj_decimalWithType(0, page->symbols().at(4)->ask, "0.001");
    tick.b = qj_decimalWithType(0, page->symbols().at(4)->bid, "0.001");
    page->ovrin_socket_onReceivedLatestQuotation(tick);
    settle();
    EXPECT_EQ(line(1)->view1()->offsetLabel()->text(), tick.b);
    EXPECT_EQ(line(1)->view0()->offsetLabel()->text(), "7.00000"); // the whole line is drawn again
    EXPECT_EQ(line(0)->view0()->offsetLabel()->text(), "9.99990"); // line 0 is left alone

    // Unknown symbols change nothing.
    tick.s = "NOPE";
    page->ovrin_socket_onReceivedLatestQuotation(tick);
    EXPECT_EQ(page->symbols().size(), 12);
}

TEST_F(SymbolListPage, EachListStyleHasItsRowsAndPlacesTheTableByTheHeader) {
    auto forex = open("FOREX");
    ASSERT_TRUE(spinUntil([&] { return loaded(*forex, kForex); }));
    // This second page is never put on the navigation stack. Asking for its view and giving it a
    // size by hand is enough for it to load and lay out, so both categories can be measured side
    // by side.
    auto share = std::make_shared<OVRINSymbolListViewControllerzqv>("SHARE");
    share->view()->resize(390, 700);
    ASSERT_TRUE(spinUntil([&] { return share->symbols().size() == 9; }));
    struct Case {
        QuoteListStyle style;
        const char* rowClass;
        int forexTop;
        int shareTop;
        int forexRows;
    };
    for (const Case& c : {Case{QuoteListStyle::Rows, "OVRINSymbolListTableViewCellzqv", 24, 58, 12},
                          Case{QuoteListStyle::Change, "OVRINSymbolListStyleChangeCellzqv", 24, 58, 12},
                          Case{QuoteListStyle::Grid, "OVRINSymbolListStyleGridCellzqv", 0, 62, 4},
                          Case{QuoteListStyle::Trends, "OVRINSymbolListStyleLineCellzqv", 24, 58, 12}}) {
        quotestest::CleanQuoteState::setListStyle(c.style);
        // The saved style reaches both pages through the announcement. The layout is then forced,
        // since the table's top is read directly below.
        forex->view()->layoutIfNeeded();
        share->view()->layoutIfNeeded();
        settle();
        EXPECT_EQ(forex->tableView()->geometry().top(), c.forexTop) << c.rowClass;
        EXPECT_EQ(share->tableView()->geometry().top(), c.shareTop) << c.rowClass;
        EXPECT_EQ(forex->tableView()->numberOfRows(0), c.forexRows);
        ASSERT_FALSE(forex->tableView()->visibleCells().isEmpty());
        // Compares the exact class name, so a cell of a derived class would not pass for the
        // expected one.
        EXPECT_STREQ(forex->tableView()->visibleCells().first()->metaObject()->className(), c.rowClass);
        EXPECT_EQ(forex->tableView()->rectForRow(platform::IndexPath(0, 0)).height(),
                  quote_rows::rowHeightForStyle(c.style));
        // The placeholders have to be set up for the new style as well, ready for a later load
        // that has no rows to show.
        EXPECT_TRUE(SkeletonPlaceholder::isConfigured(forex->tableView()));
    }
}

TEST_F(SymbolListPage, TapsOpenTheSymbolsDetailPageExceptOnGridRows) {
    auto page = open("FOREX");
    ASSERT_TRUE(spinUntil([&] { return loaded(*page, kForex); }));
    settle();
    platform::TableView* table = page->tableView();
    auto* row = qobject_cast<OVRINSymbolListTableViewCellzqv*>(table->cellForRow(platform::IndexPath(0, 2)));
    ASSERT_NE(row, nullptr);
    driver->tap(row->nameLabel());
    settle();
    // openedDetail() is null unless the top of the stack is the stub registered for the detail
    // route, so this shows that the tap went through the router.
    ASSERT_NE(openedDetail(), nullptr);
    EXPECT_EQ(openedDetail()->symbolCode, "USDJPY");
    EXPECT_EQ(openedDetail()->desc, "US Dollar vs Japanese Yen");
    nav->popViewController(false);
    settle();

    // Coming back reloads the rows; the row widgets may have been handed to other rows.
    row = qobject_cast<OVRINSymbolListTableViewCellzqv*>(table->cellForRow(platform::IndexPath(0, 2)));
    ASSERT_NE(row, nullptr);
    driver->tap(row->askLabel());
    settle();
    ASSERT_NE(openedDetail(), nullptr);
    EXPECT_EQ(openedDetail()->symbolCode, "USDJPY");
    nav->popViewController(false);
    settle();

    // Grid rows: a tap between the tiles opens nothing.
    quotestest::CleanQuoteState::setListStyle(QuoteListStyle::Grid);
    page->view()->layoutIfNeeded();
    settle();
    auto* line = table->cellForRow(platform::IndexPath(0, 0));
    ASSERT_NE(line, nullptr);
    // Takes half of the left margin, 15 points scaled from a 375 to a 390 wide window: 15.6 is cut
    // to 15, and halved as an integer gives x = 7, left of the first tile.
    const QPoint gap = line->mapTo(window.get(), QPoint(int(15 * 390.0 / 375) / 2, 60));
    driver->tap(QPointF(gap));
    settle();
    EXPECT_EQ(openedDetail(), nullptr);
}

// Goes through the header's choices in one run, because they build on each other: an industry, a
// sort within it, then both cleared. The request counts 2, 3 and 5 below run on from the single
// forgetRequests() before the first choice.
TEST_F(SymbolListPage, TheStockHeadersIndustryAndSortReloadTheFirstPage) {
    auto page = open("SHARE");
    ASSERT_TRUE(spinUntil([&] { return page->symbols().size() == 9; }));
    auto* header = qobject_cast<OVRINSymbolListSectionShareHeaderzqv*>(page->headerView());
    ASSERT_NE(header, nullptr);
    // The industries arrive separately from the rows; without this wait the sheet could be opened
    // before there is anything to list in it.
    ASSERT_TRUE(spinUntil([&] { return header->industryDatas().has_value(); }));
    settle();
    render("quotes-list-share-header.png");

    // An industry from the sheet.
    forgetRequests();
    driver->tap(header->allButton());
    settle();
    auto* sheet = window->findChild<OVRINBottomSheetViewzqv*>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->titleLable()->text(), NSLocalizedString("Symbol_All_Industry"));
    ASSERT_EQ(sheet->actions().size(), 7); // all, then the six industries
    EXPECT_EQ(sheet->actions().first()->title, NSLocalizedString("Home_Genius_Filter_All"));
    render("quotes-share-industry-sheet.png");
    // Row 0 is the "all" entry, so row 1 is the first industry, the one whose code is TECH.
    driver->tap(sheet->tableView()->cellForRow(platform::IndexPath(0, 1)));
    ASSERT_TRUE(spinUntil([&] { return markettest::codesOf(page->symbols()) == QStringList({"AAPL", "NVDA", "MSFT"}); }));
    EXPECT_EQ(page->industryCode(), "TECH");
    EXPECT_EQ(requestsTo("/market/symbol/page").last().value("industryCode").toString(), "TECH");
    EXPECT_TRUE(header->filterButton()->isSelected());
    EXPECT_EQ(header->allButton()->text(), "Technology");

    // Sort by change, falling first: the rows come in the server's order for that key. The answer is
    // fixed here, since live ticks would reorder a freshly computed one before it could be compared.
    QJsonArray sortedRows;
    // This order differs from the AAPL, NVDA, MSFT on screen, so the old rows cannot satisfy the
    // wait. Against a yc of 100.00 the changes are 30, 320 and 90 percent, in no order at all, so
    // a page that sorted by itself would fail.
    for (const auto& [code, bid] : {std::pair{"NVDA", "130.00"}, {"MSFT", "420.00"}, {"AAPL", "190.00"}})
        sortedRows.append(QJsonObject{{"symbolCode", code}, {"ask", bid}, {"bid", bid}, {"yc", "100.00"},
                                      {"tickSize", "0.01"}, {"priceScale", 2}});
    const QJsonObject sortedBody{{"code", 200}, {"msg", "success"},
                                 {"data", QJsonObject{{"list", sortedRows}, {"haveNext", false}}}};
    sandbox().addHttpFault({{"action", "body"}, {"path", "/market/symbol/page"},
                            {"body", QString::fromUtf8(QJsonDocument(sortedBody).toJson(QJsonDocument::Compact))},
                            {"count", 1}});
    driver->tap(header->chgButton());
    ASSERT_TRUE(spinUntil([&] { return requestsTo("/market/symbol/page").size() == 2; }));
    ASSERT_TRUE(spinUntil([&] { return markettest::codesOf(page->symbols()) == QStringList({"NVDA", "MSFT", "AAPL"}); }));
    const QJsonObject sorted = requestsTo("/market/symbol/page").last();
    EXPECT_EQ(sorted.value("orderByFiled").toString(), "RISE_FALL_DESC");
    EXPECT_EQ(sorted.value("industryCode").toString(), "TECH"); // the industry stays

    // Back to all industries: no industry and no sort key are sent once cleared.
    driver->tap(header->allButton());
    settle();
    // Looked up again, since the pointer from the first opening must not be relied on after that
    // sheet was used.
    sheet = window->findChild<OVRINBottomSheetViewzqv*>();
    ASSERT_NE(sheet, nullptr);
    driver->tap(sheet->tableView()->cellForRow(platform::IndexPath(0, 0)));
    ASSERT_TRUE(spinUntil([&] { return requestsTo("/market/symbol/page").size() == 3; }));
    driver->tap(header->chgButton());
    testing_support::spinFor(500); // two taps, not a double tap: the time between them is the subject
    driver->tap(header->chgButton());
    // The first tap on this button set RISE_FALL_DESC; these two lead on through the next state
    // and back to no sort. Each one asks anew, which takes the count from 3 to 5.
    ASSERT_TRUE(spinUntil([&] { return requestsTo("/market/symbol/page").size() == 5; }));
    ASSERT_TRUE(spinUntil([&] { return page->symbols().size() == 9; }));
    const QJsonObject plain = requestsTo("/market/symbol/page").last();
    EXPECT_FALSE(plain.contains("industryCode"));
    EXPECT_FALSE(plain.contains("orderByFiled"));
    EXPECT_FALSE(header->filterButton()->isSelected());
    EXPECT_EQ(header->allButton()->textColor(), OVRINThemeManagerzqv::sharedManager().subTitleColor);
}

TEST_F(SymbolListPage, AHeaderChoiceWhileTheFirstPageLoadsIsAskedAtOnceAndTakesOver) {
    auto page = open("SHARE");
    ASSERT_TRUE(spinUntil([&] { return page->symbols().size() == 9; }));
    auto* header = qobject_cast<OVRINSymbolListSectionShareHeaderzqv*>(page->headerView());
    ASSERT_NE(header, nullptr);
    // A pull-down whose answer is slow, then a sort chosen meanwhile.
    sandbox().addHttpFault({{"action", "body"}, {"path", "/market/symbol/page"}, {"body", pageBody("SLOW", 4, false)},
                            {"delayMs", 600}, {"count", 1}});
    forgetRequests();
    ovrin_startPullDownRefresh(page->tableView());
    // Once the fault is used up, the slow answer belongs to the pull-down for certain, and the
    // request for the volume sort gets the back end's own rows.
    ASSERT_TRUE(spinUntil([&] { return sandbox().control("GET", "faults").toArray().isEmpty(); }));
    driver->tap(header->volumeButton());
    // The second request must go out while the first is still unanswered. A header choice replaces
    // the running load, whereas the footer's next page is refused in that situation.
    ASSERT_TRUE(spinUntil([&] { return requestsTo("/market/symbol/page").size() == 2; }));
    EXPECT_EQ(page->orderByFiled(), "VOLUME");
    ASSERT_TRUE(testing_support::answersIn());
    // The rows are the answer for the volume sort; the slow answer was dropped.
    EXPECT_EQ(page->symbols().size(), 9);
    // The slow answer has 4 rows, SLOW0 to SLOW3, so both the count of 9 and the missing code show
    // that it did not replace the later one.
    EXPECT_FALSE(markettest::codesOf(page->symbols()).contains("SLOW0"));
    // Dropping the superseded answer must not leave the header spinning: the load that took over
    // has to end the refresh the pull-down began.
    EXPECT_FALSE(refreshing(*page));
}
