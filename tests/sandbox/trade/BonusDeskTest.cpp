// The bonus, coupon and community-group endpoints spoken to as the app speaks: tasks that
// complete from real events and pay once, exchanges booked once through the account's
// ledger, coupons claimed once, groups joined once.

#include "TradeFixture.h"

#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/desks/trade/TradingAccounts.h"

#include <QJsonArray>
#include <QSet>

namespace {

class BonusDeskTest : public trade_test::TradeFixture {
protected:
    static QJsonObject data(const QJsonObject& answer) { return answer.value(QStringLiteral("data")).toObject(); }
    static QJsonArray page(const QJsonObject& answer) { return data(answer).value(QStringLiteral("list")).toArray(); }
    static QMap<QString, QString> taskStatuses(const QJsonObject& answer) {
        QMap<QString, QString> statuses;
        for (const QJsonValue& task : answer.value(QStringLiteral("data")).toArray())
            statuses.insert(task.toObject().value("id").toString(), task.toObject().value("status").toString());
        return statuses;
    }
    QJsonObject info(const User& user) { return data(call("GET", "/activity/bonus/bonusInfo", {}, user.token)); }
    QJsonArray records(const User& user) {
        return page(call("POST", "/activity/bonus/bonusRecord", {{"pageNum", 1}, {"pageSize", 20}}, user.token));
    }
    QList<sandbox::FundFlow> bonusFlows(const sandbox::TradeAccount& account) {
        QList<sandbox::FundFlow> found;
        for (const sandbox::FundFlow& flow : store().fundFlows(account.id, 0, 0, 0, 100))
            if (flow.type == QLatin1String("BONUS"))
                found.append(flow);
        return found;
    }
    QJsonObject couponNamed(const User& user, bool archive, const QString& name) {
        const QString path = archive ? QStringLiteral("/redpackage/archive") : QStringLiteral("/redpackage/available");
        for (const QJsonValue& coupon : page(call("GET", path, {{"pageNum", 1}, {"pageSize", 20}}, user.token)))
            if (coupon.toObject().value("name").toString() == name)
                return coupon.toObject();
        return {};
    }
};

} // namespace

TEST_F(BonusDeskTest, TasksCompleteFromRealEventsAndPayOnce) {
    const User user = makeUser();
    EXPECT_EQ(code(call("GET", "/activity/bonus/recommendTask")), 401) << "signed in only";
    QMap<QString, QString> tasks = taskStatuses(call("GET", "/activity/bonus/recommendTask", {}, user.token));
    EXPECT_EQ(tasks, (QMap<QString, QString>{{"task:deposit", "INIT"}, {"task:kyc", "INIT"}, {"task:trade", "INIT"}}));
    EXPECT_EQ(info(user).value("bonus").toString(), "0.00");

    // Opening a live account approves the identity: the identity task is done; its reward is
    // the identity's cash bonus on the live account, not a credit of the bonus.
    const sandbox::TradeAccount live = openAccount(user, sandbox::AccountType::Live);
    tasks = taskStatuses(call("GET", "/activity/bonus/recommendTask", {}, user.token));
    EXPECT_EQ(tasks.value("task:kyc"), "FINISH");
    EXPECT_EQ(info(user).value("bonus").toString(), "0.00");
    EXPECT_EQ(tasks.value("task:deposit"), "INIT");
    deposit(live, "500");
    tasks = taskStatuses(call("GET", "/activity/bonus/recommendTask", {}, user.token));
    EXPECT_EQ(tasks.value("task:deposit"), "FINISH");

    // Asked again and again, each task is credited once.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(info(user).value("bonus").toString(), "20.00") << "20 for the deposit";
    const QJsonArray credited = records(user);
    ASSERT_EQ(credited.size(), 1);
    QSet<QString> titles;
    for (const QJsonValue& record : credited) {
        titles.insert(record.toObject().value("type").toString());
        EXPECT_EQ(record.toObject().value("status").toString(), "VALID");
        EXPECT_GT(record.toObject().value("expireTime").toString().toLongLong(), 0);
    }
    EXPECT_EQ(titles, (QSet<QString>{"Make your first deposit"}));
    EXPECT_EQ(code(call("POST", "/activity/bonus/bonusRecord", {{"pageNum", 0}, {"pageSize", 20}}, user.token)), 400);
}

