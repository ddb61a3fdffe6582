// The order detail page, the user's copied and published orders and the watched
// geniuses, against the back end.

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/DecimalOperations.h"
#include "genius/screens/cells/GeniusFiguresGrid.h"
#include "genius/screens/cells/OVRINGeniusHistoryCellzqv.h"
#include "genius/screens/cells/OVRINGeniusMyFocusedCellzqv.h"
#include "genius/screens/cells/OVRINGeniusTranscationCellzqv.h"
#include "genius/screens/cells/OVRINHomeGeniusFollowTableViewCellzqv.h"
#include "genius/screens/orders/OVRINGeniusMyFocusedViewControllerzqv.h"
#include "genius/screens/orders/OVRINGeniusMyFollowedListViewControllerzqv.h"
#include "genius/screens/orders/OVRINGeniusMyFollowedViewControllerzqv.h"
#include "genius/screens/orders/OVRINGeniusOrderDetailHeaderzqv.h"
#include "genius/screens/orders/OVRINGeniusOrderDetailViewControllerzqv.h"
#include "genius/core/service/OVRINGeniusNetServicezqv.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "tests/genius/GeniusTestSupport.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/state/UIView+PageLoad.h"

namespace {

// Runs the order pages inside the suite's navigation stack against the sandbox back end, and
// compares what the widgets show with the page's own model and with the requests on record. A test
// first puts orders or watched geniuses on the server, then opens a page, mostly through a router
// link, waits until it is on top and its answer is in, and reads its header or cells. That order
// matters, because the expected rows and figures have to exist before the page asks for them. The
// helpers open the detail page, place a copy on the server and pick out the visible cells of one
// type.
class GeniusOrderPages : public geniustest::GeniusScreenSuite {
protected:
    // The detail page opened by its link.
    OVRINGeniusOrderDetailViewControllerzqv* openDetail(const QString& followOrderId) {
        EXPECT_TRUE(OVRINRouterzqv::openURLString(
            QStringLiteral("ovrin://qvx/app/master/order/detail?followOrderId=") + followOrderId, home.get()));
        OVRINGeniusOrderDetailViewControllerzqv* page = nullptr;
        // qobject_cast gives null while another kind of page is on top, so the wait ends as soon
        // as the detail page has been pushed. On a timeout the pointer stays null and the helper
        // still returns, which is why callers assert on the result. A page on top has not
        // necessarily loaded its order yet; that is a separate wait on model().
        EXPECT_TRUE(testing_support::spinUntil([&] {
            page = qobject_cast<OVRINGeniusOrderDetailViewControllerzqv*>(nav->topViewController());
            return page != nullptr;
        }, 10000));
        return page;
    }
    // Copies the published order on the current account through the order service.
    qint64 copyOnServer(const QString& followOrderId, const QString& symbol, OrderSide side, const QString& lots) {
        // Passing the published order's id along is what makes this trade a copy. The lots are
        // free to differ from the original's, for example 0.02 on an order of 0.05, which lets a
        // test tell the copy's own volume from the genius's.
        const OVRINResponseResultzqv made = await([&](auto done) {
            OVRINTradeNetServicezqv::openOrderWithSymbolCode(symbol, side, lots, QString(), QString(), QString(),
                                                             followOrderId, QString(), OVRINModelClass{}, done);
        });
        EXPECT_EQ(made.responseCode, 200) << made.responseMessage.toStdString();
        // Qt hands JSON numbers out as doubles, which hold whole numbers exactly up to 2^53, so an
        // id within that range survives the cast. A missing or non-numeric orderId reads as 0 here
        // and raises no failure by itself.
        return qint64(made.responseJson().toObject().value(QStringLiteral("orderId")).toDouble());
    }
    // Works on the cells in sight, not on the table's rows, so the size of the result matches the
    // data only while all rows fit on the screen. The cast drops cells of other types, which is
    // how a table mixing open and closed orders is split up further down.
    template <class Cell>
    static QList<Cell*> cellsOf(platform::TableView* table) {
        QList<Cell*> cells;
        for (platform::TableViewCell* cell : table->visibleCells())
            if (auto* found = qobject_cast<Cell*>(cell))
                cells.append(found);
        return cells;
    }
};

} // namespace

