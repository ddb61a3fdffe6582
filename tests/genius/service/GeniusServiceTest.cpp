// The copy-trading service against the back end (what each call sends, what its answer
// maps to) and the copy-trading manager's flows through a recording presenter.

#include "services/router/OVRINRouterzqv.h"
#include "genius/core/service/OVRINGeniusManagerzqv.h"
#include "genius/core/service/OVRINGeniusNetServicezqv.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/controller/ViewController.h"
#include "tests/trade/TradeTestSupport.h"

#include <QJsonArray>

namespace {

// Writes down what the flows ask the screens to show.
class RecordingPresenter : public OVRINGeniusPresenter {
public:
    // Each call becomes one string, so a test can compare a whole flow, order included, with a
    // single list. The time follows the colon in decimal: 1800000000000 is kept as
    // "closed:1800000000000".
    void showMarketClosed(qint64 nextOpenTime, platform::ViewController*) override {
        calls.append(QStringLiteral("closed:%1").arg(nextOpenTime));
    }
    // The check goes into checkedOn and not into calls, so a test can expect calls to be empty and
    // still see that the check ran, on which controller and how often.
    bool ovrin_checkAndHandleEnableSubmit(platform::ViewController* controller) override {
        checkedOn.append(controller);
        return mayTrade;
    }
    // The callback is kept and not run, so the flow stops here until the test plays the user by
    // calling explanationClosed(). Until a flow has come this far the member is an empty
    // std::function, and calling that throws.
    void showFollowExplanation(platform::ViewController*, std::function<void()> closed) override {
        calls.append(QStringLiteral("explanation"));
        explanationClosed = std::move(closed);
    }
    // Both lists grow together: calls keeps the place of the sheet in the flow, sheets keeps the
    // values it was opened with.
    void showFollowSheet(platform::ViewController*, const GeniusFollowRequest& request) override {
        calls.append(QStringLiteral("sheet"));
        sheets.append(request);
    }
    // Nothing is confirmed until the test calls publishConfirmed(), which leaves room to check
    // what has happened before that.
    void showPublishConfirmation(platform::ViewController*, std::function<void()> confirmed) override {
        calls.append(QStringLiteral("confirm"));
        publishConfirmed = std::move(confirmed);
    }
    void showBusy(platform::ViewController*, bool busy) override { calls.append(busy ? "busy" : "idle"); }

    QStringList calls;
    // The controllers the trading check was asked on, and its answer.
    QList<platform::ViewController*> checkedOn;
    // SetUp() makes a new presenter for each test, so a test that turns this off does not affect
    // the next one.
    bool mayTrade = true;
    QList<GeniusFollowRequest> sheets;
    std::function<void()> explanationClosed;
    std::function<void()> publishConfirmed;
};

// The presenter, the stored alert flag, the login route and the counter all reach beyond one test
// object, so SetUp() puts each into a known state before a flow runs.
class GeniusService : public tradetest::TradeSandboxSuite {
protected:
    void SetUp() override {
        TradeSandboxSuite::SetUp();
        screens = std::make_shared<RecordingPresenter>();
        OVRINGeniusPresenter::install(screens);
        // An invalid QVariant takes away a flag left by an earlier test. With the flag still true,
        // follow() would go straight to the sheet and the first-copy test would never see its
        // explanation.
        platform::UserDefaults::standard().set(OVRINGeniusManagerzqv::kGeniusFollowAlertKey, QVariant());
        sandbox().control("POST", "genius/activity", {{"intervalMs", 0}});
        // The sign-in page is the screens' own: here its route only records being opened.
        OVRINRouterzqv::ovrin_registerURLPattern(QStringLiteral("ovrin://qvx/app/login"),
                                                 [](const URLPatternRouter::Parameters&) { ++s_signInOpened; });
        // The counter is static and outlives the fixture object, so it has to start from zero for
        // each test.
        s_signInOpened = 0;
        host = std::make_shared<platform::ViewController>();
    }
    void TearDown() override {
        // The recording presenter is taken out before the base tears down, so that it does not
        // stay installed for the tests of another suite.
        OVRINGeniusPresenter::install(nullptr);
        host.reset();
        TradeSandboxSuite::TearDown();
    }
    // Gives the newest logged request. With none logged the index is -1, for which value() returns
    // an empty object, so a check on a field fails instead of reading out of range.
    static QJsonObject lastRequestTo(const QString& path) { return requestsTo(path).value(requestsTo(path).size() - 1); }

    // A signed-in user with a demo account the manager holds.
    void signInWithDemoAccount() {
        signInTrader();
        // The account is opened on the server first and the manager is synced afterwards, since
        // the sync is what makes the manager hold it. The id is kept to compare with the accountId
        // a request carries.
        demoId = openAccountOnServer(QStringLiteral("DEMO"));
        syncManager();
        ASSERT_TRUE(manager().hasAccount());
    }
    static QJsonArray masters() { return sandbox().control("GET", "genius/masters").toArray(); }

