#pragma once

// What the copy-trading tests share: the order-entry suite's back end, session, router and
// phone window, the copy-trading screens registered, the desk's geniuses standing still
// unless a test trades as one, and readings of the desk.

#include "genius/copy/OVRINGeniusRegistration.h"
#include "genius/service/OVRINGeniusManagerzqv.h"
#include "platform/core/UserDefaults.h"
#include "tests/trade/order/OrderTestSupport.h"

#include <QJsonArray>
#include <QJsonObject>

namespace geniustest {

class GeniusScreenSuite : public ordertest::OrderScreenSuite {
protected:
    void SetUp() override {
        OrderScreenSuite::SetUp();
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
};

} // namespace geniustest
