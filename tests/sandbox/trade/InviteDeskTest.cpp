// The referral desk spoken to as the app speaks: friends cash counted once for a position
// held across a month end, the bonus unlock counting lots the same way, who may bind to
// whom, and the friends who help unlock the bonus, from the real invitees.

#include "TradeFixture.h"

#include "sandbox/desks/invite/InviteDesk.h"
#include "sandbox/storage/SandboxDatabase.h"
#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/desks/trade/TradingAccounts.h"

#include <QDateTime>
#include <QJsonArray>
#include <QTimeZone>

namespace {

// Speaks to the invite, bonus and coupon endpoints over the API and compares their answers with
// each other and with the rows booked in the store. A test makes users, binds an invitee to an
// inviter, deposits, opens positions, and then reads the month's figures. The order matters: a
// user who has deposited can no longer bind, so the binding comes before the friend's first
// deposit. Time is not waited for; stored timestamps are rewritten in the server's database, which
// the endpoints then read.
class InviteDeskTest : public trade_test::TradeFixture {
protected:
    static QJsonObject data(const QJsonObject& answer) { return answer.value(QStringLiteral("data")).toObject(); }
    // The code is asked for with the inviter's own token, while bind() below posts it with the
    // invitee's. Passing the same user twice therefore tries a binding to oneself.
    QString codeOf(const User& user) {
        return data(call("GET", "/activity/invite/inviterData", {}, user.token)).value("inviteCode").toString();
    }
    int bind(const User& invitee, const User& inviter) {
        return code(call("POST", "/activity/invite/bindInviter", {{"inviteCode", codeOf(inviter)}}, invitee.token));
    }
    // The price is fixed just above the 1.10000 bid, so callers set that bid first. A refused
    // order only records a failure here and yields id 0, which is why a caller that needs the id
    // asserts it is above zero.
    qint64 openPosition(const User& user, const sandbox::TradeAccount& account, const char* volume) {
        const QJsonObject opened = call("POST", "/trade/order/open",
                                        {{"accountId", account.accountId()}, {"symbol", "EURUSD"}, {"direction", "BUY"},
                                         {"volume", volume}, {"price", "1.10012"}},
                                        user.token);
        EXPECT_EQ(code(opened), 200) << opened.value("msg").toString().toStdString();
        return data(opened).value("orderId").toVariant().toLongLong();
    }
    void closePosition(const User& user, const sandbox::TradeAccount& account, qint64 orderId) {
        const QJsonObject closed =
            call("POST", "/trade/order/close", {{"accountId", account.accountId()}, {"orderId", orderId}}, user.token);
        EXPECT_EQ(code(closed), 200) << closed.value("msg").toString().toStdString();
    }
    // The friends cash booked into the account (the first deposit's share aside).
    sandbox::ExactDecimal friendsCash(const sandbox::TradeAccount& account) {
        sandbox::ExactDecimal sum;
        // The description is compared as well as the type, because INVITE rows also book the share
        // of a friend's first deposit, which would inflate the sum.
        for (const sandbox::FundFlow& flow : store().fundFlows(account.id, 0, 0, 0, 100))
            if (flow.type == QLatin1String("INVITE") && flow.desc == QLatin1String("Friends cash"))
                sum += flow.amount;
        return sum;
    }
    // The time is bound first and the id second, so the statement must have its placeholders in
    // that order. The assertion leaves only this helper, not the test that called it.
    void setTime(const char* sql, qint64 ms, const QString& id) {
        ASSERT_TRUE(server().database().query(QString::fromLatin1(sql), ms, id).run()) << sql;
    }
    static qint64 monthStart(int monthsBack) {
        const QDate today = QDateTime::currentDateTimeUtc().date();
        // Going to the first day before stepping back avoids month-length trouble: from 31 March,
        // one month back is 1 February 00:00 UTC. From January it lands in December of the year
        // before.
        return QDateTime(QDate(today.year(), today.month(), 1).addMonths(-monthsBack), QTime(0, 0), QTimeZone::utc())
            .toMSecsSinceEpoch();
    }
};

} // namespace

