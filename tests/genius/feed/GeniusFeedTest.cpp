// The published-order feed against the back end: its rows with live profits, its filters
// and sorts as sent, the rows' actions, and the symbol page's copy-trading tab.

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/DecimalOperations.h"
#include "genius/screens/cells/OVRINHomeGeniusFollowTableViewCellzqv.h"
#include "genius/screens/feed/OVRINGeniusFilterCellzqv.h"
#include "genius/screens/feed/OVRINGeniusFollowFilterViewzqv.h"
#include "genius/screens/feed/OVRINGeniusFollowTableViewHeaderzqv.h"
#include "genius/core/service/GeniusOrders.h"
#include "genius/screens/feed/OVRINGeniusFollowViewControllerzqv.h"
#include "genius/screens/orders/OVRINGeniusOrderDetailViewControllerzqv.h"
#include "market/core/manager/OVRINQuotationManagerzqv.h"
#include "market/core/publictopic/PublicTopics.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "tests/genius/GeniusTestSupport.h"
#include "market/screens/views/OVRINMarketRegistration.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/helpers/SkeletonPlaceholder.h"
#include "ui/input/NSString+Extension.h"
#include "ui/pager/OVRINCommonPagerViewControllerzqv.h"

namespace {

// Fixture for the tests below. A typical test opens the feed, notes how many list requests have
// gone out, acts on a chip or the category list, waits for the count to grow, then reads the last
// request and the rows. Waiting on the count matters because a request leaves some time after the
// tap, and reading the last one too early would give the one before.
class GeniusFeed : public geniustest::GeniusFeedSuite {
protected:
    // The feed as a page of its own (the link's way), pushed over the home page, with its
    // first page shown.
    std::shared_ptr<OVRINGeniusFollowViewControllerzqv> showFeed() {
        auto feed = std::make_shared<OVRINGeniusFollowViewControllerzqv>();
        feed->instanceWithParms({});
        nav->pushViewController(feed, false);
        settleScreens();
        // The check is an EXPECT because a gtest ASSERT returns without a value and cannot stand
        // in a function that returns one. A feed that stays empty is therefore still returned,
        // with the failure recorded.
        EXPECT_TRUE(testing_support::spinUntil([&] { return feed->dataSourceArray().size() > 0; }, 10000));
        settleScreens();
        return feed;
    }
    // Gives the cells on screen only, so its size can be smaller than that of dataSourceArray().
    // Cells of another class are dropped by the cast. The pointers belong to the table, so the
    // list should be asked for again after the feed reloads.
    static QList<OVRINHomeGeniusFollowTableViewCellzqv*> rowsOf(OVRINGeniusFollowViewControllerzqv& feed) {
        QList<OVRINHomeGeniusFollowTableViewCellzqv*> rows;
        for (platform::TableViewCell* cell : feed.tableView()->visibleCells())
            if (auto* row = qobject_cast<OVRINHomeGeniusFollowTableViewCellzqv*>(cell))
                rows.append(row);
        return rows;
    }
    // With no request sent yet this is an empty object, in which each value reads as an empty
    // string and contains() is false. A check that a key is absent thus proves something only
    // beside a check that another key is present.
    static QJsonObject lastFeedRequest() {
        const QList<QJsonObject> sent = requestsTo(QStringLiteral("/follow/order/orderList"));
        return sent.isEmpty() ? QJsonObject() : sent.last();
    }
    static qsizetype feedRequests() { return requestsTo(QStringLiteral("/follow/order/orderList")).size(); }
    // The chip must be on show, since the tap goes to its cell. The ASSERT leaves this helper
    // only, not the test that called it, so after a missing chip the test runs on with nothing
    // tapped.
    void tapChip(OVRINGeniusFollowViewControllerzqv& feed, int index) {
        platform::CollectionView* chips = feed.header()->collection();
        platform::CollectionViewCell* chip = chips->cellForItem(platform::IndexPath{0, index});
        ASSERT_TRUE(chip);
        tap(chip);
    }
    // Reads the bar's model, not the cell drawn from it. Chip 0 is the instrument filter; chips 1
    // to 4 are the sorts SCORE, TIME, PROFIT and PEOPLE.
    static bool chipSelected(OVRINGeniusFollowViewControllerzqv& feed, int index) {
        return feed.header()->dataSource().at(index).selected;
    }
};

} // namespace