TEST_F(BonusDeskTest, AnExchangeIsBookedOnceThroughTheAccountsLedger) {
    const User user = makeUser();
    const sandbox::TradeAccount live = openAccount(user, sandbox::AccountType::Live);
    deposit(live, "1000");
    EXPECT_EQ(info(user).value("convertibleBonus").toString(), "0.00") << "nothing is unlocked before a lot is traded";
    EXPECT_EQ(info(user).value("stageMoney").toString(), "0.00") << "no bonus has been exchanged into equity yet";
    EXPECT_EQ(code(call("POST", "/activity/bonus/bonusExchange", {}, user.token)), 400);

    setBid("EURUSD", "1.10000");
    const QJsonObject opened = call("POST", "/trade/order/open",
                                    {{"accountId", live.accountId()}, {"symbol", "EURUSD"}, {"direction", "BUY"},
                                     {"volume", "0.1"}, {"price", "1.10012"}},
                                    user.token);
    ASSERT_EQ(code(opened), 200) << opened.value("msg").toString().toStdString();
    QJsonObject summary = info(user);
    EXPECT_EQ(summary.value("cumulativeHandMonth").toString(), "0.10");
    EXPECT_EQ(summary.value("bonus").toString(), "35.00") << "the deposit and trade tasks";
    EXPECT_EQ(summary.value("convertibleBonus").toString(), "10.00") << "0.1 lots unlock 10 of the 35 available";
    EXPECT_EQ(summary.value("exchangeRestCount").toString(), "3");
    const sandbox::ExactDecimal before = reload(live).balance;

    const QJsonObject exchanged = call("POST", "/activity/bonus/bonusExchange", {}, user.token);
    ASSERT_EQ(code(exchanged), 200) << exchanged.value("msg").toString().toStdString();
    const QJsonObject repeated = call("POST", "/activity/bonus/bonusExchange", {}, user.token);
    EXPECT_EQ(code(repeated), 400) << "the same request again finds nothing left to exchange";

    const QList<sandbox::FundFlow> flows = bonusFlows(live);
    ASSERT_EQ(flows.size(), 1);
    EXPECT_EQ(flows.first().amount, sandbox::ExactDecimal::of("10"));
    EXPECT_EQ(reload(live).balance, before + sandbox::ExactDecimal::of("10"));
    summary = info(user);
    EXPECT_EQ(summary.value("bonus").toString(), "25.00");
    EXPECT_EQ(summary.value("withdrawBonus").toString(), "10.00");
    EXPECT_EQ(summary.value("stageMoney").toString(), "10.00") << "the equity the exchange booked";
    EXPECT_EQ(summary.value("convertibleBonus").toString(), "0.00");
    EXPECT_EQ(summary.value("exchangeRestCount").toString(), "2");
    const QJsonArray exchanges =
        page(call("POST", "/activity/bonus/exchangeRecord", {{"pageNum", 1}, {"pageSize", 20}}, user.token));
    ASSERT_EQ(exchanges.size(), 1);
    EXPECT_EQ(exchanges.first().toObject().value("money").toString(), "10.00");
    EXPECT_EQ(exchanges.first().toObject().value("statusText").toString(), "Credited");
}

