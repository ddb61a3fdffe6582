/*
 * Checks the chat network service at two levels. The plain tests call the parameter builder and
 * the time-bound helper directly and need no server. The ChatService tests sign a user in against
 * the sandbox back end, let a peer act through the sandbox, wait for each service call's result
 * and compare it with what the server stored or the request it recorded. Signing in leaves a
 * welcome message unread, so unread totals start from one, not zero.
 */
#include "chat/core/model/OVRINChatListModelzqv.h"
#include "chat/core/model/OVRINChatMessageDataModelzqv.h"
#include "chat/core/model/OVRINChatGroupMemberInfoModelzqv.h"
#include "chat/core/model/OVRINChatGroupSetInfoModelzqv.h"
#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "tests/chat/ChatTestSupport.h"

#include <gtest/gtest.h>

using chattest::ChatPeer;
using testing_support::spinUntil;

// Each case names keys the request must have and keys it must lack. The check is on the key
// itself, so an unwanted field sent with an empty value fails too.
TEST(ChatSendParameters, KeysFollowTheConversationKind) {
    struct Case {
        const char* name;
        QString chatId;
        QString chatType;
        QString content;
        QString fileUrl;
        QVariantMap extra;
        QStringList present;
        QStringList absent;
    };
    // A chat id of "0" and an empty one both mean that no conversation exists yet: chatId is left
    // out and the receiver ids say where the message goes. For group 12 the receiver ids are left
    // out and groupId goes along. Empty text or an empty file address drops its own key.
    const QList<Case> cases{
        {"first private message", "0", "PRIVATE", "hi", "", {}, {"imUserIdTo", "userIdTo", "content", "chatType"},
         {"chatId", "groupId", "fileUrl"}},
        {"empty chat id", "", "PRIVATE", "hi", "", {}, {"imUserIdTo"}, {"chatId"}},
        {"group", "12", "GROUP", "hi", "", {}, {"groupId", "chatId"}, {"imUserIdTo", "userIdTo"}},
        {"picture without text", "12", "PRIVATE", "", "http://x/p.png", {{"imageWidth", 3}}, {"fileUrl", "imageWidth"},
         {"content"}},
        {"extra wins", "12", "PRIVATE", "hi", "", {{"fileType", "AUDIO"}}, {"fileType"}, {}},
    };
    for (const Case& c : cases) {
        const QVariantMap params = OVRINChatNetServicezqv::sendMessageParameters(
            c.chatId, c.chatType, c.content, QStringLiteral("TEXT"), c.fileUrl, "5", "6", "7", "8", c.extra);
        for (const QString& key : c.present)
            EXPECT_TRUE(params.contains(key)) << c.name << " lacks " << key.toStdString();
        for (const QString& key : c.absent)
            EXPECT_FALSE(params.contains(key)) << c.name << " has " << key.toStdString();
        EXPECT_EQ(params.value("imUserIdFrom").toString(), "5") << c.name;
    }
    // The loop above only sees that fileType is there, which the TEXT argument alone would
    // satisfy. This checks the value: the extra map's AUDIO must replace TEXT.
    EXPECT_EQ(OVRINChatNetServicezqv::sendMessageParameters("1", "PRIVATE", "x", "TEXT", "", "5", "6", "7", "8",
                                                            {{"fileType", "AUDIO"}})
                  .value("fileType"),
              "AUDIO");
}

// A fraction goes up to the next whole number, 1500.2 to 1501, and a whole number stays. Zero is a
// bound in its own right while a negative time gives none, so callers must test for a missing
// bound, not for zero.
TEST(ChatSendParameters, TheTimeBoundIsRaisedToAWholeNumber) {
    EXPECT_EQ(OVRINChatNetServicezqv::sendTimeBound(1500.2), 1501);
    EXPECT_EQ(OVRINChatNetServicezqv::sendTimeBound(1500.0), 1500);
    EXPECT_EQ(OVRINChatNetServicezqv::sendTimeBound(0), 0);
    EXPECT_FALSE(OVRINChatNetServicezqv::sendTimeBound(-1));
}

