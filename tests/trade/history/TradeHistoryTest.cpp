/*
 * Drives the closed-deal list, the fund flow, the unread marks, the deal detail with its share
 * card, and the loss-protection claim against a sandbox back end. The TradeHistory tests set
 * prices and open or close positions on the server first, then show a screen and compare it with
 * the server's answers or its request log. Answers arrive later than the calls that ask for them,
 * so a test waits with spinUntil for a condition and lets the screens settle before it reads rows
 * or labels. The unread manager is shared by the whole process, so the fixture puts it in a known
 * state before a test and drops it afterwards. Two plain tests need no account: they check the
 * cutting of the share picture and the text of the claim alert.
 */
#include "surfaces/bases/share/OVRINShareLogoAndQrCodeViewzqv.h"
#include "surfaces/bases/share/OVRINShareRegistration.h"
#include "surfaces/bases/share/OVRINShareSnapViewControllerzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Decimal.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Label.h"
#include "rewards/core/coupons/OVRINCouponsNetServicezqv.h"
#include "tests/trade/TradeScreenSupport.h"
#include "trade/core/account/OVRINTradeNetServicezqv.h"
#include "trade/screens/dealdetail/OVRINClosePositionDetailViewControllerzqv.h"
#include "trade/screens/dealdetail/OVRINPositionDetailCell.h"
#include "trade/screens/dealdetail/OVRINPositionDetailProfitCellzqv.h"
#include "trade/screens/dealdetail/OVRINQuotationOrderShareViewzqv.h"
#include "trade/screens/dealdetail/OVRINReceiveLossProtectionAlert.h"
#include "trade/screens/history/OVRINClosePositionTableViewCellzqv.h"
#include "trade/core/records/OVRINClosePositionUnreadManager.h"
#include "trade/screens/history/OVRINHistoryLists.h"
#include "trade/screens/history/OVRINHistoryViewControllerzqv.h"
#include "trade/screens/history/OVRINTradeHistoryRegistration.h"
#include "trade/screens/position/PositionTexts.h"
#include "trade/screens/tab/OVRINTradeViewControllerzqv.h"
#include "ui/controls/OVRINTTitleValueViewzqv.h"
#include "ui/list/UIScrollView+QZRRefresh.h"

using tradetest::TradeScreenSuite;

namespace {

const QString kHistoryEurUsd = QStringLiteral("EURUSD");

} // namespace

// A trader with a demo account and EURUSD at 1.10000.
class TradeHistory : public TradeScreenSuite {
protected:
    // The account is opened on the server before syncManager(), and the price is set before any
    // test opens a position. The unread flag and last-read id are written last, because the shared
    // manager would otherwise start with whatever the sign-in steps left in it.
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
    // Closes through the net service and not through a screen, so the pages under test get no tap
    // that could tell them of it. await hands back the finished answer, so the deal is closed on
    // the server when this returns. A failed ASSERT here leaves this helper but not the test that
    // called it.
    void closeOnServer(qint64 orderId) {
        const OVRINResponseResultzqv closed = await([&](auto done) {
            OVRINTradeNetServicezqv::closePositionOrderWithOrderId(QString::number(orderId), QString(), QString(),
                                                                   OVRINModelClass{}, done);
        });
        ASSERT_EQ(closed.responseCode, 200) << closed.responseMessage.toStdString();
    }
    // Opens and closes the number of deals by hand.
    void makeDeals(int count) {
        // The position is opened while the argument is evaluated, so one deal is closed before the
        // next is opened. The side alternates with i % 2: three deals get 0, 1, 0.
        for (int i = 0; i < count; ++i)
            closeOnServer(openPosition(kHistoryEurUsd, i % 2, QStringLiteral("0.1")));
    }
    // Shows the history page, asks its closed-deals child for the first page and keeps the parent
    // in the fixture, so that tests can reach history->flow() afterwards. The answer is still on
    // its way when this returns, so callers wait on deals()->size() before they look at rows. The
    // result can be null, as EXPECT_TRUE records a failure without stopping.
    std::shared_ptr<OVRINClosePositionViewControllerzqv> showDeals() {
        auto history = show(std::make_shared<OVRINHistoryViewControllerzqv>());
        std::shared_ptr<OVRINClosePositionViewControllerzqv> deals = history->closed();
        EXPECT_TRUE(deals);
        if (deals && deals->isViewLoaded()) {
            deals->loadFirstPage();
        }
        this->history = history;
        return deals;
    }
    // Reads the mark from the class of the row's cell: an unread deal has a cell class of its own.
    // qobject_cast gives null for another class and for a null cell alike, so false also comes
    // back for a row that has no cell. Wait until the deals are loaded before relying on a false.
    static bool unreadDotShown(platform::TableView* table, int row) {
        return qobject_cast<OVRINClosePositionUnreadTableViewCellzqv*>(table->cellForRow(platform::IndexPath(0, row)));
    }

