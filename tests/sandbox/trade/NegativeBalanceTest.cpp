// A balance below zero, as a hedge leaves it: the losing leg's loss is booked while the
// other leg holds the profit; nothing is spent from the account until the balance is back
// at zero or above (no gift, withdrawal, new margin or debit, whatever the cash bonus); a
// deposit goes onto the debt; and once the account's last position closes, what is left
// below zero is written off once.

#include "TradeFixture.h"

#include "sandbox/desks/trade/BrokerTerms.h"
#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/desks/trade/TradingAccounts.h"
#include "sandbox/desks/trade/TradingEngine.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

using sandbox::ExactDecimal;
using sandbox::OrderStatus;
using sandbox::TradeAccount;
using sandbox::TradeOrder;
using sandbox::TradeOutcome;
using sandbox::TradingAccounts;
using sandbox::TradingEngine;

namespace {

class NegativeBalanceTest : public trade_test::TradeFixture {
protected:
    void SetUp() override {
        TradeFixture::SetUp();
        user = makeUser();
        live = openAccount(user, sandbox::AccountType::Live);
        deposit(live, "200");
        ASSERT_EQ(code(control("POST", "withdraw/cashBonus", {{"accountId", live.accountId()}, {"amount", "50"}})), 200);
        setBid("EURUSD", "1.10000");
    }
    TradeOutcome<TradeOrder> open(bool buy, const char* lots) {
        return engine().openPosition(reload(live), TradingEngine::MarketOrder{QStringLiteral("EURUSD"), buy,
                                                                              QString::fromLatin1(lots), {}, {}, {}, {}});
    }
    QList<sandbox::FundFlow> flowsOf(const char* type) {
        QList<sandbox::FundFlow> found;
        for (const sandbox::FundFlow& flow : store().fundFlows(live.id, 0, 0, 0, 1000))
            if (flow.type == QLatin1String(type))
                found.append(flow);
        return found;
    }
    // What the fund flows add up to is what the balance and the cash bonus hold.
    void expectLedgerHolds() {
        ExactDecimal sum;
        for (const sandbox::FundFlow& flow : store().fundFlows(live.id, 0, 0, 0, 1000))
            sum += flow.amount;
        const TradeAccount now = reload(live);
        EXPECT_EQ(sum, now.balance + now.credit);
    }
    // A hedge of 0.08 lots each way, and the price up 0.3: the sell leg's loss is booked,
    // the buy leg holds the profit. The balance: 200 less the loss.
    qint64 hedgeAndCloseTheLosingLeg() {
        const TradeOutcome<TradeOrder> bought = open(true, "0.08");
        const TradeOutcome<TradeOrder> sold = open(false, "0.08");
        EXPECT_TRUE(bought.ok() && sold.ok());
        setBid("EURUSD", "1.40000");
        EXPECT_EQ(store().order(bought.value().id)->status, OrderStatus::Open) << "a hedge is not stopped out";
        const auto closed = engine().closePosition(reload(live), sold.value().id, QString());
        EXPECT_TRUE(closed.ok()) << closed.refusal().message.toStdString();
        return bought.value().id;
    }
    qint64 newRoom() {
        const QJsonObject made = control("POST", "live/record",
                                         {{"id", 4712}, {"status", "LIVING"}, {"teacherId", 70001},
                                          {"liveTeacher", "Ada Moreau"}, {"title", "Hedging 101"}});
        EXPECT_EQ(code(made), 200);
        return made.value("data").toObject().value("id").toInteger();
    }

    User user;
    TradeAccount live;
};

} // namespace

