#include "platform/network/StompClient.h"
#include "tests/chat/ChatTestSupport.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using chattest::ChatPeer;
using testing_support::spinFor;
using testing_support::spinUntil;

namespace {

const QString kFrontPath = QStringLiteral("/webSocket/front");

class MessageListener : public QObject, public QZRChatSocketDelegate {
public:
    void ovrin_socket_onReceiveNewMessage(const std::optional<OVRINChatMessageDataModelzqv>& message) override {
        received.append(message);
    }
    QList<std::optional<OVRINChatMessageDataModelzqv>> received;
};

class ReadAckListener : public QObject, public QZRChatReadAckSocketDelegate {
public:
    void ovrin_socket_onReceiveReadAck(const OVRINChatReadAckModelzqv& ack) override { acks.append(ack); }
    QList<OVRINChatReadAckModelzqv> acks;
};

class ChatSockets : public chattest::ChatSandboxSuite {
protected:
    static QStringList frontSubscriptions() {
        QStringList topics;
        for (const QJsonValue& s : sandbox().sessions(kFrontPath))
            for (const QJsonValue& sub : s.toObject().value("subscriptions").toArray())
                topics.append(sub.toObject().value("destination").toString());
        return topics;
    }
    static bool subscribed(ChatTopicSocket& socket) {
        socket.reconnect();
        return spinUntil([&] { return !socket.identifier().isEmpty() && frontSubscriptions().contains(socket.topicForSignedInUser()); },
                         10000);
    }
};

} // namespace

TEST_F(ChatSockets, ANewMessageForTheUserReachesEveryListener) {
    const QString userId = signInChatUser();
    const ChatPeer peer = newPeer();
    MessageListener first, second;
    OVRINChatSocketzqv& socket = OVRINChatSocketzqv::sharedInstance();
    socket.addDelegate(&first);
    socket.addDelegate(&second);
    ASSERT_TRUE(subscribed(socket));
    EXPECT_EQ(socket.topicForSignedInUser(), "/topic/new_message_" + userId);

    peerSends(peer, {{"toImUserId", ownImUserId()}, {"content", "ping"}});
    ASSERT_TRUE(spinUntil([&] { return second.received.size() == 1; }, 10000));
    ASSERT_EQ(first.received.size(), 1);
    ASSERT_TRUE(first.received.first());
    EXPECT_EQ(first.received.first()->content, "ping");
    EXPECT_EQ(first.received.first()->imUserIdTo, ownImUserId());
    EXPECT_FALSE(first.received.first()->u_isSender());

    // The user's own sends are not pushed back to it.
    ChatOutbox outbox;
    const auto [outcome, stored] = sendAndWait(outbox, {privateChatWith(peer), outgoingText("pong"), {}, {}, 0});
    ASSERT_EQ(outcome, ChatOutbox::Outcome::Sent) << lastSendError().toStdString();
    spinFor(300);
    EXPECT_EQ(first.received.size(), 1);
}

TEST_F(ChatSockets, ABodyThatIsNotJsonReachesListenersAsNoRecord) {
    const QString userId = signInChatUser();
    MessageListener listener;
    ReadAckListener acks;
    OVRINChatSocketzqv::sharedInstance().addDelegate(&listener);
    OVRINChatReadAckSocketzqv::sharedInstance().addDelegate(&acks);
    ASSERT_TRUE(subscribed(OVRINChatSocketzqv::sharedInstance()));
    ASSERT_TRUE(subscribed(OVRINChatReadAckSocketzqv::sharedInstance()));
    EXPECT_EQ(sandbox().publish("/topic/new_message_" + userId, QStringLiteral("not json"), kFrontPath), 1);
    EXPECT_EQ(sandbox().publish("/topic/message_read_ack_" + userId, QStringLiteral("not json"), kFrontPath), 1);
    EXPECT_EQ(sandbox().publish("/topic/message_read_ack_" + userId, QJsonObject{}, kFrontPath), 1);
    ASSERT_TRUE(spinUntil([&] { return listener.received.size() == 1 && acks.acks.size() == 1; }, 10000));
    EXPECT_FALSE(listener.received.first());
    EXPECT_EQ(acks.acks.first().chatId, 0);
}

TEST_F(ChatSockets, TheSendersReadReceiptArrivesWhenThePeerReads) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    ReadAckListener listener;
    OVRINChatReadAckSocketzqv& socket = OVRINChatReadAckSocketzqv::sharedInstance();
    socket.addDelegate(&listener);
    ASSERT_TRUE(subscribed(socket));
    ChatOutbox outbox;
    const auto [outcome, stored] = sendAndWait(outbox, {privateChatWith(peer), outgoingText("did you see this?"), {}, {}, 0});
    ASSERT_TRUE(stored);
    ASSERT_FALSE(sandbox().control("POST", "chat/read", {{"userId", peer.userId}, {"chatId", double(stored->chatId)}}).isUndefined());
    ASSERT_TRUE(spinUntil([&] { return listener.acks.size() == 1; }, 10000));
    EXPECT_EQ(listener.acks.first().chatId, stored->chatId);
    EXPECT_EQ(listener.acks.first().imUserIdTo, peer.imUserId);
    EXPECT_EQ(QString::number(listener.acks.first().userIdTo), peer.userId);
    EXPECT_EQ(serverMessages(stored->chatId).last().toObject().value("messageAckStatus").toString(), "READ");
}