TEST_F(GeniusOrderPages, TheDetailPageLoadsTheOrderOfItsLinkAndKeepsItsFiguresLive) {
    const QString published = geniustest::GeniusScreenSuite::publishAsGenius("USDJPY", "SELL", "0.03", {{"sl", "160.000"}});
    OVRINQuotationSocketzqv::sharedInstance().connect();
    ASSERT_TRUE(testing_support::spinUntil([] { return OVRINQuotationSocketzqv::sharedInstance().connected(); }, 10000));
    OVRINGeniusOrderDetailViewControllerzqv* page = openDetail(published);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->prefersNavigationBarHidden());
    OVRINGeniusOrderDetailHeaderzqv* header = page->header();
    ASSERT_TRUE(header);
    // The header can be on screen before the order is there: model() stays null until the answer
    // has been taken, and the line that dereferences it depends on this wait.
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->model() != nullptr; }, 10000));
    settleScreens();
    const OVRINGeniusFollowListModelzqv& order = *page->model();
    EXPECT_EQ(order.followOrderId, published);
    EXPECT_EQ(requestsTo(QStringLiteral("/follow/order/orderDetail")).last().value("followOrderId").toString(), published);
    EXPECT_EQ(header->head().symbol->text(), "USDJPY");
    EXPECT_EQ(header->head().type->text(), NSLocalizedString(QStringLiteral("Deal_Sell")));
    EXPECT_EQ(header->head().lots->text(), "0.03 " + NSLocalizedString(QStringLiteral("Transcation_Message_Lots")));
    EXPECT_EQ(header->nickNameL()->text(), order.nickname);
    EXPECT_EQ(header->recentProfitRateL()->text(),
              NSLocalizedString(QStringLiteral("Home_Genius_Profit_Week")) + " " + order.profitPercent + "%");
    // The figures are addressed by their place in the grid: 0 is the open price, 2 the margin, 4
    // the stop loss and 5 the take profit. If the grid's order changes, these indices have to
    // change with it.
    EXPECT_EQ(header->grid()->valueLabel(0)->text(), order.openPrice);
    EXPECT_EQ(header->grid()->valueLabel(4)->text(), "160.000") << "the stop loss";
    EXPECT_EQ(header->grid()->valueLabel(5)->text(), "--") << "no take profit";
    EXPECT_EQ(header->grid()->valueLabel(2)->text(), OVRINQuotationUtilzqv::currencyString(order.openMargin));
    EXPECT_EQ(header->followersL()->text(),
              NSLocalizedString(QStringLiteral("Genius_Participate_Follows")).replace("%@", "0"));
    EXPECT_EQ(header->followersL()->attributedText().attributesAt(
                  header->followersL()->text().indexOf(QLatin1Char('0'))).foregroundColor,
              std::optional<QColor>(OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor));
    EXPECT_EQ(header->followB()->currentTitle(), NSLocalizedString(QStringLiteral("Btn_Copy")));
    render(QStringLiteral("genius-order-detail.png"));

    // The sell follows the ask: the current price, then the profit and its colour.
    const QString bid = decimal::subtract(order.openPrice, QStringLiteral("0.500"));
    // The bid sent is the open price less 0.500, worked out on decimal text: 150.000 gives
    // 149.500. The drop has to be larger than the spread, because the sell is valued at the ask.
    // With an ask of 149.520 the order would be 0.480 ahead, so the profit comes out positive.
    sandbox().control("POST", "market/price", {{"code", "USDJPY"}, {"bid", bid}});
    // Both conditions are needed. The first rules out the price the page opened with, the second
    // waits until the label and the model hold the same price, so the profit compared next belongs
    // to the quote on screen.
    ASSERT_TRUE(testing_support::spinUntil([&] { return header->currentPriceL()->text() != order.openPrice &&
                                                        header->currentPriceL()->text() == page->model()->currentPrice; },
                                           10000));
    settleScreens();
    EXPECT_EQ(header->head().amount->text(), OVRINQuotationUtilzqv::currencyString(page->model()->profit));
    EXPECT_EQ(header->head().amount->textColor(), OVRINThemeManagerzqv::sharedManager().increasePriceColor)
        << "a sell gains as the price falls";
}

