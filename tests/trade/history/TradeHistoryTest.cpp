#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Decimal.h"
#include "market/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Label.h"
#include "tests/trade/TradeScreenSupport.h"
#include "trade/account/OVRINTradeNetServicezqv.h"
#include "trade/detail/OVRINClosePositionDetailViewControllerzqv.h"
#include "trade/detail/OVRINPositionDetailCell.h"
#include "trade/detail/OVRINPositionDetailProfitCellzqv.h"
#include "trade/detail/OVRINReceiveLossProtectionAlert.h"
#include "trade/history/OVRINClosePositionTableViewCellzqv.h"
#include "trade/records/OVRINClosePositionUnreadManager.h"
#include "trade/history/OVRINHistoryLists.h"
#include "trade/history/OVRINHistoryViewControllerzqv.h"
#include "trade/history/OVRINTradeHistoryRegistration.h"
#include "trade/position/PositionTexts.h"
#include "ui/controls/OVRINTTitleValueViewzqv.h"
#include "ui/list/UIScrollView+QZRRefresh.h"

using tradetest::TradeScreenSuite;

namespace {

const QString kHistoryEurUsd = QStringLiteral("EURUSD");

} // namespace

// A trader with a demo account and EURUSD at 1.10000.
class TradeHistory : public TradeScreenSuite {
protected:
    void SetUp() override {
        TradeScreenSuite::SetUp();
        ovrin_installTradeHistoryHooks();
        signInTrader();
        openAccountOnServer(QStringLiteral("DEMO"));
        syncManager();
        setBid(kHistoryEurUsd, QStringLiteral("1.10000"));
        OVRINClosePositionUnreadManager::sharedManager().setHaveUnread(false);
        OVRINClosePositionUnreadManager::sharedManager().setLastReadId(0);
    }
    void TearDown() override {
        // The unread state follows the trading-account manager, which the suite ends.
        OVRINClosePositionUnreadManager::resetSharedManager();
        TradeScreenSuite::TearDown();
    }
    void closeOnServer(qint64 orderId) {
        const OVRINResponseResultzqv closed = await([&](auto done) {
            OVRINTradeNetServicezqv::closePositionOrderWithOrderId(QString::number(orderId), QString(), QString(),
                                                                   OVRINModelClass{}, done);
        });
        ASSERT_EQ(closed.responseCode, 200) << closed.responseMessage.toStdString();
    }
    // Opens and closes the number of deals by hand.
    void makeDeals(int count) {
        for (int i = 0; i < count; ++i)
            closeOnServer(openPosition(kHistoryEurUsd, i % 2, QStringLiteral("0.1")));
    }
    std::shared_ptr<OVRINClosePositionViewControllerzqv> showDeals() {
        auto history = show(std::make_shared<OVRINHistoryViewControllerzqv>());
        std::shared_ptr<OVRINClosePositionViewControllerzqv> deals = history->closed();
        EXPECT_TRUE(deals);
        if (deals && deals->isViewLoaded()) {
            deals->pageNo = 1;
            deals->loadListData();
        }
        this->history = history;
        return deals;
    }
    static bool unreadDotShown(platform::TableView* table, int row) {
        return qobject_cast<OVRINClosePositionUnreadTableViewCellzqv*>(table->cellForRow(platform::IndexPath(0, row)));
    }

    std::shared_ptr<OVRINHistoryViewControllerzqv> history;
};

TEST_F(TradeHistory, ClosedDealsArePagedTwentyAtATimeNewestFirst) {
    makeDeals(21);
    auto deals = showDeals();
    ASSERT_TRUE(deals);
    ASSERT_TRUE(testing_support::spinUntil([&] { return deals->deals().size() == 20; }, 10000));
    settleScreens();
    render(QStringLiteral("trade_history.png"));
    EXPECT_GT(deals->deals().first().dealId, deals->deals().last().dealId);
    ovrin_startInfiniteScrolling(deals->tableView());
    ASSERT_TRUE(testing_support::spinUntil([&] { return deals->deals().size() == 21; }, 10000));
    QSet<qint64> ids;
    for (const OVRINTradeClosePositionModelzqv& deal : deals->deals())
        ids.insert(deal.dealId);
    EXPECT_EQ(ids.size(), 21) << "the second page adds the one deal left, no repeats";
    EXPECT_EQ(requestsTo(QStringLiteral("/trade/query/closePosition/list")).last().value(QStringLiteral("page")).toVariant().toInt(), 2);
}

