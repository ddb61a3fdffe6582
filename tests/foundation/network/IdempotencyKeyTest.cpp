// The key of a money or order confirmation: made once per confirmation, kept for the
// resend of a request that got no answer, carried by the funnel as "Idempotency-Key".

#include "NetworkTestSupport.h"

#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/network/OVRINIdempotencyKeyzqv.h"
#include "support/TestSupport.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using network_test::localizedText;
using network_test::SandboxSuite;
using testing_support::spinUntil;

namespace {

OVRINResponseResultzqv answerOf(KeyedOutcome keyed, qint64 code, NetFailure failure = NetFailure::None) {
    OVRINResponseResultzqv result;
    result.keyed = keyed;
    result.failure = failure;
    result.responseCode = code;
    return result;
}

} // namespace

TEST(IdempotencyKey, IsARandomUuidMadeOncePerConfirmation) {
    const QRegularExpression uuid(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    OVRINIdempotencyKeyzqv key;
    EXPECT_FALSE(key.isWaiting());
    const QString first = key.take(QStringLiteral("50.00"));
    EXPECT_EQ(first.size(), 36);
    EXPECT_TRUE(uuid.match(first).hasMatch()) << first.toStdString();
    EXPECT_TRUE(key.isWaiting());
    key.answered(answerOf(KeyedOutcome::Answered, 200));
    EXPECT_FALSE(key.isWaiting());
    EXPECT_NE(key.take(QStringLiteral("50.00")), first);
}

// A key lasts until the server has told what became of its request: its answer (success or
// a refusal), its first answer read back after a lost one, or that nothing was booked. No
// answer yet (the server could not be asked) keeps it, whatever the failure was.
TEST(IdempotencyKey, AKeyEndsOnlyWithADefiniteAnswer) {
    struct Case {
        const char* what;
        OVRINResponseResultzqv answer;
        bool sameKeyOnResend;
    };
    const QList<Case> cases{
        {"booked", answerOf(KeyedOutcome::Answered, 200), false},
        {"refused by the server", answerOf(KeyedOutcome::Answered, 803), false},
        {"its first answer read back", answerOf(KeyedOutcome::Recovered, 200), false},
        {"nothing booked", answerOf(KeyedOutcome::NotSent, 500, NetFailure::Transport), false},
        {"no connection, outcome not known", answerOf(KeyedOutcome::Unknown, 500, NetFailure::Transport), true},
        {"a cut answer, outcome not known", answerOf(KeyedOutcome::Unknown, 500, NetFailure::NotJson), true},
        {"the key refused, outcome not known", answerOf(KeyedOutcome::Unknown, 500), true},
        {"a reply without an envelope", answerOf(KeyedOutcome::None, 0, NetFailure::NotJson), true},
    };
    for (const Case& c : cases) {
        OVRINIdempotencyKeyzqv key;
        const QString sent = key.take(QStringLiteral("EURUSD|BUY|0.5"));
        key.answered(c.answer);
        EXPECT_FALSE(key.isWaiting()) << c.what;
        EXPECT_EQ(key.keptKey().isEmpty(), !c.sameKeyOnResend) << c.what;
        EXPECT_EQ(key.take(QStringLiteral("EURUSD|BUY|0.5")) == sent, c.sameKeyOnResend) << c.what;
    }
}

// Each intent (the claim of one coupon, one order of a sheet) keeps its own key: another
// intent taken meanwhile gets a key of its own and leaves the first one's as it was.
TEST(IdempotencyKey, EachIntentKeepsItsOwnKeyUntilItsAnswer) {
    OVRINIdempotencyKeyzqv key;
    const QString first = key.take(QStringLiteral("coupon 1"));
    key.answered(answerOf(KeyedOutcome::Unknown, 500, NetFailure::Transport));
    const QString second = key.take(QStringLiteral("coupon 2"));
    EXPECT_NE(second, first);
    key.answered(answerOf(KeyedOutcome::Answered, 200));
    EXPECT_EQ(key.take(QStringLiteral("coupon 1")), first);
    key.answered(answerOf(KeyedOutcome::Recovered, 200));
    EXPECT_NE(key.take(QStringLiteral("coupon 1")), first);
}

namespace {

class KeyedFunnel : public SandboxSuite {
protected:
    // The request as the server received it: the sandbox's echo, reached through the
    // funnel with the echo's host as the front domain.
    QJsonObject echoed(bool json, const QString& key) {
        const QString echo = sandbox().controlUrl(QStringLiteral("/__sandbox/echo")).toString();
        const QString domain = echo.left(echo.indexOf(QStringLiteral("/__sandbox")));
        OVRINNetworkHooks::shared().frontDomain = [domain] { return domain; };
        std::optional<OVRINResponseResultzqv> result;
        const auto done = [&](const OVRINResponseResultzqv& r) { result = r; };
        if (json)
            OVRINBaseNetServicezqv::requestJson(HttpMethod::Post, QStringLiteral("/__sandbox/echo"), {{"a", 1}},
                                                OVRINModelClass{}, done, key);
        else
            OVRINBaseNetServicezqv::request(HttpMethod::Post, QStringLiteral("/__sandbox/echo"), {{"a", 1}},
                                            OVRINModelClass{}, done, key);
        EXPECT_TRUE(spinUntil([&] { return result.has_value(); }, 20000));
        return result ? result->responseJson().toObject().value(QStringLiteral("headers")).toObject() : QJsonObject{};
    }
};

} // namespace

// A confirmation's key travels as its header. A write without one carries a key of its own,
// new for each send: the HTTP stack sends a request again by itself when its connection
// closes before any answer, and the server answers that repeat with the first answer.
TEST_F(KeyedFunnel, AConfirmationsKeyTravelsAsItsHeaderAndAWriteWithoutOneCarriesItsOwn) {
    const QString key = OVRINIdempotencyKeyzqv::makeKey();
    const QRegularExpression uuid(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    for (const bool json : {false, true}) {
        const QJsonObject keyed = echoed(json, key);
        ASSERT_FALSE(keyed.isEmpty()) << "json " << json;
        EXPECT_EQ(keyed.value(QStringLiteral("idempotency-key")).toString(), key) << "json " << json;
        // The session's headers still go with it.
        EXPECT_TRUE(keyed.contains(QStringLiteral("generalparam"))) << "json " << json;
        const QString own = echoed(json, QString()).value(QStringLiteral("idempotency-key")).toString();
        EXPECT_TRUE(uuid.match(own).hasMatch()) << "json " << json << ": " << own.toStdString();
        EXPECT_NE(own, key) << "json " << json;
        EXPECT_NE(echoed(json, QString()).value(QStringLiteral("idempotency-key")).toString(), own)
            << "json " << json << ": a key is one send's";
    }
}

namespace {

// A user with a demo account on the sandbox, placing orders through the funnel with keys.
class KeyedOrders : public SandboxSuite {
protected:
    void SetUp() override {
        SandboxSuite::SetUp();
        static int users = 0;
        signIn(QStringLiteral("77%1").arg(++users));
        const OVRINResponseResultzqv opened = call(HttpMethod::Post, QStringLiteral("/trade/account/open"),
                                                   {{"accountType", "DEMO"}});
        m_accountId = opened.responseJson().toObject().value("accountId").toString();
        ASSERT_FALSE(m_accountId.isEmpty()) << opened.responseMessage.toStdString();
        ASSERT_TRUE(sandbox().control("POST", QStringLiteral("market/price"), {{"code", "EURUSD"}, {"bid", "1.10000"}}).isObject());
    }
    void TearDown() override {
        sandbox().clearHttpFaults();
        SandboxSuite::TearDown();
    }
    OVRINResponseResultzqv call(HttpMethod method, const QString& path, const QVariantMap& params,
                                const QString& key = QString()) {
        std::optional<OVRINResponseResultzqv> result;
        OVRINBaseNetServicezqv::request(method, path, params, OVRINModelClass{},
                                        [&](const OVRINResponseResultzqv& r) { result = r; }, key);
        EXPECT_TRUE(spinUntil([&] { return result.has_value(); }, 40000)) << path.toStdString();
        return result.value_or(OVRINResponseResultzqv{});
    }
    QVariantMap order(const QString& price = QStringLiteral("1.10012")) const {
        return {{"accountId", m_accountId}, {"symbol", "EURUSD"}, {"direction", "BUY"}, {"volume", "0.01"},
                {"price", price}};
    }
    OVRINResponseResultzqv place(const QString& key, const QString& price = QStringLiteral("1.10012")) {
        return call(HttpMethod::Post, QStringLiteral("/trade/order/open"), order(price), key);
    }
    qsizetype positions() {
        return call(HttpMethod::Get, QStringLiteral("/trade/query/holdPositionRealtime/list"), {{"accountId", m_accountId}})
            .responseJson()
            .toArray()
            .size();
    }
    qsizetype asked(const QString& path) const {
        qsizetype count = 0;
        for (const QJsonValue request : requests())
            count += request.toObject().value("path").toString() == path;
        return count;
    }
};

} // namespace

// Whatever became of an order's answer, the funnel asks the server what became of its key
// before the caller hears anything, and the caller hears what happened: its first answer
// when it was booked, or that nothing was sent (and never will be under that key).
TEST_F(KeyedOrders, ALostAnswerIsAskedAboutBeforeTheCallerIsTold) {
    struct Case {
        const char* what;
        QJsonObject fault;
        KeyedOutcome outcome;
        qint64 code;
        qsizetype booked;
    };
    const QList<Case> cases{
        {"answer lost after the booking", {{"action", "lose"}}, KeyedOutcome::Recovered, 200, 1},
        {"answer cut in the middle", {{"action", "body"}}, KeyedOutcome::Recovered, 200, 1},
        {"connection closed before it ran", {{"action", "close"}}, KeyedOutcome::NotSent, 500, 0},
        {"a gateway's error page", {{"action", "status"}, {"status", 502}}, KeyedOutcome::NotSent, 500, 0},
        {"no fault", {}, KeyedOutcome::Answered, 200, 1},
    };
    for (const Case& c : cases) {
        const qsizetype before = positions();
        if (!c.fault.isEmpty()) {
            QJsonObject rule = c.fault;
            rule.insert("path", "/trade/order/open");
            ASSERT_TRUE(sandbox().addHttpFault(rule)) << c.what;
        }
        const QString key = OVRINIdempotencyKeyzqv::makeKey();
        const OVRINResponseResultzqv result = place(key);
        sandbox().clearHttpFaults();
        EXPECT_EQ(result.keyed, c.outcome) << c.what;
        EXPECT_EQ(result.responseCode, c.code) << c.what << ": " << result.responseMessage.toStdString();
        EXPECT_FALSE(result.responseMessage.isEmpty()) << c.what << ": something to tell";
        if (c.outcome == KeyedOutcome::Recovered)
            EXPECT_GT(result.responseJson().toObject().value("orderId").toInteger(), 0) << c.what << ": the booked order";
        if (c.outcome == KeyedOutcome::NotSent)
            EXPECT_EQ(result.responseMessage, localizedText("Keyed_NotSent")) << c.what;
        EXPECT_EQ(positions(), before + c.booked) << c.what;
        // Sent again with its key, nothing more is booked.
        place(key);
        EXPECT_EQ(positions(), before + c.booked) << c.what;
    }
}

// When even the question's answer is lost, the caller is told that the outcome is not known
// yet; the key stays, and the resend is the first request as it was sent (its price, not
// the newer one), answered with the first booking.
TEST_F(KeyedOrders, WithoutAnAnswerToTheQuestionTheResendIsTheFirstRequest) {
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "lose"}, {"path", "/trade/order/open"}}));
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "lose"}, {"path", "/front/request/outcome"}}));
    OVRINIdempotencyKeyzqv key;
    const QString sent = key.take();
    const OVRINResponseResultzqv lost = place(sent, QStringLiteral("1.10012"));
    key.answered(lost);
    EXPECT_EQ(lost.keyed, KeyedOutcome::Unknown);
    EXPECT_EQ(lost.responseMessage, localizedText("Keyed_Unknown"));
    EXPECT_GE(asked(QStringLiteral("/front/request/outcome")), 1) << "asked before telling";
    EXPECT_EQ(key.keptKey(), sent);
    EXPECT_EQ(positions(), 1);

    sandbox().clearHttpFaults();
    const QString again = key.take();
    ASSERT_EQ(again, sent);
    const OVRINResponseResultzqv answer = place(again, QStringLiteral("1.10044"));
    key.answered(answer);
    EXPECT_EQ(answer.responseCode, 200) << answer.responseMessage.toStdString();
    EXPECT_TRUE(key.keptKey().isEmpty());
    EXPECT_EQ(lastRequest(QStringLiteral("/trade/order/open")).value("params").toObject().value("price").toString(),
              "1.10012")
        << "the price as first sent";
    EXPECT_EQ(positions(), 1);
}