TEST_F(InviteDeskTest, APositionHeldAcrossAMonthEndEarnsFriendsCashOnceAndUnlocksOnce) {
    const User inviter = makeUser();
    const sandbox::TradeAccount inviterLive = openAccount(inviter, sandbox::AccountType::Live);
    const User friendUser = makeUser();
    ASSERT_EQ(bind(friendUser, inviter), 200);
    const sandbox::TradeAccount friendLive = openAccount(friendUser, sandbox::AccountType::Live);
    deposit(friendLive, "1000");
    setBid("EURUSD", "1.10000");
    const qint64 order = openPosition(friendUser, friendLive, "0.1");
    ASSERT_GT(order, 0);

    // The friend joined and opened the position last month; it is still held now.
    const qint64 lastMonth = monthStart(1);
    // Binding at one hour and opening at two hours into the month keeps the position after the
    // binding and well inside the 30 days that pay double.
    setTime("UPDATE invite_binds SET bind_time = ? WHERE invitee_id = ?", lastMonth + 3600 * 1000, friendUser.id);
    setTime("UPDATE trade_orders SET open_time = ? WHERE id = ?", lastMonth + 2 * 3600 * 1000, QString::number(order));

    // Last month's cash (0.1 lots at 5 USD, doubled in the first 30 days) is paid once.
    QJsonObject month = data(call("GET", "/activity/invite/monthInviterInfo", {}, inviter.token));
    EXPECT_EQ(month.value("monthTotalCash").toString(), "0.00") << "nothing was opened this month";
    // 0.1 lots at 5 USD make 0.50, doubled to 1. A position counted in both months would show
    // more.
    EXPECT_EQ(friendsCash(inviterLive), sandbox::ExactDecimal::of("1"));

    // Closing it this month earns nothing more, however often the inviter asks.
    closePosition(friendUser, friendLive, order);
    // Two rounds, so that anything booked by the first round's requests would show in the second.
    // With nothing left to receive, the claim itself must be refused.
    for (int i = 0; i < 2; ++i) {
        month = data(call("GET", "/activity/invite/monthInviterInfo", {}, inviter.token));
        EXPECT_EQ(month.value("monthTotalCash").toString(), "0.00");
        EXPECT_EQ(month.value("monthCanReceiveCash").toString(), "0.00");
        EXPECT_EQ(code(call("POST", "/activity/invite/receiveCash", {}, inviter.token)), 400);
    }
    EXPECT_EQ(friendsCash(inviterLive), sandbox::ExactDecimal::of("1"));

    // The bonus unlock counts the same position in last month only.
    const QJsonObject bonus = data(call("GET", "/activity/bonus/bonusInfo", {}, friendUser.token));
    // The position was closed this month but opened in the last one, and the opening decides the
    // month, so this month's lots stay at zero.
    EXPECT_EQ(bonus.value("cumulativeHandMonth").toString(), "0.00");
    EXPECT_EQ(bonus.value("convertibleBonus").toString(), "0.00");
}

TEST_F(InviteDeskTest, APositionOpenedThisMonthCountsWithAllItsLotsHeldOrClosed) {
    const User inviter = makeUser();
    openAccount(inviter, sandbox::AccountType::Live);
    const User friendUser = makeUser();
    ASSERT_EQ(bind(friendUser, inviter), 200);
    const sandbox::TradeAccount friendLive = openAccount(friendUser, sandbox::AccountType::Live);
    deposit(friendLive, "1000");
    setBid("EURUSD", "1.10000");
    const qint64 order = openPosition(friendUser, friendLive, "0.2");
    const QString before = data(call("GET", "/activity/invite/monthInviterInfo", {}, inviter.token)).value("monthTotalCash").toString();
    EXPECT_EQ(before, "2.00") << "0.2 lots at 5 USD, doubled";
    closePosition(friendUser, friendLive, order);
    // Compared with the figure taken while the position was held: closing must neither add the
    // lots again nor drop them.
    EXPECT_EQ(data(call("GET", "/activity/invite/monthInviterInfo", {}, inviter.token)).value("monthTotalCash").toString(), before);
    // The full 0.20 lots count once; counting both the opening and the closing would give 0.40.
    EXPECT_EQ(data(call("GET", "/activity/bonus/bonusInfo", {}, friendUser.token)).value("cumulativeHandMonth").toString(), "0.20");
}

TEST_F(InviteDeskTest, BindingIsForNewUsersOnceAndNeverBackToAFriendTheyInvited) {
    const User a = makeUser();
    const User b = makeUser();
    const User c = makeUser();
    EXPECT_EQ(bind(a, a), 400) << "the own code";
    ASSERT_EQ(bind(b, a), 200);
    // c is a stranger to both users at this point, so only the binding b already has can be the
    // reason for the refusal.
    EXPECT_EQ(bind(b, c), 400) << "already bound";
    EXPECT_EQ(bind(a, b), 400) << "back to the friend a invited";
    // Lengthens the chain to a, b, c, so the next check has to follow inviters over two steps:
    // from c to b, and from b to a.
    ASSERT_EQ(bind(c, b), 200);
    EXPECT_EQ(bind(a, c), 400) << "back through a friend's friend";

    // A user who signed up long ago, or has deposited already, binds no more.
    const User old = makeUser();
    setTime("UPDATE users SET created_ms = ? WHERE id = ?",
            QDateTime::currentMSecsSinceEpoch() - qint64(sandbox::InviteDesk::kBindDays + 1) * 24 * 3600 * 1000, old.id);
    EXPECT_EQ(bind(old, a), 400);
    const User depositor = makeUser();
    // This user has only just signed up, so the deposit alone explains the refusal.
    deposit(openAccount(depositor, sandbox::AccountType::Live), "100");
    EXPECT_EQ(bind(depositor, a), 400) << "a deposit before the binding earns the inviter nothing";
    const QJsonObject bindInfo = call("GET", "/activity/invite/bindInfo", {}, depositor.token);
    // Qt's isNull() holds for an explicit JSON null only; an answer lacking the field would fail
    // here.
    EXPECT_TRUE(bindInfo.value("data").isNull());

    // A binding brings its coupon with it, once.
    int coupons = 0;
    // b was bound once and refused once, so a single coupon also shows that the refused attempt
    // granted none.
    for (const QJsonValue& coupon :
         data(call("GET", "/redpackage/available", {{"pageNum", 1}, {"pageSize", 50}}, b.token)).value("list").toArray())
        coupons += coupon.toObject().value("name").toString() == QLatin1String("Invited friend cashback");
    EXPECT_EQ(coupons, 1);
}

