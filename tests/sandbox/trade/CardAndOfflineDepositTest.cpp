// The card, remittance and USDT deposits of the sandbox's payment provider: saved cards
// (checked numbers, masked, no security code kept), card payments credited once, USDT
// orders with their wallet address and proof, and the control endpoint that moves offline
// orders through their states, crediting once.

#include "TradeFixture.h"

#include "sandbox/desks/pay/CardRules.h"
#include "sandbox/desks/pay/PayRecords.h"
#include "sandbox/storage/SandboxDatabase.h"
#include "sandbox/desks/trade/TradeStore.h"
#include "support/TestSupport.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <algorithm>
#include <gtest/gtest.h>

using sandbox::ExactDecimal;

namespace {

// Passes the Luhn check: counted from the right, every second digit is doubled, so the leading 4
// gives 8, seven 1s give 14 and the eight undoubled 1s give 8, a sum of 30, which divides by 10.
// The saved-card test also searches answers for this exact text, so it has to stay the number that
// card() sends by default.
const char kVisa[] = "4111111111111111";

class CardAndOfflineDepositTest : public trade_test::TradeFixture {
protected:
    // The base set-up goes first because the helpers used after it come from that fixture. Tests
    // then take their own starting balance, so the 1 deposited here drops out of their sums.
    void SetUp() override {
        TradeFixture::SetUp();
        user = makeUser();
        live = openAccount(user, sandbox::AccountType::Live);
        deposit(live, "1"); // past the first-deposit bonus: credited sums are the amounts
    }
    // Builds a complete, acceptable card as a map, so a test can overwrite one key and leave the
    // rest good. The expiry is a year from today, which keeps the card valid on whatever day the
    // tests run. The month has no leading zero, for example "5".
    static QVariantMap card(const QString& number = QString::fromLatin1(kVisa)) {
        const QDate next = QDate::currentDate().addYears(1);
        return {{"cardNo", number},         {"firstName", "Ada"},       {"lastName", "Lovelace"},
                {"expiryYear", QString::number(next.year())},       {"expiryMonth", QString::number(next.month())},
                {"cvv2", "123"},            {"cardIssuer", "VISA"}};
    }
    // Passes the network, such as 51 or 52, as channelId and returns the whole answer, so a caller
    // can check the code of a refusal or read the new order from data.
    QJsonObject usdtOrder(qint64 network, const QString& amount) {
        return call("POST", "/pay/digital/currency/order",
                    {{"channelId", network}, {"orderRecharge", amount}, {"accountId", live.accountId()}}, user.token);
    }
    // Goes through the control endpoint with no user token, so it can put an order in states that
    // the user's own calls do not set.
    QJsonObject moveOrder(const QString& orderNo, const QString& status) {
        return control("POST", "pay/status", {{"orderNo", orderNo}, {"status", status}});
    }
    // Counts the live account's deposit entries that mention this order. Each match adds 1 because
    // the condition converts to 0 or 1. Filtering by order number keeps other deposits out, so a
    // result of 1 means credited exactly once.
    int depositRows(const QString& orderNo) {
        int rows = 0;
        for (const sandbox::FundFlow& flow : store().fundFlows(live.id, 0, 0, 0, 100))
            rows += flow.type == "DEPOSIT" && flow.desc.contains(orderNo);
        return rows;
    }

    User user;
    // Used for its ids. Balances are read through reload(live), since payments change the stored
    // account and not this copy.
    sandbox::TradeAccount live;
};

} // namespace

