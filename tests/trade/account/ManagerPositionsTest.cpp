/*
 * Runs the trade account manager against a sandbox server and checks how its positions and capital
 * totals follow quotes, rates, edits, trade results and account switches. The fixture leaves one
 * open order in the manager and an emptied request log, so the counts taken through requestsTo
 * cover what a test itself set off. Ticks and rates go mostly straight into the manager's socket
 * callbacks, which reprice before they return, while notifications and server answers come later
 * and are awaited with spinUntil. settle() stands before checks that something did not happen,
 * since a late notification or request would otherwise slip past them.
 */
#include "foundation/util/NSString+Decimal.h"
#include "platform/core/AppState.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "tests/trade/TradeTestSupport.h"

using tradetest::ManagerCallRecorder;
using tradetest::marketTick;
using tradetest::TradeSandboxSuite;

namespace {

const QString kPositionsPath = QStringLiteral("/trade/query/holdPositionRealtime/list");
const QString kCapitalPath = QStringLiteral("/trade/account/capital");

} // namespace

// A signed-in user with a demo account holding one EURUSD buy of one lot.
class ManagerPositions : public TradeSandboxSuite {
protected:
    // The order matters: the account must exist on the server before the manager syncs, and the
    // bid must be set before the order opens, so that the open price lies near 1.1. The ASSERTs at
    // the end are fatal, so a test body does not run on a half-built fixture.
    void SetUp() override {
        TradeSandboxSuite::SetUp();
        userId = signInTrader();
        demoId = openAccountOnServer(QStringLiteral("DEMO"));
        syncManager();
        setBid(QStringLiteral("EURUSD"), QStringLiteral("1.10000"));
        // The take-profit of 1.11000 is needed by the test of a position nearing its stop; the
        // null string before it leaves the other level unset.
        orderId = openPosition(QStringLiteral("EURUSD"), 0, QStringLiteral("1"), QString(), QStringLiteral("1.11000"));
        refreshPositionsAndCapital();
        ASSERT_EQ(manager().positionArray().size(), 1);
        ASSERT_TRUE(manager().capitalModel());
        // Cleared last, so that the requests of the setup do not count in the tests.
        sandbox().control("DELETE", "api/requests");
    }
    // QList::value gives a null pointer for an empty list, so dereference the result only while a
    // position is held. It is looked up anew on each call, because a refresh may replace the list.
    OVRINTradePositionModelPtr position() const { return manager().positionArray().value(0); }

    QString userId;
    QString demoId;
    qint64 orderId = 0;
};