namespace {

class ChatService : public chattest::ChatSandboxSuite {
protected:
    // The request the back end saw last on the path, with its parameters decrypted.
    static QJsonObject lastRequestTo(const QString& path) {
        // Later matches overwrite earlier ones, so the last one wins. With no match the object
        // stays empty and lookups in it give undefined values, which fail the caller's
        // expectations instead of stopping the test.
        QJsonObject found;
        for (const QJsonValue& request : sandbox().control("GET", "api/requests").toArray())
            if (request.toObject().value("path").toString() == path)
                found = request.toObject();
        return found;
    }
};

} // namespace

TEST_F(ChatService, TheSignedInUserGetsAnIdentityTheLoungeAndAWelcome) {
    signInChatUser();
    ASSERT_NE(ownImUserId(), 0);
    const OVRINResponseResultzqv list = await([&](auto done) {
        OVRINChatNetServicezqv::ovrin_getChatListWithModelClass(OVRINModelClass::of<OVRINChatListModelzqv>(), QString(),
                                                                session().imUserId(), done);
    });
    ASSERT_EQ(list.responseCode, 200) << list.responseMessage.toStdString();
    const auto* conversations = list.responseDataAs<QList<OVRINChatListModelzqv>>();
    ASSERT_TRUE(conversations);
    bool lounge = false, welcome = false;
    for (const OVRINChatListModelzqv& c : *conversations) {
        lounge |= c.u_isGroup() && c.name == "Ovrin Traders Lounge";
        welcome |= !c.u_isGroup() && c.name == "Ovrin Support" && c.unreadCount == 1;
    }
    EXPECT_TRUE(lounge);
    EXPECT_TRUE(welcome);
}

TEST_F(ChatService, HistoryComesNewestFirstByPageAndByTimeWindow) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    qint64 chatId = 0;
    QList<double> times;
    // Each message is addressed to the user, not to a chat, and they all land in one conversation
    // whose id the answers give. times.at(i) is the server's send time of message number i, and
    // the time windows below are cut by it.
    for (int i = 0; i < 5; ++i) {
        const QJsonObject sent = peerSends(peer, {{"toImUserId", ownImUserId()}, {"content", QStringLiteral("m%1").arg(i)}});
        chatId = qint64(sent.value("chatId").toDouble());
        times.append(sent.value("sendTime").toDouble());
    }
    const auto model = OVRINModelClass::of<OVRINChatMessageDataModelzqv>();
    // Page 1 of size 2 out of five messages holds m4 and m3, and haveNext tells that m2 to m0 are
    // still to come.
    const OVRINResponseResultzqv page = await([&](auto done) {
        OVRINChatNetServicezqv::ovrin_getHistoryMessageWithModelClass(model, QString::number(chatId), 1, 2, done);
    });
    ASSERT_EQ(page.responseCode, 200);
    EXPECT_TRUE(page.haveNext);
    const auto* newest = page.responseDataAs<QList<OVRINChatMessageDataModelzqv>>();
    ASSERT_TRUE(newest && newest->size() == 2);
    EXPECT_EQ(newest->at(0).content, "m4");
    EXPECT_FALSE(newest->at(0).u_isSender());

    // The bound lies half a millisecond after m2 and goes out as m2's time plus one, so m2, m1 and
    // m0 fall inside it. The recorded request confirms the number sent.
    const OVRINResponseResultzqv before = await([&](auto done) {
        OVRINChatNetServicezqv::ovrin_getHistoryMessageListWithModelClass(model, QString::number(chatId), 10, times.at(2) + 0.5, done);
    });
    const auto* older = before.responseDataAs<QList<OVRINChatMessageDataModelzqv>>();
    ASSERT_TRUE(older);
    ASSERT_EQ(older->size(), 3) << "the bound is raised to the next whole millisecond, after m2";
    EXPECT_EQ(older->first().content, "m2");
    EXPECT_EQ(lastRequestTo("/chat/getHistoryMessageList").value("params").toObject().value("startSendTime").toVariant().toLongLong(),
              qint64(times.at(2)) + 1);

    // The reverse call picks the messages nearest after the bound but still lists them newest
    // first: two after m0 are m2 and m1, not m4 and m3. The bound is exclusive, as m0 itself is
    // not returned.
    const OVRINResponseResultzqv after = await([&](auto done) {
        OVRINChatNetServicezqv::ovrin_getHistoryMessageListReverseWithModelClass(model, QString::number(chatId), 2, times.at(0), done);
    });
    const auto* newer = after.responseDataAs<QList<OVRINChatMessageDataModelzqv>>();
    ASSERT_TRUE(newer && newer->size() == 2);
    EXPECT_EQ(newer->at(0).content, "m2");
    EXPECT_EQ(newer->at(1).content, "m1");
}