    // Empty until showDeals() has run. It shares ownership of the page, so the page lives as long
    // as the test uses its children.
    std::shared_ptr<OVRINHistoryViewControllerzqv> history;
};

// Uses 21 deals because that is one full page of 20 and a single deal on the second.
TEST_F(TradeHistory, ClosedDealsArePagedTwentyAtATimeNewestFirst) {
    makeDeals(21);
    auto deals = showDeals();
    ASSERT_TRUE(deals);
    ASSERT_TRUE(testing_support::spinUntil([&] { return deals->deals().size() == 20; }, 10000));
    settleScreens();
    render(QStringLiteral("trade_history.png"));
    // Deal ids stand in for closing order here: the newest deal has the highest id and comes
    // first.
    EXPECT_GT(deals->deals().first().dealId, deals->deals().last().dealId);
    ovrin_startInfiniteScrolling(deals->tableView());
    ASSERT_TRUE(testing_support::spinUntil([&] { return deals->deals().size() == 21; }, 10000));
    // The set folds repeats together. If the second page sent a known deal again, the list would
    // still count 21 but the set would hold 20.
    QSet<qint64> ids;
    for (const OVRINTradeClosePositionModelzqv& deal : deals->deals())
        ids.insert(deal.dealId);
    EXPECT_EQ(ids.size(), 21) << "the second page adds the one deal left, no repeats";
    // Going through toVariant() reads the page whether the request carried it as a number or as
    // text; QJsonValue::toInt() would give 0 for text.
    EXPECT_EQ(requestsTo(QStringLiteral("/trade/query/closePosition/list")).last().value(QStringLiteral("page")).toVariant().toInt(), 2);
}

TEST_F(TradeHistory, ADealAStopClosedIsMarkedUnreadUntilAPull) {
    makeDeals(1);
    // Opened at 1.10000 with a stop at 1.09500. The bid then falls to 1.09400, below the stop, and
    // trade/check makes the back end act on it. The deal made by hand comes first, so the stop's
    // deal is the newer one and lands in row 0.
    openPosition(kHistoryEurUsd, 0, QStringLiteral("0.1"), QStringLiteral("1.09500"));
    setBid(kHistoryEurUsd, QStringLiteral("1.09400"));
    sandbox().control("POST", "trade/check");
    OVRINClosePositionUnreadManager& unread = OVRINClosePositionUnreadManager::sharedManager();
    // Asks the server and returns before the answer, hence the wait on haveUnread().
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
    // The pull moves the last-read id up to the newest deal. That clears the flag, and row 0 goes
    // back to the ordinary cell class.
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
    // Kept for comparison after the round trip through the live account, where a mix-up of the two
    // accounts' states would show as a different id.
    const qint64 demoLastRead = unread.lastReadId();

    // The live account has none; while its answer fails, its state is not the demo one's.
    const QString liveId = openAccountOnServer(QStringLiteral("LIVE"));
    approveIdentity(session().user()->userId);
    deposit(liveId, QStringLiteral("5000"));
    // The fault is set before the switch, so the live account's unread ask meets a 500. It has to
    // last through the return to the demo account as well, and is cleared at the end of the test.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 500}, {"path", "/trade/query/closePosition/unread"}}));
    manager().selectLive();
    ASSERT_TRUE(testing_support::spinUntil([&] { return manager().status() == OVRINTradeAccountStatus::LiveCurrent; }));
    // The server never answers this ask with a usable state, so the flag can drop only because the
    // manager keeps the state by account.
    EXPECT_TRUE(testing_support::spinUntil([&] { return !unread.haveUnread(); }))
        << "the demo account's unread deal is not the live account's";

    // Back on the demo account, the failed asks keep what was known of it.
    manager().selectDemo();
    ASSERT_TRUE(testing_support::spinUntil([&] { return manager().status() == OVRINTradeAccountStatus::DemoCurrent; }));
    EXPECT_TRUE(testing_support::spinUntil([&] { return unread.haveUnread(); }));
    // The flag is checked again after settling: a failed answer that arrives late must not wipe
    // the state that was just restored.
    settleScreens();
    EXPECT_TRUE(unread.haveUnread());
    EXPECT_EQ(unread.lastReadId(), demoLastRead);
    ASSERT_TRUE(sandbox().clearHttpFaults());
}