TEST_F(TradeHistory, ADealAStopClosedIsMarkedUnreadUntilAPull) {
    makeDeals(1);
    openPosition(kHistoryEurUsd, 0, QStringLiteral("0.1"), QStringLiteral("1.09500"));
    setBid(kHistoryEurUsd, QStringLiteral("1.09400"));
    sandbox().control("POST", "trade/check");
    OVRINClosePositionUnreadManager& unread = OVRINClosePositionUnreadManager::sharedManager();
    unread.request();
    ASSERT_TRUE(testing_support::spinUntil([&] { return unread.haveUnread(); }, 10000));

    auto deals = showDeals();
    ASSERT_TRUE(testing_support::spinUntil([&] { return deals->deals().size() == 2; }, 10000));
    settleScreens();
    EXPECT_EQ(deals->deals().first().closeType, "SL");
    EXPECT_TRUE(unreadDotShown(deals->tableView(), 0)) << "the stop's deal is unread";
    EXPECT_FALSE(unreadDotShown(deals->tableView(), 1)) << "a deal closed by hand never is";

    deals->pullToRefresh();
    settleScreens();
    EXPECT_FALSE(unread.haveUnread());
    EXPECT_EQ(unread.lastReadId(), deals->deals().first().dealId);
    EXPECT_FALSE(unreadDotShown(deals->tableView(), 0));
}

TEST_F(TradeHistory, EachAccountKeepsItsOwnUnreadStateAndAFailedAskKeepsIt) {
    // The demo account has a deal its stop closed.
    openPosition(kHistoryEurUsd, 0, QStringLiteral("0.1"), QStringLiteral("1.09500"));
    setBid(kHistoryEurUsd, QStringLiteral("1.09400"));
    sandbox().control("POST", "trade/check");
    OVRINClosePositionUnreadManager& unread = OVRINClosePositionUnreadManager::sharedManager();
    unread.request();
    ASSERT_TRUE(testing_support::spinUntil([&] { return unread.haveUnread(); }));
    const qint64 demoLastRead = unread.lastReadId();

    // The live account has none; while its answer fails, its state is not the demo one's.
    const QString liveId = openAccountOnServer(QStringLiteral("LIVE"));
    approveIdentity(session().user()->userId);
    deposit(liveId, QStringLiteral("5000"));
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 500}, {"path", "/trade/query/closePosition/unread"}}));
    manager().selectLive();
    ASSERT_TRUE(testing_support::spinUntil([&] { return manager().status() == OVRINTradeAccountStatus::LiveCurrent; }));
    EXPECT_TRUE(testing_support::spinUntil([&] { return !unread.haveUnread(); }))
        << "the demo account's unread deal is not the live account's";

    // Back on the demo account, the failed asks keep what was known of it.
    manager().selectDemo();
    ASSERT_TRUE(testing_support::spinUntil([&] { return manager().status() == OVRINTradeAccountStatus::DemoCurrent; }));
    EXPECT_TRUE(testing_support::spinUntil([&] { return unread.haveUnread(); }));
    settleScreens();
    EXPECT_TRUE(unread.haveUnread());
    EXPECT_EQ(unread.lastReadId(), demoLastRead);
    ASSERT_TRUE(sandbox().clearHttpFaults());
}