TEST_F(GeniusOrderPages, ADetailPageWithoutItsOrderActsOnNothing) {
    auto empty = std::make_shared<OVRINGeniusOrderDetailViewControllerzqv>();
    empty->instanceWithParms({});
    nav->pushViewController(empty, false);
    settleScreens();
    EXPECT_TRUE(requestsTo(QStringLiteral("/follow/order/orderDetail")).isEmpty());
    // Neither tap is checked by itself: a page pushed by either button would change the top
    // controller, so the one comparison after both taps covers the two.
    tap(empty->header()->followB());
    tap(empty->header()->marketB());
    EXPECT_EQ(nav->topViewController(), empty.get()) << "the actions wait for an order";
    EXPECT_TRUE(empty->header()->head().symbol->text().isEmpty());

    // An order the back end does not know: the network-error state.
    OVRINGeniusOrderDetailViewControllerzqv* unknown = openDetail(QStringLiteral("6999999"));
    ASSERT_TRUE(unknown);
    ASSERT_TRUE(testing_support::spinUntil([&] { return showsText(NSLocalizedString(QStringLiteral("Load_Tip_NetError"))); }, 10000));
    EXPECT_FALSE(unknown->model());
}

TEST_F(GeniusOrderPages, AClosedOrdersPageShowsItsRealisedProfitInItsOwnColour) {
    // The bid is set before publishing and again before closing, because the order opens and
    // closes at the prices of those moments. A buy opened near 1.10000 and closed near 1.09000
    // loses about 0.01000 on each unit, which gives the negative total expected below.
    setBid(QStringLiteral("EURUSD"), QStringLiteral("1.10000"));
    const QString published = geniustest::GeniusScreenSuite::publishAsGenius("EURUSD", "BUY", "0.1");
    setBid(QStringLiteral("EURUSD"), QStringLiteral("1.09000"));
    geniustest::GeniusScreenSuite::closeAsGenius(published);
    OVRINGeniusOrderDetailViewControllerzqv* page = openDetail(published);
    ASSERT_TRUE(page);
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->model() != nullptr; }, 10000));
    EXPECT_TRUE(page->model()->alreadyCloseAll);
    // Once an order is closed its header shows totalCloseProfit, where the open order of the first
    // test shows the running profit. Reading the wrong one of the two would fail here.
    EXPECT_EQ(page->header()->head().amount->text(), OVRINQuotationUtilzqv::currencyString(page->model()->totalCloseProfit));
    EXPECT_TRUE(page->header()->head().amount->text().startsWith('-')) << "a loss";
    EXPECT_EQ(page->header()->head().amount->textColor(), OVRINThemeManagerzqv::sharedManager().decreasePriceColor);
    EXPECT_EQ(page->header()->head().lots->text(), "0.1 " + NSLocalizedString(QStringLiteral("Transcation_Message_Lots")))
        << "the lots it was opened with";
}

