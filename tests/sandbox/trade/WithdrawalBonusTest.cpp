// The cash bonus and withdrawals, as the broker's ledger keeps them: a first deposit's cash
// bonus is the account's credit, never withdrawn; a withdrawal takes a tenth of its amount
// off the bonus (at most the bonus held), booked with the hold, shown alike by the preview,
// the withdrawal and the page's risk amount, and given back when the withdrawal is undone.

#include "TradeFixture.h"

#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/desks/trade/TradingAccounts.h"
#include "sandbox/desks/user/UserStore.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

using sandbox::ExactDecimal;

namespace {

constexpr qint64 kEpay = 101;

class WithdrawalBonusTest : public trade_test::TradeFixture {
protected:
    void SetUp() override {
        TradeFixture::SetUp();
        user = makeUser();
        live = openAccount(user, sandbox::AccountType::Live);
    }
    // A first deposit of `amount` by bank transfer, paid.
    void firstDeposit(const char* amount) {
        const QJsonObject made =
            call("POST", "/pay/remittance/order",
                 {{"channelId", 4}, {"orderRecharge", amount}, {"accountId", live.accountId()}}, user.token);
        ASSERT_EQ(code(made), 200) << made.value("msg").toString().toStdString();
        const QString orderNo = made.value("data").toObject().value("orderNo").toString();
        ASSERT_EQ(code(control("POST", "pay/order", {{"orderNo", orderNo}, {"result", "SUCCESS"}})), 200);
    }
    void saveBeneficiary() {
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
    QJsonObject preview(const QString& money) {
        return call("GET", "/pay/withdraw/common/calcOrder", {{"money", money}, {"channelId", kEpay}}, user.token);
    }
    QJsonObject withdraw(const QString& money) {
        return call("POST", "/pay/withdraw/common", {{"money", money}, {"channelId", kEpay}}, user.token);
    }
    QString riskAmount() {
        return call("GET", "/pay/withdraw/common/pageInfo", {{"channelId", kEpay}}, user.token)
            .value("data")
            .toObject()
            .value("riskAmount")
            .toString();
    }

    User user;
    sandbox::TradeAccount live;
};

} // namespace

TEST_F(WithdrawalBonusTest, AWithdrawalCannotTakeTheCashBonusOutAndTakesItsShareOffIt) {
    firstDeposit("1000");
    saveBeneficiary();
    const sandbox::TradeAccount funded = reload(live);
    const ExactDecimal bonus = funded.credit;
    ASSERT_GT(bonus.sign(), 0) << "the first deposit's cash bonus is the account's credit";
    int bonusRows = 0;
    for (const sandbox::FundFlow& flow : store().fundFlows(live.id, 0, 0, 0, 100))
        bonusRows += flow.type == "CASH_BONUS" && flow.amount == bonus;
    EXPECT_EQ(bonusRows, 1) << "booked once, as the credit";
    EXPECT_EQ(riskAmount(), bonus.toString(2));

    // Everything the account is worth cannot be withdrawn: the bonus stays.
    const ExactDecimal all = funded.balance + bonus;
    EXPECT_EQ(code(withdraw(all.toString(2))), 400);
    EXPECT_EQ(reload(live).balance, funded.balance);
    EXPECT_EQ(reload(live).credit, bonus);

    // The balance can; the preview names the bonus it takes: a tenth, at most the bonus.
    const QString money = funded.balance.toString(2);
    const ExactDecimal tenth = (funded.balance * ExactDecimal::of("0.1")).rounded(2);
    const ExactDecimal loss = tenth < bonus ? tenth : bonus;
    const QJsonObject previewed = preview(money);
    ASSERT_EQ(code(previewed), 200) << previewed.value("msg").toString().toStdString();
    EXPECT_EQ(previewed.value("data").toObject().value("lossCashBonus").toString(), loss.toString(2));
    const QJsonObject made = withdraw(money);
    ASSERT_EQ(code(made), 200) << made.value("msg").toString().toStdString();
    const QString withdrawNo = made.value("data").toString();
    EXPECT_TRUE(reload(live).balance.isZero());
    EXPECT_EQ(reload(live).credit, bonus - loss);
    EXPECT_EQ(riskAmount(), (bonus - loss).toString(2));
    const QJsonObject detail =
        call("GET", "/pay/withdraw/common/detail", {{"withdrawNo", withdrawNo}}, user.token).value("data").toObject();
    EXPECT_EQ(detail.value("lossCashBonus").toString(), loss.toString(2));
    // The ledger has the bonus taken off as a row of its own.
    int taken = 0;
    for (const sandbox::FundFlow& flow : store().fundFlows(live.id, 0, 0, 0, 100))
        taken += flow.type == "CREDIT" && flow.amount == -loss && flow.desc.contains(withdrawNo);
    EXPECT_EQ(taken, 1);

    // Undone, the money and the bonus come back, once.
    ASSERT_EQ(code(call("PUT", "/pay/withdraw/common/cancel", {{"withdrawNo", withdrawNo}}, user.token)), 200);
    EXPECT_EQ(code(call("PUT", "/pay/withdraw/common/cancel", {{"withdrawNo", withdrawNo}}, user.token)), 400);
    EXPECT_EQ(reload(live).balance, funded.balance);
    EXPECT_EQ(reload(live).credit, bonus);
}

TEST_F(WithdrawalBonusTest, ASmallBonusIsTakenWholeAndNoMore) {
    deposit(live, "500");
    ASSERT_EQ(code(control("POST", "withdraw/cashBonus", {{"accountId", live.accountId()}, {"amount", "3"}})), 200);
    saveBeneficiary();
    EXPECT_EQ(preview("100").value("data").toObject().value("lossCashBonus").toString(), "3.00");
    ASSERT_EQ(code(withdraw("100")), 200);
    EXPECT_TRUE(reload(live).credit.isZero());
    EXPECT_EQ(reload(live).balance, ExactDecimal::of("400"));
    // Without a bonus a withdrawal takes none.
    EXPECT_EQ(preview("100").value("data").toObject().value("lossCashBonus").toString(), "0.00");
    ASSERT_EQ(code(withdraw("100")), 200);
    EXPECT_TRUE(reload(live).credit.isZero());
}

// A position in profit raises the free margin above the balance; the withdrawals sent
// together with it take at most the balance between them, and the ledger holds what the
// account holds.
TEST_F(WithdrawalBonusTest, WithAPositionInProfitWithdrawalsTakeAtMostTheBalance) {
    firstDeposit("1500");
    saveBeneficiary();
    setBid("EURUSD", "1.10000");
    const auto opened = engine().openPosition(
        reload(live), sandbox::TradingEngine::MarketOrder{"EURUSD", true, "1", "", "", QString(), QString()});
    ASSERT_TRUE(opened.ok()) << opened.refusal().message.toStdString();
    setBid("EURUSD", "1.12000");
    const sandbox::TradeAccount funded = reload(live);
    const ExactDecimal balance = funded.balance;
    const ExactDecimal over = balance + ExactDecimal::of("100");
    const ExactDecimal part = (balance * ExactDecimal::of("0.4")).rounded(0);
    const sandbox::AccountCapital capital = engine().capital(funded, engine().pricesNow());
    ASSERT_GT(capital.freeMargin - funded.credit, over) << "the profit backs more than the balance";

    const QVariantMap onePart{{"money", part.toString(2)}, {"channelId", kEpay}};
    const QList<QJsonObject> answers =
        callTogether("POST", "/pay/withdraw/common",
                     {{{"money", over.toString(2)}, {"channelId", kEpay}}, onePart, onePart, onePart}, user.token);
    ASSERT_EQ(answers.size(), 4);
    EXPECT_EQ(code(answers.at(0)), 400) << "more than the balance";
    int accepted = 0;
    for (qsizetype i = 1; i < answers.size(); ++i)
        accepted += code(answers.at(i)) == 200;
    EXPECT_EQ(accepted, 2);
    const sandbox::TradeAccount after = reload(live);
    const ExactDecimal left = balance - part - part;
    EXPECT_EQ(after.balance, left);
    EXPECT_GE(after.credit.sign(), 0);
    ExactDecimal ledger;
    for (const sandbox::FundFlow& flow : store().fundFlows(live.id, 0, 0, 0, 1000))
        ledger += flow.amount;
    EXPECT_EQ(ledger, after.balance + after.credit);
    // What is left can go, and no cent more.
    EXPECT_EQ(code(withdraw((left + ExactDecimal::of("0.01")).toString(2))), 400);
    EXPECT_EQ(code(withdraw(left.toString(2))), 200);
    EXPECT_TRUE(reload(live).balance.isZero());
}

// A withdrawal sent again with its Idempotency-Key (a retry after a lost answer) gets the
// first answer and holds the money once, also across a restart; another key is another
// withdrawal; a key of the wrong form is refused and holds nothing.
TEST_F(WithdrawalBonusTest, AWithdrawalSentAgainWithItsKeyIsHeldOnce) {
    deposit(live, "1000");
    firstDeposit("100");
    saveBeneficiary();
    const ExactDecimal start = reload(live).balance;
    const QVariantMap hundred{{"money", "100"}, {"channelId", kEpay}};
    const auto withKey = [&](const QByteArray& key, const QVariantMap& params = {}) {
        return callTogether("POST", "/pay/withdraw/common", {params.isEmpty() ? hundred : params}, user.token,
                            {{"Idempotency-Key", key}})
            .value(0);
    };
    const QByteArray key = "3f2b8c1e-6d4a-4e8b-9a71-0c5d2e7f9b13";
    const QJsonObject first = withKey(key);
    ASSERT_EQ(code(first), 200) << first.value("msg").toString().toStdString();
    const QJsonObject again = withKey(key);
    EXPECT_EQ(again, first) << "the same answer, the same withdrawal number";
    EXPECT_EQ(reload(live).balance, start - ExactDecimal::of("100"));

    // The same key sent five times at once: one hold; every answer the first one's.
    const QByteArray together = "9c0e4f52-1b7d-4a3e-8f06-d2a9b5c4e781";
    const QList<QJsonObject> answers =
        callTogether("POST", "/pay/withdraw/common", QList<QVariantMap>(5, hundred), user.token,
                     {{"Idempotency-Key", together}});
    ASSERT_EQ(code(answers.at(0)), 200);
    for (const QJsonObject& answer : answers)
        EXPECT_TRUE(answer == answers.at(0) || code(answer) == 409) << code(answer);
    EXPECT_EQ(reload(live).balance, start - ExactDecimal::of("200"));

    // Kept in the database: a back end started again answers the same.
    restart();
    EXPECT_EQ(withKey(key), first);
    EXPECT_EQ(reload(live).balance, start - ExactDecimal::of("200"));

    // The same key for other parameters is refused as the key's refusal; another key is
    // another withdrawal.
    EXPECT_EQ(code(withKey(key, {{"money", "150"}, {"channelId", kEpay}})), 422);
    const QJsonObject other = withKey("a8d1f3c0-7e25-4b96-b4c8-5f0e1d2a3b67");
    ASSERT_EQ(code(other), 200);
    EXPECT_NE(other.value("data"), first.value("data"));
    EXPECT_EQ(reload(live).balance, start - ExactDecimal::of("300"));

    // Keys of another form hold nothing.
    for (const QByteArray& bad : {QByteArray(65, 'a'), QByteArray("two words"), QByteArray("under_score"),
                                  QByteArray("quote\"d"), QByteArray("\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87")})
        EXPECT_EQ(code(withKey(bad)), 400) << bad.toStdString();
    EXPECT_EQ(code(withKey(QByteArray(64, 'b'))), 200) << "64 characters are a key";
    EXPECT_EQ(reload(live).balance, start - ExactDecimal::of("400"));
    // Without a key every request is one of its own, as before.
    ASSERT_EQ(code(withdraw("100")), 200);
    ASSERT_EQ(code(withdraw("100")), 200);
    EXPECT_EQ(reload(live).balance, start - ExactDecimal::of("600"));
}
