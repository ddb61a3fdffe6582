// A request that names a trading account acts on that account or on none: another user's
// account, one of the caller's of the wrong kind, an unknown number or no number at all is
// refused, and nothing is booked, held or made on any other account of the caller's.

#include "TradeFixture.h"

#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/desks/user/UserStore.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <optional>

using sandbox::ExactDecimal;

namespace {

// Sets up a caller with a live and a demo account and another user with a live one, then compares
// what they hold before and after a request, so that a booking on the wrong account shows even
// when the answer was a refusal.
class NamedAccountTest : public trade_test::TradeFixture {
protected:
    static constexpr qint64 kEpay = 101;

    // Both live accounts get 500, more than the withdrawal of 100 asks for, so money is there to
    // be taken wrongly. The beneficiary comes last, as it needs the user.
    void SetUp() override {
        TradeFixture::SetUp();
        user = makeUser();
        live = openAccount(user, sandbox::AccountType::Live);
        demo = openAccount(user, sandbox::AccountType::Demo);
        other = makeUser();
        othersLive = openAccount(other, sandbox::AccountType::Live);
        deposit(live, "500");
        deposit(othersLive, "500");
        saveBeneficiary();
    }
    // Saves the bank details a withdrawal goes to. The code has to be requested first; it is then
    // read from the server's user store, where a person would read it on the phone. If none is
    // found an empty code is sent, and the last assertion judges the answer.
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
    // What the caller's accounts hold and what was made for the caller: any change is a
    // booking the request should not have made.
    struct Held {
        // The other user's balance is kept too, so money taken from that account is noticed as
        // well as money taken from the caller.
        ExactDecimal live, demo, others;
        qsizetype deposits = 0, withdrawals = 0, positions = 0;
        // Compares all the fields, so a field added later takes part without further work.
        bool operator==(const Held&) const = default;
        // GoogleTest finds this by argument lookup and uses it when a comparison fails; without it
        // the values would be printed as raw bytes.
        friend void PrintTo(const Held& h, std::ostream* out) {
            *out << "live " << h.live.toString().toStdString() << ", demo " << h.demo.toString().toStdString()
                 << ", other's " << h.others.toString().toStdString() << ", " << h.deposits << " deposits, "
                 << h.withdrawals << " withdrawals, " << h.positions << " positions";
        }
    };
    // The account members are copies from SetUp and serve here only for their ids; balances are
    // reloaded from the store on each call. Positions are open orders on the three accounts, while
    // deposits and withdrawals are those of the caller.
    Held held() {
        qsizetype positions = 0;
        for (const sandbox::TradeAccount& account : {live, demo, othersLive})
            positions += store().ordersOf(account.id, sandbox::OrderStatus::Open).size();
        // The values follow the order of the fields in Held. Neighbours share a type, so two
        // swapped ones would still compile.
        return {reload(live).balance,
                reload(demo).balance,
                reload(othersLive).balance,
                control("GET", "pay/orders", {{"userId", user.id}}).value("data").toArray().size(),
                control("GET", "withdraw/orders", {{"userId", user.id}}).value("data").toArray().size(),
                positions};
    }
    // Takes the parameters by value, so the row of the table stays as it was for the next name.
    static QVariantMap with(QVariantMap params, const QString& accountId) {
        params.insert("accountId", accountId);
        return params;
    }

    User user, other;
    sandbox::TradeAccount live, demo, othersLive;
};

} // namespace