// Chat requests are the signed-in user's: another user's identity or conversation is refused.
TEST_F(ChatService, AnotherUsersIdentityOrConversationIsRefused) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    const ChatPeer third = newPeer();
    const QJsonObject theirs = peerSends(peer, {{"toImUserId", third.imUserId}, {"content", "private"}});
    // The cast to qint64 matters: QString::number on a double keeps six significant digits, so an
    // id of 1234567 would turn into 1.23457e+06.
    const QString theirChat = QString::number(qint64(theirs.value("chatId").toDouble()));

    // The sender id given here does belong to the conversation, so the refusal rests on its not
    // being the signed-in user's. The next call turns this round: the user's own id in a
    // conversation of others.
    const OVRINResponseResultzqv asOther = await([&](auto done) {
        OVRINChatNetServicezqv::ovrin_sendMessageWithChatId(theirChat, "PRIVATE", "spoof", "TEXT", "", QString::number(peer.imUserId),
                                                            "", "", "", {}, done);
    });
    EXPECT_EQ(asOther.responseCode, 403);
    const OVRINResponseResultzqv intoTheirs = await([&](auto done) {
        OVRINChatNetServicezqv::ovrin_sendMessageWithChatId(theirChat, "PRIVATE", "intrude", "TEXT", "", session().imUserId(), "",
                                                            "", "", {}, done);
    });
    EXPECT_EQ(intoTheirs.responseCode, 403);
    const OVRINResponseResultzqv readTheirs = await([&](auto done) {
        OVRINChatNetServicezqv::ovrin_getHistoryMessageWithModelClass({}, theirChat, 1, 20, done);
    });
    EXPECT_EQ(readTheirs.responseCode, 403);
    const OVRINResponseResultzqv listTheirs = await([&](auto done) {
        OVRINChatNetServicezqv::ovrin_getChatListWithModelClass({}, QString(), QString::number(peer.imUserId), done);
    });
    EXPECT_EQ(listTheirs.responseCode, 403);
    // Still one message: neither refused send left anything behind.
    EXPECT_EQ(serverMessages(theirChat.toLongLong()).size(), 1);
}