TEST_F(GeniusFeed, TheFeedOpensAtItsFirstRowSortedByScoreWithEveryCategory) {
    const auto feed = showFeed();
    const QJsonObject first = lastFeedRequest();
    EXPECT_EQ(first.value("orderCondition").toString(), "SCORE");
    // No filter means that the key is left out, not sent empty. The sort checked just before shows
    // that a request was really recorded.
    EXPECT_FALSE(first.contains("category"));
    // The number is expected as a JSON string: toString() on a JSON number gives an empty string,
    // so 20 sent as a number would fail here.
    EXPECT_EQ(first.value("pageSize").toString(), "20");
    // Under the filter bar (and the navigation bar over the page), the first row shows.
    EXPECT_EQ(feed->tableView()->contentOffset().y(), -feed->tableView()->adjustedContentInset().top());
    EXPECT_EQ(feed->tableView()->contentInset().top(), 54);
    // QRect's bottom() is top + height - 1, so 1 is added to get the edge itself. An adjusted
    // inset of 54, for example, puts that edge at 44 and leaves 10 points before the first row.
    EXPECT_EQ(feed->header()->geometry().bottom() + 1, feed->tableView()->adjustedContentInset().top() - 10)
        << "the bar lies over the inset, 10 points above the first row";
    const QList<OVRINHomeGeniusFollowTableViewCellzqv*> rows = rowsOf(*feed);
    ASSERT_FALSE(rows.isEmpty());
    const OVRINHomeGeniusFollowTableViewCellzqv* top = rows.first();
    // Both sides point to the same record, so this proves that the row is bound to the feed's own
    // order and not to an equal copy. Price updates made in that record depend on this.
    EXPECT_EQ(top->model(), feed->orderAt(0));
    EXPECT_EQ(feed->tableView()->indexPathForCell(top).row, 0);
    EXPECT_TRUE(showsText(feed->orderAt(0)->nickname));
    EXPECT_EQ(top->symbolLabel()->text(), feed->orderAt(0)->symbol + " " + feed->orderAt(0)->volume());
    EXPECT_EQ(top->profitLabel()->text(),
              addSymbol(OVRINQuotationUtilzqv::currencyString(feed->orderAt(0)->profit)));
    EXPECT_FALSE(top->copyButton()->isHidden()) << "a signed-out user sees Copy";
    EXPECT_TRUE(chipSelected(*feed, 1)) << "Recommended, as sent";
    render(QStringLiteral("genius-feed.png"));
}