    // An order that passes the market check, with a take profit but no stop loss. The stop loss is
    // left unset on purpose: the copy test checks that it arrives in the sheet request as null.
    static OVRINGeniusFollowListModelzqv openOrder() {
        OVRINGeniusFollowListModelzqv order;
        order.symbol = QStringLiteral("EURUSD");
        order.direction = QStringLiteral("SELL");
        order.surplusVolume = QStringLiteral("0.3");
        order.tp = QStringLiteral("1.05000");
        order.followOrderId = QStringLiteral("7000042");
        order.tradeOpen = true;
        return order;
    }

    std::shared_ptr<RecordingPresenter> screens;
    std::shared_ptr<platform::ViewController> host;
    QString demoId;
    // The route's lambda captures nothing, so it can only reach a static counter.
    static inline int s_signInOpened = 0;
};

} // namespace

TEST_F(GeniusService, TheFeedSendsOnlyWhatIsSetAndMapsAPageOfOrders) {
    const OVRINModelClass rows = OVRINModelClass::of<OVRINGeniusFollowListModelPtr>();
    OVRINResponseResultzqv page = await([&](auto done) {
        OVRINGeniusNetServicezqv::followListWithModelClass(rows, QString(), QString(), 1, 3, done);
    });
    ASSERT_EQ(page.responseCode, 200) << page.responseMessage.toStdString();
    // QJsonObject returns its keys sorted, so the expected names stand in alphabetical order. The
    // two null filters must leave no key at all, not an empty one.
    EXPECT_EQ(lastRequestTo("/follow/order/orderList").keys(), (QStringList{"pageNum", "pageSize"}));
    const auto* orders = page.responseDataAs<QList<OVRINGeniusFollowListModelPtr>>();
    ASSERT_TRUE(orders);
    ASSERT_EQ(orders->size(), 3);
    // Three rows were asked for and three came, with more left on the server, hence a next page.
    EXPECT_TRUE(page.haveNext);
    EXPECT_FALSE(orders->first()->nickname.isEmpty());
    EXPECT_FALSE(orders->first()->currentPrice.isEmpty());

    page = await([&](auto done) {
        OVRINGeniusNetServicezqv::followListWithModelClass(rows, "CRYPTO", "PROFIT", 2, 20, done);
    });
    EXPECT_EQ(page.responseCode, 200);
    const QJsonObject sent = lastRequestTo("/follow/order/orderList");
    EXPECT_EQ(sent.value("category").toString(), "CRYPTO");
    EXPECT_EQ(sent.value("orderCondition").toString(), "PROFIT");
    // The logged values are text: page 2 is compared as "2". toString() on a JSON number would
    // give an empty string.
    EXPECT_EQ(sent.value("pageNum").toString(), "2");

    // The symbol's list sends the symbol even when empty (the back end refuses it).
    page = await([&](auto done) { OVRINGeniusNetServicezqv::followListWithModelClass(rows, QString(), 1, 20, done); });
    EXPECT_EQ(page.responseCode, 400);
    EXPECT_TRUE(lastRequestTo("/follow/order/orderListBySymbolCode").contains("symbolCode"));
}

TEST_F(GeniusService, WatchingSendsTheFlagAndPublishingTheCurrentAccount) {
    signInWithDemoAccount();
    const QString genius = masters().first().toObject().value("userId").toString();
    // Both values run in turn, so the master watched in the first round is no longer watched after
    // the second.
    for (const bool on : {true, false}) {
        const OVRINResponseResultzqv answer =
            await([&](auto done) { OVRINGeniusNetServicezqv::ovrin_focusGeniusWithfollowFlag(on, genius, done); });
        EXPECT_EQ(answer.responseCode, 200) << answer.responseMessage.toStdString();
        EXPECT_EQ(lastRequestTo("/follow/likeMaster/follow").value("followFlag").toString(), on ? "1" : "0")
            << "a boolean goes in the query as the base service writes it";
    }
    const OVRINResponseResultzqv published =
        await([&](auto done) { OVRINGeniusNetServicezqv::ovrin_geniusPushOrderWithId("123", done); });
    // The refusal is the expected answer for this user. The request was still sent, so its fields
    // can be checked below.
    EXPECT_EQ(published.responseCode, 400) << "not a genius";
    const QJsonObject sent = lastRequestTo("/follow/order/publishOrder");
    EXPECT_EQ(sent.value("openOrderId").toString(), "123");
    // The call was given only the order id, so the account must come from the one the manager
    // holds.
    EXPECT_EQ(sent.value("accountId").toString(), demoId);
    const OVRINResponseResultzqv mine = await([&](auto done) {
        OVRINGeniusNetServicezqv::geniusMyOrderListWithModelClass(OVRINModelClass::of<OVRINGeniusFollowListModelPtr>(),
                                                                   false, 1, 20, done);
    });
    EXPECT_EQ(mine.responseCode, 200);
    // The false passed above is turned into the word "FOLLOW" in the query.
    EXPECT_EQ(lastRequestTo("/follow/order/mineOrder").value("mineOrderType").toString(), "FOLLOW");
}