TEST_F(NamedAccountTest, AnAccountThatIsNotTheCallersOfTheKindNeededIsRefusedAndNothingIsBooked) {
    // A year ahead, so the card has not expired whenever the test runs.
    const QDate next = QDate::currentDate().addYears(1);
    const qint64 room = code(control("POST", "live/record", {{"id", 4713}, {"status", "LIVING"}, {"teacherId", 70001},
                                                            {"liveTeacher", "Ada Moreau"}, {"title", "Accounts"}})) == 200
                            ? 4713
                            : 0;
    // The gift row needs a room that exists; otherwise its refusal would say nothing about the
    // account.
    ASSERT_GT(room, 0);
    // The kind of account an endpoint acts on. Any means that the caller's live and demo accounts
    // are both accepted, so only foreign or malformed names can be refused there.
    enum class Needs { Any, Live, Demo };
    const struct {
        const char* name;
        const char* method;
        const char* path;
        QVariantMap params;
        Needs needs;
    } endpoints[] = {
        {"a withdrawal", "POST", "/pay/withdraw/common", {{"money", "100"}, {"channelId", kEpay}}, Needs::Live},
        {"the withdrawal page's risk amount", "GET", "/pay/withdraw/common/pageInfo", {{"channelId", kEpay}}, Needs::Any},
        {"the risk amount", "GET", "/pay/withdraw/risk", {}, Needs::Any},
        {"a web payment", "GET", "/pay/h5/h5Page", {{"channelId", 2}, {"money", "50"}}, Needs::Live},
        {"a bank transfer", "POST", "/pay/remittance/order", {{"channelId", 4}, {"orderRecharge", "100"}}, Needs::Live},
        {"a USDT transfer", "POST", "/pay/digital/currency/order", {{"channelId", 51}, {"orderRecharge", "100"}}, Needs::Live},
        {"a card payment",
         "POST",
         "/pay/creditcard/pay",
         {{"channelId", 1}, {"money", "100"}, {"cardNo", "4111111111111111"}, {"firstName", "Ada"}, {"lastName", "Lovelace"},
          {"expiryYear", QString::number(next.year())}, {"expiryMonth", QString::number(next.month())}, {"cvv2", "123"},
          {"cardIssuer", "VISA"}},
         Needs::Live},
        {"a gift", "POST", "/live/gift", {{"roomId", room}, {"giftId", 2}, {"giftCount", 1}}, Needs::Live},
        {"the capital", "GET", "/trade/account/capital", {}, Needs::Any},
        {"the leverages", "GET", "/trade/account/leverageList", {}, Needs::Any},
        {"a leverage", "PUT", "/trade/account/leverage", {{"leverage", "200"}}, Needs::Any},
        {"the trade statistics", "GET", "/trade/query/statistic", {}, Needs::Any},
        {"a market order", "POST", "/trade/order/open", {{"symbol", "EURUSD"}, {"direction", "BUY"}, {"volume", "0.01"}}, Needs::Any},
        {"a pending order", "POST", "/trade/pending/add",
         {{"symbol", "EURUSD"}, {"direction", "BUY"}, {"volume", "0.01"}, {"pendingPrice", "0.50000"}}, Needs::Any},
        {"the fund flow", "GET", "/trade/query/capitalFlow/list", {}, Needs::Any},
        {"the positions", "GET", "/trade/query/holdPositionRealtime/list", {}, Needs::Any},
        {"a demo account's new month", "PUT", "/trade/account/expireTime/demo/reset", {}, Needs::Demo},
        {"a demo account's funds reset", "PUT", "/trade/account/capital/demo/reset", {}, Needs::Demo},
    };
    const struct {
        const char* name;
        QString accountId;
        // Otherwise the name is wrong only for endpoints with this need: the caller's demo account
        // carries Live, because it is refused where a live account is needed.
        std::optional<Needs> refusedWhere; // none: refused everywhere
    } names[] = {
        {"another user's live account", othersLive.accountId(), std::nullopt},
        {"an unknown number", QStringLiteral("99999999"), std::nullopt},
        {"not a number", QStringLiteral("abc"), std::nullopt},
        {"a number with a space", QStringLiteral(" ") + live.accountId(), std::nullopt},
        {"the caller's demo account", demo.accountId(), Needs::Live},
        {"the caller's live account", live.accountId(), Needs::Demo},
    };
    // Each endpoint is tried with each name that is wrong for it. The four names refused
    // everywhere meet all 18 endpoints, the demo account the 6 that need a live one, and the live
    // account the 2 that need a demo one: 80 cases.
    for (const auto& e : endpoints) {
        for (const auto& n : names) {
            // Skips pairs that are legitimate. The caller's demo account is tried on a withdrawal,
            // but not on a leverage, which takes either kind.
            if (n.refusedWhere && *n.refusedWhere != e.needs)
                continue;
            SCOPED_TRACE(std::string(e.name) + " on " + n.name);
            // Taken anew for each case, so a wrong booking fails the case that made it and not
            // those after it.
            const Held before = held();
            const QJsonObject answer = call(e.method, QString::fromLatin1(e.path), with(e.params, n.accountId), user.token);
            // Any code but 200 counts as a refusal, since the endpoints need not agree on one.
            EXPECT_NE(code(answer), 200) << answer.value("msg").toString().toStdString();
            // Checked apart from the code: a request could be refused and still have booked
            // something.
            EXPECT_EQ(held(), before);
        }
    }
    // The caller's own live account still does.
    const QJsonObject own = call("POST", "/pay/withdraw/common", {{"money", "100"}, {"channelId", kEpay}, {"accountId", live.accountId()}},
                                 user.token);
    ASSERT_EQ(code(own), 200) << own.value("msg").toString().toStdString();
    // 500 less the 100 withdrawn. It also shows that the withdrawal refused above is accepted with
    // the right account, so the account was the reason for the refusal.
    EXPECT_EQ(reload(live).balance, ExactDecimal(400));
    EXPECT_EQ(reload(othersLive).balance, ExactDecimal(500));
}