TEST_F(ManagerPositions, TicksRepriceThePositionAndTheTotalsExactly) {
    ManagerCallRecorder recorder;
    // Kept from before the ticks, so the later checks also prove that the manager writes into this
    // object and does not swap it for a new one.
    const OVRINTradeCapitalModelPtr capital = manager().capitalModel();
    manager().ovrin_socket_onReceivedLatestQuotation(marketTick("GBPUSD", "1.3", "1.3"));
    settle();
    EXPECT_TRUE(recorder.calls.isEmpty()) << "a symbol nobody holds changes nothing";

    // The position takes the second and lower of the two prices, the one at which a buy can be
    // closed. The checks below follow without a wait, so repricing has to finish inside this call.
    manager().ovrin_socket_onReceivedLatestQuotation(marketTick("EURUSD", "1.10160", "1.10150"));
    // In qj_decimalWithType the first argument picks the operation: 0 adds, 1 subtracts, 2
    // multiplies, 3 divides; an optional last argument gives the decimal places. With an open
    // price of 1.10000 the gross would be 0.00150 x 100000 = 150.
    EXPECT_EQ(position()->currentPrice, "1.10150");
    // One lot of 100000 at a profit rate of 1, less the commission, plus the swap.
    const QString gross = qj_decimalWithType(
        2, qj_decimalWithType(1, QStringLiteral("1.10150"), position()->openPrice), QStringLiteral("100000"));
    const QString profit =
        qj_decimalWithType(0, qj_decimalWithType(1, gross, position()->commission), position()->storage);
    // The difference is compared with 0, not the two texts, so trailing zeros cannot fail the
    // check.
    EXPECT_EQ(qj_decimalWithType(1, position()->profit, profit), "0") << position()->profit.toStdString();
    EXPECT_EQ(capital->floatProfitLoss, position()->profit);
    EXPECT_EQ(capital->equity,
              qj_decimalWithType(0, qj_decimalWithType(0, capital->balance, capital->creadit), position()->profit));
    EXPECT_EQ(capital->freeMargin, qj_decimalWithType(1, capital->equity, capital->margin));
    // The two decimal places are given to the last multiplication only; rounding the ratio to two
    // places first would lose digits of the percentage.
    EXPECT_EQ(capital->marginLevel,
              qj_decimalWithType(2, qj_decimalWithType(3, capital->equity, capital->margin), QStringLiteral("100"), 2));
    // The values are already in place here, but the notifications come later. The position is
    // announced first and the capital after it, so the capital's count tells that both have
    // arrived.
    ASSERT_TRUE(testing_support::spinUntil([&] { return recorder.count("capital") == 1; }));
    EXPECT_EQ(recorder.calls.first(), QStringLiteral("position:%1").arg(orderId));
    EXPECT_EQ(recorder.lastCapital, capital) << "the same capital object, updated in place";

    OVRINLatestRateModelzqv rate;
    rate.c = QStringLiteral("USD");
    rate.a = QStringLiteral("2");
    rate.b = QStringLiteral("2");
    // u_profitWithOutStorage already has the commission taken off. Adding it back gives the gross,
    // the only part the rate scales: a gross of 150 becomes 300 while the commission stays as it
    // was.
    const QString grossBefore = qj_decimalWithType(0, position()->u_profitWithOutStorage, position()->commission);
    manager().ovrin_socket_onReceivedLatestRate(rate);
    EXPECT_EQ(qj_decimalWithType(0, position()->u_profitWithOutStorage, position()->commission),
              qj_decimalWithType(2, grossBefore, QStringLiteral("2")))
        << "the gross profit doubles at twice the rate";
    EXPECT_EQ(capital->floatProfitLoss, position()->profit);
}

// A price close to the take-profit may mean that the server is about to close the order, so the
// manager asks the server again. Ticks keep coming while that request runs and must not each start
// another.
TEST_F(ManagerPositions, APositionNearingItsStopRefreshesOnceWhileTheRefreshRuns) {
    // Take-profit 1.11000 from an open price near 1.1: past half way at 1.106.
    manager().ovrin_socket_onReceivedLatestQuotation(marketTick("EURUSD", "1.10100", "1.10090"));
    // From an open price of 1.10000 the bid of 1.10090 has covered 0.0009 of the 0.01 to the
    // take-profit, or 9 percent; the 1.10800 below has covered 80 percent.
    settle();
    EXPECT_TRUE(requestsTo(kPositionsPath).isEmpty()) << "not near the stop yet";

    // The three ticks are handed over with no wait between them, so the second and third find the
    // refresh of the first still unanswered.
    manager().ovrin_socket_onReceivedLatestQuotation(marketTick("EURUSD", "1.10810", "1.10800"));
    manager().ovrin_socket_onReceivedLatestQuotation(marketTick("EURUSD", "1.10820", "1.10810"));
    manager().ovrin_socket_onReceivedLatestQuotation(marketTick("EURUSD", "1.10830", "1.10820"));
    ASSERT_TRUE(testing_support::spinUntil([&] { return !requestsTo(kCapitalPath).isEmpty(); }));
    // Without this pause a second request sent slightly later would be missed by the counts.
    settle();
    EXPECT_EQ(requestsTo(kPositionsPath).size(), 1) << "one refresh for three ticks";
    EXPECT_EQ(requestsTo(kCapitalPath).size(), 1);
}