TEST_F(ChatService, ReadingMarksThePeersMessagesRead) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    const QJsonObject sent = peerSends(peer, {{"toImUserId", ownImUserId()}, {"content", "read me"}});
    const QString chatId = QString::number(qint64(sent.value("chatId").toDouble()));
    // Before the receipt the key is missing altogether rather than holding an unread value.
    EXPECT_FALSE(serverMessages(chatId.toLongLong()).first().toObject().contains("messageAckStatus"));
    const OVRINResponseResultzqv ack = await([&](auto done) {
        OVRINChatNetServicezqv::ovrin_readAckWithChatId(chatId, QString::number(peer.imUserId), peer.userId, done);
    });
    ASSERT_EQ(ack.responseCode, 200);
    EXPECT_EQ(serverMessages(chatId.toLongLong()).first().toObject().value("messageAckStatus").toString(), "READ");
    // The total runs over all conversations. The peer's message and the welcome made two, and the
    // receipt takes one off.
    const OVRINResponseResultzqv unread = await([&](auto done) {
        OVRINChatNetServicezqv::ovrin_getAllChatsUnreadCountWithImUserId(session().imUserId(), done);
    });
    EXPECT_EQ(unread.responseJson().toInteger(), 1) << "only the welcome is unread";
}

TEST_F(ChatService, GroupsAreMadeWithJsonCallsAndShowTheirNotice) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    // Only the peer is in the member list handed over; the count of 2 further down shows that the
    // server adds the creator.
    const OVRINResponseResultzqv made = await([&](auto done) {
        OVRINChatNetServicezqv::ovrin_createGroupWithName(
            "Gold desk", "", QJsonArray{QJsonObject{{"imUserId", peer.imUserId}, {"userId", peer.userId.toLongLong()}}}, done);
    });
    ASSERT_EQ(made.responseCode, 200) << made.responseMessage.toStdString();
    // Looks at the types that reached the back end: the member list must arrive as an array and
    // the id as a number, not as text, within an encrypted request.
    const QJsonObject request = lastRequestTo("/chat/group/create");
    EXPECT_TRUE(request.value("encrypted").toBool());
    EXPECT_TRUE(request.value("params").toObject().value("groupUserList").isArray());
    EXPECT_TRUE(request.value("params").toObject().value("imUserId").isDouble());
    const QString groupId = QString::number(qint64(made.responseJson().toObject().value("groupId").toDouble()));
    const qint64 chatId = qint64(made.responseJson().toObject().value("chatId").toDouble());
    // The creation notice is the group's first message, and the group name reaches the record
    // through its extension data.
    const QJsonObject notice = serverMessages(chatId).first().toObject();
    EXPECT_EQ(notice.value("fileType").toString(), "GROUP_CREATED");
    const auto record = platform::modelFromJson<OVRINChatMessageDataModelzqv>(notice);
    EXPECT_TRUE(record.u_extension_attr().string().contains("Gold desk"));

    const OVRINResponseResultzqv settings = await([&](auto done) {
        OVRINChatNetServicezqv::ovrin_getGroupSetInfoWithModelClass(OVRINModelClass::of<OVRINChatGroupSetInfoModelzqv>(), groupId,
                                                                    session().imUserId(), done);
    });
    const auto* info = settings.responseDataAs<OVRINChatGroupSetInfoModelzqv>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->roleLevel, 1);
    EXPECT_EQ(info->totalCount, 2);
    const OVRINResponseResultzqv members = await([&](auto done) {
        OVRINChatNetServicezqv::ovrin_getGroupMemberListWithModelClass(OVRINModelClass::of<OVRINChatGroupMemberInfoModelzqv>(),
                                                                       groupId, 1, 20, {}, done);
    });
    const auto* list = members.responseDataAs<QList<OVRINChatGroupMemberInfoModelzqv>>();
    ASSERT_TRUE(list && list->size() == 2);
    EXPECT_EQ(list->first().roleId, 1) << "the owner first, its role read from roleLevel";

    const OVRINResponseResultzqv muted = await([&](auto done) {
        OVRINChatNetServicezqv::ovrin_updateBannedStatusWithGroupId(groupId, QString::number(peer.imUserId), true, done);
    });
    ASSERT_EQ(muted.responseCode, 200);
    const QJsonValue refused = sandbox().control("POST", "chat/send", {{"fromUserId", peer.userId}, {"chatId", chatId}, {"content", "x"}});
    EXPECT_TRUE(refused.isUndefined()) << "a muted member cannot send";
}