TEST_F(TradeHistory, TheFundFlowShowsTheRowOfADealAStopClosedWithoutARelaunch) {
    makeDeals(1);
    showDeals();
    std::shared_ptr<OVRINCapitalFlowViewControllerzqv> flow = history->flow();
    ASSERT_TRUE(flow);
    flow->view();
    settleScreens();
    ASSERT_TRUE(testing_support::spinUntil([&] { return !flow->flows().isEmpty(); }, 10000));
    settleScreens();
    const qsizetype before = flow->flows().size();

    openPosition(kHistoryEurUsd, 0, QStringLiteral("0.1"), QStringLiteral("1.09500"));
    refreshPositionsAndCapital();
    setBid(kHistoryEurUsd, QStringLiteral("1.09400"));
    sandbox().control("POST", "trade/check");
    // The tick that crosses the stop brings the manager's list without the position.
    manager().ovrin_socket_onReceivedLatestQuotation(
        tradetest::marketTick(kHistoryEurUsd, QStringLiteral("1.09412"), QStringLiteral("1.09400")));
    ASSERT_TRUE(testing_support::spinUntil([&] { return flow->flows().size() == before + 1; }, 10000))
        << "the stop's deal is not in the fund flow";

    // Its row books what the deal left on the account, as the closed deals' row shows it.
    std::shared_ptr<OVRINClosePositionViewControllerzqv> deals = history->closed();
    deals->pageNo = 1;
    deals->loadListData();
    ASSERT_TRUE(testing_support::spinUntil([&] { return deals->deals().size() == 2; }, 10000));
    EXPECT_EQ(flow->flows().first().amount.toDouble(), deals->deals().first().u_profit().toDouble());
}

TEST_F(TradeHistory, ADealOpensToItsDetailWithOneNetResult) {
    const qint64 orderId = openPosition(kHistoryEurUsd, 0, QStringLiteral("1"));
    setBid(kHistoryEurUsd, QStringLiteral("1.10250"));
    closeOnServer(orderId);
    auto deals = showDeals();
    ASSERT_TRUE(testing_support::spinUntil([&] { return deals->deals().size() == 1; }, 10000));
    settleScreens();
    auto* row = qobject_cast<OVRINClosePositionTableViewCellzqv*>(deals->tableView()->cellForRow(platform::IndexPath(0, 0)));
    ASSERT_TRUE(row);
    const QString rowText = row->profitLabel()->text();
    deals->didSelectRow(*deals->tableView(), platform::IndexPath(0, 0));
    settleScreens();
    auto* page = qobject_cast<OVRINClosePositionDetailViewControllerzqv*>(nav->topViewController());
    ASSERT_TRUE(page);
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->positionModel().has_value(); }, 10000));
    settleScreens();
    const OVRINTradeClosePositionDetailModelzqv& deal = *page->positionModel();
    EXPECT_EQ(page->tableView()->numberOfRows(1), 8) << "no coupon, no coupon row";
    const QString net = qj_decimalWithType(1, qj_decimalWithType(0, deal.profit, deal.storage), deal.commission);
    auto* profit = window->findChild<OVRINPositionDetailProfitCellzqv*>();
    ASSERT_TRUE(profit);
    EXPECT_EQ(profit->profitLabel()->text(), OVRINQuotationUtilzqv::currencyString(net));
    EXPECT_EQ(profit->profitWithOutStorgeView()->valueLabel()->text(), qj_decimalWithType(0, deal.profit, "0", 2));
    // The list's row shows the same result as the page's headline (and the balance): the
    // commission is taken off in both.
    ASSERT_NE(deal.commission.toDouble(), 0.0) << "the back end charges a commission, or nothing here could differ";
    EXPECT_EQ(rowText, position_texts::signedMoney(net));
    EXPECT_TRUE(showsText(QString::number(deal.dealId)));
    EXPECT_TRUE(showsText(deal.closePrice));
    EXPECT_TRUE(showsText(QStringLiteral("--/--")));
    EXPECT_TRUE(page->bottomButton() == nullptr || !platform::WidgetFinder::isShown(page->bottomButton()))
        << "no claim offered without a coupon";
    render(QStringLiteral("trade_history_detail.png"));
}

TEST(LossProtectionClaim, TheAlertShowsTheAmountWithItsSign) {
    struct Case {
        QString amount;
        QString shown;
    };
    for (const Case& c : {Case{"21.5", "+21.50 USD"}, Case{"-3", "-3.00 USD"}, Case{"", "--"}}) {
        int claims = 0;
        OVRINReceiveLossProtectionAlert* alert = OVRINReceiveLossProtectionAlert::viewWithAmount(c.amount, [&claims] { ++claims; });
        EXPECT_EQ(alert->contentLabel()->text(), c.shown) << c.amount.toStdString();
        EXPECT_EQ(alert->titleLabel()->text(), NSLocalizedString("Loss_Protection"));
        EXPECT_EQ(claims, 0);
        delete alert;
    }
}