TEST_F(BonusDeskTest, CouponsAreClaimedOnceAndMoveToTheArchive) {
    const User user = makeUser();
    ASSERT_EQ(code(control("POST", "trade/coupon", {{"userId", user.id}, {"rewardMoney", "15"}})), 200);
    const QJsonObject welcome = couponNamed(user, false, "Welcome cashback");
    ASSERT_FALSE(welcome.isEmpty());
    EXPECT_EQ(welcome.value("status").toString(), "CAN_RECEIVE");
    EXPECT_EQ(welcome.value("applicableUserType").toString(), "NEW_USER");
    EXPECT_TRUE(welcome.value("id").toString().startsWith("RP"));
    const QJsonObject trading = couponNamed(user, false, "15.00 USD trading coupon");
    EXPECT_EQ(trading.value("status").toString(), "TO_USE");
    EXPECT_FALSE(trading.value("actionAddress").toString().isEmpty());
    EXPECT_EQ(couponNamed(user, false, "First deposit bonus").value("status").toString(), "INCOMPLETE");

    const QString id = welcome.value("id").toString();
    EXPECT_EQ(code(call("POST", "/redpackage/get", {{"id", id}}, user.token)), 200);
    EXPECT_EQ(code(call("POST", "/redpackage/get", {{"id", id}}, user.token)), 400) << "claimed once";
    EXPECT_EQ(code(call("POST", "/redpackage/get", {{"id", trading.value("id").toString()}}, user.token)), 400)
        << "a trading coupon is used, not claimed";
    EXPECT_EQ(info(user).value("bonus").toString(), "10.00");
    const QJsonObject detail = data(call("GET", "/redpackage/detail", {{"id", id}}, user.token));
    EXPECT_EQ(detail.value("status").toString(), "RECEIVED");
    EXPECT_GT(detail.value("receiveTime").toDouble(), 0);
    EXPECT_FALSE(couponNamed(user, true, "Welcome cashback").isEmpty());
    EXPECT_TRUE(couponNamed(user, false, "Welcome cashback").isEmpty());

    // Another user's coupon is not this user's to read or claim.
    const User other = makeUser();
    EXPECT_EQ(code(call("GET", "/redpackage/detail", {{"id", id}}, other.token)), 400);
    EXPECT_EQ(code(call("POST", "/redpackage/get", {{"id", id}}, other.token)), 400);

    // The deposit coupon can be claimed once a deposit reached a live account.
    const sandbox::TradeAccount live = openAccount(user, sandbox::AccountType::Live);
    deposit(live, "100");
    EXPECT_EQ(couponNamed(user, false, "First deposit bonus").value("status").toString(), "CAN_RECEIVE");
}

TEST_F(BonusDeskTest, AGroupJoinPaysItsCashbackOnce) {
    const User user = makeUser();
    const QJsonArray groups = call("GET", "/association/list", {}, user.token).value("data").toArray();
    ASSERT_EQ(groups.size(), 2);
    const QJsonObject first = groups.first().toObject();
    EXPECT_EQ(first.value("status").toString(), "NOT_JOINED");
    const QString id = first.value("associationId").toString();
    EXPECT_EQ(code(call("POST", "/association/join", {{"associationId", id}}, user.token)), 200);
    EXPECT_EQ(code(call("POST", "/association/join", {{"associationId", id}}, user.token)), 200);
    EXPECT_EQ(code(call("POST", "/association/join", {{"associationId", "nope"}}, user.token)), 400);
    EXPECT_EQ(call("GET", "/association/list", {}, user.token).value("data").toArray().first().toObject().value("status"),
              "JOINED");
    EXPECT_EQ(records(user).size(), 1);
    EXPECT_EQ(info(user).value("bonus").toString(), first.value("rewardCashback").toString() + ".00");
}

TEST_F(BonusDeskTest, TheWelcomeOfferIsAnsweredSignedOutWithoutProgress) {
    const QJsonObject answer = call("GET", "/activity/welcome/bonusInfo");
    ASSERT_EQ(code(answer), 200);
    EXPECT_EQ(data(answer).value("demoBonus").toString(), "100000");
    EXPECT_FALSE(data(answer).value("finishFirstDeposit").toBool());
    EXPECT_FALSE(data(answer).value("kyc").toBool());
}