// Calls the rule functions directly, without the fixture, so no user or account is involved.
TEST(CardRulesTest, NumbersAreLuhnCheckedAndMasked) {
    using namespace sandbox::card_rules;
    EXPECT_TRUE(validNumber("4111111111111111"));
    // Covers the Luhn step where a doubled digit passes 9: 5 doubles to 10 and counts as 1. The
    // twelve 5s give 36 and the four 4s give 24, together 60.
    EXPECT_TRUE(validNumber("5555555555554444"));
    // One more in the last digit makes the Luhn sum 31, which no longer divides by 10.
    EXPECT_FALSE(validNumber("4111111111111112"));
    // Separators are refused, not stripped, so a caller has to pass bare digits.
    EXPECT_FALSE(validNumber("4111 1111 1111 1111"));
    EXPECT_FALSE(validNumber("41111111111"));
    EXPECT_FALSE(validNumber(""));
    // The first six and last four digits stay readable and the six between them become stars, in
    // groups of four.
    EXPECT_EQ(masked("4111111111111111"), "4111 11** **** 1111");
    EXPECT_TRUE(validSecurityCode("123"));
    EXPECT_TRUE(validSecurityCode("1234"));
    EXPECT_FALSE(validSecurityCode("12"));
    EXPECT_FALSE(validSecurityCode("12a"));
    // The current time is an argument, so a fixed 10 May 2026 keeps these expiry cases independent
    // of the real clock.
    const qint64 now = QDateTime(QDate(2026, 5, 10), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch();
    // A card is good through its expiry month: May 2026 still passes on 10 May, while April 2026
    // below does not.
    EXPECT_TRUE(validExpiry("2026", "5", now));
    // Month 1 is below the current month 5 but the year is later, so the year has to be compared
    // before the month.
    EXPECT_TRUE(validExpiry("2027", "1", now));
    EXPECT_FALSE(validExpiry("2026", "4", now));
    EXPECT_FALSE(validExpiry("2026", "13", now));
    // December 2026 would still be ahead, so it is the two-digit year that gets this refused.
    EXPECT_FALSE(validExpiry("26", "12", now));
}

TEST_F(CardAndOfflineDepositTest, SavedCardsAreCheckedKeptMaskedAndPerUser) {
    struct Case {
        const char* key;
        const char* value;
    };
    // Each refusal: one bad field on an otherwise good card.
    const Case bad[] = {{"cardNo", "4111111111111112"}, {"expiryYear", "2001"}, {"cardIssuer", "NOPE"},
                        {"cvv2", "12"},                 {"cvv2", ""},           {"firstName", ""}};
    for (const Case& c : bad) {
        // A fresh good card in each round, so the bad value from the round before does not carry
        // over and hide which field caused the refusal.
        QVariantMap fields = card();
        fields.insert(c.key, c.value);
        EXPECT_EQ(code(call("POST", "/pay/card/add", fields, user.token)), 400) << c.key << "=" << c.value;
    }
    ASSERT_EQ(code(call("POST", "/pay/card/add", card(), user.token)), 200);
    const QJsonArray cards = call("GET", "/pay/card/list", {}, user.token).value("data").toArray();
    // One card here also shows that the refused attempts above stored nothing.
    ASSERT_EQ(cards.size(), 1);
    const QJsonObject saved = cards.at(0).toObject();
    EXPECT_EQ(saved.value("cardNo").toString(), "4111 11** **** 1111");
    // The issuer is sent as cardIssuer but comes back under this other key.
    EXPECT_EQ(saved.value("issuingAuthority").toString(), "VISA");
    EXPECT_EQ(saved.value("privacyInfo").toObject().value("firstName").toString(), "Ada");
    // Nothing of the security code or the full number comes back or is kept.
    const QByteArray text = QJsonDocument(cards).toJson();
    EXPECT_FALSE(text.contains("cvv2"));
    EXPECT_FALSE(text.contains(kVisa));
    // The control view shows what the server holds for the user, beyond what the user's own list
    // returns. Searching the serialized text finds a leak at any depth and under any key.
    const QByteArray kept = QJsonDocument(control("GET", "pay/cards", {{"userId", user.id}})).toJson();
    EXPECT_FALSE(kept.contains(kVisa));
    // The quotes are part of the search, so a longer number that happens to contain 123 does not
    // match.
    EXPECT_FALSE(kept.contains("\"123\""));

    // Another user neither sees nor removes it.
    const User other = makeUser();
    EXPECT_TRUE(call("GET", "/pay/card/list", {}, other.token).value("data").toArray().isEmpty());
    const double id = saved.value("id").toDouble();
    // The owner's removal on the next line succeeds, which shows that this refused attempt left
    // the card in place.
    EXPECT_EQ(code(call("POST", "/pay/card/remove", {{"cardId", id}}, other.token)), 400);
    EXPECT_EQ(code(call("POST", "/pay/card/remove", {{"cardId", id}}, user.token)), 200);
    EXPECT_TRUE(call("GET", "/pay/card/list", {}, user.token).value("data").toArray().isEmpty());

    const QJsonArray issuers = call("GET", "/pay/card/issuerList", {}, user.token).value("data").toArray();
    ASSERT_FALSE(issuers.isEmpty());
    // The name is the code a client sends back as cardIssuer, as card() does; the value is the
    // display text.
    EXPECT_EQ(issuers.at(0).toObject().value("name").toString(), "VISA");
    EXPECT_EQ(issuers.at(0).toObject().value("value").toString(), "Visa");
}

// Follows one running total over the starting balance: 100 for the typed card, 200 after paying
// and saving, 250 after paying with the saved card, 350 after one more typed payment. The refusals
// at the end must leave it at 350.
TEST_F(CardAndOfflineDepositTest, ACardPaymentIsCreditedOnceAndATypedCardIsSavedOnlyWhenAsked) {
    const ExactDecimal before = reload(live).balance;
    // A typed card, not saved.
    QVariantMap typed = card();
    typed.insert("channelId", 1);
    typed.insert("money", "100");
    typed.insert("saveCard", false);
    typed.insert("accountId", live.accountId());
    const QJsonObject paid = call("POST", "/pay/creditcard/pay", typed, user.token);
    ASSERT_EQ(code(paid), 200) << paid.value("msg").toString().toStdString();
    // Here data is the order number itself, not an object holding one as in the USDT and
    // remittance answers.
    const QString orderNo = paid.value("data").toString();
    ASSERT_FALSE(orderNo.isEmpty());
    EXPECT_EQ(reload(live).balance, before + ExactDecimal(100));
    EXPECT_EQ(depositRows(orderNo), 1);
    EXPECT_TRUE(call("GET", "/pay/card/list", {}, user.token).value("data").toArray().isEmpty());
    // Settling it again credits nothing more.
    EXPECT_EQ(code(control("POST", "pay/order", {{"orderNo", orderNo}})), 200);
    // The repeated settlement is answered with 200, so the unchanged balance is what proves that
    // nothing was credited twice.
    EXPECT_EQ(reload(live).balance, before + ExactDecimal(100));

    // Saved with the payment, then paid with as a saved card.
    typed.insert("saveCard", true);
    ASSERT_EQ(code(call("POST", "/pay/creditcard/pay", typed, user.token)), 200);
    const QJsonArray cards = call("GET", "/pay/card/list", {}, user.token).value("data").toArray();
    ASSERT_EQ(cards.size(), 1);
    // Pays by card id with no number, security code or account id, and the credit still reaches
    // the live account. The saveCard flag sent along must not add a second card, which the later
    // list size of 1 confirms.
    const QJsonObject bySaved =
        call("POST", "/pay/creditcard/pay",
             {{"channelId", 1}, {"money", "50"}, {"cardId", cards.at(0).toObject().value("id").toDouble()},
              {"saveCard", true}},
             user.token);
    ASSERT_EQ(code(bySaved), 200);
    EXPECT_EQ(reload(live).balance, before + ExactDecimal(250));
    // The same card typed and saved again, or added again, stays one card; another card is a second.
    ASSERT_EQ(code(call("POST", "/pay/creditcard/pay", typed, user.token)), 200);
    // Adding a card that is already saved is answered as a success, not refused as a duplicate.
    ASSERT_EQ(code(call("POST", "/pay/card/add", card(), user.token)), 200);
    EXPECT_EQ(call("GET", "/pay/card/list", {}, user.token).value("data").toArray().size(), 1);
    ASSERT_EQ(code(call("POST", "/pay/card/add", card(QStringLiteral("5555555555554444")), user.token)), 200);
    EXPECT_EQ(call("GET", "/pay/card/list", {}, user.token).value("data").toArray().size(), 2);
    // Only the typed payment moved money since the last check, 250 + 100 = 350; adding cards is
    // free.
    EXPECT_EQ(reload(live).balance, before + ExactDecimal(350));

    // Refusals credit nothing: a bad number, another user's card, an amount under the limit.
    QVariantMap wrong = typed;
    wrong.insert("cardNo", "4111111111111112");
    EXPECT_EQ(code(call("POST", "/pay/creditcard/pay", wrong, user.token)), 400);
    const User other = makeUser();
    // Gives the other user a live account of their own, so the refusal comes from the card's owner
    // and not from a missing account.
    openAccount(other, sandbox::AccountType::Live);
    EXPECT_EQ(code(call("POST", "/pay/creditcard/pay",
                        {{"channelId", 1}, {"money", "50"}, {"cardId", cards.at(0).toObject().value("id").toDouble()}},
                        other.token)),
              400);
    QVariantMap small = typed;
    // Just under the limit: 50 was accepted above, 49 is not.
    small.insert("money", "49");
    EXPECT_EQ(code(call("POST", "/pay/creditcard/pay", small, user.token)), 400);
    EXPECT_EQ(reload(live).balance, before + ExactDecimal(350));
}

// Takes one order from ORDER to WAIT by sending a proof, then a second one from ORDER to CANCEL,
// because cancelling is open to the user only until the payment is reported.
TEST_F(CardAndOfflineDepositTest, AUsdtOrderHasItsWalletAndTakesTheProofWhileUnpaid) {
    EXPECT_EQ(code(usdtOrder(5, "100")), 400);  // the channel, not a network
    EXPECT_EQ(code(usdtOrder(52, "20")), 400);  // under ERC20's minimum
    const QJsonObject made = usdtOrder(51, "100");
    ASSERT_EQ(code(made), 200) << made.value("msg").toString().toStdString();
    const double id = made.value("data").toObject().value("id").toDouble();
    const QJsonObject order =
        call("GET", "/pay/digital/currency/transferDetail", {{"id", id}}, user.token).value("data").toObject();
    // A TRC20 wallet is a Tron address, which starts with T and has 34 characters.
    EXPECT_TRUE(order.value("receiveAddress").toString().startsWith("T"));
    EXPECT_EQ(order.value("receiveAddress").toString().size(), 34);
    EXPECT_EQ(order.value("payChannel").toString(), "TRC20");
    EXPECT_EQ(order.value("remittanceStatus").toString(), "ORDER");
    EXPECT_EQ(order.value("orderRecharge").toString(), "100.00");
    // The fee rate is a percentage: 1 % of 100.00 is 1.00, and the user has to send 100.00 + 1.00
    // = 101.00.
    EXPECT_EQ(order.value("handingFee").toString(), "1.00");
    EXPECT_EQ(order.value("handingFeeRate").toString(), "1");
    EXPECT_EQ(order.value("orderMoney").toString(), "101.00");
    EXPECT_EQ(order.value("currencyType").toString(), "USDT");
    EXPECT_GT(order.value("remainingTime").toDouble(), 0);
    // Someone else's order gets 808, the same code the control endpoint gives for an order number
    // that does not exist.
    EXPECT_EQ(code(call("GET", "/pay/digital/currency/transferDetail", {{"id", id}}, makeUser().token)), 808);

    const QString orderNo = order.value("orderNo").toString();
    // The proof names its order by order number in remittanceNo, not by id, and the amount is the
    // total including the fee.
    QVariantMap proof{{"amount", "101"}, {"from", "TXsender"}, {"txID", "abc123"}, {"remittanceNo", orderNo},
                      {"pictureVoucher", upload(user)}};
    QVariantMap noPicture = proof;
    noPicture.remove("pictureVoucher");
    // This refusal must leave the order unpaid, or the complete proof on the next line would not
    // be accepted.
    EXPECT_EQ(code(call("POST", "/pay/digital/currency/transferInfo", noPicture, user.token)), 400);
    ASSERT_EQ(code(call("POST", "/pay/digital/currency/transferInfo", proof, user.token)), 200);
    const QJsonObject reported =
        call("GET", "/pay/digital/currency/transferDetail", {{"id", id}}, user.token).value("data").toObject();
    EXPECT_EQ(reported.value("remittanceStatus").toString(), "WAIT");
    EXPECT_EQ(reported.value("txId").toString(), "abc123");
    EXPECT_EQ(reported.value("fromId").toString(), "TXsender");
    EXPECT_EQ(reported.value("actualRecharge").toString(), "101");
    // Reporting the payment ends the countdown, which was above zero while the order was open.
    EXPECT_EQ(reported.value("remainingTime").toDouble(), 0);
    // Reported: no longer cancelled by the user.
    EXPECT_EQ(code(call("POST", "/pay/digital/currency/cancelTransfer", {{"id", id}}, user.token)), 400);

    const QJsonObject list =
        call("GET", "/pay/digital/currency/transferList", {{"pageNo", 1}, {"pageSize", 20}}, user.token)
            .value("data")
            .toObject();
    // The two orders refused at the start left no entry, so the list holds just the reported one.
    ASSERT_EQ(list.value("list").toArray().size(), 1);
    EXPECT_EQ(list.value("list").toArray().at(0).toObject().value("orderNo").toString(), orderNo);

    // This order is never reported, so it is still in the state that allows cancelling. Its 60
    // also meets the network's minimum that 20 missed.
    const double second = usdtOrder(52, "60").value("data").toObject().value("id").toDouble();
    EXPECT_EQ(code(call("POST", "/pay/digital/currency/cancelTransfer", {{"id", second}}, user.token)), 200);
    EXPECT_EQ(call("GET", "/pay/digital/currency/transferDetail", {{"id", second}}, user.token)
                  .value("data")
                  .toObject()
                  .value("remittanceStatus")
                  .toString(),
              "CANCEL");
}

// Runs a remittance order and a USDT order through the same states, then settles both many times
// at once. Credits are checked in two ways, by entries per order and by the total balance, so a
// double credit shows up in either.
TEST_F(CardAndOfflineDepositTest, TheControlEndpointMovesOfflineOrdersAndCreditsOnce) {
    const ExactDecimal before = reload(live).balance;
    const QJsonObject remit =
        call("POST", "/pay/remittance/order", {{"channelId", 4}, {"orderRecharge", "300"}}, user.token);
    const QString remitNo = remit.value("data").toObject().value("orderNo").toString();
    const QString usdtNo = usdtOrder(51, "200").value("data").toObject().value("orderNo").toString();
    for (const QString& orderNo : {remitNo, usdtNo}) {
        EXPECT_EQ(moveOrder(orderNo, "WAIT").value("data").toObject().value("remittanceStatus").toString(), "WAIT");
        EXPECT_EQ(moveOrder(orderNo, "VERIFY_PASS").value("data").toObject().value("remittanceStatus").toString(),
                  "VERIFY_PASS");
        // An unknown status is refused and the order stays where it was, so the settlements below
        // can still succeed.
        EXPECT_EQ(code(moveOrder(orderNo, "BOGUS")), 400);
    }
    // Many settlements at once credit each order once.
    QNetworkAccessManager network;
    // Requests are posted here without waiting for answers, so the twelve of them, six per order,
    // overlap. Calling moveOrder would wait for each answer and settle one at a time.
    QList<QNetworkReply*> replies;
    for (int i = 0; i < 6; ++i) {
        for (const QString& orderNo : {remitNo, usdtNo}) {
            QNetworkRequest post(
                QUrl(QStringLiteral("http://127.0.0.1:%1/__sandbox/pay/status").arg(server().controlPort())));
            post.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
            replies.append(network.post(
                post, QJsonDocument(QJsonObject{{"orderNo", orderNo}, {"status", "SUCCESS"}}).toJson()));
        }
    }
    // Replies advance only while the event loop runs, so the wait has to spin it. Finished covers
    // both success and error; the entry counts and the balance below decide the outcome.
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return std::all_of(replies.begin(), replies.end(), [](QNetworkReply* r) { return r->isFinished(); }); }));
    // The caller owns the replies, and they are deleted while their manager still exists. The list
    // keeps the old pointers, so it must not be used after this.
    qDeleteAll(replies);
    EXPECT_EQ(depositRows(remitNo), 1);
    EXPECT_EQ(depositRows(usdtNo), 1);
    // 300 plus 200, and the 2 % cashback the USDT channel offers paid on the 200 sent
    // through its network, once.
    EXPECT_EQ(reload(live).balance, before + ExactDecimal(504));
    // A row counts only if type, order number and amount all match, the amount being 2 % of 200 =
    // 4. One match therefore confirms both the sum and that it was paid once.
    int cashbacks = 0;
    for (const sandbox::FundFlow& flow : store().fundFlows(live.id, 0, 0, 0, 100))
        cashbacks += flow.type == "CASHBACK" && flow.desc.contains(usdtNo) && flow.amount == ExactDecimal(4);
    EXPECT_EQ(cashbacks, 1);
    const QJsonObject credited = call("GET", "/pay/remittance/transferDetail",
                                      {{"id", remit.value("data").toObject().value("id").toDouble()}}, user.token)
                                     .value("data")
                                     .toObject();
    EXPECT_EQ(credited.value("remittanceStatus").toString(), "SUCCESS");
    // No proof was sent for this order, yet settling it filled in the received amount from the 300
    // ordered.
    EXPECT_EQ(credited.value("actualRecharge").toString(), "300.00");
    // A closed order moves no more.
    EXPECT_EQ(code(moveOrder(remitNo, "TIMEOUT")), 400);
    // A number that matches no order gives 808, while a known order that may not move gives 400.
    EXPECT_EQ(code(moveOrder("nope", "TIMEOUT")), 808);
}

