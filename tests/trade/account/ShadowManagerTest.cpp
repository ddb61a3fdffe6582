/*
 * Drives a second account manager that follows the demo account beside the shared manager, against
 * a sandbox back end. The tests sign in, prepare accounts and prices on the server, attach a
 * recorder as the delegate and read what reached it. Ticks either go straight into the socket
 * callback, so their effect can be checked on the next line, or come through the manager's own
 * stream and must be waited for. Request counts read the sandbox's log, which is emptied before a
 * phase that counts.
 */
#include "foundation/util/NSString+Decimal.h"
#include "market/core/socket/OVRINDemoQuotationSocket.h"
#include "tests/trade/TradeTestSupport.h"
#include "trade/core/account/OVRINTradeDemoAccountManager.h"

using tradetest::marketTick;
using tradetest::TradeSandboxSuite;

namespace {

// Keeps null capitals too, so a test can tell being told of no capital from not being told at all.
class DemoCapitalRecorder : public QObject, public OVRINTradeDemoAccountManagerProtocol {
public:
    void ovrin_onMTDemoAccountManagerCapitalChanged(const OVRINTradeCapitalModelPtr& capital) override {
        capitals.append(capital);
    }
    QList<OVRINTradeCapitalModelPtr> capitals;
};

} // namespace

class DemoShadow : public TradeSandboxSuite {};

TEST_F(DemoShadow, WithoutADemoAccountNothingIsAskedAndNoneIsTold) {
    signInTrader();
    DemoCapitalRecorder recorder;
    OVRINTradeDemoAccountManager shadow;
    shadow.setDelegate(&recorder);
    shadow.request();
    ASSERT_EQ(recorder.capitals.size(), 1);
    EXPECT_FALSE(recorder.capitals.first());
    EXPECT_TRUE(shadow.socket().groupId().isEmpty()) << "the stream without group";
    // Lets a late request reach the log; checked at once, the empty list would prove little.
    settle();
    EXPECT_TRUE(requestsTo("/trade/account/capital").isEmpty());
}

