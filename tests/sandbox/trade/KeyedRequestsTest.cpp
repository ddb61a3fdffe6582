// Requests sent with an Idempotency-Key: the booking and its key are kept in one
// transaction (together or neither), a repeat gets the first answer, the caller may ask
// what became of one of their keys (which closes a key the server never saw), and a
// request naming two keys is refused.

#include "TradeFixture.h"

#include "sandbox/desks/push/PushGateway.h"
#include "sandbox/storage/SandboxDatabase.h"
#include "sandbox/transport/stomp/StompBroker.h"
#include "sandbox/desks/trade/TradeStore.h"
#include "support/TestSupport.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QUrlQuery>
#include <gtest/gtest.h>

using sandbox::ExactDecimal;

namespace {

class KeyedRequestsTest : public trade_test::TradeFixture {
protected:
    void SetUp() override {
        TradeFixture::SetUp();
        user = makeUser();
        live = openAccount(user, sandbox::AccountType::Live);
        deposit(live, "1"); // past the first-deposit bonus: credited sums are the amounts
    }
    static QVariantMap cardPayment(const char* money) {
        const QDate next = QDate::currentDate().addYears(1);
        return {{"cardNo", "4111111111111111"}, {"firstName", "Ada"}, {"lastName", "Lovelace"},
                {"expiryYear", QString::number(next.year())}, {"expiryMonth", QString::number(next.month())},
                {"cvv2", "123"}, {"cardIssuer", "VISA"}, {"channelId", 1}, {"money", money}, {"saveCard", false}};
    }
    QJsonObject keyed(const QByteArray& method, const QString& path, const QVariantMap& params, const QByteArray& key,
                      const User& who) {
        return callTogether(method, path, {params}, who.token, {{"Idempotency-Key", key}}).value(0);
    }
    QJsonObject pay(const QByteArray& key, const char* money = "100") {
        return keyed("POST", "/pay/creditcard/pay", cardPayment(money), key, user);
    }
    QJsonObject outcome(const QByteArray& key, const User& who, const QString& path = "/pay/creditcard/pay",
                        const QString& method = "POST") {
        return call("POST", "/front/request/outcome", {{"key", QString::fromLatin1(key)}, {"method", method}, {"path", path}},
                    who.token);
    }
    int depositOrders() {
        return int(control("GET", "pay/orders", {{"userId", user.id}}).value("data").toArray().size());
    }
    ExactDecimal balance() { return reload(live).balance; }

