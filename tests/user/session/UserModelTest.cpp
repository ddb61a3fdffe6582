// The user model's JSON form, its derived flags and the IM permission questions.

#include "platform/core/Clock.h"
#include "user/core/session/OVRINUserModelzqv.h"

#include <QJsonDocument>
#include <QTimeZone>
#include <gtest/gtest.h>

TEST(UserModel, ReadsIdAndNestedRecordsAndWritesTheDerivedFlags) {
    const QJsonObject server = QJsonDocument::fromJson(R"({
        "id": "10000042", "nickname": "Kai", "mobile": "44-7700900123", "email": "",
        "geniusInfo": {"master": true, "autoFollowFlag": true, "tradeDataFlag": false},
        "imUserInfo": {"imUserId": 123456789012, "imUserPermissionList": [{"code": "SEARCH"}, {"code": "CREATE_GROUP_CHAT"}]}
    })").object();
    const OVRINUserModelzqv user = platform::modelFromJson<OVRINUserModelzqv>(server);
    EXPECT_EQ(user.userId, "10000042");
    EXPECT_TRUE(user.master());
    EXPECT_TRUE(user.autoFollowFlag());
    EXPECT_FALSE(user.tradeDataFlag());
    ASSERT_TRUE(user.imUserInfo);
    EXPECT_EQ(user.imUserInfo->imUserId, 123456789012);
    EXPECT_TRUE(user.imUserInfo->support(ImPermission::CreateGroupChat));

    const QJsonObject written = platform::writeModel(user);
    EXPECT_EQ(written.value("id").toString(), "10000042");
    EXPECT_FALSE(written.contains("userId"));
    EXPECT_TRUE(written.value("master").toBool());
    EXPECT_TRUE(written.value("autoFollowFlag").toBool());
    EXPECT_FALSE(written.value("u_trail").toBool());
    // Read back, the model is the same user.
    const OVRINUserModelzqv again = platform::modelFromJson<OVRINUserModelzqv>(written);
    EXPECT_EQ(again.userId, user.userId);
    EXPECT_TRUE(again.master());
}

TEST(UserModel, FlagsAreFalseWithoutGeniusInformation) {
    const OVRINUserModelzqv user;
    EXPECT_FALSE(user.master());
    EXPECT_FALSE(user.autoFollowFlag());
    EXPECT_FALSE(user.tradeDataFlag());
}

TEST(UserModel, TrialCountsOnlyUntilItsEnd) {
    platform::Clock::freeze(QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
    struct Case {
        bool trial;
        double end;
        bool expected;
    } const cases[] = {
        {true, 1'700'000'001, true},
        {true, 1'700'000'000, false},
        {true, 1'600'000'000, false},
        {false, 1'800'000'000, false},
    };
    for (const Case& c : cases) {
        OVRINUserModelzqv user;
        user.trial = c.trial;
        user.trialEndTime = c.end;
        EXPECT_EQ(user.u_trail(), c.expected) << c.trial << " " << c.end;
    }
    platform::Clock::reset();
}

TEST(ImIdentity, SupportsOnlyTheFiveKnownPermissionsItHolds) {
    OVRINChatImUserInfoModelzqv identity;
    identity.imUserPermissionList = {{{}, QString(), QStringLiteral("SEARCH")}, {{}, QString(), QStringLiteral("SWITCH_IM_ACCOUNT")}};
    const bool expected[] = {true, false, false, true, false};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(identity.support(i), expected[i]) << i;
    EXPECT_FALSE(identity.support(-1));
    EXPECT_FALSE(identity.support(5));
}