TEST_F(GeniusFeed, SortChipsSendTheirConditionAndShowWhatTheySent) {
    const auto feed = showFeed();
    // SCORE stands last because the feed opens with it chosen, and tapping a chosen chip drops the
    // sort instead of sending it. In this order each tap picks a chip that is not chosen yet.
    const struct {
        int chip;
        const char* condition;
    } sorts[] = {{3, "PROFIT"}, {4, "PEOPLE"}, {2, "TIME"}, {1, "SCORE"}};
    for (const auto& sort : sorts) {
        const qsizetype before = feedRequests();
        tapChip(*feed, sort.chip);
        ASSERT_TRUE(testing_support::spinUntil([&] { return feedRequests() > before; }));
        EXPECT_EQ(lastFeedRequest().value("orderCondition").toString(), sort.condition);
        // A new sort starts again from the first page.
        EXPECT_EQ(lastFeedRequest().value("pageNum").toString(), "1");
        for (int chip = 1; chip <= 4; ++chip)
            EXPECT_EQ(chipSelected(*feed, chip), chip == sort.chip) << sort.condition;
        EXPECT_EQ(feed->orderCondition(), sort.condition);
    }
    // The chosen sort tapped again is dropped: the time order is asked for, and no sort chip
    // is chosen, neither in the bar's models nor on the chips shown.
    for (const int chip : {1, 3}) {
        // The loop above ends on SCORE, so chip 1 is already chosen and needs no tap. Dropping it
        // leaves no sort chosen, so on the second pass chip 3 must first be tapped once to have
        // something to drop.
        if (!chipSelected(*feed, chip)) {
            const qsizetype before = feedRequests();
            tapChip(*feed, chip);
            ASSERT_TRUE(testing_support::spinUntil([&] { return feedRequests() > before; }));
        }
        ASSERT_TRUE(chipSelected(*feed, chip));
        // A fresh count, taken after the tap that may have chosen the chip, so that only the
        // request of the second tap can end the wait.
        const qsizetype before = feedRequests();
        tapChip(*feed, chip);
        ASSERT_TRUE(testing_support::spinUntil([&] { return feedRequests() > before; }));
        EXPECT_EQ(lastFeedRequest().value("orderCondition").toString(), "TIME") << chip;
        EXPECT_EQ(feed->orderCondition(), "TIME") << chip;
        settleScreens();
        for (int other = 1; other <= 4; ++other) {
            EXPECT_FALSE(chipSelected(*feed, other)) << "chip " << other << " after chip " << chip << " again";
            // The cells are looked at as well as the models because a chip can keep its old look
            // if the bar's models change without the cells being bound again. The settling above
            // gives them time for that.
            platform::CollectionViewCell* shown = feed->header()->collection()->cellForItem(platform::IndexPath{0, other});
            ASSERT_TRUE(shown);
            EXPECT_FALSE(static_cast<OVRINGeniusFilterCellzqv*>(shown)->model().selected)
                << "chip " << other << " shown chosen after chip " << chip << " again";
        }
    }
    // From there a sort chip is chosen as before.
    const qsizetype before = feedRequests();
    // The condition is TIME both before and after this tap, yet a new request is expected. The
    // request looks the same in either state, so only the chips tell a chosen time sort from a
    // dropped one.
    tapChip(*feed, 2);
    ASSERT_TRUE(testing_support::spinUntil([&] { return feedRequests() > before; }));
    EXPECT_EQ(lastFeedRequest().value("orderCondition").toString(), "TIME");
    for (int chip = 1; chip <= 4; ++chip)
        EXPECT_EQ(chipSelected(*feed, chip), chip == 2);
}

TEST_F(GeniusFeed, PickingACategoryFiltersTheFeedAndAllDropsTheFilter) {
    // Published before the feed opens, so that the CRYPTO filter has at least one order to return.
    geniustest::GeniusScreenSuite::publishAsGenius("BTCUSD", "BUY", "0.02");
    const auto feed = showFeed();
    // The list's first item is "All", so more than one item means that real categories have
    // arrived.
    ASSERT_TRUE(testing_support::spinUntil([&] { return feed->filterPopView()->models().size() > 1; }, 10000));
    tapChip(*feed, 0);
    EXPECT_TRUE(chipSelected(*feed, 0)) << "the instrument chip is marked before a category is picked";
    ASSERT_TRUE(testing_support::spinUntil([&] { return !feed->filterPopView()->isHidden() && !feed->cover()->isHidden(); }));
    const QList<OVRINGeniusCategoryFilterModelzqv> items = feed->filterPopView()->models();
    int crypto = -1;
    for (int i = 0; i < items.size(); ++i)
        if (items[i].model.categoryCode == QLatin1String("CRYPTO"))
            crypto = i;
    // Rejects two cases at once: -1, when no category has the code CRYPTO, and 0, which is the
    // place of "All".
    ASSERT_GT(crypto, 0);
    EXPECT_TRUE(items.first().isAll && items.first().selected);
    render(QStringLiteral("genius-feed-categories.png"));

    const qsizetype before = feedRequests();
    feed->filterPopView()->pickItem(crypto);
    ASSERT_TRUE(testing_support::spinUntil([&] { return feedRequests() > before; }));
    EXPECT_EQ(lastFeedRequest().value("category").toString(), "CRYPTO");
    ASSERT_TRUE(testing_support::spinUntil([&] { return feed->filterPopView()->isHidden() && feed->cover()->isHidden(); }));
    EXPECT_EQ(feed->header()->dataSource().first().name, items[crypto].model.categoryName);
    EXPECT_TRUE(chipSelected(*feed, 0));
    // The count above shows only that the request was sent; the rows change when its answer
    // arrives. The order is tested for null first, as the list may have no first row at that
    // moment.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        const OVRINGeniusFollowListModelPtr order = feed->orderAt(0);
        return order && QStringList({"BTCUSD", "ETHUSD", "XRPUSD", "SOLUSD"}).contains(order->symbol);
    }));
    for (int row = 0; row < feed->dataSourceArray().size(); ++row)
        EXPECT_TRUE(QStringList({"BTCUSD", "ETHUSD", "XRPUSD", "SOLUSD"}).contains(feed->orderAt(row)->symbol));

    // "All" drops the category and the instrument chip reads its own name again.
    const qsizetype again = feedRequests();
    // Item 0 is "All". The filter must go from the request, the feed's optional category and the
    // chip alike, which the checks below take one by one.
    feed->filterPopView()->pickItem(0);
    ASSERT_TRUE(testing_support::spinUntil([&] { return feedRequests() > again; }));
    EXPECT_FALSE(lastFeedRequest().contains("category"));
    EXPECT_FALSE(feed->category().has_value());
    EXPECT_EQ(feed->header()->dataSource().first().name, NSLocalizedString(QStringLiteral("Market_Instruments")));
    EXPECT_FALSE(chipSelected(*feed, 0));
}