    User user;
    sandbox::TradeAccount live;
};

// Sends raw bytes to the API port and reads the answer's JSON (what a client that writes
// its own headers sends).
QJsonObject rawCall(quint16 port, const QByteArray& head, const QByteArray& body) {
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    EXPECT_TRUE(socket.waitForConnected(3000));
    socket.write(head + "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    QByteArray answer;
    EXPECT_TRUE(testing_support::spinUntil([&] {
        answer += socket.readAll();
        return socket.state() == QAbstractSocket::UnconnectedState || answer.contains("\r\n\r\n{") && answer.endsWith('}');
    }, 5000));
    answer += socket.readAll();
    return QJsonDocument::fromJson(answer.mid(answer.indexOf("\r\n\r\n") + 4)).object();
}

} // namespace

// A booking whose key cannot be kept is undone with it: the request is answered as a
// server error, books nothing, and its resend books once and is answered the same ever after.
TEST_F(KeyedRequestsTest, ABookingAndItsKeyAreKeptTogetherOrNotAtAll) {
    const ExactDecimal start = balance();
    const int orders = depositOrders();
    // The table of kept answers refuses every write, as a full disk would at that moment.
    ASSERT_TRUE(server().database().execute(
        QStringLiteral("CREATE TRIGGER refuse_keys BEFORE INSERT ON repeated_requests"
                       " BEGIN SELECT RAISE(ABORT, 'disk full'); END")));
    const QByteArray key = "5d0c3e0a-1111-4b6f-9d3e-2a7c9e1f0b42";
    const QJsonObject failed = pay(key);
    EXPECT_EQ(code(failed), 500) << failed.value("msg").toString().toStdString();
    EXPECT_EQ(balance(), start) << "nothing of the payment was kept without its key";
    EXPECT_EQ(depositOrders(), orders);

    ASSERT_TRUE(server().database().execute(QStringLiteral("DROP TRIGGER refuse_keys")));
    const QJsonObject paid = pay(key);
    ASSERT_EQ(code(paid), 200) << paid.value("msg").toString().toStdString();
    EXPECT_EQ(pay(key), paid);
    restart();
    EXPECT_EQ(pay(key), paid);
    EXPECT_EQ(balance(), start + ExactDecimal(100));
    EXPECT_EQ(depositOrders(), orders + 1);
}

// What the server tells of a keyed request (its messages on the user's topic, its pushes)
// goes out once the booking and its key are kept: a request undone with its key, the key
// not kept, tells nothing; its resend, kept, tells once. Each request is one case: the
// card payment's funding message and its push, the order's trade result.
TEST_F(KeyedRequestsTest, WhatAKeyedRequestTellsGoesOutOnlyOnceItIsKept) {
    const QString userTopic = QStringLiteral("/topic/login_") + user.id;
    const QString pushQueue = sandbox::PushGateway::destinationFor(user.id);
    trade_test::TopicListener topic(server().port(), sandbox::SandboxServer::kMarketPath, user.token, userTopic);
    trade_test::TopicListener pushes(server().port(), sandbox::SandboxServer::kPushPath, user.token, pushQueue);
    ASSERT_TRUE(testing_support::spinUntil([&] {
        return server().marketBroker()->hasSubscriber(userTopic) &&
               server().broker(sandbox::SandboxServer::kPushPath)->hasSubscriber(pushQueue);
    }));
    setBid("EURUSD", "1.10000");
    struct Case {
        const char* what;
        QString path;
        QVariantMap params;
        QByteArray key;
        // The messages that tell of it: on the topic (a field and its value), and pushes.
        QString field;
        QString value;
        int pushed;
    };
    const QList<Case> cases{
        {"a card payment", "/pay/creditcard/pay", cardPayment("100"), "2c4e6a80-7777-4b1d-9f3e-5a7c9e1b3d50",
         "type", "FUNDING", 1},
        {"an order", "/trade/order/open",
         {{"accountId", live.accountId()}, {"symbol", "EURUSD"}, {"direction", "BUY"}, {"volume", "0.01"}},
         "4e6a8c02-8888-4d3f-a1b5-7c9e1b3d5f72", "title", "Position opened", 0},
    };
    for (const Case& c : cases) {
        const int toldBefore = topic.count(c.field, c.value);
        const int pushedBefore = int(pushes.messages().size());
        ASSERT_TRUE(server().database().execute(
            QStringLiteral("CREATE TRIGGER refuse_keys BEFORE INSERT ON repeated_requests"
                           " BEGIN SELECT RAISE(ABORT, 'disk full'); END")));
        const QJsonObject undone = keyed("POST", c.path, c.params, c.key, user);
        EXPECT_EQ(code(undone), 500) << c.what;
        ASSERT_TRUE(server().database().execute(QStringLiteral("DROP TRIGGER refuse_keys")));
        const QJsonObject kept = keyed("POST", c.path, c.params, c.key, user);
        ASSERT_EQ(code(kept), 200) << c.what << ": " << kept.value("msg").toString().toStdString();
        // The kept request's messages arrive; the undone one's never went before them.
        EXPECT_TRUE(testing_support::spinUntil([&] {
            return topic.count(c.field, c.value) > toldBefore && pushes.messages().size() >= pushedBefore + c.pushed;
        })) << c.what;
        testing_support::spinFor(100);
        EXPECT_EQ(topic.count(c.field, c.value), toldBefore + 1) << c.what << ": told of a booking undone";
        EXPECT_EQ(pushes.messages().size(), pushedBefore + c.pushed) << c.what << ": pushed of a booking undone";
    }
}

// An answer that hands out a session's token is not kept for the key's repeats: the table
// of kept answers would hold the token in the clear. Its repeat runs again.
TEST_F(KeyedRequestsTest, AnAnswerHandingOutATokenIsNotKept) {
    const QByteArray key = "6a8c0e24-9999-4f5b-83d7-9e1b3d5f7a94";
    const QJsonObject renewed = keyed("POST", "/user/token/refresh", {}, key, user);
    ASSERT_EQ(code(renewed), 200) << renewed.value("msg").toString().toStdString();
    const QString token = renewed.value("data").toString();
    ASSERT_FALSE(token.isEmpty());
    sandbox::SqlStatement kept = server().database().query(
        QStringLiteral("SELECT COUNT(*) FROM repeated_requests WHERE path = ?"), QStringLiteral("/user/token/refresh"));
    ASSERT_TRUE(kept.next());
    EXPECT_EQ(kept.integer(0), 0) << "the token's answer was kept";
    // Sent again with the key, it runs again: the token was renewed once.
    EXPECT_NE(keyed("POST", "/user/token/refresh", {}, key, user).value("data").toString(), token);
}

// A server error of the handler keeps nothing of what it did (the payment's order made
// before its crediting failed): the resend runs again, as if it were the first.
TEST_F(KeyedRequestsTest, ARequestAnsweredWithAServerErrorKeepsNothingAndRunsAgain) {
    const ExactDecimal start = balance();
    const int orders = depositOrders();
    // The deposit order is made, then its ledger row cannot be written.
    ASSERT_TRUE(server().database().execute(
        QStringLiteral("CREATE TRIGGER refuse_flows BEFORE INSERT ON trade_fund_flows"
                       " BEGIN SELECT RAISE(ABORT, 'disk full'); END")));
    const QByteArray key = "0b8d2f4e-2222-4c1a-8e5f-7d3b9a6c2e10";
    const QJsonObject failed = pay(key);
    EXPECT_EQ(code(failed), 500) << failed.value("msg").toString().toStdString();
    EXPECT_EQ(depositOrders(), orders) << "no order left half made";
    ASSERT_TRUE(server().database().execute(QStringLiteral("DROP TRIGGER refuse_flows")));
    const QJsonObject paid = pay(key);
    ASSERT_EQ(code(paid), 200) << paid.value("msg").toString().toStdString();
    EXPECT_EQ(balance(), start + ExactDecimal(100));
    EXPECT_EQ(pay(key), paid);
    EXPECT_EQ(balance(), start + ExactDecimal(100));
    EXPECT_EQ(depositOrders(), orders + 1);
}

// The caller asks what became of a key: the first answer when it was answered; for a key
// the server never saw, that nothing was booked, and from then on the key is closed: the
// request arriving late with it is refused and books nothing. A user learns only of their
// own keys.
TEST_F(KeyedRequestsTest, AKeyIsAskedAboutByItsOwnerAndAnUnknownOneIsClosed) {
    const ExactDecimal start = balance();
    const QByteArray answered = "7a1e9c30-3333-4d2b-a6f8-1c0e5b9d4a27";
    const QJsonObject paid = pay(answered);
    ASSERT_EQ(code(paid), 200);

    const QJsonObject asked = outcome(answered, user);
    ASSERT_EQ(code(asked), 200) << asked.value("msg").toString().toStdString();
    const QJsonObject told = asked.value("data").toObject();
    EXPECT_EQ(told.value("state").toString(), "ANSWERED");
    EXPECT_EQ(told.value("status").toInt(), 200);
    EXPECT_EQ(QJsonDocument::fromJson(told.value("body").toString().toUtf8()).object(), paid)
        << "the first answer as it went out";
    // Asked again, and after a restart: the same.
    EXPECT_EQ(outcome(answered, user), asked);
    restart();
    EXPECT_EQ(outcome(answered, user), asked);

    // Another user asking about it learns nothing of it, and closes nothing of the owner's.
    const User other = makeUser();
    EXPECT_EQ(outcome(answered, other).value("data").toObject().value("state").toString(), "NOT_BOOKED");
    EXPECT_EQ(outcome(answered, user), asked);
    // Asked about under another path or method, it is another key.
    EXPECT_EQ(outcome(answered, user, "/pay/withdraw/common").value("data").toObject().value("state").toString(),
              "NOT_BOOKED");

    // A key never seen: nothing booked, and it stays so.
    const QByteArray unseen = "c4f2a8e1-4444-4b93-8d0c-6e1a3f7b5c98";
    const QJsonObject none = outcome(unseen, user);
    ASSERT_EQ(code(none), 200);
    EXPECT_EQ(none.value("data").toObject().value("state").toString(), "NOT_BOOKED");
    const QJsonObject late = pay(unseen);
    EXPECT_NE(code(late), 200) << "the request that comes after it was given up books nothing";
    EXPECT_EQ(pay(unseen), late);
    EXPECT_EQ(outcome(unseen, user).value("data").toObject().value("state").toString(), "NOT_BOOKED");
    EXPECT_EQ(balance(), start + ExactDecimal(100));

    // What the question needs is checked.
    EXPECT_EQ(code(call("POST", "/front/request/outcome", {{"key", "two words"}, {"method", "POST"}, {"path", "/x"}},
                        user.token)),
              400);
    EXPECT_EQ(code(call("POST", "/front/request/outcome", {{"key", "abc"}, {"method", "POST"}, {"path", "/x"}})), 401);
}

// A key reused for other parameters is refused as a key's refusal (code 422), books
// nothing, and leaves the first answer as it was.
TEST_F(KeyedRequestsTest, AKeyUsedForAnotherRequestIsRefusedAsAKeysRefusal) {
    const QByteArray key = "e1b7c9d2-5555-4f08-9a3c-0d6e2b8f1a74";
    const QJsonObject paid = pay(key);
    ASSERT_EQ(code(paid), 200);
    EXPECT_EQ(code(pay(key, "150")), 422);
    EXPECT_EQ(pay(key), paid);
    EXPECT_EQ(depositOrders(), 1) << "the setup's deposit is a ledger row, not an order";
}

// A web payment's order is made by a GET: with its key it is made once too.
TEST_F(KeyedRequestsTest, AWebPaymentOrderMadeByAGetIsMadeOnceForItsKey) {
    const int orders = depositOrders();
    const QVariantMap page{{"channelId", 2}, {"money", "120"}, {"accountId", live.accountId()}};
    const QByteArray key = "f3a9d1b6-6666-4e2c-b7d8-4c1f0a9e3b25";
    const QJsonObject first = keyed("GET", "/pay/h5/h5Page", page, key, user);
    ASSERT_EQ(code(first), 200) << first.value("msg").toString().toStdString();
    EXPECT_EQ(keyed("GET", "/pay/h5/h5Page", page, key, user), first);
    EXPECT_EQ(depositOrders(), orders + 1);
    EXPECT_EQ(outcome(key, user, "/pay/h5/h5Page", "GET").value("data").toObject().value("state").toString(),
              "ANSWERED");
}

// A request that names two keys is refused before it runs, whichever way they are written.
TEST_F(KeyedRequestsTest, ARequestWithTwoKeysIsRefusedAndBooksNothing) {
    const ExactDecimal start = balance();
    QStringList pairs;
    const QVariantMap params = cardPayment("100");
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        pairs << it.key() + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(it.value().toString()));
    const QByteArray stamp = "1716191234567";
    QUrlQuery form;
    form.addQueryItem("data", QString::fromLatin1(QUrl::toPercentEncoding(
                                  QString::fromLatin1(server().envelope().encrypt(pairs.join(u'&').toUtf8(), stamp)))));
    form.addQueryItem("stamp", QString::fromLatin1(stamp));
    const QByteArray body = form.toString(QUrl::FullyEncoded).toLatin1();
    const QByteArray head = "POST /pay/creditcard/pay HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                            "Content-Type: application/x-www-form-urlencoded\r\nAuthorization: Bearer "
                            + user.token.toLatin1() + "\r\n";
    struct Case {
        const char* what;
        QByteArray headers;
        bool refused;
    };
    const QList<Case> cases{
        {"two different keys", "Idempotency-Key: 11111111-aaaa\r\nIdempotency-Key: 22222222-bbbb\r\n", true},
        {"the same key twice", "Idempotency-Key: 33333333-cccc\r\nIdempotency-Key: 33333333-cccc\r\n", true},
        {"names in other cases", "idempotency-key: 44444444-dddd\r\nIDEMPOTENCY-KEY: 55555555-eeee\r\n", true},
        {"one key", "Idempotency-Key: 66666666-ffff\r\n", false},
    };
    ExactDecimal expected = start;
    for (const Case& c : cases) {
        const QJsonObject answer = rawCall(server().port(), head + c.headers, body);
        if (c.refused) {
            EXPECT_EQ(code(answer), 400) << c.what;
        } else {
            EXPECT_EQ(code(answer), 200) << c.what << ": " << answer.value("msg").toString().toStdString();
            expected += ExactDecimal(100);
        }
        EXPECT_EQ(balance(), expected) << c.what;
    }
}