TEST_F(ManagerPositions, CompletionsRunOnceAlsoWhenTheyJoinARunningRequest) {
    int listed = 0;
    int capitals = 0;
    int both = 0;
    // This call starts the request; the next one, and the positions half of
    // asyncPositionAndCapital, join it. The callbacks write to locals by reference, so the test
    // has to wait for them before it returns.
    manager().ovrin_asyncPositonListOnCompletionBlock([&](const QList<OVRINTradePositionModelPtr>& list) {
        EXPECT_EQ(list.size(), 1);
        ++listed;
    });
    manager().ovrin_asyncPositonListOnCompletionBlock([&](const QList<OVRINTradePositionModelPtr>&) { ++listed; });
    // Adding the bool counts successes only, so a failed capital request would leave the wait
    // below to time out.
    manager().ovrin_getMTAccountCapitalOnCompletionBlock([&](bool ok) { capitals += ok; });
    manager().asyncPositionAndCapital([&] { ++both; });
    ASSERT_TRUE(testing_support::spinUntil([&] { return both == 1 && listed == 2 && capitals == 1; }));
    // The wait ends as soon as the counts are reached; a completion that ran a second time would
    // show only after this pause.
    settle();
    EXPECT_EQ(both, 1);
    EXPECT_EQ(listed, 2);
    EXPECT_EQ(requestsTo(kPositionsPath).size(), 1) << "the running request is not doubled";
}

TEST_F(ManagerPositions, AnAnswerForAFormerAccountIsDroppedForTheCurrentOnes) {
    const QString liveId = openAccountOnServer(QStringLiteral("LIVE"));
    // Approval and a deposit make the live account usable, and its balance of 5000 tells its
    // capital apart from the demo account's 100000.
    approveIdentity(userId);
    deposit(liveId, QStringLiteral("5000"));
    manager().selectLive();
    // The live account's own list and capital must be in before the log is cleared and the
    // recorder starts, or their late arrival would be taken for the dropped answer.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        return manager().status() == OVRINTradeAccountStatus::LiveCurrent && manager().positionArray().isEmpty()
               && manager().capitalModel() && manager().capitalModel()->balance == "5000.00";
    }));
    settle();
    sandbox().control("DELETE", "api/requests");

    ManagerCallRecorder recorder;
    int done = 0;
    manager().asyncPositionAndCapital([&] { ++done; });   // asks for the live account
    // Nothing is awaited between the two calls, so the answer for the live account finds another
    // account current. The completion given above must still run, once, and by then the demo
    // account's data must be in place.
    manager().selectDemo();                                 // the demo account is current before it answers
    ASSERT_TRUE(testing_support::spinUntil([&] { return done == 1; }));
    settle();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(manager().positionArray().size(), 1) << "the demo account's position";
    EXPECT_EQ(manager().capitalModel()->balance, "100000.00");
    EXPECT_FALSE(recorder.calls.contains("positions:0")) << "the live account's empty list never showed";
    // The first request is the one for the live account and is skipped; the requests after it must
    // name the demo account.
    for (const QJsonObject& asked : requestsTo(kPositionsPath).mid(1))
        EXPECT_EQ(asked.value("accountId").toString(), demoId);
}

TEST_F(ManagerPositions, AListThatMakesAnotherAccountCurrentBringsThatAccountsPositions) {
    const QString liveId = openAccountOnServer(QStringLiteral("LIVE"));
    approveIdentity(userId);
    deposit(liveId, QStringLiteral("5000"));
    // The positions and capital answer for the demo account, still the only one held, before
    // the list with the new live account does.
    ASSERT_TRUE(sandbox().addHttpFault(
        {{"action", "delay"}, {"delayMs", 600}, {"path", "/trade/account/list"}, {"count", 1}}));
    // With the account list held back for 600 ms, the manager still knows only the demo account
    // and asks for its positions first. When the list arrives and makes the live account current,
    // a second round has to follow.
    manager().selectLive();
    ASSERT_TRUE(testing_support::spinUntil([&] { return manager().status() == OVRINTradeAccountStatus::LiveCurrent; }));
    // The status changes as soon as the list is in, while the demo account's position may still be
    // held, so the data needs a wait of its own.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        return manager().positionArray().isEmpty() && manager().capitalModel()
               && manager().capitalModel()->balance == "5000.00";
    })) << "positions held: " << manager().positionArray().size();
    const QList<QJsonObject> asked = requestsTo(kPositionsPath);
    ASSERT_FALSE(asked.isEmpty());
    // The first request proves that the intended order of events took place; without it the test
    // could pass without the switch ever happening in mid-refresh.
    EXPECT_EQ(asked.first().value("accountId").toString(), demoId);
    EXPECT_EQ(asked.last().value("accountId").toString(), liveId);
}

