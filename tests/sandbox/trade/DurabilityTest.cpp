// A sandbox killed right after it answered keeps what it answered as done, and nothing
// of an order is half kept.

#include "TradeFixture.h"

#include "sandbox/server/ApiEnvelope.h"
#include "support/SandboxFixture.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <gtest/gtest.h>

namespace {

// Runs one sandbox process on a given data directory and speaks to it over HTTP. The directory is
// fixed at construction, so start() after kill() on the same object reads back what the killed
// process had written.
class DurableSandbox {
public:
    explicit DurableSandbox(const QString& dataDir)
        : m_sandbox({QStringLiteral("--data-dir"), dataDir, QStringLiteral("--no-market")}) {
        // Requests go straight to the local process, whatever proxy the machine or the application
        // is set up with.
        m_network.setProxy(QNetworkProxy::NoProxy);
    }
    testing_support::SandboxFixture& process() { return m_sandbox; }

    // The URL is asked of the fixture at each call, so a caller need not care that the process was
    // restarted in between.
    QJsonObject call(const QByteArray& method, const QString& path, const QVariantMap& params, const QString& token) {
        return trade_test::appCall(m_network, m_envelope, method, m_sandbox.httpUrl(path), params, token);
    }

private:
    testing_support::SandboxFixture m_sandbox;
    sandbox::ApiEnvelope m_envelope;
    QNetworkAccessManager m_network;
};

// A refused answer without a data object gives an empty object here, so the caller sees an empty
// string or 0 and has to check for it.
QJsonObject dataOf(const QJsonObject& answer) { return answer.value(QStringLiteral("data")).toObject(); }

} // namespace

TEST(TradeDurability, AnAnsweredOrderOutlivesAKillAndNoneIsHalfKept) {
    const QString dataDir = testing_support::testDataDir() + QStringLiteral("/durable");
    DurableSandbox box(dataDir);
    ASSERT_TRUE(box.process().start());
    const QString token = box.process().control("POST", QStringLiteral("api/session"), {{"userId", "4242"}})
                              .toObject().value(QStringLiteral("token")).toString();
    ASSERT_FALSE(token.isEmpty());
    const QString accountId =
        dataOf(box.call("POST", QStringLiteral("/trade/account/open"), {{"accountType", "DEMO"}}, token))
            .value(QStringLiteral("accountId")).toString();
    ASSERT_FALSE(accountId.isEmpty());
    ASSERT_TRUE(box.process().control("POST", QStringLiteral("market/price"), {{"code", "EURUSD"}, {"bid", "1.10000"}}).isObject());

    // The lambda returns a value, so it can only use EXPECT: ASSERT needs a function returning
    // void. A refused order therefore gives id 0 and the test goes on.
    const auto order = [&](const char* volume) {
        const QJsonObject answer = box.call("POST", QStringLiteral("/trade/order/open"),
                                            {{"accountId", accountId}, {"symbol", "EURUSD"}, {"direction", "BUY"},
                                             {"volume", volume}, {"sl", "1.09000"}},
                                            token);
        EXPECT_EQ(answer.value(QStringLiteral("code")).toInt(), 200) << answer.value(QStringLiteral("msg")).toString().toStdString();
        return dataOf(answer).value(QStringLiteral("orderId")).toInteger();
    };

    // A position, answered, then the process is killed.
    const qint64 kept = order("0.2");
    // Nothing is called between the answer and the kill, so the position must have been stored by
    // the time the answer came.
    box.process().kill();
    ASSERT_TRUE(box.process().start());
    // The token from before the kill is used again, so the session has to outlive the kill as
    // well.
    QJsonArray positions = box.call("GET", QStringLiteral("/trade/query/holdPositionRealtime/list"), {{"accountId", accountId}}, token)
                               .value(QStringLiteral("data")).toArray();
    // Stops the test here when the position is lost, as first() below needs an element.
    ASSERT_EQ(positions.size(), 1);
    EXPECT_EQ(positions.first().toObject().value(QStringLiteral("orderId")).toInteger(), kept);
    // The bid of 1.10000 plus the spread of 0.00012: a BUY opens at the ask.
    EXPECT_EQ(positions.first().toObject().value(QStringLiteral("openPrice")).toString(), "1.10012");
    EXPECT_EQ(positions.first().toObject().value(QStringLiteral("sl")).toString(), "1.09000");

    // A close of part of it, answered, then killed: the deal, the balance and the fund flow
    // are all there, and the rest of the position.
    ASSERT_TRUE(box.process().control("POST", QStringLiteral("market/price"), {{"code", "EURUSD"}, {"bid", "1.10112"}}).isObject());
    // Closes 0.05 of the 0.2 lots, so that one request writes a deal, a balance, a fund flow and a
    // smaller position.
    const QJsonObject closed = box.call("POST", QStringLiteral("/trade/order/close"),
                                        {{"accountId", accountId}, {"orderId", kept}, {"volume", "0.05"}}, token);
    ASSERT_EQ(closed.value(QStringLiteral("code")).toInt(), 200);
    box.process().kill();
    ASSERT_TRUE(box.process().start());
    const QJsonArray deals = dataOf(box.call("GET", QStringLiteral("/trade/query/closePosition/list"), {{"accountId", accountId}}, token))
                                 .value(QStringLiteral("list")).toArray();
    ASSERT_EQ(deals.size(), 1);
    EXPECT_EQ(deals.first().toObject().value(QStringLiteral("profit")).toString(), "5.00"); // 0.001 x 0.05 x 100000
    const QJsonObject capital = dataOf(box.call("GET", QStringLiteral("/trade/account/capital"), {{"accountId", accountId}}, token));
    EXPECT_EQ(capital.value(QStringLiteral("balance")).toString(), "100004.65"); // less 0.35 commission
    const QJsonArray flows = dataOf(box.call("GET", QStringLiteral("/trade/query/capitalFlow/list"), {{"accountId", accountId}}, token))
                                 .value(QStringLiteral("list")).toArray();
    ASSERT_EQ(flows.size(), 2);
    // The newest flow comes first and carries the net result in one amount: 5.00 - 0.35 = 4.65,
    // the same sum by which the balance passed 100000.
    EXPECT_EQ(flows.first().toObject().value(QStringLiteral("amount")).toString(), "4.65");
    positions = box.call("GET", QStringLiteral("/trade/query/holdPositionRealtime/list"), {{"accountId", accountId}}, token)
                    .value(QStringLiteral("data")).toArray();
    ASSERT_EQ(positions.size(), 1);
    // 0.2 - 0.05 = 0.15. Finding 0.2 here beside the stored deal would be a half kept close.
    EXPECT_EQ(positions.first().toObject().value(QStringLiteral("volume")).toString(), "0.15");
    box.process().stop();
}