TEST_F(DemoShadow, TheDemoEquityStaysLiveWhileTheLiveAccountIsCurrent) {
    const QString userId = signInTrader();
    const QString demoId = openAccountOnServer(QStringLiteral("DEMO"));
    syncManager();
    setBid(QStringLiteral("EURUSD"), QStringLiteral("1.10000"));
    // A buy near 1.10000 with its take-profit at 1.11000: half way is 1.10500, which the ticks
    // below stay under or pass.
    openPosition(QStringLiteral("EURUSD"), 0, QStringLiteral("1"), QString(), QStringLiteral("1.11000"));
    const QString liveId = openAccountOnServer(QStringLiteral("LIVE"));
    approveIdentity(userId);
    deposit(liveId, QStringLiteral("5000"));
    manager().selectLive();
    ASSERT_TRUE(testing_support::spinUntil([&] {
        return manager().capitalModel() && manager().capitalModel()->balance == "5000.00";
    }));

    DemoCapitalRecorder recorder;
    // Counted before the second manager exists, for the comparison after its destruction.
    const quint64 listenersBefore = manager().delegateCount();
    auto shadow = std::make_unique<OVRINTradeDemoAccountManager>();
    shadow->setDelegate(&recorder);
    EXPECT_EQ(shadow->socket().groupId(), "DEMO");
    ASSERT_TRUE(testing_support::spinUntil([&] { return !recorder.capitals.isEmpty() && recorder.capitals.last(); }));
    ASSERT_EQ(shadow->positionArray().size(), 1);
    const OVRINTradeCapitalModelPtr demoCapital = shadow->capitalModel();
    EXPECT_EQ(demoCapital->balance, "100000.00");
    // The log also holds the shared manager's requests for the live account; whatever asks for
    // another account must ask for the demo one.
    for (const QJsonObject& asked : requestsTo("/trade/query/holdPositionRealtime/list")) {
        if (asked.value("accountId").toString() != liveId) {
            EXPECT_EQ(asked.value("accountId").toString(), demoId);
        }
    }

    const QString liveEquity = manager().capitalModel()->equity;
    shadow->ovrin_socket_onReceivedLatestQuotation(marketTick("EURUSD", "1.10300", "1.10300"));
    const OVRINTradePositionModelPtr held = shadow->positionArray().first();
    // Type 0 adds: equity is the balance plus the open profit. The capital fetched earlier is
    // updated in place, so the old pointer shows the new value.
    EXPECT_EQ(demoCapital->equity, qj_decimalWithType(0, demoCapital->balance, held->profit));
    EXPECT_EQ(recorder.capitals.last(), demoCapital) << "told directly";
    EXPECT_EQ(manager().capitalModel()->equity, liveEquity) << "the current account's capital is not touched";

    // Past half way to the take-profit: one fetch, however many ticks come meanwhile.
    sandbox().control("DELETE", "api/requests");
    // 1.10800 is 80% of the way to the take-profit, while 1.10300 was only 30%.
    shadow->ovrin_socket_onReceivedLatestQuotation(marketTick("EURUSD", "1.10800", "1.10800"));
    EXPECT_TRUE(shadow->isRequesting());
    shadow->ovrin_socket_onReceivedLatestQuotation(marketTick("EURUSD", "1.10810", "1.10810"));
    shadow->ovrin_socket_onReceivedLatestQuotation(marketTick("EURUSD", "1.10820", "1.10820"));
    ASSERT_TRUE(testing_support::spinUntil([&] { return !shadow->isRequesting(); }));
    settle();
    EXPECT_EQ(requestsTo("/trade/account/capital").size(), 1);
    EXPECT_EQ(requestsTo("/trade/query/holdPositionRealtime/list").size(), 1);

    // A change of the current account while a fetch runs brings one more fetch after it.
    sandbox().control("DELETE", "api/requests");
    shadow->request();
    shadow->ovrin_onMTAccountManagerCurrentAccountChanged();
    // Two changes during one fetch merge into a single follow-up: two requests in all, not three.
    shadow->ovrin_onMTAccountManagerCurrentAccountChanged();
    ASSERT_TRUE(testing_support::spinUntil([&] {
        return !shadow->isRequesting() && requestsTo("/trade/account/capital").size() == 2;
    }));
    settle();
    EXPECT_EQ(requestsTo("/trade/account/capital").size(), 2);
    shadow.reset();
    EXPECT_EQ(manager().delegateCount(), listenersBefore) << "it leaves the manager's listeners";
}

TEST_F(DemoShadow, ItsOwnStreamCarriesTheDemoGroupsTicks) {
    signInTrader();
    openAccountOnServer(QStringLiteral("DEMO"));
    syncManager();
    setBid(QStringLiteral("EURUSD"), QStringLiteral("1.10000"));
    openPosition(QStringLiteral("EURUSD"), 1, QStringLiteral("0.5"));
    DemoCapitalRecorder recorder;
    OVRINTradeDemoAccountManager shadow;
    shadow.setDelegate(&recorder);
    ASSERT_TRUE(testing_support::spinUntil([&] { return shadow.positionArray().size() == 1 && shadow.socket().connected(); },
                                           10000));
    testing_support::spinFor(200);
    // Set on the server, so the new price can reach the position only as a tick.
    setBid(QStringLiteral("EURUSD"), QStringLiteral("1.09000"));
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return shadow.positionArray().first()->currentPrice.startsWith(QStringLiteral("1.090")); }, 10000))
        << "a sell is valued at the ask of the new price";
    // Sold near 1.10000 and valued near 1.090, so the profit has no minus sign.
    EXPECT_FALSE(shadow.positionArray().first()->profit.startsWith('-')) << "a sell gains as the price falls";
}
