// The key of a money or order confirmation: made once per confirmation, kept for the
// resend of a request that got no answer, carried by the funnel as "Idempotency-Key".

#include "NetworkTestSupport.h"

#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/network/OVRINIdempotencyKeyzqv.h"
#include "support/TestSupport.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using network_test::SandboxSuite;
using testing_support::spinUntil;

namespace {

OVRINResponseResultzqv answerOf(NetFailure failure, qint64 code) {
    OVRINResponseResultzqv result;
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
    key.answered(answerOf(NetFailure::None, 200));
    EXPECT_FALSE(key.isWaiting());
    EXPECT_NE(key.take(QStringLiteral("50.00")), first);
}

TEST(IdempotencyKey, OnlyARequestThatGotNoEnvelopeIsResentWithItsKey) {
    struct Case {
        const char* what;
        NetFailure failure;
        qint64 code;
        bool sameKeyOnResend;
    };
    const QList<Case> cases{
        {"booked", NetFailure::None, 200, false},
        {"refused by the server", NetFailure::None, 803, false},
        {"no connection", NetFailure::Transport, 500, true},
        {"a gateway's error page", NetFailure::HttpStatus, 500, true},
        {"a reply that is no JSON", NetFailure::NotJson, 500, true},
    };
    for (const Case& c : cases) {
        OVRINIdempotencyKeyzqv key;
        const QString sent = key.take(QStringLiteral("EURUSD|BUY|0.5"));
        key.answered(answerOf(c.failure, c.code));
        EXPECT_EQ(key.keptKey().isEmpty(), !c.sameKeyOnResend) << c.what;
        EXPECT_EQ(key.take(QStringLiteral("EURUSD|BUY|0.5")) == sent, c.sameKeyOnResend) << c.what;
    }
    // After a lost answer, a request that asks for something else is a confirmation of its
    // own.
    OVRINIdempotencyKeyzqv key;
    const QString lost = key.take(QStringLiteral("20.00"));
    key.answered(answerOf(NetFailure::Transport, 500));
    EXPECT_NE(key.take(QStringLiteral("25.00")), lost);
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

TEST_F(KeyedFunnel, AConfirmationsKeyTravelsAsItsHeaderAndARequestWithoutOneCarriesNone) {
    const QString key = OVRINIdempotencyKeyzqv::makeKey();
    for (const bool json : {false, true}) {
        const QJsonObject keyed = echoed(json, key);
        ASSERT_FALSE(keyed.isEmpty()) << "json " << json;
        EXPECT_EQ(keyed.value(QStringLiteral("idempotency-key")).toString(), key) << "json " << json;
        // The session's headers still go with it.
        EXPECT_TRUE(keyed.contains(QStringLiteral("generalparam"))) << "json " << json;
        const QJsonObject plain = echoed(json, QString());
        ASSERT_FALSE(plain.isEmpty()) << "json " << json;
        EXPECT_FALSE(plain.contains(QStringLiteral("idempotency-key"))) << "json " << json;
    }
}
