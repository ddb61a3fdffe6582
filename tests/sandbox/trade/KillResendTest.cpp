// The back end killed in the middle of keyed money requests and started again on its
// data, every request then sent again with its key: nothing is booked twice. Each round,
// twenty clients each send a card payment, a withdrawal and an order at once, each with a
// key of its own; the back end is killed (SIGKILL) 2 to 60 ms in, started again, and every
// request is sent again with its key until each has its answer. At the end every request
// answered as done is booked once (deposits, withdrawals, positions counted per user),
// every answer to a key is its first answer, and each account's balance and credit are
// what its ledger holds.
//
// The rounds: OVRIN_KILL_ROUNDS (default a few, to keep the suite quick);
// scripts/kill-check runs it with more.

#include "TradeFixture.h"

#include "sandbox/desks/trade/TradeStore.h"
#include "support/SandboxFixture.h"
#include "support/TestSupport.h"

#include <QDate>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QUuid>
#include <gtest/gtest.h>
#include <memory>
#include <random>

using sandbox::ExactDecimal;

namespace {

constexpr int kClients = 20;
constexpr int kDefaultRounds = 4;
constexpr qint64 kKillEpay = 101;

// One keyed request of a client and the answers it got.
struct KeyedSend {
    int client = 0;
    QString path;
    QVariantMap params;
    QByteArray key;
    QList<QJsonObject> answers; // the definite ones, in order
};

int killRounds() {
    bool ok = false;
    const int rounds = qEnvironmentVariableIntValue("OVRIN_KILL_ROUNDS", &ok);
    return ok && rounds > 0 ? rounds : kDefaultRounds;
}

int answerCode(const QJsonObject& answer) { return answer.value(QStringLiteral("code")).toInt(); }

// An answer of the request itself: the server's envelope, neither a server error nor a
// refusal of the key (running now, another request).
bool isDefinite(const QJsonObject& answer) {
    const int code = answerCode(answer);
    return !answer.isEmpty() && code != 0 && code != 409 && code != 422 && (code < 500 || code > 599);
}

class KillResendTest : public trade_test::TradeFixture {
protected:
    void SetUp() override {
        TradeFixture::SetUp();
        for (int i = 0; i < kClients; ++i) {
            const User user = makeUser();
            const sandbox::TradeAccount live = openAccount(user, sandbox::AccountType::Live);
            deposit(live, "1000000");
            saveBeneficiary(user);
            users.append(user);
            accounts.append(live.accountId());
        }
        setBid("EURUSD", "1.10000");
    }

    void saveBeneficiary(const User& user) {
        const QString mobile = server().tradingAccounts().users().findById(user.id)->mobile;
        ASSERT_EQ(code(call("POST", "/user/vcode/send", {{"type", "PHONE"}, {"dest", mobile}}, user.token)), 200);
        const QString verifyCode = server().tradingAccounts().users().lastCode(mobile).value_or(QString());
        const QJsonObject saved = call("POST", "/pay/withdraw/user/add",
                                       {{"firstname", "Ada"}, {"lastname", "Lovelace"}, {"cardBank", "Global Trust Bank"},
                                        {"bankId", "9001"}, {"cardNumber", "99887766"}, {"phone", mobile},
                                        {"verifyCode", verifyCode}},
                                       user.token);
        ASSERT_EQ(code(saved), 200) << saved.value("msg").toString().toStdString();
    }

    // The three requests of one client for a round, each with a new key.
    QList<KeyedSend> roundOf(int client) const {
        const QDate next = QDate::currentDate().addYears(1);
        const QString account = accounts.at(client);
        const auto key = [] { return QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1(); };
        return {
            {client, QStringLiteral("/pay/creditcard/pay"),
             {{"cardNo", "4111111111111111"}, {"firstName", "Ada"}, {"lastName", "Lovelace"},
              {"expiryYear", QString::number(next.year())}, {"expiryMonth", QString::number(next.month())},
              {"cvv2", "123"}, {"cardIssuer", "VISA"}, {"channelId", 1}, {"money", "100"}, {"saveCard", false},
              {"accountId", account}},
             key(), {}},
            {client, QStringLiteral("/pay/withdraw/common"),
             {{"money", "100"}, {"channelId", kKillEpay}, {"accountId", account}}, key(), {}},
            {client, QStringLiteral("/trade/order/open"),
             {{"accountId", account}, {"symbol", "EURUSD"}, {"direction", "BUY"}, {"volume", "0.01"}},
             key(), {}},
        };
    }

    // Sends every request (`everything`) or those not yet answered, all at once (one network
    // client per user, as twenty phones would); kills the back end `killAfterMs` after the
    // first went, when set. True when every request has its answer.
    bool sendAll(testing_support::SandboxFixture& box, QList<KeyedSend>& sends, bool everything, int killAfterMs = 0) {
        std::vector<std::unique_ptr<QNetworkAccessManager>> networks;
        for (int i = 0; i < kClients; ++i) {
            networks.push_back(std::make_unique<QNetworkAccessManager>());
            networks.back()->setProxy(QNetworkProxy::NoProxy);
        }
        QList<QPair<KeyedSend*, QNetworkReply*>> replies;
        for (KeyedSend& send : sends) {
            if (!everything && !send.answers.isEmpty())
                continue;
            replies.append({&send, trade_test::startAppCall(*networks[std::size_t(send.client)], envelope, "POST",
                                                            box.httpUrl(send.path), send.params,
                                                            users.at(send.client).token,
                                                            {{"Idempotency-Key", send.key}})});
        }
        QElapsedTimer sent;
        sent.start();
        if (killAfterMs > 0) {
            (void)testing_support::spinUntil([&] { return sent.elapsed() >= killAfterMs; }, killAfterMs + 1000);
            box.kill();
        }
        EXPECT_TRUE(testing_support::spinUntil(
            [&] { return std::all_of(replies.cbegin(), replies.cend(), [](const auto& r) { return r.second->isFinished(); }); },
            30000));
        bool all = true;
        for (const auto& [send, reply] : replies) {
            const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
            if (isDefinite(answer))
                send->answers.append(answer);
            all = all && !send->answers.isEmpty();
            delete reply;
        }
        return all;
    }