TEST_F(NegativeBalanceTest, AHedgeMayTakeTheBalanceBelowZeroAndNothingIsSpentFromItThen) {
    const qint64 kept = hedgeAndCloseTheLosingLeg();
    const TradeAccount owing = reload(live);
    ASSERT_LT(owing.balance.sign(), 0) << "the loss is booked in full while the other leg is open";
    EXPECT_TRUE(flowsOf("NEGATIVE_BALANCE_PROTECTION").isEmpty()) << "not while a position is open";
    EXPECT_GT(engine().capital(owing, engine().pricesNow()).freeMargin, ExactDecimal(50)) << "the profit backs the debt";
    expectLedgerHolds();

    // Nothing is spent while the balance is below zero, the cash bonus included.
    TradingAccounts& accounts = server().tradingAccounts();
    EXPECT_EQ(accounts.spendable(owing, TradingAccounts::CreditUse::AfterBalance), ExactDecimal());
    EXPECT_EQ(accounts.spendable(owing, TradingAccounts::CreditUse::None), ExactDecimal());
    const qint64 room = newRoom();
    const QJsonObject gift = call("POST", "/live/gift", {{"roomId", room}, {"giftId", 2}, {"giftCount", 1}, {"accountId", live.accountId()}},
                                  user.token);
    EXPECT_NE(code(gift), 200) << "a gift from the cash bonus";
    EXPECT_NE(code(control("POST", "trade/funds", {{"accountId", live.accountId()}, {"amount", "-1"}})), 200)
        << "a reward taken back";
    const TradeOutcome<TradeOrder> more = open(true, "0.01");
    ASSERT_FALSE(more.ok()) << "new margin";
    EXPECT_EQ(more.refusal().code, sandbox::broker_terms::kInsufficientMargin);
    EXPECT_FALSE(engine()
                     .placePending(reload(live), TradingEngine::PendingOrder{QStringLiteral("EURUSD"), true, QStringLiteral("0.01"),
                                                                             QStringLiteral("1.30000"), {}, {}})
                     .ok())
        << "a pending order's margin";
    EXPECT_EQ(reload(live).balance, owing.balance);
    EXPECT_EQ(reload(live).credit, owing.credit);
    EXPECT_EQ(store().ordersOf(live.id, OrderStatus::Open).size(), 1);
    EXPECT_TRUE(store().ordersOf(live.id, OrderStatus::Pending).isEmpty());
    EXPECT_TRUE(control("GET", "live/gifts", {{"userId", user.id}}).value("data").toArray().isEmpty());

    // A deposit goes onto the debt; the account still spends nothing until it is paid.
    deposit(live, "100");
    EXPECT_EQ(reload(live).balance, owing.balance + ExactDecimal(100));
    EXPECT_EQ(accounts.spendable(reload(live), TradingAccounts::CreditUse::AfterBalance), ExactDecimal());
    expectLedgerHolds();

    // The price comes back: the profit is gone, the stop-out closes the last leg, and what is
    // left below zero is written off, once.
    setBid("EURUSD", "1.10000");
    EXPECT_EQ(store().order(kept)->status, OrderStatus::Closed);
    const QList<sandbox::FundFlow> protection = flowsOf("NEGATIVE_BALANCE_PROTECTION");
    ASSERT_EQ(protection.size(), 1);
    EXPECT_GT(protection.first().amount.sign(), 0);
    EXPECT_EQ(reload(live).balance, ExactDecimal());
    expectLedgerHolds();
    setBid("EURUSD", "1.09000");
    setBid("EURUSD", "1.10000");
    EXPECT_EQ(flowsOf("NEGATIVE_BALANCE_PROTECTION").size(), 1);
    // From a balance of zero, the account pays again as far as it holds.
    EXPECT_EQ(accounts.spendable(reload(live), TradingAccounts::CreditUse::AfterBalance), reload(live).credit);
}

TEST_F(NegativeBalanceTest, ClosingTheLastPositionWritesOffWhatIsLeftOnceWhoeverClosesIt) {
    const qint64 kept = hedgeAndCloseTheLosingLeg();
    // The user closes the other leg after the price fell back a little: its profit covers
    // most of the debt; the rest is written off with the close.
    setBid("EURUSD", "1.37500");
    ASSERT_EQ(store().order(kept)->status, OrderStatus::Open);
    const ExactDecimal before = reload(live).balance;
    const auto closed = engine().closePosition(reload(live), kept, QString());
    ASSERT_TRUE(closed.ok()) << closed.refusal().message.toStdString();
    const QList<sandbox::FundFlow> protection = flowsOf("NEGATIVE_BALANCE_PROTECTION");
    ASSERT_EQ(protection.size(), 1);
    const ExactDecimal booked = closed.value().profit + closed.value().storage - closed.value().commission;
    EXPECT_EQ(protection.first().amount, -(before + booked));
    EXPECT_EQ(reload(live).balance, ExactDecimal());
    expectLedgerHolds();

    // A single position closed at a loss beyond the balance: the same, at once.
    deposit(live, "20");
    const TradeOutcome<TradeOrder> alone = open(false, "0.01");
    ASSERT_TRUE(alone.ok()) << alone.refusal().message.toStdString();
    setBid("EURUSD", "1.42000");
    ASSERT_EQ(store().order(alone.value().id)->status, OrderStatus::Open);
    ASSERT_TRUE(engine().closePosition(reload(live), alone.value().id, QString()).ok());
    EXPECT_EQ(flowsOf("NEGATIVE_BALANCE_PROTECTION").size(), 2);
    EXPECT_EQ(reload(live).balance, ExactDecimal());
    expectLedgerHolds();
}