TEST_F(ManagerPositions, EditsAfterClosingKeepTheTotalsInStep) {
    ManagerCallRecorder recorder;
    // An id 1000 above the held one matches no position, so neither the edit nor the removal may
    // touch the list or notify.
    manager().updatePosition(orderId + 1000, QStringLiteral("1"), QString(), QString());
    auto stranger = std::make_shared<OVRINTradePositionModelzqv>();
    stranger->orderId = orderId + 1000;
    manager().removePosition(stranger);
    settle();
    EXPECT_TRUE(recorder.calls.isEmpty()) << "unknown orders change nothing";

    // The volume is passed unchanged, so this edits the levels alone. A null take-profit clears
    // the 1.11000 set at opening; it does not mean that the old one is kept.
    manager().updatePosition(orderId, position()->volume, QStringLiteral("1.05"), QString());
    settle();
    EXPECT_EQ(position()->sl, "1.05");
    EXPECT_TRUE(position()->tp.isEmpty());
    EXPECT_TRUE(recorder.calls.contains("positions:1"));
    EXPECT_TRUE(requestsTo(kCapitalPath).isEmpty()) << "the same lots need no capital";

    const QString grossBefore = qj_decimalWithType(0, position()->u_profitWithOutStorage, position()->commission);
    // Going from 1 to 0.5 lots rescales the profit and the floating total before the call returns.
    // Other lots also call for a capital request, which the wait further down looks for.
    manager().updatePosition(orderId, QStringLiteral("0.5"), QString(), QString());
    EXPECT_EQ(position()->volume, "0.5");
    EXPECT_EQ(qj_decimalWithType(2, qj_decimalWithType(0, position()->u_profitWithOutStorage, position()->commission),
                                 QStringLiteral("2")),
              grossBefore)
        << "half the lots, half the gross profit";
    EXPECT_EQ(manager().capitalModel()->floatProfitLoss, position()->profit);
    ASSERT_TRUE(testing_support::spinUntil([&] { return !requestsTo(kCapitalPath).isEmpty(); }));

    recorder.calls.clear();
    // The list and the total change at once, the total to a plain 0, while the notification comes
    // later and is awaited.
    manager().removePosition(position());
    EXPECT_TRUE(manager().positionArray().isEmpty());
    EXPECT_EQ(manager().capitalModel()->floatProfitLoss, "0");
    ASSERT_TRUE(testing_support::spinUntil([&] { return recorder.calls.contains("positions:0"); }));
}

TEST_F(ManagerPositions, ActivationAndTheTimerRefreshOnlyWithAUsableAccount) {
    platform::NotificationCenter::defaultCenter().post(platform::kAppDidBecomeActiveNotification);
    // If joining did not work, this call would raise both counts below to 2.
    refreshPositionsAndCapital();   // joins the requests of the activation
    EXPECT_EQ(requestsTo(kCapitalPath).size(), 1);
    EXPECT_EQ(requestsTo(kPositionsPath).size(), 1);
    EXPECT_TRUE(manager().hasTimer());
    EXPECT_EQ(OVRINTradeAccountManagerzqv::kRefreshInterval, std::chrono::seconds(30));

    // With an empty account list there is no account to ask for, so neither the timer nor a direct
    // call may send anything.
    manager().setAccountList({});
    sandbox().control("DELETE", "api/requests");
    manager().ovrin_handlerTimer();
    // The optional tells a completion that has not run from one that ran with an empty list.
    std::optional<int> got;
    manager().ovrin_asyncPositonListOnCompletionBlock([&](const QList<OVRINTradePositionModelPtr>& list) {
        got = int(list.size());
    });
    // There is no wait before this check, so the completion has to run inside the call; a caller
    // without an account is not left hanging.
    ASSERT_TRUE(got.has_value()) << "answered at once without a usable account";
    EXPECT_EQ(*got, 0);
    settle();
    EXPECT_TRUE(requestsTo(kPositionsPath).isEmpty());
}