    // The card payments the back end holds for all the clients.
    qsizetype cardPayments(const testing_support::SandboxFixture& box) const {
        qsizetype made = 0;
        for (const User& user : users)
            made += box.control("GET", QStringLiteral("pay/orders?userId=") + user.id).toArray().size();
        return made;
    }

    QList<User> users;
    QStringList accounts;
    sandbox::ApiEnvelope envelope;
};

} // namespace

TEST_F(KillResendTest, KilledInTheMiddleAndSentAgainEverythingIsBookedOnce) {
    const int rounds = killRounds();
    std::mt19937 random(103);
    std::uniform_int_distribution<int> killAt(2, 60);
    const QString dataDir = handOver();
    testing_support::SandboxFixture box({QStringLiteral("--data-dir"), dataDir, QStringLiteral("--no-market")});
    ASSERT_TRUE(box.start());

    QList<KeyedSend> all;
    int killedBeforeAnAnswer = 0;
    int answeredBeforeTheKill = 0;
    qsizetype paymentsBefore = 0;
    qsizetype paymentsKeptThroughTheKill = 0;
    for (int round = 0; round < rounds; ++round) {
        QList<KeyedSend> sends;
        for (int client = 0; client < kClients; ++client)
            sends.append(roundOf(client));
        const int delay = killAt(random);
        if (!sendAll(box, sends, true, delay))
            ++killedBeforeAnAnswer;
        for (const KeyedSend& send : std::as_const(sends))
            answeredBeforeTheKill += !send.answers.isEmpty();
        ASSERT_TRUE(box.start()) << "round " << round << ": " << box.errorOutput().toStdString();
        const qsizetype kept = cardPayments(box);
        paymentsKeptThroughTheKill += kept - paymentsBefore;
        // Everything is sent again with its key, then what is still without an answer, until
        // every request has its answer.
        bool answered = sendAll(box, sends, true);
        for (int tries = 0; !answered; ++tries) {
            ASSERT_LT(tries, 5) << "round " << round << ": requests still without an answer";
            answered = sendAll(box, sends, false);
        }
        all.append(sends);
        paymentsBefore = cardPayments(box);
    }
    box.stop();
    // Each key's answers are one answer: the first one's, repeated.
    for (const KeyedSend& send : std::as_const(all))
        for (const QJsonObject& answer : send.answers)
            EXPECT_EQ(answer, send.answers.first()) << send.path.toStdString() << " " << send.key.toStdString();
    std::cout << "kill -9 rounds: " << rounds << ", killed with answers missing: " << killedBeforeAnAnswer
              << ", requests answered before the kill: " << answeredBeforeTheKill << " of " << all.size()
              << ", card payments booked before the kill: " << paymentsKeptThroughTheKill << " of " << rounds * kClients
              << std::endl;

    // What was answered as done is booked once, and each ledger holds what its account holds.
    takeBack();
    for (int client = 0; client < kClients; ++client) {
        int paid = 0;
        int withdrawn = 0;
        int opened = 0;
        for (const KeyedSend& send : std::as_const(all)) {
            if (send.client != client || answerCode(send.answers.first()) != 200)
                continue;
            paid += send.path == QLatin1String("/pay/creditcard/pay");
            withdrawn += send.path == QLatin1String("/pay/withdraw/common");
            opened += send.path == QLatin1String("/trade/order/open");
        }
        EXPECT_EQ(paid, rounds) << "client " << client << ": every payment answered as done";
        EXPECT_EQ(withdrawn, rounds) << "client " << client << ": every withdrawal answered as done";
        EXPECT_EQ(opened, rounds) << "client " << client << ": every order answered as done";
        const qsizetype deposits =
            control("GET", "pay/orders", {{"userId", users.at(client).id}}).value("data").toArray().size();
        EXPECT_EQ(deposits, paid) << "client " << client << ": card payments booked";
        const qsizetype withdrawals =
            control("GET", "withdraw/orders", {{"userId", users.at(client).id}}).value("data").toArray().size();
        EXPECT_EQ(withdrawals, withdrawn) << "client " << client << ": withdrawals booked";
        const qsizetype positions =
            control("GET", "trade/orders", {{"accountId", accounts.at(client)}}).value("data").toArray().size();
        EXPECT_EQ(positions, opened) << "client " << client << ": positions booked";
        const std::optional<sandbox::TradeAccount> account = store().account(accounts.at(client).toLongLong());

        ASSERT_TRUE(account);
        ExactDecimal ledger;
        for (const sandbox::FundFlow& flow : store().fundFlows(account->id, 0, 0, 0, 100000))
            ledger += flow.amount;
        EXPECT_EQ(ledger, account->balance + account->credit) << "client " << client << ": the ledger and the account";
    }
}