// A key the server refuses (used for another request) does not end it as a refusal of the
// request would: the caller gets the key's first answer.
TEST_F(KeyedOrders, AKeyRefusedByTheServerIsAskedAbout) {
    const QString key = OVRINIdempotencyKeyzqv::makeKey();
    const OVRINResponseResultzqv first = place(key);
    ASSERT_EQ(first.responseCode, 200);
    QVariantMap other = order();
    other.insert("volume", "0.02");
    const OVRINResponseResultzqv refused = call(HttpMethod::Post, QStringLiteral("/trade/order/open"), other, key);
    EXPECT_EQ(refused.keyed, KeyedOutcome::Recovered);
    EXPECT_EQ(refused.responseCode, 200);
    EXPECT_EQ(refused.responseJson(), first.responseJson());
    EXPECT_EQ(positions(), 1);
}

// A write the caller sends without a key (a price alert), whose answer is lost after the
// server booked it: the HTTP stack sends it again by itself, and it is booked once.
TEST_F(KeyedOrders, AWriteTheHttpStackSendsAgainIsBookedOnce) {
    const auto alerts = [&] {
        return call(HttpMethod::Get, QStringLiteral("/market/alarm/list"), {{"symbolCode", "EURUSD"}}).responseJson().toArray().size();
    };
    ASSERT_EQ(alerts(), 0);
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "lose"}, {"path", "/market/alarm/add"}, {"count", 1}}));
    const OVRINResponseResultzqv added =
        call(HttpMethod::Post, QStringLiteral("/market/alarm/add"),
             {{"symbolCode", "EURUSD"}, {"alarmType", "EVERY_ONCE"}, {"compareOperator", "GE"}, {"direction", "SELL"},
              {"price", "1.10200"}});
    EXPECT_EQ(added.responseCode, 200) << added.responseMessage.toStdString();
    EXPECT_EQ(asked(QStringLiteral("/market/alarm/add")), 2) << "the HTTP stack did not send it again";
    EXPECT_EQ(alerts(), 1) << "booked other than once";
}