TEST_F(ManagerPositions, TheCachedFirstScreenShowsBeforeTheServerAnswers) {
    // The capital and positions are stored under the user and the current account.
    const QString capitalKey = OVRINCacheManager::storageKeyForType(OVRINCacheType::OVRINCacheTypeTradeCapital);
    // With both ids in the key, one account's stored figures cannot show up under another account
    // or user.
    EXPECT_TRUE(capitalKey.endsWith(QLatin1Char('_') + userId + QLatin1Char('_') + manager().currentAccount()->accountId))
        << capitalKey.toStdString();
    // The stored copy is written some time after the refresh. Resetting the manager before it is
    // there would leave config() nothing to read.
    ASSERT_TRUE(testing_support::spinUntil([&] { return platform::UserDefaults::standard().contains(capitalKey); }));
    // Read before the reset, because position() goes through manager() and would then ask the new
    // one.
    const QString cachedProfit = position()->profit;
    OVRINTradeAccountManagerzqv::resetSharedManager();
    // The cache's in-memory values must go too, or config() could be served from them and the test
    // would not show that the stored copy can be read back.
    OVRINCacheManager::sharedManager().dropHeldValues();
    ManagerCallRecorder recorder;
    manager().config();
    EXPECT_EQ(manager().accountList().size(), 1);
    // No wait separates this from config(), so the position comes from the cache and not from a
    // server answer.
    ASSERT_EQ(manager().positionArray().size(), 1);
    EXPECT_EQ(manager().positionArray().first()->profit, cachedProfit);
    ASSERT_TRUE(manager().capitalModel());
    ASSERT_TRUE(testing_support::spinUntil([&] { return recorder.calls.size() >= 2; }));
    EXPECT_EQ(recorder.calls.mid(0, 2), (QStringList{"capital", "positions:1"}));
}

TEST_F(ManagerPositions, TheMarketSocketsTicksReachThePositions) {
    OVRINQuotationSocketzqv& socket = OVRINQuotationSocketzqv::sharedInstance();
    socket.connect();
    socket.updateGroup(manager().currentQuoteGroup());
    ASSERT_TRUE(testing_support::spinUntil([&] { return socket.connected(); }, 10000));
    testing_support::spinFor(200);
    setBid(QStringLiteral("EURUSD"), QStringLiteral("1.09500"));
    // The price is compared as a number, since 1.095 and 1.09500 are equal here. Quotes may arrive
    // for the old bid first, so the test waits for the value and not for the first tick.
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return qj_decimalWithType(1, position()->currentPrice, QStringLiteral("1.095")) == "0"; }, 10000))
        << position()->currentPrice.toStdString();
    // A buy opened near 1.1 and valued at 1.095 is down about 0.005 x 100000 = 500 before
    // commission and swap.
    EXPECT_TRUE(position()->profit.startsWith('-'));
}

// A trade result that comes while a positions request is on its way: that request left
// before the change, so one more follows it and the positions end as the server holds them.
TEST_F(ManagerPositions, ATradeResultDuringARequestOnItsWaySendsOneMoreAndEndsWithTheServersPositions) {
    ASSERT_EQ(manager().positionArray().size(), 1);
    // A count of 1 holds back only the first answer, so the request that follows the trade result
    // is answered without the delay.
    ASSERT_TRUE(sandbox().addHttpFault(
        {{"action", "delay"}, {"delayMs", 800}, {"path", "/trade/query/holdPositionRealtime/list"}, {"count", 1}}));
    bool answered = false;
    manager().ovrin_asyncPositonListOnCompletionBlock([&](const QList<OVRINTradePositionModelPtr>&) { answered = true; });
    // The answer on its way holds the position; then the server closes it.
    ASSERT_TRUE(testing_support::spinUntil([] { return !requestsTo("/trade/query/holdPositionRealtime/list").isEmpty(); }));
    const OVRINResponseResultzqv closed = await([this](auto done) {
        OVRINTradeNetServicezqv::closePositionOrderWithOrderId(QString::number(orderId), QString(), QString(),
                                                               OVRINModelClass{}, done);
    });
    ASSERT_EQ(closed.responseCode, 200) << closed.responseMessage.toStdString();
    // The first request is still open at this point, which is what makes the manager send another
    // instead of simply joining it.
    manager().ovrin_followTradeResult();
    ASSERT_TRUE(testing_support::spinUntil([&] { return answered; }, 10000));
    EXPECT_TRUE(manager().positionArray().isEmpty()) << "the waiter got the answer that left before the close";
    // The follow-up is the least that must be seen; a further refresh would do no harm, so the
    // count is not exact.
    EXPECT_GE(requestsTo("/trade/query/holdPositionRealtime/list").size(), 2);
}