// Compares the fund flow before and after a stop closes a position, with no pull in between. The
// last step checks that the flow and the closed-deals list agree on the money.
TEST_F(TradeHistory, TheFundFlowShowsTheRowOfADealAStopClosedWithoutARelaunch) {
    makeDeals(1);
    // Called for its side effect: it fills the history member from which the flow page is taken.
    showDeals();
    std::shared_ptr<OVRINCapitalFlowViewControllerzqv> flow = history->flow();
    ASSERT_TRUE(flow);
    // The returned view is not used; asking for it makes the page load its view, and the rows are
    // awaited after that.
    flow->view();
    settleScreens();
    ASSERT_TRUE(testing_support::spinUntil([&] { return !flow->flows().isEmpty(); }, 10000));
    settleScreens();
    // Taken after a second settle, so that a late answer to the first load is part of the baseline
    // and is not mistaken for the new row.
    const qsizetype before = flow->flows().size();

    openPosition(kHistoryEurUsd, 0, QStringLiteral("0.1"), QStringLiteral("1.09500"));
    // The manager has to know the open position first. The list without it is then a change that
    // it can pass on to the fund flow.
    refreshPositionsAndCapital();
    setBid(kHistoryEurUsd, QStringLiteral("1.09400"));
    sandbox().control("POST", "trade/check");
    // The tick that crosses the stop brings the manager's list without the position.
    manager().ovrin_socket_onReceivedLatestQuotation(
        tradetest::marketTick(kHistoryEurUsd, QStringLiteral("1.09412"), QStringLiteral("1.09400")));
    // Waits for exactly one more row, so a list that doubled the deal or repeated older rows would
    // time out here.
    ASSERT_TRUE(testing_support::spinUntil([&] { return flow->flows().size() == before + 1; }, 10000))
        << "the stop's deal is not in the fund flow";

    // Its row books what the deal left on the account, as the closed deals' row shows it.
    std::shared_ptr<OVRINClosePositionViewControllerzqv> deals = history->closed();
    deals->loadFirstPage();
    ASSERT_TRUE(testing_support::spinUntil([&] { return deals->deals().size() == 2; }, 10000));
    // Compared as numbers, since the two models may write the same amount differently, such as 5.1
    // and 5.10.
    EXPECT_EQ(flow->flows().first().amount.toDouble(), deals->deals().first().u_profit().toDouble());
}

// Money the back office books shows in the fund flow on screen once the server says the
// funds moved, with no pull; a position held all along makes no difference to the list.
TEST_F(TradeHistory, TheFundFlowListsMoneyBookedMeanwhileOnceTheFundsAreSaidToHaveMoved) {
    makeDeals(1);
    showDeals();
    std::shared_ptr<OVRINCapitalFlowViewControllerzqv> flow = history->flow();
    ASSERT_TRUE(flow);
    flow->view();
    settleScreens();
    ASSERT_TRUE(testing_support::spinUntil([&] { return !flow->flows().isEmpty(); }, 10000));
    settleScreens();
    const qsizetype before = flow->flows().size();

    // Booked on the back end directly, with the app told nothing of it.
    deposit(manager().currentAccountId(), QStringLiteral("25"));
    settleScreens();
    // This check gives the next one its meaning: as the list stands still after the deposit, the
    // added row must come from ovrin_followFundsChanged().
    EXPECT_EQ(flow->flows().size(), before) << "the list changed with nothing told";
    manager().ovrin_followFundsChanged();
    ASSERT_TRUE(testing_support::spinUntil([&] { return flow->flows().size() == before + 1; }, 10000))
        << "the booked deposit is not in the fund flow";
    EXPECT_EQ(flow->flows().first().amount.toDouble(), 25.0);
}

