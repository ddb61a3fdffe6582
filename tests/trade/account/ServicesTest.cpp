/*
 * Checks what the trade services send and what they do with the answer, by comparing the
 * parameters the sandbox logged for each path. The current account held by the manager supplies
 * the accountId for most calls, so the tests first open accounts on the server and sync. Whole
 * parameter objects are compared where it matters that nothing extra is sent. Calls are awaited
 * and the log is cleared between steps, since the app's own background requests use some of the
 * same paths.
 */
#include "platform/core/UserDefaults.h"
#include "support/TestSupport.h"
#include "tests/trade/TradeTestSupport.h"
#include "trade/core/account/OVRINTradeQueryNetServicezqv.h"

using tradetest::TradeSandboxSuite;

class TradeServices : public TradeSandboxSuite {
protected:
    // The requests to the path that hold the given parameters (the ones a test's own call
    // sent and no background request of the app does), waited for: other requests to the
    // same path may come before or after them.
    static QList<QJsonObject> requestsHolding(const QString& path, const QJsonObject& marks) {
        QList<QJsonObject> found;
        // Values are compared as JSON values, so the kind counts: a page has to be given as the
        // text 3, the way it is sent, and not as a number. A key the request lacks yields an
        // undefined value, which equals no mark.
        const auto holds = [&marks](const QJsonObject& params) {
            for (auto it = marks.begin(); it != marks.end(); ++it)
                if (params.value(it.key()) != it.value())
                    return false;
            return true;
        };
        // The result of the wait is not used: after 5 seconds the list is returned empty and the
        // caller's own check fails. The list is rebuilt on each round, or a request would be added
        // again every time.
        testing_support::spinUntil([&] {
            found.clear();
            for (const QJsonObject& params : requestsTo(path))
                if (holds(params))
                    found.append(params);
            return !found.isEmpty();
        }, 5000);
        return found;
    }
};

TEST_F(TradeServices, QueriesCarryTheCurrentAccountOnlyWhileThereIsOne) {
    signInTrader();
    // The arguments are from, page, page size and to. A range of 0 to 0 is left out of the
    // request, while the 5 to 9 further down is sent.
    await([](auto done) { OVRINTradeQueryNetServicezqv::getClosePositionListFrom<QJsonObject>(0, 3, 20, 0, done); });
    const QList<QJsonObject> closed = requestsHolding("/trade/query/closePosition/list", {{"page", "3"}});
    ASSERT_EQ(closed.size(), 1);
    EXPECT_EQ(closed.first(), (QJsonObject{{"page", "3"}, {"pageSize", "20"}})) << "no account yet: no accountId, and no range";

    const QString demoId = openAccountOnServer(QStringLiteral("DEMO"));
    syncManager();
    ASSERT_EQ(manager().currentAccount()->accountId, demoId);
    sandbox().control("DELETE", "api/requests");
    await([](auto done) { OVRINTradeQueryNetServicezqv::getCapitalListFrom<QJsonObject>(5, 1, 20, 9, done); });
    // value(0) gives an empty object when nothing was found, so the comparison fails without
    // reading past the list.
    EXPECT_EQ(requestsHolding("/trade/query/capitalFlow/list", {{"from", "5"}}).value(0),
              (QJsonObject{{"accountId", demoId}, {"from", "5"}, {"to", "9"}, {"page", "1"}, {"pageSize", "20"}}));

    // The app's own position requests carry the current account; this one must carry the
    // account given.
    await([](auto done) { OVRINTradeQueryNetServicezqv::ovrin_getHoldPositionListWithModelClass(QStringLiteral("999"), done); });
    EXPECT_EQ(requestsHolding("/trade/query/holdPositionRealtime/list", {{"accountId", "999"}}).size(), 1)
        << "the given account, not the current one";
    // The current account is filled in only where the caller named none, which is what lets a
    // service ask for another account.
    EXPECT_EQ(OVRINTradeBaseNetServicezqv::mt_parms({{"accountId", "mine"}, {"x", 1}}),
              (QVariantMap{{"accountId", "mine"}, {"x", 1}}))
        << "the caller's own accountId wins";
}

