#include "chat/screens/route/OVRINChatRegistration.h"
#include "tests/chat/ChatTestSupport.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"

#include <gtest/gtest.h>

using chattest::ChatPeer;
using testing_support::spinUntil;

namespace {

class ChatRegistration : public chattest::ChatSandboxSuite {};

} // namespace

// What start-up installs carries a message whose answer was lost: the new-message socket
// made at registration connects at the trading-account manager's report, and its fresh
// subscription sends the outbox again; the server keeps the message once.
TEST_F(ChatRegistration, TheStartUpSocketSendsTheWaitingMessagesWhenItConnects) {
    ovrin_registerChatClasses();
    signInChatUser();
    const ChatPeer peer = newPeer();
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "body"}, {"path", "/chat/sendMsg"}, {"count", 1}}));
    const auto [outcome, stored] = sendAndWait(ChatOutbox::shared(), {privateChatWith(peer), outgoingText("after the drop"), {}, {}, 0});
    ASSERT_EQ(outcome, ChatOutbox::Outcome::Waiting);
    const QList<OVRINChatPendingMessagezqv> waiting = ChatMessageStore::shared().pendingMessages();
    ASSERT_EQ(waiting.size(), 1);
    EXPECT_FALSE(OVRINChatSocketzqv::sharedInstance().connected()) << "nothing connects before the first report";

    OVRINTradeAccountManagerzqv::shardManager().ovrin_syncOpenInfoAndAccountList();
    ASSERT_TRUE(spinUntil([] { return ChatMessageStore::shared().pendingMessages().isEmpty(); }, 15000));
    EXPECT_TRUE(OVRINChatSocketzqv::sharedInstance().connected());
    EXPECT_FALSE(OVRINChatSocketzqv::sharedInstance().identifier().isEmpty());
    const qint64 chatId = qint64(
        sandbox().control("GET", "chat/conversations?userId=" + peer.userId).toArray().first().toObject().value("chatId").toDouble());
    int copies = 0;
    for (const QJsonValue& message : serverMessages(chatId))
        copies += message.toObject().value("clientMsgId").toString() == waiting.first().clientMsgId;
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(requestPaths().count("/chat/sendMsg"), 2);
}

// The read-receipt socket made at registration listens from the first report on: a receipt
// marks the stored own messages read though no conversation is open.
TEST_F(ChatRegistration, TheStartUpReadReceiptSocketMarksTheStoredMessagesRead) {
    ovrin_registerChatClasses();
    signInChatUser();
    const ChatPeer peer = newPeer();
    const auto [outcome, stored] = sendAndWait(ChatOutbox::shared(), {privateChatWith(peer), outgoingText("read me later"), {}, {}, 0});
    ASSERT_EQ(outcome, ChatOutbox::Outcome::Sent);
    ASSERT_TRUE(stored);
    OVRINTradeAccountManagerzqv::shardManager().ovrin_syncOpenInfoAndAccountList();
    const QString ackTopic = OVRINChatReadAckSocketzqv::sharedInstance().topicForSignedInUser();
    ASSERT_FALSE(ackTopic.isEmpty());
    ASSERT_TRUE(spinUntil([&] { return sandbox().subscribedDestinations("/webSocket/front").contains(ackTopic); }, 15000));
    sandbox().control("POST", "chat/read", {{"userId", peer.userId}, {"chatId", double(stored->chatId)}});
    ASSERT_TRUE(spinUntil([&] {
        const auto row = ChatMessageStore::shared().rowWithId(stored->id);
        return row && row->record.u_hasRead();
    }, 10000));
}