// A loss protection binds to the user's next live position; the deal closing it at a loss
// makes it claimable, the claim pays the loss up to its value once through the ledger, and
// a close without a loss spends it.
TEST_F(BonusDeskTest, ALossProtectionPaysTheLossOfTheDealItCoversOnce) {
    const User user = makeUser();
    const sandbox::TradeAccount demo = openAccount(user, sandbox::AccountType::Demo);
    const sandbox::TradeAccount live = openAccount(user, sandbox::AccountType::Live);
    deposit(live, "1000");
    setBid("EURUSD", "1.10000");
    for (const char* value : {"50", "5"})
        ASSERT_EQ(code(control("POST", "trade/loss-protection", {{"userId", user.id}, {"rewardMoney", value}})), 200);
    const auto open = [&](const sandbox::TradeAccount& account) {
        const QJsonObject opened = call("POST", "/trade/order/open",
                                        {{"accountId", account.accountId()}, {"symbol", "EURUSD"}, {"direction", "BUY"},
                                         {"volume", "0.1"}},
                                        user.token);
        EXPECT_EQ(code(opened), 200) << opened.value("msg").toString().toStdString();
        return data(opened).value("orderId").toInteger();
    };
    const auto close = [&](const sandbox::TradeAccount& account, qint64 orderId) {
        const QJsonObject closed =
            call("POST", "/trade/order/close", {{"accountId", account.accountId()}, {"orderId", orderId}}, user.token);
        EXPECT_EQ(code(closed), 200) << closed.value("msg").toString().toStdString();
        return data(call("GET", "/trade/query/closePosition/detail",
                         {{"accountId", account.accountId()}, {"dealId", data(closed).value("dealId").toInteger()}},
                         user.token));
    };
    const auto protectionOf = [&](const sandbox::TradeAccount& account, qint64 orderId) {
        return data(call("GET", "/trade/query/holdPosition/detail", {{"accountId", account.accountId()}, {"orderId", orderId}},
                         user.token));
    };

    // A demo position is not protected.
    const qint64 demoOrder = open(demo);
    EXPECT_FALSE(protectionOf(demo, demoOrder).contains("mark"));
    close(demo, demoOrder);

    // The first protection (50) goes to the first live position, which closes with a gain.
    const qint64 gaining = open(live);
    const QJsonObject bound = protectionOf(live, gaining);
    EXPECT_EQ(bound.value("mark").toObject().value("markType").toString(), "LOSS_PROTECTION");
    EXPECT_EQ(bound.value("bindRedpackage").toObject().value("status").toString(), "INCOMPLETE");
    EXPECT_EQ(bound.value("bindRedpackage").toObject().value("rewardMoney").toString(), "50.00");
    const QString spentId = bound.value("bindRedpackage").toObject().value("id").toString();
    ASSERT_TRUE(spentId.startsWith("LP"));
    setBid("EURUSD", "1.10500");
    const QJsonObject gained = close(live, gaining);
    EXPECT_EQ(gained.value("bindRedpackage").toObject().value("status").toString(), "USED");
    EXPECT_FALSE(gained.contains("bindRedpackageMoney"));
    EXPECT_EQ(code(call("POST", "/redpackage/get", {{"id", spentId}}, user.token)), 400) << "no loss to pay";

    // The second (5) covers the next one, which loses more than 5.
    const qint64 losing = open(live);
    setBid("EURUSD", "1.09500");
    const QJsonObject lost = close(live, losing);
    const QJsonObject coupon = lost.value("bindRedpackage").toObject();
    EXPECT_EQ(coupon.value("status").toString(), "LOSS_PROTECTION_CAN_RECEIVE");
    EXPECT_EQ(couponNamed(user, false, "5.00 USD loss protection").value("status").toString(), "LOSS_PROTECTION_CAN_RECEIVE")
        << "the coupon centre lists it to claim";
    const QString id = coupon.value("id").toString();
    const User other = makeUser();
    EXPECT_EQ(code(call("POST", "/redpackage/get", {{"id", id}}, other.token)), 400) << "not another user's to claim";
    const sandbox::ExactDecimal before = reload(live).balance;
    EXPECT_EQ(code(call("POST", "/redpackage/get", {{"id", id}}, user.token)), 200);
    EXPECT_EQ(code(call("POST", "/redpackage/get", {{"id", id}}, user.token)), 400) << "paid once";
    EXPECT_EQ(reload(live).balance, before + sandbox::ExactDecimal::of("5"));
    int paid = 0;
    for (const sandbox::FundFlow& flow : store().fundFlows(live.id, 0, 0, 0, 100))
        if (flow.type == QLatin1String("LOSS_PROTECTION")) {
            ++paid;
            EXPECT_EQ(flow.amount.toString(2), "5.00");
        }
    EXPECT_EQ(paid, 1);
    const QJsonObject reread = data(call("GET", "/trade/query/closePosition/detail",
                                         {{"accountId", live.accountId()}, {"dealId", lost.value("dealId").toInteger()}},
                                         user.token));
    EXPECT_EQ(reread.value("bindRedpackage").toObject().value("status").toString(), "RECEIVED");
    EXPECT_EQ(reread.value("bindRedpackage").toObject().value("receiveMoney").toString(), "5.00");
    EXPECT_EQ(reread.value("bindRedpackageMoney").toString(), "5.00");
    EXPECT_FALSE(couponNamed(user, true, "5.00 USD loss protection").isEmpty()) << "archived once claimed";

    // With none left, the next live position is not protected.
    EXPECT_FALSE(protectionOf(live, open(live)).contains("bindRedpackage"));
}