TEST_F(GeniusFeed, RowsFollowTheTicksOfTheirOwnSymbolAndOpenTheDetailPage) {
    const QString published = geniustest::GeniusScreenSuite::publishAsGenius("GBPUSD", "BUY", "0.5");
    OVRINQuotationSocketzqv::sharedInstance().connect();
    ASSERT_TRUE(testing_support::spinUntil([] { return OVRINQuotationSocketzqv::sharedInstance().connected(); }, 10000));
    auto feed = std::make_shared<OVRINGeniusFollowViewControllerzqv>();
    feed->instanceWithParms({});
    nav->pushViewController(feed, false);
    ASSERT_TRUE(testing_support::spinUntil([&] { return feed->dataSourceArray().size() > 0; }, 10000));
    // The newest first, so the order just published leads: the rows of the sorted answer,
    // not the first answer's (a later answer would rebind the rows to new records).
    const OVRINGeniusFollowListModelPtr unsorted = feed->orderAt(0);
    feed->ovrin_sortBy(QStringLiteral("TIME"));
    // The comparison with the earlier record is by pointer. It tells the two answers apart even
    // when both begin with the published order.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        return feed->orderAt(0) && feed->orderAt(0) != unsorted && feed->orderAt(0)->followOrderId == published;
    }, 10000));
    settleScreens();
    // value(0) gives a null pointer for an empty list, where at(0) would stop the program, so the
    // next line can report a missing row.
    OVRINHomeGeniusFollowTableViewCellzqv* row = rowsOf(*feed).value(0);
    ASSERT_TRUE(row);
    // Holds the row's own record, so the new price and profit can be read from it below, and later
    // it can be told apart from the record the detail page loads.
    const OVRINGeniusFollowListModelPtr order = row->model();
    ASSERT_EQ(order->followOrderId, published);

    // A tick of another symbol changes nothing; one of its own revalues the row.
    const QString before = row->profitLabel()->text();
    sandbox().control("POST", "market/price", {{"code", "EURUSD"}, {"bid", "1.20000"}});
    settleScreens();
    EXPECT_EQ(row->profitLabel()->text(), before);
    // The sum is made on decimal strings, so no binary rounding creeps in: an open price of
    // 1.25000 would give a bid of 1.25500. That matters because the wait below compares the price
    // with this very value. The order is a BUY, so a higher bid raises its profit.
    const QString bid = decimal::add(order->openPrice, QStringLiteral("0.00500"));
    sandbox().control("POST", "market/price", {{"code", "GBPUSD"}, {"bid", bid}});
    ASSERT_TRUE(testing_support::spinUntil([&] { return order->currentPrice == bid; }, 10000));
    settleScreens();
    EXPECT_EQ(row->profitLabel()->text(), addSymbol(OVRINQuotationUtilzqv::currencyString(order->profit)));
    EXPECT_EQ(row->profitLabel()->textColor(), OVRINThemeManagerzqv::sharedManager().increasePriceColor);
    // The label was compared with the record's own profit, which would also match if both were
    // wrong, so the amount is checked by itself: 0.005 x 0.5 x 100000 = 250, and the limit of 200
    // leaves up to 50 for commission.
    EXPECT_GT(order->profit.toDouble(), 200) << "0.005 x 0.5 lots of 100000 less the commission";

    // A tap opens the order's page with the same order at once, then the order as the server
    // keeps it (the page reads it as it appears).
    sandbox().control("DELETE", "api/requests");
    tap(row);
    ASSERT_TRUE(testing_support::spinUntil([&] { return qobject_cast<OVRINGeniusOrderDetailViewControllerzqv*>(nav->topViewController()); }));
    const auto* detail = qobject_cast<OVRINGeniusOrderDetailViewControllerzqv*>(nav->topViewController());
    ASSERT_TRUE(detail->model());
    EXPECT_EQ(detail->model()->followOrderId, published);
    // The request log was cleared just before the tap, so a request found here was caused by
    // opening the page.
    EXPECT_TRUE(testing_support::spinUntil([&] { return !requestsTo(QStringLiteral("/follow/order/orderDetail")).isEmpty(); }));
    // The page first shows the record handed over by the row. Another pointer with the same order
    // id means that the server's answer has taken its place.
    EXPECT_TRUE(testing_support::spinUntil([&] { return detail->model() && detail->model()->followOrderId == published
                                                        && detail->model() != order; }));
}

