// The sandbox's push service: who may listen where, and the pushes of fired price alerts.

#include "TradeFixture.h"

#include "platform/network/StompClient.h"
#include "sandbox/desks/push/PushGateway.h"
#include "support/TestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>

using testing_support::spinFor;
using testing_support::spinUntil;

namespace {

// One listener of the push socket, through the app's own STOMP client.
struct PushListener {
    // The callbacks hold the address of the listener, so it has to stay where it was built; the
    // tests make each one as a local and don't move it.
    std::unique_ptr<platform::StompClient> client;
    bool connected = false;
    // The "message" header of the frame that came with an error; it stays empty when the
    // connection succeeds or when no frame came at all.
    QString refusal;
    QString closedWith;
    bool closed = false;
    QList<QJsonObject> pushes;

    // Returns once the connection attempt is answered, whether accepted or refused, so a caller
    // checks `connected` before it listens. The check on the wait is an EXPECT, as ASSERT returns
    // from the function and can't be used in a constructor.
    PushListener(quint16 port, const QString& token) {
        client = std::make_unique<platform::StompClient>(QUrl(QStringLiteral("ws://127.0.0.1:%1/webSocket/push").arg(port)));
        QObject::connect(client.get(), &platform::StompClient::disconnected, client.get(), [this](const QString& error) {
            closed = true;
            closedWith = error;
        });
        platform::StompHeaders headers;
        // A null token sends no Authorization header at all, while an empty one that isn't null
        // would send "Bearer " with nothing after it. QString() is null, which is how the first
        // test gets a connection without any credential.
        if (!token.isNull())
            headers.insert(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + token);
        bool answered = false;
        client->connectWithHeaders(headers, [&](const std::optional<platform::StompFrame>& frame, const QString& error) {
            answered = true;
            // A frame alone doesn't mean success: a refusal can bring a frame too, together with
            // an error text. Only a frame with a null error counts as connected.
            connected = frame && error.isNull();
            if (frame && !error.isNull())
                refusal = QString::fromUtf8(frame->header("message"));
        });
        EXPECT_TRUE(spinUntil([&] { return answered; }));
    }
    // A valid subscription here only says that the client took it. When the server refuses the
    // destination, that shows later as a closed connection, so a caller expecting a refusal waits
    // for `closed`.
    void listen(const QString& destination) {
        const platform::StompSubscription sub = client->subscribe(destination, [this](const platform::StompFrame& message) {
            pushes.append(QJsonDocument::fromJson(message.body).object());
        });
        EXPECT_TRUE(sub.isValid());
    }
};

class PushGatewayTest : public trade_test::TradeFixture {
protected:
    // The alert is met by a price at or above `price` (GE). The second test sees it fire once on
    // each climb over that price, after a fall below it.
    QJsonObject addAlert(const User& user, const char* price) {
        return call("POST", "/market/alarm/add",
                    {{"symbolCode", "EURUSD"}, {"alarmType", "EVERY_ONCE"}, {"compareOperator", "GE"},
                     {"direction", "SELL"}, {"price", price}},
                    user.token);
    }
};

} // namespace

TEST_F(PushGatewayTest, OnlyASignedInUserListensAndOnlyOnTheirOwnQueue) {
    const User user = makeUser();
    const User other = makeUser();
    const quint16 port = server().port();

    // No credential, or one the server does not know: refused.
    for (const QString& token : {QString(), QStringLiteral("not-a-session")}) {
        PushListener stranger(port, token);
        EXPECT_FALSE(stranger.connected);
        EXPECT_EQ(stranger.refusal, "not authorised");
    }

    // Another user's queue, or a pattern reaching every queue, closes the connection.
    for (const QString& destination : {sandbox::PushGateway::destinationFor(other.id), QStringLiteral("/queue/push_*"),
                                       QStringLiteral("/queue/**")}) {
        // Each destination needs a new listener, since the server closes the connection on the one
        // before. The token is a good one, so the connection succeeds and it's the subscription
        // that is refused.
        PushListener snooper(port, user.token);
        ASSERT_TRUE(snooper.connected);
        snooper.listen(destination);
        ASSERT_TRUE(spinUntil([&] { return snooper.closed; })) << destination.toStdString();
    }

    PushListener own(port, user.token);
    ASSERT_TRUE(own.connected);
    own.listen(sandbox::PushGateway::destinationFor(user.id));
    PushListener theirs(port, other.token);
    ASSERT_TRUE(theirs.connected);
    theirs.listen(sandbox::PushGateway::destinationFor(other.id));
    // Nothing tells the test that the server has registered the two subscriptions, so it gives
    // them time. A push sent too early could find no listener and report 0 delivered.
    spinFor(50);
    const QJsonObject sent = control("POST", "push/send",
                                     {{"userId", user.id}, {"title", "T"}, {"body", "B"}, {"link", "ovrin://qvx/x"}});
    // Two users are listening, but only the one named in the request counts: 1, not 2.
    EXPECT_EQ(sent.value("data").toObject().value("delivered").toInt(), 1);
    ASSERT_TRUE(spinUntil([&] { return own.pushes.size() == 1; }));
    EXPECT_EQ(own.pushes.first(), sandbox::PushGateway::payload("T", "B", "ovrin://qvx/x"));
    // A push that went to the wrong user might arrive a little later than the right one; without
    // this wait the empty list would prove little.
    spinFor(50);
    EXPECT_TRUE(theirs.pushes.isEmpty());
}

TEST_F(PushGatewayTest, AFiredAlertIsPushedWhileTheUsersAlertMessagesAreOn) {
    const User user = makeUser();
    setBid("EURUSD", "1.10000");
    // The bid of 1.10000 is below the alert's 1.10200, so the condition isn't met yet when the
    // alert is added.
    ASSERT_EQ(code(addAlert(user, "1.10200")), 200);
    PushListener listener(server().port(), user.token);
    ASSERT_TRUE(listener.connected);
    listener.listen(sandbox::PushGateway::destinationFor(user.id));
    spinFor(50);

    // 1.10250 is over 1.10200, so the alert fires for the first time.
    setBid("EURUSD", "1.10250");
    ASSERT_TRUE(spinUntil([&] { return listener.pushes.size() == 1; }));
    const QJsonObject aps = listener.pushes.first().value("aps").toObject();
    EXPECT_TRUE(aps.value("link").toString().startsWith("ovrin://qvx/market/alarm/detail?jsonParam="));
    EXPECT_EQ(aps.value("alert").toObject().value("title").toString(), "EURUSD price alert");

    // With the switch for price-alert messages off the alert still fires, but nothing is
    // pushed.
    ASSERT_EQ(code(call("PUT", "/common/switch/updateSwitch", {{"type", "MARKET_ALARM"}, {"status", "DISABLE"}},
                        user.token)),
              200);
    // The fall to 1.10100 takes the price back under 1.10200, and the rise to 1.10300 crosses it
    // again. Without the fall there would be no second crossing to fire on.
    setBid("EURUSD", "1.10100");
    setBid("EURUSD", "1.10300");
    // The two lists differ on purpose: the alert's own record counts both firings, while
    // push/sent, read below, still holds just the one from before the switch went off.
    EXPECT_EQ(control("GET", "alarm/pushes", {{"userId", user.id}}).value("data").toArray().size(), 2);
    spinFor(100);
    EXPECT_EQ(listener.pushes.size(), 1);
    EXPECT_EQ(control("GET", "push/sent", {{"userId", user.id}}).value("data").toArray().size(), 1);
}