TEST_F(ChatSockets, EveryReportRenewsOneSubscriptionAndSignOutDropsIt) {
    signInChatUser();
    OVRINChatSocketzqv& socket = OVRINChatSocketzqv::sharedInstance();
    ASSERT_TRUE(subscribed(socket));
    const QString topic = socket.topicForSignedInUser();
    socket.ovrin_onMTAccountManagerCurrentAccountChanged();
    socket.ovrin_onMTAccountManagerCurrentAccountChanged();
    ASSERT_TRUE(spinUntil([&] { return frontSubscriptions().count(topic) == 1 && !socket.identifier().isEmpty(); }, 10000));
    spinFor(200);
    EXPECT_EQ(frontSubscriptions().count(topic), 1);

    session().logout();
    socket.ovrin_onMTAccountManagerCurrentAccountChanged();
    EXPECT_TRUE(socket.identifier().isEmpty());
    ASSERT_TRUE(spinUntil([&] { return !frontSubscriptions().contains(topic); }, 10000));
    EXPECT_TRUE(socket.connected()) << "the connection stays until the next connect replaces it";
}

TEST_F(ChatSockets, ALostConnectionIsRepairedAndTheTopicSubscribedAgain) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    MessageListener listener;
    OVRINChatSocketzqv& socket = OVRINChatSocketzqv::sharedInstance();
    socket.addDelegate(&listener);
    ASSERT_TRUE(subscribed(socket));
    ASSERT_TRUE(sandbox().dropSockets(QStringLiteral("abort"), kFrontPath));
    ASSERT_TRUE(spinUntil([&] { return socket.connected() && frontSubscriptions().contains(socket.topicForSignedInUser()); }, 10000));
    peerSends(peer, {{"toImUserId", ownImUserId()}, {"content", "after the drop"}});
    ASSERT_TRUE(spinUntil([&] { return listener.received.size() == 1; }, 10000));
}

TEST_F(ChatSockets, TheConnectCarriesTheSessionToken) {
    signInChatUser();
    OVRINChatSocketzqv& socket = OVRINChatSocketzqv::sharedInstance();
    ASSERT_TRUE(subscribed(socket));
    ASSERT_TRUE(socket.webSocket()->socketHeaderDic());
    EXPECT_EQ(socket.webSocket()->socketHeaderDic()->value("Authorization"), "Bearer " + session().token());
}

// A user's topics reach that user only: a connection signed in as one user cannot listen
// to another user's messages.
TEST_F(ChatSockets, ASubscriptionToAnotherUsersTopicIsRefused) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    const ChatPeer victim = newPeer();
    platform::StompClient spy(sandbox().wsUrl(kFrontPath));
    std::optional<bool> connected;
    spy.connectWithHeaders({{"Authorization", "Bearer " + session().token()}},
                           [&](const std::optional<platform::StompFrame>& frame, const QString& error) {
                               connected = frame && error.isNull();
                           });
    ASSERT_TRUE(spinUntil([&] { return connected.has_value(); }, 10000));
    ASSERT_TRUE(*connected);
    int overheard = 0;
    bool refused = false;
    QObject::connect(&spy, &platform::StompClient::errorReceived, &spy, [&] { refused = true; });
    QObject::connect(&spy, &platform::StompClient::disconnected, &spy, [&](const QString&) { refused = true; });
    const auto subscription = spy.subscribe("/topic/new_message_" + victim.userId, [&](const platform::StompFrame&) { ++overheard; });
    const auto wildcard = spy.subscribe("/topic/new_message_*", [&](const platform::StompFrame&) { ++overheard; });
    spinFor(300);
    peerSends(peer, {{"toImUserId", victim.imUserId}, {"content", "for the victim only"}});
    spinFor(500);
    EXPECT_EQ(overheard, 0);
    EXPECT_TRUE(refused || !frontSubscriptions().contains("/topic/new_message_" + victim.userId));

    platform::StompClient anonymous(sandbox().wsUrl(kFrontPath));
    std::optional<bool> anonymousConnected;
    anonymous.connectWithHeaders({}, [&](const std::optional<platform::StompFrame>& frame, const QString& error) {
        anonymousConnected = frame && error.isNull();
    });
    ASSERT_TRUE(spinUntil([&] { return anonymousConnected.has_value(); }, 10000));
    EXPECT_FALSE(*anonymousConnected) << "a CONNECT without a session token is refused";
}
