#pragma once

// What the copy-trading tests share: the order-entry suite's back end, session, router and
// phone window, the copy-trading screens registered, the desk's geniuses standing still
// unless a test trades as one, and readings of the desk.

#include "config/OVRINCommonSwitchManagerzqv.h"
#include "genius/screens/route/OVRINGeniusRegistration.h"
#include "genius/core/service/GeniusOrders.h"
#include "genius/core/service/RankingsByPeriod.h"
#include "genius/core/service/OVRINGeniusManagerzqv.h"
#include "market/core/manager/OVRINQuotationManagerzqv.h"
#include "market/screens/views/OVRINMarketRegistration.h"
#include "platform/core/UserDefaults.h"
#include "tests/trade/order/OrderTestSupport.h"

#include <QJsonArray>
#include <QJsonObject>

namespace geniustest {

class GeniusScreenSuite : public ordertest::OrderScreenSuite {
protected:
    void SetUp() override {
        OrderScreenSuite::SetUp();
        // Each test starts from no published orders held (the states live as long as the app).
        GeniusOrders::resetShared();
        RankingsByPeriod::resetShared();
        // As the app's start-up does, after the trade hooks.
        ovrin_installGeniusOrderHooks();
        ovrin_installRankingHooks();
        ovrin_registerGeniusClasses();
        platform::UserDefaults::standard().set(OVRINGeniusManagerzqv::kGeniusFollowAlertKey, QVariant());
        sandbox().control("POST", "genius/activity", {{"intervalMs", 0}});
    }

    // A genius of the desk (the first, or the one named) opens and publishes an order;
    // its followOrderId.
    static QString publishAsGenius(const QString& symbol, const QString& direction, const QString& volume,
                                   const QJsonObject& extra = {}) {
        QJsonObject args{{"symbol", symbol}, {"direction", direction}, {"volume", volume}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            args.insert(it.key(), it.value());
        const QJsonObject made = sandbox().control("POST", "genius/publish", args).toObject();
        EXPECT_FALSE(made.value("followOrderId").toString().isEmpty());
        return made.value("followOrderId").toString();
    }
    static void closeAsGenius(const QString& followOrderId) {
        EXPECT_TRUE(sandbox().control("POST", "genius/close", {{"followOrderId", followOrderId}}).isObject());
    }
    // The copies of a published order: [{orderId, userId, accountId, status}].
    static QJsonArray copiesOf(const QString& followOrderId) {
        return sandbox().control("GET", QStringLiteral("genius/copies?followOrderId=") + followOrderId).toArray();
    }
    static QJsonArray masters() { return sandbox().control("GET", "genius/masters").toArray(); }
    static void makeGenius(const QString& user) {
        sandbox().control("POST", "genius/master", {{"userId", user}, {"master", true}});
    }
    // A signed-in trader with a funded live account only (a genius's record is made with
    // real money), the manager knowing it, and EURUSD open at the bid given; its id.
    QString signInWithLiveAccount(const QString& amount = QStringLiteral("100000"),
                                  const QString& bid = QStringLiteral("1.10000")) {
        userId = signInTrader();
        approveIdentity(userId);
        const QString live = openAccountOnServer(QStringLiteral("LIVE"));
        deposit(live, amount);
        syncManager();
        setBid(QStringLiteral("EURUSD"), bid);
        refreshPositionsAndCapital();
        EXPECT_TRUE(manager().hasAccount());
        return live;
    }
    // The signed-in user's "show trading data" switch (the genius shows his figures).
    static void showTradeData(bool on) {
        bool done = false;
        OVRINCommonSwitchManagerzqv::ovrin_updateSwitchForType(103, on, [&done] { done = true; });
        EXPECT_TRUE(testing_support::spinUntil([&done] { return done; }, 10000));
    }
};

// The copy-trading suite with the market's screens and a fresh quotation manager, which the
// feed's category filter reads.
class GeniusFeedSuite : public GeniusScreenSuite {
protected:
    void SetUp() override {
        GeniusScreenSuite::SetUp();
        ovrin_registerMarketClasses();
        OVRINQuotationManagerzqv::resetSharedInstance();
    }
    void TearDown() override {
        OVRINQuotationManagerzqv::resetSharedInstance();
        GeniusScreenSuite::TearDown();
    }
};

} // namespace geniustest