// On the Trade tab, the history page lists a deal closed meanwhile the moment it is shown,
// with no pull and no relaunch.
TEST_F(TradeHistory, ADealClosedMeanwhileIsListedTheMomentTheHistoryShows) {
    // Has to run before the Trade controller is made, whose history child is cast to the history
    // class further down.
    ovrin_registerTradeHistoryClasses();
    makeDeals(1);
    auto tab = show(std::make_shared<OVRINTradeViewControllerzqv>());
    tab->selectTab(OVRINTradeViewControllerzqv::kPageHistory);
    settleScreens();
    // A missing page gives an empty pointer and a page of another class fails the cast, so the one
    // assertion that follows catches both.
    auto* shown = qobject_cast<OVRINHistoryViewControllerzqv*>(
        tab->childArray.value(OVRINTradeViewControllerzqv::kPageHistory).get());
    ASSERT_TRUE(shown);
    std::shared_ptr<OVRINClosePositionViewControllerzqv> deals = shown->closed();
    ASSERT_TRUE(deals);
    ASSERT_TRUE(testing_support::spinUntil([&] { return deals->deals().size() == 1; }, 10000))
        << "the history loads when it is shown";

    // A position closed while the positions page is shown.
    tab->selectTab(OVRINTradeViewControllerzqv::kPagePositions);
    settleScreens();
    closeOnServer(openPosition(kHistoryEurUsd, 0, QStringLiteral("0.1")));
    settleScreens();
    // A deal closed while another page is on show does not reach the hidden list. The later growth
    // to 2 is therefore due to showing the page again.
    EXPECT_EQ(deals->deals().size(), 1);
    // Counted after the close has settled, so that a larger number later means the return to the
    // history page asked the server itself.
    const qsizetype asked = requestsTo(QStringLiteral("/trade/query/closePosition/list")).size();
    tab->selectTab(OVRINTradeViewControllerzqv::kPageHistory);
    ASSERT_TRUE(testing_support::spinUntil([&] { return deals->deals().size() == 2; }, 10000))
        << "the deal just closed is listed";
    EXPECT_GT(requestsTo(QStringLiteral("/trade/query/closePosition/list")).size(), asked);
    // The reload starts again at page 1, where the newest deal is. Asking for the next page would
    // leave it out.
    EXPECT_EQ(requestsTo(QStringLiteral("/trade/query/closePosition/list")).last().value(QStringLiteral("page")).toVariant().toInt(), 1);
    settleScreens();
    render(QStringLiteral("trade_history_after_close.png"));

    // Back on the Trade tab from another page, with the history on show.
    nav->pushViewController(std::make_shared<platform::ViewController>(), false);
    settleScreens();
    closeOnServer(openPosition(kHistoryEurUsd, 1, QStringLiteral("0.1")));
    nav->popViewController(false);
    ASSERT_TRUE(testing_support::spinUntil([&] { return deals->deals().size() == 3; }, 10000))
        << "the deal closed meanwhile is listed when the tab shows again";
}