TEST_F(GeniusFeed, TheUsersOwnOrderShowsNoCopyButton) {
    signInWithDemoAccount();
    // The signed-in user must be a genius before publishing, and the order carries that user's id,
    // so the feed meets an order that belongs to the person looking at it.
    geniustest::GeniusScreenSuite::makeGenius(userId);
    const QString own = geniustest::GeniusScreenSuite::publishAsGenius("EURUSD", "SELL", "0.01", {{"userId", userId}});
    const auto feed = showFeed();
    feed->ovrin_sortBy(QStringLiteral("TIME"));
    ASSERT_TRUE(testing_support::spinUntil([&] { return feed->orderAt(0) && feed->orderAt(0)->followOrderId == own; }));
    settleScreens();
    const QList<OVRINHomeGeniusFollowTableViewCellzqv*> rows = rowsOf(*feed);
    // The second row is the counterpart: without it, a feed that hid every Copy button would pass
    // too.
    ASSERT_GE(rows.size(), 2);
    EXPECT_TRUE(rows[0]->copyButton()->isHidden()) << "the user's own order";
    EXPECT_FALSE(rows[1]->copyButton()->isHidden());
    EXPECT_EQ(rows[0]->typeLabel()->text(), NSLocalizedString(QStringLiteral("Deal_Sell")));
}

TEST_F(GeniusFeed, TheSymbolPageHasACopyTradingTabOfThatSymbolsOrders) {
    const QString published = geniustest::GeniusScreenSuite::publishAsGenius("XAUUSD", "BUY", "0.01");
    OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/quotation/detail?symbolCode=XAUUSD"), home.get());
    ASSERT_TRUE(testing_support::spinUntil([&] { return nav->topViewController() != home.get(); }, 10000));
    auto* pager = dynamic_cast<OVRINCommonPagerViewControllerzqv*>(nav->topViewController());
    ASSERT_TRUE(pager);
    // Stops the test here if the tab is missing, because at(1) below needs two entries.
    ASSERT_EQ(pager->titleArray.size(), 2);
    EXPECT_EQ(pager->titleArray.at(1), NSLocalizedString(QStringLiteral("Home_Genius_Follow_For_Ovrin")));
    // A borrowed pointer: the pager's childArray owns the page, and it stays valid while the pager
    // is open.
    auto* feed = qobject_cast<OVRINGeniusFollowViewControllerzqv*>(pager->childArray.at(1).get());
    ASSERT_TRUE(feed);
    EXPECT_TRUE(feed->quotationFlag());
    EXPECT_EQ(feed->symbolCode(), "XAUUSD");
    // The header is null in this mode, so tapChip() and chipSelected(), which use it unchecked,
    // cannot be called on this feed.
    EXPECT_FALSE(feed->header()) << "no filter bar on the symbol page";
    pager->selectTab(1);
    ASSERT_TRUE(testing_support::spinUntil([&] { return feed->isViewLoaded() && feed->dataSourceArray().size() > 0; }, 10000));
    const QList<QJsonObject> sent = requestsTo(QStringLiteral("/follow/order/orderListBySymbolCode"));
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent.last().value("symbolCode").toString(), "XAUUSD");
    bool found = false;
    for (int row = 0; row < feed->dataSourceArray().size(); ++row) {
        EXPECT_EQ(feed->orderAt(row)->symbol, "XAUUSD");
        found = found || feed->orderAt(row)->followOrderId == published;
    }
    EXPECT_TRUE(found);
    // The same symbol asks nothing again.
    const qsizetype asked = requestsTo(QStringLiteral("/follow/order/orderListBySymbolCode")).size();
    // The feed already has this symbol and has read its orders, so the count noted above must stay
    // as it is once the screens settle.
    feed->setSymbolCode(QStringLiteral("XAUUSD"));
    settleScreens();
    EXPECT_EQ(requestsTo(QStringLiteral("/follow/order/orderListBySymbolCode")).size(), asked);
}