// A live account under review, current, takes deposits before it may trade: the capital
// follows a deposit the server booked though no positions are asked for.
TEST_F(ManagerPositions, ADepositToALiveAccountUnderReviewReachesItsCapital) {
    const QString liveId = openAccountOnServer(QStringLiteral("LIVE"));
    syncManager();
    ASSERT_EQ(manager().currentAccountId(), liveId);
    // hasAccount and hasCapitalAccount differ for this account: it may not trade, yet its capital
    // can be read. The manager has to go by the second one when it refreshes the capital.
    ASSERT_FALSE(manager().hasAccount());
    ASSERT_TRUE(manager().hasCapitalAccount());
    bool read = false;
    manager().ovrin_getMTAccountCapitalOnCompletionBlock([&](bool) { read = true; });
    ASSERT_TRUE(testing_support::spinUntil([&] { return read; }, 10000));
    // The capital may still be absent here, in which case the text stays empty and is counted as 0
    // below.
    const QString before = manager().capitalModel() ? manager().capitalModel()->balance : QString();
    deposit(liveId, QStringLiteral("100"));
    sandbox().control("DELETE", "api/requests");
    manager().ovrin_followTradeResult();
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return manager().capitalModel() && manager().capitalModel()->balance != before; }, 10000));
    // Both sides pass through the same two-place addition, so only the amounts are compared: an
    // empty balance before must give the same text as 0 plus 100.
    EXPECT_EQ(qj_decimalWithType(0, manager().capitalModel()->balance, QStringLiteral("0"), 2),
              qj_decimalWithType(0, before.isEmpty() ? QStringLiteral("0") : before, QStringLiteral("100"), 2));
    EXPECT_TRUE(requestsTo(kPositionsPath).isEmpty()) << "an account under review has no positions to ask for";
}

// A failed positions request hands its waiters the former list but says it failed, so a
// check that must read the server's positions (the account deletion) does not take the
// cached list for the server's; the next answer clears it.
TEST_F(ManagerPositions, AFailedPositionsRequestSaysItFailed) {
    refreshPositionsAndCapital();
    ASSERT_EQ(manager().positionArray().size(), 1);
    EXPECT_FALSE(manager().positionListFailed());
    // The fault hits one request only, so the second call below gets a proper answer and can clear
    // the flag.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 500}, {"path", kPositionsPath}, {"count", 1}}));
    std::optional<qsizetype> handed;
    manager().ovrin_asyncPositonListOnCompletionBlock([&](const QList<OVRINTradePositionModelPtr>& list) { handed = list.size(); });
    ASSERT_TRUE(testing_support::spinUntil([&] { return handed.has_value(); }, 10000));
    EXPECT_EQ(*handed, 1) << "the former list";
    EXPECT_TRUE(manager().positionListFailed());
    // Without the reset the next wait would end at once on the size from the failed request, and
    // the flag would be read too early.
    handed.reset();
    manager().ovrin_asyncPositonListOnCompletionBlock([&](const QList<OVRINTradePositionModelPtr>& list) { handed = list.size(); });
    ASSERT_TRUE(testing_support::spinUntil([&] { return handed.has_value(); }, 10000));
    EXPECT_FALSE(manager().positionListFailed());
}
