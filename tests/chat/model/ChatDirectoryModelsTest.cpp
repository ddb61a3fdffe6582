#include "chat/core/model/OVRINChatCategoryInfoModelzqv.h"
#include "chat/core/model/OVRINChatGroupMemberInfoModelzqv.h"
#include "user/core/session/OVRINChatImUserInfoModelzqv.h"
#include "chat/core/model/OVRINChatListModelzqv.h"
#include "chat/core/model/OVRINChatPrivateSetInfoModelzqv.h"
#include "chat/core/model/OVRINChatSearchListModelzqv.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

template <class Model>
Model fromJson(const char* json) {
    return platform::modelFromJson<Model>(QJsonDocument::fromJson(QByteArray(json)).object());
}

} // namespace

TEST(ChatDirectoryModels, PermissionCheckMatchesTheCodeOfTheIndexExactly) {
    struct Case {
        const char* json;
        qint64 index;
        bool expected;
    };
    const Case cases[] = {
        {R"({"imUserId": 5})", 0, false},
        {R"({"imUserPermissionList": []})", 4, false},
        {R"({"imUserPermissionList": [{"code": "SEARCH"}, {"code": "SEARCH"}]})", 0, true},
        {R"({"imUserPermissionList": [{"code": "search"}]})", 0, false},
        {R"({"imUserPermissionList": [{"code": "SWITCH_IM_ACCOUNT"}]})", 3, true},
        {R"({"imUserPermissionList": [{"code": "SWITCH_IM_ACCOUNT"}]})", 4, false},
        {R"({"imUserPermissionList": [{"code": "CREATE_GROUP_CHAT"}]})", 4, true},
        {R"({"imUserPermissionList": [{"code": "CREATE_GROUP_CHAT"}]})", 5, false},
        {R"({"imUserPermissionList": [{"code": "SEARCH"}]})", -1, false},
    };
    for (const Case& c : cases) {
        const auto identity = fromJson<OVRINChatImUserInfoModelzqv>(c.json);
        EXPECT_EQ(identity.support(c.index), c.expected) << c.json << " index " << c.index;
    }
}

TEST(ChatDirectoryModels, MemberRoleComesFromRoleIdElseRoleLevel) {
    EXPECT_EQ(fromJson<OVRINChatGroupMemberInfoModelzqv>(R"({"roleLevel": 2})").roleId, 2);
    EXPECT_EQ(fromJson<OVRINChatGroupMemberInfoModelzqv>(R"({"roleId": 3, "roleLevel": 2})").roleId, 3);
    EXPECT_EQ(fromJson<OVRINChatGroupMemberInfoModelzqv>(R"({"nickname": "x"})").roleId, 0);
    const auto member = fromJson<OVRINChatGroupMemberInfoModelzqv>(
        R"({"imUserId": "50000001", "chatCategoryDTOList": [{"chatCategoryId": 7, "name": "VIP", "canAdd": true}]})");
    EXPECT_EQ(member.imUserId, 50000001);
    ASSERT_EQ(member.chatCategoryDTOList.size(), 1);
    EXPECT_EQ(member.chatCategoryDTOList.first().name, "VIP");
    EXPECT_TRUE(member.chatCategoryDTOList.first().canAdd);
}

TEST(ChatDirectoryModels, OnlyTheExactGroupTypeIsAGroup) {
    EXPECT_TRUE(fromJson<OVRINChatListModelzqv>(R"({"type": "GROUP"})").u_isGroup());
    EXPECT_FALSE(fromJson<OVRINChatListModelzqv>(R"({"type": "group"})").u_isGroup());
    EXPECT_FALSE(fromJson<OVRINChatListModelzqv>(R"({"chatId": 1})").u_isGroup());
}

TEST(ChatDirectoryModels, LocalFlagsSurviveCopiesButNeverComeFromJson) {
    auto conversation = fromJson<OVRINChatListModelzqv>(R"({"chatId": 3, "u_selectFlag": true})");
    EXPECT_FALSE(conversation.u_selectFlag);
    conversation.u_selectFlag = true;
    const OVRINChatListModelzqv copy = conversation;
    EXPECT_TRUE(copy.u_selectFlag);
    EXPECT_FALSE(platform::writeModel(copy).contains("u_selectFlag"));

    auto category = fromJson<OVRINChatCategoryInfoModelzqv>(R"({"chatCategoryId": 1, "u_isAll": true, "u_selectFlag": true})");
    EXPECT_FALSE(category.u_isAll);
    EXPECT_FALSE(category.u_selectFlag);
    category.u_isAll = true;
    category.u_selectFlag = true;
    const OVRINChatCategoryInfoModelzqv copied = category;
    EXPECT_TRUE(copied.u_isAll);
    EXPECT_TRUE(copied.u_selectFlag);
}

TEST(ChatDirectoryModels, PickersShowTheRemarkInBracketsWhenThereIsOne) {
    EXPECT_EQ(fromJson<OVRINChatSearchListModelzqv>(R"({"nickname": "Mia", "remarkName": "Broker"})").pickerName(),
              "Mia(Broker)");
    EXPECT_EQ(fromJson<OVRINChatSearchListModelzqv>(R"({"nickname": "Mia", "remarkName": ""})").pickerName(), "Mia");
}

TEST(ChatDirectoryModels, PrivateSettingsMapTheirCategories) {
    const auto settings = fromJson<OVRINChatPrivateSetInfoModelzqv>(
        R"({"userId": 9, "remark": "r", "mute": true, "chatCategoryDTOList": [{"chatCategoryId": 2}, {"chatCategoryId": 4}]})");
    EXPECT_EQ(settings.userId, 9);
    EXPECT_TRUE(settings.mute);
    ASSERT_EQ(settings.chatCategoryDTOList.size(), 2);
    EXPECT_EQ(settings.chatCategoryDTOList.last().chatCategoryId, 4);
}