TEST_F(InviteDeskTest, TheFriendsWhoHelpAreTheInviteesWhoTradedThisMonth) {
    const User user = makeUser();
    const sandbox::TradeAccount own = openAccount(user, sandbox::AccountType::Live);
    deposit(own, "500");
    QJsonObject detail = data(call("GET", "/activity/bonus/friendHelpDetail", {{"pageNum", 1}, {"pageSize", 20}}, user.token));
    EXPECT_EQ(detail.value("friendCount").toString(), "0");
    EXPECT_TRUE(detail.value("friendRankingList").toArray().isEmpty());

    setBid("EURUSD", "1.10000");
    // A null volume marks a friend who binds but never opens an account or trades.
    const struct {
        const char* lots;
    } friends[] = {{"0.1"}, {"0.3"}, {nullptr}};
    for (const auto& f : friends) {
        const User friendUser = makeUser();
        ASSERT_EQ(bind(friendUser, user), 200);
        if (!f.lots)
            continue;
        const sandbox::TradeAccount live = openAccount(friendUser, sandbox::AccountType::Live);
        deposit(live, "1000");
        openPosition(friendUser, live, f.lots);
    }
    detail = data(call("GET", "/activity/bonus/friendHelpDetail", {{"pageNum", 1}, {"pageSize", 20}}, user.token));
    EXPECT_EQ(detail.value("friendCount").toString(), "2") << "the friend who did not trade did not help";
    // 0.30 lots help with 30.00 and 0.10 lots with 10.00, together 40.00.
    EXPECT_EQ(detail.value("friendBonus").toString(), "40.00");
    const QJsonArray ranking = detail.value("friendRankingList").toArray();
    ASSERT_EQ(ranking.size(), 2);
    // The larger volume ranks first, although that friend was bound second.
    EXPECT_EQ(ranking.at(0).toObject().value("transactionHands").toString(), "0.30");
    EXPECT_EQ(ranking.at(0).toObject().value("helpExchange").toString(), "30.00");
    EXPECT_EQ(ranking.at(1).toObject().value("transactionHands").toString(), "0.10");
    // With one entry a page, the second page holds the second of the two friends; an answer that
    // ignored paging would hold both.
    EXPECT_TRUE(data(call("GET", "/activity/bonus/friendHelpDetail", {{"pageNum", 2}, {"pageSize", 1}}, user.token))
                    .value("friendRankingList")
                    .toArray()
                    .size()
                == 1);

    // The bonus summary says the same, and the friends' lots unlock the user's bonus.
    const QJsonObject bonus = data(call("GET", "/activity/bonus/bonusInfo", {}, user.token));
    EXPECT_EQ(bonus.value("friendCount").toString(), "2");
    EXPECT_EQ(bonus.value("friendBonus").toString(), "40.00");
    // The user has traded nothing, so the unlocking comes from the friends alone, and the smaller
    // of 40 and 20 is what can be exchanged.
    EXPECT_EQ(bonus.value("convertibleBonus").toString(), "20.00")
        << "the friends unlock 40, of which the 20 available (the deposit task) can be exchanged";
}

TEST_F(InviteDeskTest, TheCouponDotFollowsTheCouponsThatCanBeClaimed) {
    const User user = makeUser();
    // Asks the server afresh at each use, so the same check can follow every step below.
    const auto canReceive = [&] {
        return data(call("GET", "/redpackage/canReceive", {}, user.token)).value("canReceive").toBool();
    };
    EXPECT_EQ(code(call("GET", "/redpackage/canReceive")), 401);
    EXPECT_TRUE(canReceive()) << "the welcome cashback waits to be claimed";
    QString welcome;
    for (const QJsonValue& coupon :
         data(call("GET", "/redpackage/available", {{"pageNum", 1}, {"pageSize", 50}}, user.token)).value("list").toArray())
        if (coupon.toObject().value("status").toString() == QLatin1String("CAN_RECEIVE"))
            welcome = coupon.toObject().value("id").toString();
    // Without a claimable coupon the id stays empty and the claim below would test nothing.
    ASSERT_FALSE(welcome.isEmpty());
    ASSERT_EQ(code(call("POST", "/redpackage/get", {{"id", welcome}}, user.token)), 200);
    EXPECT_FALSE(canReceive()) << "the deposit bonus waits for a deposit";
    deposit(openAccount(user, sandbox::AccountType::Live), "100");
    // The deposit makes a further coupon claimable, so the dot returns after the welcome coupon
    // was taken.
    EXPECT_TRUE(canReceive());
}