// Before the server has told the unread state of the account, no deal is marked: a first
// ask that fails leaves the deals a stop closed unmarked.
TEST_F(TradeHistory, AFirstFailedUnreadAskMarksNoDeal) {
    // The stop's deal must exist before the first ask. With no such deal, an unmarked list would
    // prove nothing.
    openPosition(kHistoryEurUsd, 0, QStringLiteral("0.1"), QStringLiteral("1.09500"));
    setBid(kHistoryEurUsd, QStringLiteral("1.09400"));
    sandbox().control("POST", "trade/check");
    // The one ask this fault answers is the manager's first.
    ASSERT_TRUE(sandbox().addHttpFault(
        {{"action", "status"}, {"status", 500}, {"count", 1}, {"path", "/trade/query/closePosition/unread"}}));
    // SetUp wrote a last-read id into the shared manager, so that instance cannot stand for one
    // that was never told. The reference below is taken after the reset because an earlier one
    // would belong to the dropped instance.
    OVRINClosePositionUnreadManager::resetSharedManager();
    OVRINClosePositionUnreadManager& unread = OVRINClosePositionUnreadManager::sharedManager();
    unread.request();
    // A failed ask leaves no trace in the manager to wait for. The fault has a count of 1 and
    // leaves the sandbox's list once used, so an empty list shows that the ask was answered.
    ASSERT_TRUE(testing_support::spinUntil([&] { return sandbox().control("GET", "faults").toArray().isEmpty(); }, 10000));
    settleScreens();
    EXPECT_FALSE(unread.lastReadKnown());

    auto deals = showDeals();
    ASSERT_TRUE(testing_support::spinUntil([&] { return deals->deals().size() == 1; }, 10000));
    settleScreens();
    EXPECT_EQ(deals->deals().first().closeType, "SL");
    // The rule is asked directly as well as through the cell, so a failure tells a wrong decision
    // from a wrong cell.
    EXPECT_FALSE(OVRINClosePositionViewControllerzqv::isUnread(deals->deals().first()));
    EXPECT_FALSE(unreadDotShown(deals->tableView(), 0)) << "nothing known, nothing marked";
    EXPECT_FALSE(unread.haveUnread());

    // Once the server answers, its last-read deal decides.
    unread.request();
    ASSERT_TRUE(testing_support::spinUntil([&] { return unread.lastReadKnown(); }, 10000));
    settleScreens();
    // Compares with the rule and not with a fixed answer: a deal is unread when its id is above
    // the last-read id. With 56 as the last read, deal 57 is marked and deal 56 is not.
    EXPECT_EQ(unreadDotShown(deals->tableView(), 0), deals->deals().first().dealId > unread.lastReadId());
}

TEST_F(TradeHistory, ADealOpensToItsDetailWithOneNetResult) {
    const qint64 orderId = openPosition(kHistoryEurUsd, 0, QStringLiteral("1"));
    // The price rises from 1.10000 to 1.10250 on a buy, so the deal ends in a gain, which the
    // sharing part below depends on.
    setBid(kHistoryEurUsd, QStringLiteral("1.10250"));
    closeOnServer(orderId);
    auto deals = showDeals();
    ASSERT_TRUE(testing_support::spinUntil([&] { return deals->deals().size() == 1; }, 10000));
    settleScreens();
    auto* row = qobject_cast<OVRINClosePositionTableViewCellzqv*>(deals->tableView()->cellForRow(platform::IndexPath(0, 0)));
    ASSERT_TRUE(row);
    // Read before the row is selected, while the list is still the page on top.
    const QString rowText = row->profitLabel()->text();
    deals->didSelectRow(*deals->tableView(), platform::IndexPath(0, 0));
    settleScreens();
    auto* page = qobject_cast<OVRINClosePositionDetailViewControllerzqv*>(nav->topViewController());
    ASSERT_TRUE(page);
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->positionModel().has_value(); }, 10000));
    settleScreens();
    const OVRINTradeClosePositionDetailModelzqv& deal = *page->positionModel();
    EXPECT_EQ(page->tableView()->numberOfRows(1), 8) << "no coupon, no coupon row";
    // Type 0 adds and type 1 subtracts, so net = profit + storage - commission. With a profit of
    // 250, storage of -1.5 and a commission of 7, net is 241.5.
    const QString net = qj_decimalWithType(1, qj_decimalWithType(0, deal.profit, deal.storage), deal.commission);
    auto* profit = window->findChild<OVRINPositionDetailProfitCellzqv*>();
    ASSERT_TRUE(profit);
    EXPECT_EQ(profit->profitLabel()->text(), OVRINQuotationUtilzqv::currencyString(net));
    // This label shows the profit alone, before storage and commission. Adding "0" changes no
    // value and serves to write it with two decimals.
    EXPECT_EQ(profit->profitWithOutStorgeView()->valueLabel()->text(), qj_decimalWithType(0, deal.profit, "0", 2));
    // The list's row shows the same result as the page's headline (and the balance): the
    // commission is taken off in both.
    ASSERT_NE(deal.commission.toDouble(), 0.0) << "the back end charges a commission, or nothing here could differ";
    EXPECT_EQ(rowText, position_texts::signedMoney(net));
    EXPECT_TRUE(showsText(QString::number(deal.dealId)));
    EXPECT_TRUE(showsText(deal.closePrice));
    EXPECT_TRUE(showsText(QStringLiteral("--/--")));
    // A gain without a coupon is offered for sharing, as a card with the user's invite link.
    ASSERT_TRUE(page->bottomButton() && platform::WidgetFinder::isShown(page->bottomButton()));
    EXPECT_EQ(page->bottomButton()->currentTitle(), NSLocalizedString("Share_Order"));
    render(QStringLiteral("trade_history_detail.png"));
    ovrin_installShareHooks(); // as the app's start-up does
    // Empties the request log, so that the count of inviter requests below covers this tap and
    // nothing earlier.
    sandbox().control("DELETE", "api/requests");
    tap(page->bottomButton());
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return qobject_cast<OVRINShareSnapViewControllerzqv*>(page->presentedViewController()) != nullptr; }, 10000));
    EXPECT_EQ(requestsTo(QStringLiteral("/activity/invite/inviterData")).size(), 1);
    auto* share = qobject_cast<OVRINShareSnapViewControllerzqv*>(page->presentedViewController());
    auto* card = qobject_cast<OVRINQuotationOrderShareViewzqv*>(share->snapView.data());
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->inviteUrl().contains(QStringLiteral("/invite/info?code="))) << card->inviteUrl().toStdString();
    // The link behind the QR code and the card's own must be the same one, or scanning the picture
    // would lead elsewhere than the card says.
    EXPECT_EQ(card->logoAndQrCodeView()->inviteUrl(), card->inviteUrl());
    EXPECT_EQ(card->postionModel().dealId, deal.dealId);
    EXPECT_EQ(card->titleLabel()->attributedText().string(),
              QStringLiteral("%1 %2\n%3").arg(NSLocalizedString("Deal_Buy"), deal.symbol, page->closePosition().symbolDesc));
    const double side = qj_shorterSide();
    // The card is 50 points narrower than the shorter side of the screen: a side of 375 gives 325.
    EXPECT_EQ(card->width(), int(std::lround(side - 50)));
    const QImage strips = card->image();
    // An image's height is in pixels, so it is divided by the device pixel ratio to get points.
    // The strips add up as 45 + 10 + 88 + 132 = 275.
    EXPECT_EQ(qRound(strips.height() / strips.devicePixelRatio()), 275) << "four strips of the page, stacked";
    EXPECT_EQ(qRound(strips.width() / strips.devicePixelRatio()), int(side));
    settleScreens();
    render(QStringLiteral("trade_history_share.png"));
}

