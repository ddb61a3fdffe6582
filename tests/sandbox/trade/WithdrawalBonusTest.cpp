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