TEST_F(GeniusOrderPages, MyOrdersListTheCopiesWithoutCopyAndThePublishedOpenAndClosed) {
    signInWithDemoAccount();
    geniustest::GeniusScreenSuite::makeGenius(userId);
    const QString desks = geniustest::GeniusScreenSuite::publishAsGenius("EURUSD", "BUY", "0.05");
    copyOnServer(desks, QStringLiteral("EURUSD"), OrderSide::Buy, QStringLiteral("0.02"));
    // The order that stays open is published first and the one to be closed second, so a list with
    // the newest first must read closed, then open. A list sorted from the oldest would give the
    // reverse. Keeping one order in each state also brings both kinds of cell into the table.
    const QString ownOpen =
        geniustest::GeniusScreenSuite::publishAsGenius("GBPUSD", "SELL", "0.01", {{"userId", userId}});
    const QString ownClosed =
        geniustest::GeniusScreenSuite::publishAsGenius("EURUSD", "SELL", "0.01", {{"userId", userId}});
    geniustest::GeniusScreenSuite::closeAsGenius(ownClosed);

    ASSERT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/app/master/orders"), home.get()));
    OVRINGeniusMyFollowedViewControllerzqv* pager = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] {
        pager = qobject_cast<OVRINGeniusMyFollowedViewControllerzqv*>(nav->topViewController());
        return pager != nullptr;
    }, 10000));
    ASSERT_EQ(pager->titleArray, (QStringList{NSLocalizedString(QStringLiteral("Genius_My_Follow_Buy")),
                                              NSLocalizedString(QStringLiteral("Genius_My_Follow_Publish"))}));
    // childArray runs parallel to titleArray: index 0 holds the copied orders and index 1 the
    // published ones. The pointer is borrowed, as the pager's array keeps owning the page.
    auto* copied = qobject_cast<OVRINGeniusMyFollowedListViewControllerzqv*>(pager->childArray.at(0).get());
    ASSERT_TRUE(copied);
    ASSERT_TRUE(testing_support::spinUntil([&] { return copied->isViewLoaded() && copied->dataSourceArray().size() == 1; }, 10000));
    settleScreens();
    EXPECT_EQ(copied->orderAt(0)->followOrderId, desks);
    EXPECT_EQ(copied->orderAt(0)->volume(), "0.02") << "the copy's own lots";
    const QList<OVRINHomeGeniusFollowTableViewCellzqv*> copiedRows = cellsOf<OVRINHomeGeniusFollowTableViewCellzqv>(copied->tableView());
    ASSERT_EQ(copiedRows.size(), 1);
    EXPECT_TRUE(copiedRows.first()->copyButton()->isHidden());
    EXPECT_EQ(requestsTo(QStringLiteral("/follow/order/mineOrder")).first().value("mineOrderType").toString(), "FOLLOW");
    // Both tabs show under the navigation bar.
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Genius_My_Follow_Buy"))));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Genius_My_Follow_Publish"))));
    render(QStringLiteral("genius-my-copied-orders.png"));

    pager->selectTab(1);
    auto* published = qobject_cast<OVRINGeniusMyFollowedListViewControllerzqv*>(pager->childArray.at(1).get());
    ASSERT_TRUE(published && published->isPublish());
    ASSERT_TRUE(testing_support::spinUntil([&] { return published->isViewLoaded() && published->dataSourceArray().size() == 2; }, 10000));
    settleScreens();
    QStringList ids{published->orderAt(0)->followOrderId, published->orderAt(1)->followOrderId};
    EXPECT_EQ(ids, (QStringList{ownClosed, ownOpen})) << "the newest first";
    const QJsonObject sent = requestsTo(QStringLiteral("/follow/order/mineOrder")).last();
    EXPECT_EQ(sent.value("mineOrderType").toString(), "PUBLISH");
    EXPECT_EQ(sent.value("pageSize").toString(), "20");
    // One table uses two cell types: the history cell draws a closed order, the transaction cell
    // an open one. Splitting the visible cells by type and then matching the ids shows that
    // neither order landed in the wrong kind of cell.
    const QList<OVRINGeniusHistoryCellzqv*> closed = cellsOf<OVRINGeniusHistoryCellzqv>(published->tableView());
    const QList<OVRINGeniusTranscationCellzqv*> open = cellsOf<OVRINGeniusTranscationCellzqv>(published->tableView());
    ASSERT_EQ(closed.size(), 1);
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(closed.first()->model()->followOrderId, ownClosed);
    EXPECT_EQ(open.first()->model()->followOrderId, ownOpen);
    EXPECT_TRUE(open.first()->copyButton()->isHidden()) << "the user's own order";
    // The margin is money held, not won: it carries no sign.
    const QString margin = open.first()->grid()->valueLabel(2)->text();
    EXPECT_EQ(margin, OVRINQuotationUtilzqv::currencyString(open.first()->model()->openMargin));
    EXPECT_FALSE(margin.startsWith('+')) << margin.toStdString();
    EXPECT_EQ(closed.first()->grid()->valueLabel(5)->text(), "0.00 USD") << "no bonus, neither gain nor loss";
    // The test sets no bid for this order, so it does not presume which way the result fell. The
    // expected colour is taken from the sign of the model's text; a zero has no minus and so
    // counts as a rise.
    EXPECT_EQ(closed.first()->head().amount->textColor(),
              closed.first()->model()->totalCloseProfit.startsWith('-') ? OVRINThemeManagerzqv::sharedManager().decreasePriceColor
                                                                         : OVRINThemeManagerzqv::sharedManager().increasePriceColor);
    render(QStringLiteral("genius-my-published-orders.png"));
}

