// The broker's ledger holds every debit to what the account can pay, whoever asks: the
// balance never goes below zero, the cash bonus (the credit) pays only where the ledger lets
// it and is then booked from the credit, and what the fund flows add up to is what the
// account holds, also when many requests arrive together.

#include "TradeFixture.h"

#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/desks/trade/TradingAccounts.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

using sandbox::ExactDecimal;
using sandbox::TradingAccounts;

namespace {

class LedgerBoundsTest : public trade_test::TradeFixture {
protected:
    // What the account's fund flows add up to (no position was ever closed on it).
    ExactDecimal ledgerSum(const sandbox::TradeAccount& account) {
        ExactDecimal sum;
        for (const sandbox::FundFlow& flow : store().fundFlows(account.id, 0, 0, 0, 1000))
            sum += flow.amount;
        return sum;
    }
    qint64 newRoom() {
        const QJsonObject made = control("POST", "live/record",
                                         {{"id", 4711}, {"status", "LIVING"}, {"teacherId", 70001},
                                          {"liveTeacher", "Ada Moreau"}, {"title", "Gold before the jobs report"}});
        EXPECT_EQ(code(made), 200);
        return made.value("data").toObject().value("id").toInteger();
    }
};

} // namespace

TEST_F(LedgerBoundsTest, GiftsSentTogetherSpendTheBalanceThenTheBonusAndNeverBelowZero) {
    const User user = makeUser();
    const sandbox::TradeAccount live = openAccount(user, sandbox::AccountType::Live);
    deposit(live, "12");
    ASSERT_EQ(code(control("POST", "withdraw/cashBonus", {{"accountId", live.accountId()}, {"amount", "20"}})), 200);
    const qint64 room = newRoom();

    // Twenty roses of 5.00 at once: 32.00 pays for six of them (12.00 of balance, 18.00 of
    // bonus); the rest are refused whole.
    const QList<QVariantMap> gifts(20, QVariantMap{{"roomId", room}, {"giftId", 2}, {"giftCount", 1},
                                                   {"accountId", live.accountId()}});
    const QList<QJsonObject> answers = callTogether("POST", "/live/gift", gifts, user.token);
    int accepted = 0;
    for (const QJsonObject& answer : answers) {
        accepted += code(answer) == 200;
        EXPECT_TRUE(code(answer) == 200 || code(answer) == 1605) << code(answer);
    }
    EXPECT_EQ(accepted, 6);
    const sandbox::TradeAccount after = reload(live);
    EXPECT_EQ(after.balance, ExactDecimal());
    EXPECT_EQ(after.credit, ExactDecimal::of("2"));
    EXPECT_EQ(ledgerSum(live), after.balance + after.credit);
    // The bonus's part is booked from the credit, as rows of its own.
    ExactDecimal fromCredit;
    for (const sandbox::FundFlow& flow : store().fundFlows(live.id, 0, 0, 0, 1000))
        if (flow.type == "CREDIT" && flow.amount.sign() < 0)
            fromCredit += flow.amount;
    EXPECT_EQ(fromCredit, ExactDecimal::of("-18"));
    EXPECT_EQ(control("GET", "live/gifts", {{"userId", user.id}}).value("data").toArray().size(), 6);
}

TEST_F(LedgerBoundsTest, NoDebitTakesTheBalanceBelowZeroWhateverAsks) {
    const User user = makeUser();
    const sandbox::TradeAccount live = openAccount(user, sandbox::AccountType::Live);
    deposit(live, "100");
    ASSERT_EQ(code(control("POST", "withdraw/cashBonus", {{"accountId", live.accountId()}, {"amount", "50"}})), 200);
    TradingAccounts& accounts = server().tradingAccounts();
    const struct {
        const char* name;
        const char* amount;
        TradingAccounts::CreditUse use;
        bool booked;
    } debits[] = {
        {"more than the balance, the bonus left out", "100.01", TradingAccounts::CreditUse::None, false},
        {"the whole balance", "100", TradingAccounts::CreditUse::None, true},
        {"a cent of nothing", "0.01", TradingAccounts::CreditUse::None, false},
        {"more than the bonus", "50.01", TradingAccounts::CreditUse::AfterBalance, false},
        {"the whole bonus", "50", TradingAccounts::CreditUse::AfterBalance, true},
        {"a cent more", "0.01", TradingAccounts::CreditUse::AfterBalance, false},
        {"fractions of a cent", "0.001", TradingAccounts::CreditUse::AfterBalance, false},
    };
    for (const auto& d : debits) {
        const sandbox::TradeAccount before = reload(live);
        const auto spent = accounts.spend(before, ExactDecimal::of(d.amount), d.use, "TEST", d.name);
        EXPECT_EQ(spent.ok(), d.booked) << d.name;
        const sandbox::TradeAccount now = reload(live);
        EXPECT_EQ(before.balance + before.credit - now.balance - now.credit,
                  d.booked ? ExactDecimal::of(d.amount) : ExactDecimal())
            << d.name;
        EXPECT_GE(now.balance.sign(), 0) << d.name;
        EXPECT_GE(now.credit.sign(), 0) << d.name;
        EXPECT_EQ(ledgerSum(live), now.balance + now.credit) << d.name;
    }
    // The back office's own debit obeys the same rule.
    deposit(live, "10");
    EXPECT_EQ(code(control("POST", "trade/funds", {{"accountId", live.accountId()}, {"amount", "-10.01"}})), 400);
    EXPECT_EQ(reload(live).balance, ExactDecimal::of("10"));
}
