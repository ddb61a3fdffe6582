// The sandbox's message centre: a fired price alert leaves a price-alert message.

#include "TradeFixture.h"
#include "sandbox/desks/trade/TradingAccounts.h"
#include "sandbox/desks/user/UserStore.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using testing_support::spinUntil;

namespace {
using MessageApiTest = trade_test::TradeFixture;
} // namespace

TEST_F(MessageApiTest, AFiredPriceAlertBecomesAPriceAlertMessage) {
    const User user = makeUser();
    setBid("EURUSD", "1.10000");
    ASSERT_EQ(code(call("POST", "/market/alarm/add",
                        {{"symbolCode", "EURUSD"}, {"alarmType", "ONLY_ONCE"}, {"compareOperator", "GE"},
                         {"direction", "SELL"}, {"price", "1.10200"}},
                        user.token)),
              200);
    auto alertMessages = [&] {
        return control("GET", "message/list", {{"userId", user.id}, {"type", "QUOTATION"}}).value("data").toArray();
    };
    EXPECT_TRUE(alertMessages().isEmpty());
    setBid("EURUSD", "1.10250");
    ASSERT_TRUE(spinUntil([&] { return alertMessages().size() == 1; }));
    const QJsonObject message = alertMessages().first().toObject();
    EXPECT_EQ(message.value("title").toString(), "EURUSD price alert");
    const QJsonObject content = QJsonDocument::fromJson(message.value("content").toString().toUtf8()).object();
    EXPECT_EQ(content.value("symbolCode").toString(), "EURUSD");
    EXPECT_EQ(content.value("triggerPrice").toString(), "1.10200");
    EXPECT_FALSE(content.value("bidPrice").toString().isEmpty());
    EXPECT_FALSE(content.value("askPrice").toString().isEmpty());

    // The type list shows it as the newest price-alert message, unread.
    const QJsonArray types = call("GET", "/front/message/type", {}, user.token).value("data").toArray();
    bool found = false;
    for (const QJsonValue& type : types)
        if (type.toObject().value("typeCode").toString() == "QUOTATION") {
            found = true;
            EXPECT_EQ(type.toObject().value("unreadCount").toInt(), 1);
            EXPECT_EQ(type.toObject().value("latestMessageContent").toString(), message.value("content").toString());
        }
    EXPECT_TRUE(found);
}

TEST_F(MessageApiTest, TheWelcomeMessagesAreDatedAtRegistrationAndPromiseNoMoney) {
    const User user = makeUser();
    const qint64 registered = server().tradingAccounts().users().findById(user.id)->createdMs;
    ASSERT_GT(registered, 0);
    QJsonArray all;
    for (const char* type : {"SYSTEM", "BONUS"})
        for (const QJsonValue& m : control("GET", "message/list", {{"userId", user.id}, {"type", type}}).value("data").toArray())
            all.append(m);
    ASSERT_FALSE(all.isEmpty());
    for (const QJsonValue& m : all) {
        EXPECT_GE(qint64(m.toObject().value("time").toDouble()), registered) << "no message from before the user existed";
        EXPECT_FALSE(m.toObject().value("content").toString().contains("has been added")) << "no bonus that was not booked";
    }
}