// Home hands the feed the first page it read of the feed's state (or kept from the last
// start): the rows end the placeholders until the feed's own read, whose answer, the
// server's, is then shown; an empty page leaves the placeholders for that answer.
TEST_F(GeniusFeed, AFirstPageHandedOverEndsThePlaceholdersUntilTheFeedsOwnRead) {
    // The three sizes cover an empty page, one shorter than the feed's page of 20, and one longer
    // than it.
    for (const int handed : {0, 3, 25}) {
        // A feed not read yet.
        GeniusOrders::resetShared();
        // The feed's own read waits until the hand-over is seen.
        ASSERT_TRUE(sandbox().addHttpFault({{"action", "delay"}, {"path", "/follow/order/orderList"}, {"delayMs", 600}, {"count", 1}}));
        // Counted before the push, since showing the feed starts its own read. Counted later, that
        // read could already be included and the wait below would never end.
        const qsizetype before = feedRequests();
        auto feed = std::make_shared<OVRINGeniusFollowViewControllerzqv>();
        feed->instanceWithParms({});
        nav->pushViewController(feed, false);
        // The push is not animated and the view must be loaded at once. Nothing is spun before the
        // hand-over, so the placeholders are seen while the delayed read is still out.
        ASSERT_TRUE(feed->isViewLoaded());
        platform::TableView* table = feed->tableView();
        ASSERT_TRUE(SkeletonPlaceholder::isShowing(table)) << handed << " rows: the feed waits for its first page";
        QList<std::any> rows;
        for (int row = 0; row < handed; ++row) {
            auto order = std::make_shared<OVRINGeniusFollowListModelzqv>();
            // The "kept-" prefix marks the handed rows, so they can be told from the server's
            // orders further down.
            order->followOrderId = QStringLiteral("kept-%1").arg(row);
            order->symbol = QStringLiteral("EURUSD");
            order->nickname = QStringLiteral("Kept %1").arg(row);
            // std::any remembers the exact type put into it, so the order is wrapped as the
            // pointer type that orderAt() returns.
            rows.append(OVRINGeniusFollowListModelPtr(order));
        }
        feed->takeFirstPage(rows);
        // Checked straight after the call, with no settling: with 3 or 25 rows the placeholders of
        // both the table and the filter bar go at once, and with 0 rows both stay.
        EXPECT_EQ(SkeletonPlaceholder::isShowing(table), handed == 0) << handed << " rows";
        EXPECT_EQ(SkeletonPlaceholder::isShowing(feed->header()->collection()), handed == 0) << handed << " rows";
        ASSERT_EQ(feed->dataSourceArray().size(), handed);
        if (handed > 0) {
            // The last row shows that nothing was cut off: for 25 rows it is "kept-24", beyond the
            // page size of 20.
            EXPECT_EQ(feed->orderAt(handed - 1)->followOrderId, QStringLiteral("kept-%1").arg(handed - 1));
            settleScreens();
            const QList<OVRINHomeGeniusFollowTableViewCellzqv*> shown = rowsOf(*feed);
            ASSERT_FALSE(shown.isEmpty());
            EXPECT_EQ(shown.first()->model(), feed->orderAt(0));
        }
        // The feed's own read answers: the server's orders replace the kept ones.
        ASSERT_TRUE(testing_support::spinUntil([&] { return feedRequests() > before; }));
        // The null test matters for the empty page, where there is no first row until the answer
        // arrives. In the other cases the kept rows stay until then, and their prefix holds the
        // wait.
        ASSERT_TRUE(testing_support::spinUntil([&] {
            return feed->orderAt(0) && !feed->orderAt(0)->followOrderId.startsWith(QStringLiteral("kept-"));
        }, 10000)) << handed << " rows";
        EXPECT_FALSE(SkeletonPlaceholder::isShowing(table));
        // Goes back to the home page, so the next size starts with a new feed over it.
        nav->popViewController(false);
        settleScreens();
    }
}