TEST_F(TradeServices, OrdersSendWhatIsGivenAndLeaveOutWhatIsNot) {
    signInTrader();
    openAccountOnServer(QStringLiteral("DEMO"));
    syncManager();
    const QString id = manager().currentAccount()->accountId;
    // Clears the log before each call, so the first request on the path belongs to that call. An
    // empty object comes back if none was sent.
    const auto sent = [&](const char* path, const std::function<void(OVRINBaseNetServicezqv::Completion)>& start) {
        sandbox().control("DELETE", "api/requests");
        await(start);
        return requestsTo(QLatin1String(path)).value(0);
    };
    const OVRINModelClass none;
    // For an opening order, empty and null texts are treated alike and left out.
    EXPECT_EQ(sent("/trade/order/open", [&](auto done) {
                  OVRINTradeNetServicezqv::openOrderWithSymbolCode("EURUSD", OrderSide::Sell, "0.01", "1.1", "", QString(), "", QString(),
                                                                   none, done);
              }),
              (QJsonObject{{"accountId", id}, {"symbol", "EURUSD"}, {"direction", "SELL"}, {"volume", "0.01"},
                           {"price", "1.1"}}))
        << "empty stops, copy and coupon stay out";
    // Here the two differ: the empty sl goes out as an empty text and the null tp is left out.
    // Side 7 is no known side and falls back to BUY.
    EXPECT_EQ(sent("/trade/pending/add", [&](auto done) {
                  OVRINTradeNetServicezqv::addPendingOrderWithSymbolCode("EURUSD", order_side::fromNumber(7), "0.01", "1.2", "", QString(), none,
                                                                         done);
              }),
              (QJsonObject{{"accountId", id}, {"symbol", "EURUSD"}, {"direction", "BUY"}, {"volume", "0.01"},
                           {"pendingPrice", "1.2"}, {"sl", ""}}))
        << "an empty stop is sent, a missing one is not; any side but 1 buys";
    // A null level is sent as 0 in an update and not left out as in an opening order, so a caller
    // that wants to keep a take-profit has to pass it again.
    EXPECT_EQ(sent("/trade/order/update", [&](auto done) {
                  OVRINTradeNetServicezqv::updateOrderWithOrderID("5", "1.05", QString(), none, done);
              }),
              (QJsonObject{{"accountId", id}, {"orderId", "5"}, {"sl", "1.05"}, {"tp", "0"}}));
    // A demo account is current here, yet no accountId goes along, because the request is for a
    // new account.
    EXPECT_EQ(sent("/trade/account/open", [&](auto done) {
                  OVRINTradeAccountNetServicezqv::ovrin_openMTAccountWithLiveStatus("LIVE", "", none, done);
              }),
              (QJsonObject{{"accountType", "LIVE"}}))
        << "no leverage when it is empty";
}

TEST_F(TradeServices, TheDemoResetsNameTheDemoAccountWhicheverIsCurrent) {
    const QString userId = signInTrader();
    const QString demoId = openAccountOnServer(QStringLiteral("DEMO"));
    const QString liveId = openAccountOnServer(QStringLiteral("LIVE"));
    approveIdentity(userId);
    syncManager();
    // The live account has to be current, or a service that simply sent the current id would pass
    // as well.
    ASSERT_EQ(manager().status(), OVRINTradeAccountStatus::LiveCurrent);
    ASSERT_EQ(manager().currentAccount()->accountId, liveId);

    const OVRINResponseResultzqv reset = await([](auto done) {
        OVRINTradeNetServicezqv::resetDemoAccountCapitalWithModelClass(OVRINModelClass{}, true, done);
    });
    const QJsonObject params = requestsTo("/trade/account/capital/demo/reset").value(0);
    EXPECT_EQ(params.value("accountId").toString(), demoId);
    // Only the refusal over the account type is ruled out; whether the server grants the reset is
    // not checked here.
    EXPECT_NE(reset.responseMessage, "Only a demo account's funds can be reset");
    sandbox().control("DELETE", "api/requests");
    await([](auto done) { OVRINTradeNetServicezqv::resetDemoExpireTimeWithModelClass(OVRINModelClass{}, done); });
    EXPECT_EQ(requestsTo("/trade/account/expireTime/demo/reset").value(0), (QJsonObject{{"accountId", demoId}}));
}

TEST_F(TradeServices, ExpiryRemindersAreClearedOnlyOnceTheExtensionIsAccepted) {
    signInTrader();
    const QString demoId = openAccountOnServer(QStringLiteral("DEMO"));
    syncManager();
    auto& defaults = platform::UserDefaults::standard();
    // The stored map goes from account id to the reminders already shown. The second entry is
    // there to reveal a clean-up that wipes the whole map.
    const QVariantMap shown{{demoId, QVariantMap{{"ex_day_3", "1"}}}, {"other", QVariantMap{{"expired", "1"}}}};
    defaults.set(kDemoAccountExpiredKey, shown);

    // No count is given, so the fault stays until it is cleared below; otherwise the second
    // attempt would be refused too.
    sandbox().addHttpFault({{"action", "status"}, {"status", 503}, {"path", "/trade/account/expireTime/demo/reset"}});
    const OVRINResponseResultzqv refused =
        await([](auto done) { OVRINTradeNetServicezqv::resetDemoExpireTimeWithModelClass(OVRINModelClass{}, done); });
    sandbox().clearHttpFaults();
    EXPECT_NE(refused.responseCode, 200);
    // The reminders may go only after the server's acceptance, since a refused account still has
    // its old expiry and its reminders still apply.
    EXPECT_EQ(defaults.map(kDemoAccountExpiredKey), shown) << "a refused extension keeps the reminders";

    const OVRINResponseResultzqv accepted =
        await([](auto done) { OVRINTradeNetServicezqv::resetDemoExpireTimeWithModelClass(OVRINModelClass{}, done); });
    EXPECT_EQ(accepted.responseCode, 200);
    const QVariantMap after = defaults.map(kDemoAccountExpiredKey);
    // Holds both when the account's entry was removed and when it was left empty, as an absent key
    // also reads as an empty map.
    EXPECT_TRUE(after.value(demoId).toMap().isEmpty());
    EXPECT_EQ(after.value("other"), shown.value("other")) << "other accounts' reminders stay";
}
