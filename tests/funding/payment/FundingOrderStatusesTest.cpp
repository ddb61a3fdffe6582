#include "funding/core/payment/FundingOrderStatuses.h"
#include "market/core/usertopic/UserTopic.h"
#include "platform/core/AppState.h"
#include "platform/core/NotificationCenter.h"

#include <QStringList>
#include <gtest/gtest.h>

// The user topic's funding message, and the app's return to the front, reach every screen
// that follows the funding orders: the one order named, or any order.
TEST(FundingOrderStatuses, TheUsersTopicAndTheReturnToTheFrontTellTheScreens) {
    ovrin_installFundingOrderHooks();
    FundingOrderStatuses& statuses = FundingOrderStatuses::shared();
    QStringList told;
    QObject screen;
    QObject::connect(&statuses, &FundingOrderStatuses::changed, &screen, [&told](const QString& orderNo) { told.append(orderNo); });
    const quint64 before = statuses.revision();

    ASSERT_TRUE(UserTopic::shared().handlers().fundingChanged);
    UserTopic::shared().handlers().fundingChanged({QStringLiteral("W1"), QStringLiteral("SUCCESS")});
    platform::NotificationCenter::defaultCenter().post(platform::kAppDidBecomeActiveNotification);
    EXPECT_EQ(told, QStringList({QStringLiteral("W1"), QString()}));
    EXPECT_EQ(statuses.revision(), before + 2);

    // A screen showing W1 reads again for its own order and for any; not for another's.
    EXPECT_TRUE(FundingOrderStatuses::concerns(QStringLiteral("W1"), QStringLiteral("W1")));
    EXPECT_TRUE(FundingOrderStatuses::concerns(QString(), QStringLiteral("W1")));
    EXPECT_FALSE(FundingOrderStatuses::concerns(QStringLiteral("W2"), QStringLiteral("W1")));
}
