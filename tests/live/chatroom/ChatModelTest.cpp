// The room chat message: its rank rules, the host's name, the combo count and what a
// frame body or history element turns into.

#include "live/core/chatroom/OVRINChatModelzqv.h"
#include "config/OVRINBundleExzqv.h"

#include <gtest/gtest.h>

namespace {

// One row of the rank table: two inputs, then the answer expected from each rule. Every row fills
// in all seven answers, so a rule that starts to overlap another fails even in a row meant for a
// different case.
struct RankCase {
    const char* level; // nullptr: no level
    bool master;
    bool host, vip, hostOrVip, isMaster, vipAndMaster, badge, hostName;
};

OVRINChatModelzqv messageOf(const RankCase& c) {
    OVRINChatModelzqv message;
    message.nickname = QStringLiteral("Kai");
    // The model's own default level stays when the row has none, so that row covers a message that
    // never carried a level.
    if (c.level)
        message.level = QString::fromLatin1(c.level);
    message.masterFlag = c.master;
    return message;
}

} // namespace

TEST(ChatModel, RanksFollowTheLevelTextAndTheGeniusFlag) {
    // The odd texts pin down how a level is read. "0999" gets the host's name but fails isHost(),
    // and "abc" ranks like a missing level. 5 is still a VIP and 6 is not. With the master flag,
    // "3" and "0" stay VIP but drop out of hostOrVip.
    const RankCase cases[] = {
        // level, master: host, vip, hostOrVip, master, vipAndMaster, badge, host name
        {"999", true, true, false, true, false, false, false, true},
        {"-1", true, false, false, false, true, false, false, false},
        {"3", true, false, true, false, false, true, true, false},
        {"0", true, false, true, false, false, false, true, false},
        {nullptr, false, false, true, true, false, false, true, false},
        {"0999", false, false, false, true, false, false, false, true},
        {"5", false, false, true, true, false, false, true, false},
        {"6", false, false, false, true, false, false, false, false},
        {"-1", false, false, false, false, false, false, false, false},
        {"12abc", true, false, false, false, false, true, false, false},
        {"abc", false, false, true, true, false, false, true, false},
    };
    for (const RankCase& c : cases) {
        const OVRINChatModelzqv message = messageOf(c);
        // A std::string must not be built from a null pointer, hence the "(none)". The suffix
        // tells the two "-1" rows apart in a failure.
        const std::string label = std::string(c.level ? c.level : "(none)") + (c.master ? " master" : "");
        EXPECT_EQ(message.isHost(), c.host) << label;
        EXPECT_EQ(message.isVip(), c.vip) << label;
        EXPECT_EQ(message.isHostOrVip(), c.hostOrVip) << label;
        EXPECT_EQ(message.isMaster(), c.isMaster) << label;
        EXPECT_EQ(message.isVipAndMaster(), c.vipAndMaster) << label;
        EXPECT_EQ(message.levelImageName(), c.badge ? QStringLiteral("ovrin_image_zego_vip") : QString()) << label;
        EXPECT_EQ(message.displayNickname(),
                  c.hostName ? NSLocalizedString(QStringLiteral("Living_Host")) : QStringLiteral("Kai"))
            << label;
    }
    // The name check in the loop uses the same lookup on both sides, so it would pass even if the
    // lookup only gave back its key.
    EXPECT_NE(NSLocalizedString(QStringLiteral("Living_Host")), QStringLiteral("Living_Host")) << "the host's name is shipped";
}

TEST(ChatModel, AppendAddsTheOtherGiftCountOnly) {
    OVRINChatModelzqv plain;
    OVRINChatModelzqv other;
    // With no extra on either side, append must not create one, and the count still reads as 0.
    plain.append(other);
    EXPECT_FALSE(plain.messageExtra);
    EXPECT_EQ(plain.u_giftCount(), 0);

    OVRINChatModelzqv gift = OVRINChatModelzqv::ofType(chat_message_type::kGift);
    gift.messageExtra = OVRINChatMessageExtraModel{};
    gift.messageExtra->giftCount = 2;
    gift.messageExtra->giftType = QStringLiteral("ROSE");
    // The copy must have an extra of its own: if both messages shared one, the sum would be 3 + 3
    // = 6 and the type STAR, not 2 + 3 = 5 and ROSE.
    OVRINChatModelzqv more = gift;
    more.messageExtra->giftCount = 3;
    more.messageExtra->giftType = QStringLiteral("STAR");
    more.content = QStringLiteral("ignored");
    gift.append(more);
    EXPECT_EQ(gift.u_giftCount(), 5);
    EXPECT_EQ(gift.u_giftType(), QStringLiteral("ROSE"));
    EXPECT_TRUE(gift.content.isEmpty());
    // A message without an extra adds nothing, so the count stays at 5.
    gift.append(plain);
    EXPECT_EQ(gift.u_giftCount(), 5);
    EXPECT_EQ(gift.description(), QStringLiteral("content: , messageType: GIFT, messageExtra: giftType: ROSE, giftCount: 5, "
                                                 "giftId: 0, micCount:0"));
}

TEST(ChatModel, AFrameBodyBecomesAMessageOnlyWhenItIsAnObject) {
    // Numbers arrive where the model keeps text (id, userId, level) and text where it keeps a
    // number (giftCount "4"). Both are converted, and the unknown key x does not spoil the
    // message.
    const std::optional<OVRINChatModelzqv> message = OVRINChatModelzqv::fromBody(QStringLiteral(
        R"({"id":77,"roomId":"8001","userId":9000002,"nickname":"Mia","level":3,"masterFlag":true,"content":"hi",)"
        R"("messageType":"GIFT","messageExtra":{"giftType":"ROSE","giftCount":"4","giftId":2},"time":1700000000000,"x":1})"));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->id, QStringLiteral("77"));
    EXPECT_EQ(message->userId, QStringLiteral("9000002"));
    EXPECT_EQ(message->level, QStringLiteral("3"));
    EXPECT_TRUE(message->isVipAndMaster());
    EXPECT_EQ(message->u_giftType(), QStringLiteral("ROSE"));
    EXPECT_EQ(message->u_giftCount(), 4);
    EXPECT_EQ(message->messageExtra->giftId, 2);

    // An empty object is still a message. Its type is null, not merely empty, so an absent type
    // can be told from a blank one.
    const std::optional<OVRINChatModelzqv> bare = OVRINChatModelzqv::fromBody(QStringLiteral("{}"));
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->messageType.isNull());
    EXPECT_FALSE(bare->masterFlag);
    EXPECT_FALSE(bare->messageExtra);

    // Valid JSON that is not an object (array, string, number) is turned down just like text that
    // is no JSON at all.
    for (const char* body : {"[{\"id\":\"1\"}]", "hello", "", "\"text\"", "12"})
        EXPECT_FALSE(OVRINChatModelzqv::fromBody(QString::fromLatin1(body))) << body;
}