TEST_F(NamedAccountTest, WithoutANameTheCallersLiveAccountIsMeantAndWithoutOneNothingIsMade) {
    // The app names no account where the user has one of the kind: that one it is.
    const QJsonObject made = call("POST", "/pay/remittance/order", {{"channelId", 4}, {"orderRecharge", "100"}}, user.token);
    ASSERT_EQ(code(made), 200) << made.value("msg").toString().toStdString();
    const QString orderNo = made.value("data").toObject().value("orderNo").toString();
    // The account is read back from the stored order. The user has a demo account too, so this
    // shows which one was chosen.
    EXPECT_EQ(call("GET", "/pay/order/orderDetail", {{"orderNo", orderNo}}, user.token).value("data").toObject().value("accountId").toString(),
              live.accountId());
    // A user with only a demo account has no live account to fall back to.
    const User demoOnly = makeUser();
    const sandbox::TradeAccount itsDemo = openAccount(demoOnly, sandbox::AccountType::Demo);
    // Refused both without a name and, below, with the demo account named: a transfer needs a live
    // account, and the demo one is not taken in its place.
    EXPECT_EQ(code(call("POST", "/pay/remittance/order", {{"channelId", 4}, {"orderRecharge", "100"}}, demoOnly.token)), 400);
    EXPECT_EQ(code(call("POST", "/pay/remittance/order",
                        {{"channelId", 4}, {"orderRecharge", "100"}, {"accountId", itsDemo.accountId()}}, demoOnly.token)),
              400);
    // Neither refused request may leave an order behind.
    EXPECT_TRUE(control("GET", "pay/orders", {{"userId", demoOnly.id}}).value("data").toArray().isEmpty());
    // The risk amount of a named account of the caller's is that account's.
    ASSERT_EQ(code(control("POST", "withdraw/cashBonus", {{"accountId", live.accountId()}, {"amount", "7"}})), 200);
    // The bonus of 7 just booked is this account's risk amount, given with two decimals.
    EXPECT_EQ(call("GET", "/pay/withdraw/risk", {{"accountId", live.accountId()}}, user.token).value("data").toObject().value("riskAmount").toString(),
              "7.00");
    // The demo account has no bonus, so it answers 0.00 although the same user's live account has
    // 7.00: the amount belongs to the account, not the user.
    EXPECT_EQ(call("GET", "/pay/withdraw/risk", {{"accountId", demo.accountId()}}, user.token).value("data").toObject().value("riskAmount").toString(),
              "0.00");
    // With no account named, the answer is the live account's again.
    EXPECT_EQ(call("GET", "/pay/withdraw/risk", {}, user.token).value("data").toObject().value("riskAmount").toString(), "7.00");
}