TEST(DealShareStrips, TheFourStripsOfThePageAreStackedInOrder) {
    // A page picture whose rows are coloured by their point, at twice the scale.
    QImage page(QSize(100, 900), QImage::Format_ARGB32_Premultiplied);
    page.setDevicePixelRatio(2);
    // Writes each row's own position into its colour, two pixel rows to a point. Green holds the
    // remainder by 256 and blue the quotient, as one channel ends at 255: row 814 is point 407,
    // stored as green 151 and blue 1. Reading green + 256 * blue gives the point back.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            page.setPixelColor(x, y, QColor(0, (y / 2) % 256, (y / 2) / 256));
    const QImage stacked = OVRINQuotationOrderShareViewzqv::cutSharedStrips(page);
    // Size is in pixels: 275 points at a ratio of 2 make 550 rows, and the width stays that of the
    // page.
    EXPECT_EQ(stacked.size(), QSize(100, 550));
    EXPECT_EQ(stacked.devicePixelRatio(), 2);
    // Pairs a point of the stacked picture with the page point it must come from. The cases take
    // the first and last point of each strip, where a wrong offset or height shows: the third
    // strip starts at 55, so stacked point 142 is 87 points into it, and 144 + 87 = 231.
    struct Case {
        int stackedPoint;
        int pagePoint;
    };
    // Strips at 0 (45 high), 90 (10), 144 (88) and 276 (132) of the page.
    for (const Case c : {Case{0, 0}, Case{44, 44}, Case{45, 90}, Case{54, 99}, Case{55, 144}, Case{142, 231},
                         Case{143, 276}, Case{274, 407}}) {
        // Samples the second of the point's two pixel rows, so a cut that is off by a single pixel
        // downwards is noticed too.
        const QColor shown = stacked.pixelColor(10, c.stackedPoint * 2 + 1);
        EXPECT_EQ(shown.green() + 256 * shown.blue(), c.pagePoint) << c.stackedPoint;
    }
    // Measured from where the page's content begins.
    const QImage below = OVRINQuotationOrderShareViewzqv::cutSharedStrips(page, 20);
    // A content offset moves where the strips are taken from and leaves their heights alone, so
    // the size is unchanged. The first point becomes 0 + 20 and the last 407 + 20 = 427, still
    // within the page's 450 points.
    EXPECT_EQ(below.size(), QSize(100, 550));
    const QColor first = below.pixelColor(10, 1);
    EXPECT_EQ(first.green() + 256 * first.blue(), 20);
    const QColor last = below.pixelColor(10, 274 * 2 + 1);
    EXPECT_EQ(last.green() + 256 * last.blue(), 427);
}