// A copy the genius closed stays among the user's copies, saying it is closed; an open one
// does not.
TEST_F(GeniusOrderPages, ACopyTheGeniusClosedSaysSoAmongMyCopies) {
    signInWithDemoAccount();
    const QString open = geniustest::GeniusScreenSuite::publishAsGenius("EURUSD", "BUY", "0.05");
    copyOnServer(open, QStringLiteral("EURUSD"), OrderSide::Buy, QStringLiteral("0.02"));
    const QString closed = geniustest::GeniusScreenSuite::publishAsGenius("GBPUSD", "BUY", "0.05");
    copyOnServer(closed, QStringLiteral("GBPUSD"), OrderSide::Buy, QStringLiteral("0.03"));
    geniustest::GeniusScreenSuite::closeAsGenius(closed);

    ASSERT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/app/master/orders"), home.get()));
    OVRINGeniusMyFollowedViewControllerzqv* pager = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] {
        pager = qobject_cast<OVRINGeniusMyFollowedViewControllerzqv*>(nav->topViewController());
        return pager != nullptr;
    }, 10000));
    auto* copied = qobject_cast<OVRINGeniusMyFollowedListViewControllerzqv*>(pager->childArray.at(0).get());
    ASSERT_TRUE(copied);
    ASSERT_TRUE(testing_support::spinUntil([&] { return copied->isViewLoaded() && copied->dataSourceArray().size() == 2; }, 10000));
    settleScreens();
    int closedRows = 0;
    for (OVRINHomeGeniusFollowTableViewCellzqv* row : cellsOf<OVRINHomeGeniusFollowTableViewCellzqv>(copied->tableView())) {
        ASSERT_TRUE(row->model());
        const bool isClosed = row->model()->followOrderId == closed;
        EXPECT_EQ(row->model()->alreadyCloseAll, isClosed);
        EXPECT_EQ(!row->closedTag()->isHidden(), isClosed) << row->model()->symbol.toStdString();
        EXPECT_TRUE(row->copyButton()->isHidden());
        closedRows += isClosed ? 1 : 0;
    }
    // The loop would pass with no visible row at all, so this count proves that the closed copy
    // was among the rows it looked at.
    EXPECT_EQ(closedRows, 1);
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Trade_Closed"))));
    render(QStringLiteral("genius-my-copies-closed.png"));
}