// Ages an order of each kind past its pay window, sends a proof and checks that the late proof
// changes nothing but the status, which becomes TIMEOUT.
TEST_F(CardAndOfflineDepositTest, AProofForAnOrderPastItsPayWindowIsRefusedAndTheOrderExpires) {
    const struct {
        const char* kind;
        const char* path;
    } cases[] = {{"USDT", "/pay/digital/currency/transferInfo"}, {"REMITTANCE", "/pay/remittance/transferInfo"}};
    for (const auto& c : cases) {
        QString orderNo;
        // Wrapping both sides compares the text; comparing the bare char pointers would compare
        // addresses.
        if (QLatin1String(c.kind) == QLatin1String("USDT")) {
            orderNo = usdtOrder(51, "100").value("data").toObject().value("orderNo").toString();
        } else {
            const QJsonObject made = call("POST", "/pay/remittance/order",
                                          {{"channelId", 4}, {"orderRecharge", "100"}, {"accountId", live.accountId()}},
                                          user.token);
            orderNo = made.value("data").toObject().value("orderNo").toString();
        }
        ASSERT_FALSE(orderNo.isEmpty()) << c.kind;
        // The order was made just past its window ago.
        const qint64 made = QDateTime::currentMSecsSinceEpoch() - sandbox::DepositOrder::kPayWithinMs - 1000;
        // Backdates the row directly in the database, so the test need not wait out the window.
        // The extra 1000 ms puts the order a full second past the limit. If the update failed, the
        // proof would arrive in time, hence the assertion.
        ASSERT_TRUE(server()
                        .database()
                        .query(QStringLiteral("UPDATE deposit_orders SET created_time = ? WHERE order_no = ?"), made,
                               orderNo)
                        .run());
        // Carries the fields of both kinds of proof in one map, so the refusal comes from the
        // closed window and not from a missing field.
        const QVariantMap proof{{"amount", "101"},          {"actualMoney", "101"},  {"from", "TXsender"},
                                {"txID", "abc123"},         {"cardNo", "12345678"},  {"name", "Ada"},
                                {"remittanceNo", orderNo},  {"pictureVoucher", upload(user)}};
        const QJsonObject answer = call("POST", c.path, proof, user.token);
        EXPECT_EQ(code(answer), 400) << c.kind;
        // This lookup goes by order number and serves both kinds of order, unlike the detail calls
        // per kind used above.
        const QJsonObject kept =
            call("GET", "/pay/order/orderDetail", {{"orderNo", orderNo}}, user.token).value("data").toObject();
        EXPECT_EQ(kept.value("remittanceStatus").toString(), "TIMEOUT") << c.kind;
        EXPECT_FALSE(kept.contains("txId")) << "nothing of the proof is kept";
        EXPECT_TRUE(kept.value("userName").toString().isEmpty());
        EXPECT_EQ(depositRows(orderNo), 0);
    }
}