// With the feed open, what the geniuses do shows with no tap, as the back end tells it on
// the public topic of published orders: a new order joins the rows, and an order the genius
// closed loses its Copy the moment the word comes (the feed's read again held back meanwhile),
// then leaves the open orders.
TEST_F(GeniusFeed, TheOpenFeedFollowsTheGeniusesNewAndClosedOrders) {
    const auto feed = showFeed();
    feed->ovrin_sortBy(QStringLiteral("TIME"));
    // An empty category and TIME name the list that the feed has just been sorted to. The
    // reference follows that shared list, so the wait below sees its reading state change.
    const GeniusOrders::Orders& newest = GeniusOrders::shared().feed(QString(), QStringLiteral("TIME"));
    // The time-sorted read must be finished before the order is published; otherwise its answer,
    // still on the way, could bring in the new order without any word from the topic.
    ASSERT_TRUE(testing_support::spinUntil([&] { return newest.isKnown() && !newest.isReading(); }, 10000));
    OVRINQuotationSocketzqv::sharedInstance().connect();
    // The link must be up before publishing, so that the word of the new order is not sent while
    // nobody listens.
    ASSERT_TRUE(testing_support::spinUntil(
        [] { return PublicTopics::shared().link(PublicTopics::Topic::FollowOrders).isUp(); }, 10000))
        << "the feed follows the public topic while it is open";

    const QString published = geniustest::GeniusScreenSuite::publishAsGenius("EURUSD", "BUY", "0.01");
    ASSERT_TRUE(testing_support::spinUntil([&] { return feed->orderAt(0) && feed->orderAt(0)->followOrderId == published; }, 3000))
        << "the new order joins the open feed";
    settleScreens();
    OVRINHomeGeniusFollowTableViewCellzqv* row = rowsOf(*feed).value(0);
    ASSERT_TRUE(row && row->model()->followOrderId == published);
    // The starting state: only because Copy is enabled here does finding it disabled below prove a
    // change.
    EXPECT_TRUE(row->copyButton()->isEnabled());

    // The next list read is held for 3000 ms while the wait below gives up after 2000, so a Copy
    // disabled in time cannot come from that read. With a count of 1, later reads are not delayed.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "delay"}, {"path", "/follow/order/orderList"}, {"delayMs", 3000}, {"count", 1}}));
    geniustest::GeniusScreenSuite::closeAsGenius(published);
    // The rows are fetched anew on each try, since cells may be bound again meanwhile. The closed
    // order must still be the first row with its Copy disabled; its mere disappearance would not
    // pass.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settleScreens();
        const QList<OVRINHomeGeniusFollowTableViewCellzqv*> shown = rowsOf(*feed);
        return !shown.isEmpty() && shown.first()->model()->followOrderId == published && !shown.first()->copyButton()->isEnabled();
    }, 2000)) << "the closed order's Copy goes before the feed is read again";
    // All loaded rows are searched, not just those on screen. The longer limit leaves room for the
    // delayed read, whose answer no longer has the order.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        for (int at = 0; at < feed->dataSourceArray().size(); ++at)
            if (feed->orderAt(at)->followOrderId == published)
                return false;
        return true;
    }, 10000)) << "the closed order leaves the open feed";
}