TEST_F(GeniusOrderPages, WatchingIsShownAsTheServerAcceptedIt) {
    signInWithDemoAccount();
    const QJsonArray geniuses = geniustest::GeniusScreenSuite::masters();
    // These two calls are the first two watch requests on record, which is why the unwatching
    // further down waits for a list of three.
    for (const int index : {0, 4}) {
        const QString id = geniuses.at(index).toObject().value("userId").toString();
        ASSERT_EQ(await([&](auto done) { OVRINGeniusNetServicezqv::ovrin_focusGeniusWithfollowFlag(true, id, done); })
                      .responseCode,
                  200);
    }
    ASSERT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/app/master/focused"), home.get()));
    OVRINGeniusMyFocusedViewControllerzqv* page = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] {
        page = qobject_cast<OVRINGeniusMyFocusedViewControllerzqv*>(nav->topViewController());
        return page && page->isViewLoaded() && page->dataSourceArray().size() == 2;
    }, 10000));
    settleScreens();
    EXPECT_EQ(page->title(), NSLocalizedString(QStringLiteral("Genius_Focused_On")));
    QList<OVRINGeniusMyFocusedCellzqv*> rows = cellsOf<OVRINGeniusMyFocusedCellzqv>(page->tableView());
    ASSERT_EQ(rows.size(), 2);
    // The order of the two rows is not taken for granted: the row whose model is no longer a
    // master becomes former, the other one is used for the watching steps.
    OVRINGeniusMyFocusedCellzqv* former = rows.first()->model()->master ? rows.last() : rows.first();
    EXPECT_TRUE(former->rateLabel()->text().endsWith("--")) << "no rate for a genius that lost the status";
    OVRINGeniusMyFocusedCellzqv* row = former == rows.first() ? rows.last() : rows.first();
    EXPECT_TRUE(row->watchButton()->isHidden());
    EXPECT_FALSE(row->watchedButton()->isHidden());
    render(QStringLiteral("genius-watched.png"));
    const QString master = row->model()->masterId;
    // Shares ownership of the model, so followFlag can be read from the data itself while the
    // table swaps or rebuilds its cells.
    const std::shared_ptr<OVRINGeniusFocusListModelzqv> item = row->model();
    // The row showing the genius now: a reload may hand the genius another cell.
    const auto rowOf = [&] {
        for (OVRINGeniusMyFocusedCellzqv* cell : cellsOf<OVRINGeniusMyFocusedCellzqv>(page->tableView()))
            if (cell->model() && cell->model()->masterId == master)
                return cell;
        return static_cast<OVRINGeniusMyFocusedCellzqv*>(nullptr);
    };

    // Unwatching keeps the row, with the watch button once the server has taken it: while
    // the answer is on its way the genius still reads as watched.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "delay"}, {"delayMs", 1500}, {"path", "/follow/likeMaster/follow"},
                                        {"count", 1}}));
    tap(row->watchedButton());
    // Three requests are the two from the setup and this one, with followFlag 0 for unwatching.
    // The wait ends when the request is on record, not when it is answered, so the delay of 1500
    // ms leaves time for the checks on the state in between.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        const QList<QJsonObject> sent = requestsTo(QStringLiteral("/follow/likeMaster/follow"));
        return sent.size() == 3 && sent.last().value("followFlag").toString() == "0";
    }, 10000));
    EXPECT_TRUE(item->followFlag) << "not taken by the server yet";
    // Reloading while the answer is held back makes the cells take their state from the model
    // again. Had the tap changed the model early, the watch button would show here.
    page->tableView()->reloadData();
    settleScreens();
    ASSERT_TRUE(rowOf());
    EXPECT_FALSE(rowOf()->watchedButton()->isHidden());
    ASSERT_TRUE(testing_support::spinUntil([&] { return rowOf() && !rowOf()->watchButton()->isHidden(); }));
    EXPECT_TRUE(rowOf()->watchedButton()->isHidden());
    EXPECT_EQ(requestsTo(QStringLiteral("/follow/likeMaster/follow")).last().value("masterUserId").toString(), master);
    EXPECT_EQ(page->dataSourceArray().size(), 2);
    // Said in words a reader follows, not the server's "success".
    EXPECT_TRUE(testing_support::spinUntil([&] { return showsText(NSLocalizedString(QStringLiteral("Genius_Unwatched_Done"))); }));
    EXPECT_FALSE(showsText(QStringLiteral("success")));

    // A refused watch is taken back and its message shown.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 200}, {"path", "/follow/likeMaster/follow"},
                                        {"count", 1}, {"body", R"({"code":600,"msg":"Watching is paused"})"}}));
    row = rowOf();
    ASSERT_TRUE(row);
    ASSERT_TRUE(waitUntilTappable(row->watchButton()));
    tap(row->watchButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return showsText(QStringLiteral("Watching is paused")); }, 10000));
    // The refusal arrives with HTTP status 200 and code 600 in its body, so the outcome has to be
    // judged by the body's code. The flag must end up false, as it was before the tap.
    EXPECT_FALSE(item->followFlag);
    ASSERT_TRUE(rowOf());
    EXPECT_FALSE(rowOf()->watchButton()->isHidden());
    sandbox().clearHttpFaults();
}