// The offer the app quotes is what the desk pays: the identity task pays the identity
// bonus quoted, and the new-user bonus is the sum of the tasks and the welcome coupons.
TEST_F(BonusDeskTest, TheWelcomeOfferQuotesWhatTheTasksAndCouponsPay) {
    const User user = makeUser();
    const QJsonObject offer = data(call("GET", "/activity/welcome/bonusInfo", {}, user.token));
    sandbox::ExactDecimal paid;
    QString kycReward;
    for (const QJsonValue& task : call("GET", "/activity/bonus/recommendTask", {}, user.token).value("data").toArray()) {
        paid += sandbox::ExactDecimal::of(task.toObject().value("reward").toString().toLatin1().constData());
        if (task.toObject().value("id").toString() == QLatin1String("task:kyc"))
            kycReward = task.toObject().value("reward").toString();
    }
    for (const QJsonValue& coupon : page(call("GET", "/redpackage/available", {{"pageNum", 1}, {"pageSize", 20}}, user.token)))
        if (coupon.toObject().value("redPackageType").toString() == QLatin1String("WELCOME"))
            paid += sandbox::ExactDecimal::of(coupon.toObject().value("rewardMoney").toString().toLatin1().constData());
    EXPECT_EQ(offer.value("kycCashBonus").toString(), kycReward);
    EXPECT_EQ(offer.value("totalWelcomeBonus").toString(), paid.toString(2));

    // Verified by the reviewer, the identity's cash bonus quoted is the live account's credit,
    // booked once; the bonus centre credits nothing on top of it.
    sandbox::IdentityStatus pending;
    pending.status = sandbox::IdentityCheck::PendingReview;
    ASSERT_TRUE(store().setIdentity(user.id, pending));
    const sandbox::TradeOutcome<sandbox::TradeAccount> live =
        server().tradingAccounts().open(user.id, sandbox::accountTypeText(sandbox::AccountType::Live), QString());
    ASSERT_TRUE(live.ok());
    ASSERT_EQ(code(control("POST", "identity/review", {{"userId", user.id}, {"result", "APPROVED"}})), 200);
    EXPECT_EQ(reload(live.value()).credit, sandbox::ExactDecimal::of(kycReward.toLatin1().constData()));
    EXPECT_EQ(reload(live.value()).balance, sandbox::ExactDecimal());
    EXPECT_EQ(info(user).value("bonus").toString(), "0.00");
    EXPECT_TRUE(records(user).isEmpty());
    EXPECT_EQ(taskStatuses(call("GET", "/activity/bonus/recommendTask", {}, user.token)).value("task:kyc"), "FINISH");
}

// The Bonus messages tell the ledger's credits, each once and at its time; a new user has
// none before anything is credited.
TEST_F(BonusDeskTest, BonusMessagesFollowTheLedger) {
    const User user = makeUser();
    const auto bonusMessages = [&] {
        return page(call("GET", "/front/message/list", {{"type", "BONUS"}, {"pageNo", 1}, {"pageSize", 20}}, user.token));
    };
    EXPECT_TRUE(bonusMessages().isEmpty()) << "nothing was credited";
    EXPECT_EQ(info(user).value("bonus").toString(), "0.00");
    deposit(openAccount(user, sandbox::AccountType::Live), "100");
    const QJsonArray records = this->records(user);
    ASSERT_EQ(records.size(), 1);
    for (int i = 0; i < 2; ++i) {
        const QJsonArray told = bonusMessages();
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told.first().toObject().value("content").toString().contains(records.first().toObject().value("money").toString()));
        EXPECT_EQ(qint64(told.first().toObject().value("time").toDouble()),
                  records.first().toObject().value("createTime").toString().toLongLong());
    }
}