TEST_F(GeniusService, ASignedOutCopyOpensTheSignInPageAndShowsNothing) {
    OVRINGeniusManagerzqv::follow(host.get(), openOrder(), OrderSide::Sell, QStringLiteral("0.3"));
    // Lets deferred work run first; an empty list checked too early would prove nothing.
    settle();
    EXPECT_EQ(s_signInOpened, 1);
    EXPECT_TRUE(screens->calls.isEmpty());
    EXPECT_TRUE(screens->checkedOn.isEmpty());
}

TEST_F(GeniusService, AClosedMarketShowsItsNextOpeningOnly) {
    signInWithDemoAccount();
    OVRINGeniusFollowListModelzqv order = openOrder();
    order.tradeOpen = false;
    // The value does not fit in 32 bits, so it also shows that the time stays 64 bits wide from
    // the order to the presenter.
    order.nextOpenTime = 1800000000000;
    OVRINGeniusManagerzqv::follow(host.get(), order, OrderSide::Sell, QStringLiteral("0.3"));
    settle();
    EXPECT_EQ(screens->calls, QStringList{"closed:1800000000000"});
    EXPECT_TRUE(screens->checkedOn.isEmpty()) << "the market is asked first";
}

TEST_F(GeniusService, AnAccountThatMayNotTradeEndsTheCopyWithTheTradingSidesOwnHandling) {
    signInWithDemoAccount();
    screens->mayTrade = false;
    OVRINGeniusManagerzqv::follow(host.get(), openOrder(), OrderSide::Sell, QStringLiteral("0.3"));
    settle();
    // One entry, with the controller given to follow(): the check is asked once and on the page
    // that started the copy.
    EXPECT_EQ(screens->checkedOn, QList<platform::ViewController*>{host.get()});
    EXPECT_TRUE(screens->calls.isEmpty()) << "no explanation, no sheet";
    // The flag stays unset, so the explanation is still due once the account may trade.
    EXPECT_FALSE(platform::UserDefaults::standard().boolean(OVRINGeniusManagerzqv::kGeniusFollowAlertKey));
}

TEST_F(GeniusService, TheFirstCopyExplainsOnceThenOpensTheSheetAndLaterCopiesOpenItAtOnce) {
    signInWithDemoAccount();
    OVRINGeniusManagerzqv::follow(host.get(), openOrder(), OrderSide::Sell, QStringLiteral("0.3"));
    EXPECT_TRUE(screens->calls.isEmpty()) << "the explanation waits for the next turn of the loop";
    ASSERT_TRUE(testing_support::spinUntil([this] { return screens->calls == QStringList{"explanation"}; }));
    // Showing the explanation does not set the flag yet; closing it does.
    EXPECT_FALSE(platform::UserDefaults::standard().boolean(OVRINGeniusManagerzqv::kGeniusFollowAlertKey));
    // Closing does everything within this call: the flag is stored and the sheet opened, so the
    // checks below need no wait.
    screens->explanationClosed();
    EXPECT_TRUE(platform::UserDefaults::standard().boolean(OVRINGeniusManagerzqv::kGeniusFollowAlertKey));
    ASSERT_EQ(screens->sheets.size(), 1);
    // This refers to an element inside sheets. The second copy below appends to that list and may
    // move its elements, so the request is read only before then.
    const GeniusFollowRequest& request = screens->sheets.first();
    EXPECT_EQ(request.symbolCode, "EURUSD");
    EXPECT_EQ(request.side, OrderSide::Sell);
    EXPECT_EQ(request.lots, "0.3");
    EXPECT_EQ(request.takeProfit, "1.05000");
    EXPECT_TRUE(request.stopLoss.isNull()) << "no stop loss published";
    EXPECT_EQ(request.followOrderId, "7000042");

    OVRINGeniusManagerzqv::follow(host.get(), openOrder(), OrderSide::Sell, QStringLiteral("0.3"));
    // Checked without a wait: once the flag is set, the sheet opens within follow() itself.
    EXPECT_EQ(screens->calls, (QStringList{"explanation", "sheet", "sheet"}));
}

TEST_F(GeniusService, PublishingAsksFirstAndHandsTheAnswerOnUnderASpinner) {
    signInWithDemoAccount();
    QList<qint64> answers;
    // The handler writes to a local list by reference, so the test has to wait for the answer
    // before it returns.
    OVRINGeniusManagerzqv::ovrin_showPublishAlert(host.get(), QStringLiteral("555"),
                                                  [&answers](const OVRINResponseResultzqv& result) { answers.append(result.responseCode); });
    EXPECT_EQ(screens->calls, QStringList{"confirm"});
    EXPECT_TRUE(requestsTo("/follow/order/publishOrder").isEmpty()) << "nothing is sent before the confirmation";
    screens->publishConfirmed();
    ASSERT_TRUE(testing_support::spinUntil([&answers] { return !answers.isEmpty(); }, 10000));
    // The spinner starts after the confirmation and is already gone when the wait for the answer
    // ends, even though the answer is a refusal.
    EXPECT_EQ(screens->calls, (QStringList{"confirm", "busy", "idle"}));
    EXPECT_EQ(answers, QList<qint64>{400}) << "the user is no genius";
    EXPECT_FALSE(OVRINGeniusManagerzqv::isGenius());
}