TEST(LossProtectionClaim, TheAlertShowsTheAmountWithItsSign) {
    // Gives the raw amount and the text expected for it: a gain gets an explicit plus, a loss
    // keeps its minus, both get two decimals, and an empty amount turns into dashes instead of
    // zero.
    struct Case {
        QString amount;
        QString shown;
    };
    for (const Case& c : {Case{"21.5", "+21.50 USD"}, Case{"-3", "-3.00 USD"}, Case{"", "--"}}) {
        int claims = 0;
        // The callback holds a reference to claims, so the alert must be gone before the loop's
        // variable is. The alert is never shown here, so the test deletes it itself.
        OVRINReceiveLossProtectionAlert* alert = OVRINReceiveLossProtectionAlert::viewWithAmount(c.amount, [&claims] { ++claims; });
        EXPECT_EQ(alert->contentLabel()->text(), c.shown) << c.amount.toStdString();
        EXPECT_EQ(alert->titleLabel()->text(), NSLocalizedString("Loss_Protection"));
        // Building the alert must not claim anything by itself; the callback is left for the
        // button.
        EXPECT_EQ(claims, 0);
        delete alert;
    }
}

// A loss protection binds to the next live position; the deal that closes it at a loss
// offers the claim, which pays the loss up to the protection's value, once.
TEST_F(TradeHistory, ALossProtectedDealIsClaimedOnceFromItsDetail) {
    const QString user = session().user()->userId;
    // Granted before any position is opened, so the demo position that follows has a real chance
    // to take it and the test can show that it does not.
    sandbox().control("POST", "trade/loss-protection",
                      {{"userId", user}, {"rewardMoney", "10"}, {"name", "First trade protection"}});
    // A demo position does not take it.
    const qint64 demoOrder = openPosition(kHistoryEurUsd, 0, QStringLiteral("0.1"));
    setBid(kHistoryEurUsd, QStringLiteral("1.09800"));
    closeOnServer(demoOrder);

    const QString liveId = openAccountOnServer(QStringLiteral("LIVE"));
    approveIdentity(user);
    deposit(liveId, QStringLiteral("1000"));
    syncManager();
    manager().selectLive();
    // Waits for the capital as well as the status. The balance of 1000.00 is the starting point of
    // the sum at the end, so no position may be opened before it has arrived.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        return manager().status() == OVRINTradeAccountStatus::LiveCurrent && manager().capitalModel()
               && manager().capitalModel()->balance == "1000.00";
    }, 10000));
    // The demo part left the bid at 1.09800. Without this step the live position would open at the
    // price it is closed at, and the fall would cause no loss.
    setBid(kHistoryEurUsd, QStringLiteral("1.10000"));
    const qint64 liveOrder = openPosition(kHistoryEurUsd, 0, QStringLiteral("0.1"));
    setBid(kHistoryEurUsd, QStringLiteral("1.09800"));
    closeOnServer(liveOrder);

    auto deals = showDeals();
    // One deal, although two were closed: the demo account's deal does not belong in the live
    // account's list.
    ASSERT_TRUE(testing_support::spinUntil([&] { return deals->deals().size() == 1; }, 10000));
    settleScreens();
    EXPECT_TRUE(deals->deals().first().hasLossProtectionMark());
    EXPECT_TRUE(qobject_cast<OVRINClosePositionProtectionTableViewCellzqv*>(
        deals->tableView()->cellForRow(platform::IndexPath(0, 0))))
        << "the protected deal shows its badge";
    deals->didSelectRow(*deals->tableView(), platform::IndexPath(0, 0));
    settleScreens();
    auto* page = qobject_cast<OVRINClosePositionDetailViewControllerzqv*>(nav->topViewController());
    ASSERT_TRUE(page);
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->positionModel().has_value(); }, 10000));
    settleScreens();
    // A copy, because the page's model changes to Received once the claim is done, while this one
    // keeps the state from before.
    const OVRINTradeClosePositionDetailModelzqv lost = *page->positionModel();
    ASSERT_EQ(lost.couponStatus(), OVRINCouponsModelzqv::StatusType::LossProtectionCanReceive);
    const QString net = qj_decimalWithType(1, qj_decimalWithType(0, lost.profit, lost.storage), lost.commission);
    // With a smaller loss, paying the whole loss and paying up to the cap would look alike. Beyond
    // 10, only a capped payment gives the amounts expected below.
    ASSERT_LT(net.toDouble(), -10.0) << "a loss larger than the protection, so the payment is capped";
    // One row more than the 8 of a deal without a coupon.
    EXPECT_EQ(page->tableView()->numberOfRows(1), 9) << "the coupon's row";
    EXPECT_TRUE(showsText(QStringLiteral("First trade protection 10.00 USD")));
    ASSERT_TRUE(page->bottomButton() && platform::WidgetFinder::isShown(page->bottomButton()));
    EXPECT_EQ(page->bottomButton()->currentTitle(), NSLocalizedString("Receive_Loss_Protection"));
    render(QStringLiteral("trade_history_loss_protection.png"));

    sandbox().control("DELETE", "api/requests");
    tap(page->bottomButton());
    OVRINReceiveLossProtectionAlert* alert = nullptr;
    // The assignment inside the condition is intended: it stores the alert once there is one, and
    // a null pointer keeps the wait going.
    ASSERT_TRUE(testing_support::spinUntil([&] { return (alert = tradetest::shownSheet<OVRINReceiveLossProtectionAlert>()); },
                                           10000));
    // Type 2 multiplies, so the net loss changes sign: a net of -21.5 is shown as +21.50 USD.
    EXPECT_EQ(alert->contentLabel()->text(),
              QStringLiteral("+") + OVRINQuotationUtilzqv::currencyString(qj_decimalWithType(2, QStringLiteral("-1"), net)));
    render(QStringLiteral("trade_history_loss_protection_alert.png"));
    tap(alert->button());
    // The screens are settled inside the wait, as the page takes its new model while they run. The
    // status read here comes from the page and not straight from the server.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settleScreens();
        return page->positionModel()->couponStatus() == OVRINCouponsModelzqv::StatusType::Received;
    }, 10000));
    settleScreens();
    // Counted since the log was emptied before the first tap, so opening the alert and confirming
    // it send one claim together.
    EXPECT_EQ(requestsTo(QStringLiteral("/redpackage/get")).size(), 1);
    auto* protectedCell = window->findChild<OVRINPositionDetailProfitAndProtectionCellzqv*>();
    ASSERT_TRUE(protectedCell) << "the claimed protection shows in the profit block";
    EXPECT_EQ(protectedCell->protectionContentLabel()->text(), "+10.00 USD");
    EXPECT_EQ(page->positionModel()->bindRedpackageMoney, "10.00");
    // Either form of absence will do: the page may have no button at all or keep one that is
    // hidden.
    EXPECT_TRUE(page->bottomButton() == nullptr || !platform::WidgetFinder::isShown(page->bottomButton()))
        << "nothing left to claim on a net loss";
    render(QStringLiteral("trade_history_loss_protection_claimed.png"));

    // A repeated claim pays nothing: the balance took the deal's loss and 10 USD back.
    const OVRINResponseResultzqv again = await([&](auto done) {
        // Goes past the page, whose button is gone, to put the question of a second claim to the
        // server itself.
        OVRINCouponsNetServicezqv::ovrin_getRedPacketWithId(page->positionModel()->u_bindRedpackage->redPackageId, done);
    });
    EXPECT_NE(again.responseCode, 200);
    refreshPositionsAndCapital();
    // The expected balance is 1000 + net + 10, written with two decimals because it is compared as
    // text. With a net of -21.5 it is 988.50; a second payment would make it 998.50.
    EXPECT_EQ(manager().capitalModel()->balance, qj_decimalWithType(0, qj_decimalWithType(0, QStringLiteral("1000"), net),
                                                                    QStringLiteral("10"), 2));
}
