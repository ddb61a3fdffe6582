/*
 * Drives the shared chat sockets against the sandbox server and checks what their listeners
 * receive. A test signs a user in, adds listeners, waits in subscribed() until the server lists
 * the user's topic, and then makes a peer send or read. Deliveries are asynchronous, so each wait
 * spins on a condition with a time limit before the contents are examined. Where a count matters,
 * a closing message is often sent as a fence: what was pushed earlier has arrived by then. The
 * subscription refusals are tested with raw STOMP clients instead, because the shared sockets ask
 * for the signed-in user's own topic.
 */
#include "platform/network/StompClient.h"
#include "tests/chat/ChatTestSupport.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using chattest::ChatPeer;
using testing_support::spinUntil;

namespace {

// Subscriptions are listed, published to and dropped on this one path, so the shared sockets must
// be connected there for subscribed() to succeed.
const QString kFrontPath = QStringLiteral("/webSocket/front");

// Keeps the deliveries in arrival order, empty optionals included. An empty list therefore means
// nothing came, while a list holding one empty optional means a body came that gave no record.
class MessageListener : public QObject, public QZRChatSocketDelegate {
public:
    void ovrin_socket_onReceiveNewMessage(const std::optional<OVRINChatMessageDataModelzqv>& message) override {
        received.append(message);
    }
    QList<std::optional<OVRINChatMessageDataModelzqv>> received;
};

// The delegate takes a plain reference, so unlike a message, a receipt cannot be handed over as
// absent.
class ReadAckListener : public QObject, public QZRChatReadAckSocketDelegate {
public:
    void ovrin_socket_onReceiveReadAck(const OVRINChatReadAckModelzqv& ack) override { acks.append(ack); }
    QList<OVRINChatReadAckModelzqv> acks;
};

class ChatSockets : public chattest::ChatSandboxSuite {
protected:
    static QStringList frontSubscriptions() { return sandbox().subscribedDestinations(kFrontPath); }
    // Needs a signed-in user, since the topic is built from that user's id. A set identifier tells
    // just the client's side, so the wait also requires the topic in the server's own list.
    // Without that, a message sent right afterwards could be published before anybody listens.
    // Returns false when the time runs out.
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

    // The recipient is addressed by IM user id, while the topic checked above carries the
    // account's user id. The two ids are not interchangeable.
    peerSends(peer, {{"toImUserId", ownImUserId()}, {"content", "ping"}});
    // Waits on the listener added last and then asserts on the first without another wait, so both
    // must be told in the same delivery.
    ASSERT_TRUE(spinUntil([&] { return second.received.size() == 1; }, 10000));
    ASSERT_EQ(first.received.size(), 1);
    ASSERT_TRUE(first.received.first());
    EXPECT_EQ(first.received.first()->content, "ping");
    EXPECT_EQ(first.received.first()->imUserIdTo, ownImUserId());
    EXPECT_FALSE(first.received.first()->u_isSender());

    // The user's own sends are pushed to the user too (for their other devices), once, as
    // the user's own.
    ChatOutbox outbox;
    const auto [outcome, stored] = sendAndWait(outbox, {privateChatWith(peer), outgoingText("pong"), {}, {}, 0});
    ASSERT_EQ(outcome, ChatOutbox::Outcome::Sent) << lastSendError().toStdString();
    // The peer's next message comes after anything the send could have pushed.
    peerSends(peer, {{"toImUserId", ownImUserId()}, {"content", "after pong"}});
    // Three entries are expected: ping, pong, after pong. The wait accepts more than three so that
    // a surplus fails the count at once instead of running out the time. Were pong pushed twice,
    // the third entry would be pong, and the check of the last content would fail.
    ASSERT_TRUE(spinUntil([&] { return first.received.size() >= 3; }, 10000));
    ASSERT_EQ(first.received.size(), 3);
    ASSERT_TRUE(first.received.at(1) && first.received.last());
    EXPECT_EQ(first.received.at(1)->content, "pong");
    // A send that gave no record is compared as an empty id, which avoids dereferencing an empty
    // optional.
    EXPECT_EQ(first.received.at(1)->id, stored ? stored->id : QString());
    EXPECT_TRUE(first.received.at(1)->u_isSender());
    EXPECT_EQ(first.received.last()->content, "after pong");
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
    // Three bodies were published, but one entry is awaited per listener. The message entry must
    // be an empty optional, and the receipt must have chatId 0, the value left when the body names
    // no chat.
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
    // The chat id travels as a JSON number. A double holds whole numbers exactly up to 2^53, so
    // ids below that arrive unchanged.
    ASSERT_FALSE(sandbox().control("POST", "chat/read", {{"userId", peer.userId}, {"chatId", double(stored->chatId)}}).isUndefined());
    ASSERT_TRUE(spinUntil([&] { return listener.acks.size() == 1; }, 10000));
    EXPECT_EQ(listener.acks.first().chatId, stored->chatId);
    // The receipt names the reader by both ids. The account id is a number here and text in
    // ChatPeer, hence the conversion on the next line.
    EXPECT_EQ(listener.acks.first().imUserIdTo, peer.imUserId);
    EXPECT_EQ(QString::number(listener.acks.first().userIdTo), peer.userId);
    // The pushed receipt and the status the server stores with the message have to agree.
    EXPECT_EQ(serverMessages(stored->chatId).last().toObject().value("messageAckStatus").toString(), "READ");
}

TEST_F(ChatSockets, EveryReportRenewsOneSubscriptionAndSignOutDropsIt) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    MessageListener listener;
    OVRINChatSocketzqv& socket = OVRINChatSocketzqv::sharedInstance();
    socket.addDelegate(&listener);
    ASSERT_TRUE(subscribed(socket));
    // Kept in a variable because the topic is derived from the signed-in user and is still needed
    // after the logout below.
    const QString topic = socket.topicForSignedInUser();
    const QString before = socket.identifier();
    // Two reports in a row with no wait between them, and the identifier is read straight after. A
    // renewal must therefore set its new identifier before the call returns.
    socket.ovrin_onMTAccountManagerCurrentAccountChanged();
    socket.ovrin_onMTAccountManagerCurrentAccountChanged();
    EXPECT_FALSE(socket.identifier().isEmpty());
    EXPECT_NE(socket.identifier(), before) << "the subscription was given back and asked for again";
    // A message sent now arrives once: the server handled both renewals before it, in order.
    peerSends(peer, {{"toImUserId", ownImUserId()}, {"content", "once"}});
    ASSERT_TRUE(spinUntil([&] { return !listener.received.isEmpty(); }, 10000));
    // count() counts repeated entries, so a subscription left behind by a renewal would show up as
    // 2.
    EXPECT_EQ(frontSubscriptions().count(topic), 1);
    // Acts as the fence: had "once" been delivered twice, the second entry would be another "once"
    // and not the marker.
    peerSends(peer, {{"toImUserId", ownImUserId()}, {"content", "marker"}});
    ASSERT_TRUE(spinUntil([&] { return listener.received.size() >= 2; }, 10000));
    ASSERT_EQ(listener.received.size(), 2);
    EXPECT_EQ(listener.received.last()->content, "marker");

    session().logout();
    // The client forgets its identifier within this call, but the server learns of it over the
    // network, so its list is polled.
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
    // Nothing here calls reconnect(), so the connection and the subscription must come back by the
    // socket's own doing. The peer sends after the topic is listed, since a message published in
    // the gap would find no subscriber.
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

TEST_F(ChatSockets, ANewSessionTokenOpensTheConnectionAgainWithIt) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    MessageListener listener;
    OVRINChatSocketzqv& socket = OVRINChatSocketzqv::sharedInstance();
    socket.addDelegate(&listener);
    ASSERT_TRUE(subscribed(socket));
    const QString before = session().token();
    OVRINUserManagerzqv::refreshToken();
    // The new token has to be in place first, or the next wait would be satisfied by the old
    // connection, whose header still matches the old token.
    ASSERT_TRUE(spinUntil([&] { return session().token() != before; }, 10000));
    // The headers may be absent at some moment of the polling. An empty set stands in for them, so
    // the comparison is simply false and the wait goes on.
    ASSERT_TRUE(spinUntil([&] {
        return socket.connected() && !socket.identifier().isEmpty() &&
               socket.webSocket()->socketHeaderDic().value_or(OVRINWebSocketzqv::Headers{}).value("Authorization") ==
                   "Bearer " + session().token();
    }, 10000));
    peerSends(peer, {{"toImUserId", ownImUserId()}, {"content", "still here"}});
    ASSERT_TRUE(spinUntil([&] { return listener.received.size() == 1; }, 10000));
}

// A user's topics reach that user only: a connection signed in as one user, or none,
// cannot listen to another user's messages or receipts, not even through a wildcard.
TEST_F(ChatSockets, ASubscriptionToAnotherUsersTopicIsRefused) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    const ChatPeer victim = newPeer();
    struct Attempt {
        QString token;       // empty: anonymous
        QString destination;
    };
    // Four attempts carry a valid session that belongs to somebody other than the victim, two of
    // them with patterns in place of a topic name. The fifth has no session at all.
    const QList<Attempt> attempts{
        {session().token(), "/topic/new_message_" + victim.userId},
        {session().token(), "/topic/message_read_ack_" + victim.userId},
        {session().token(), QStringLiteral("/topic/new_message_*")},
        {session().token(), QStringLiteral("/topic/**")},
        {QString(), "/topic/new_message_" + victim.userId},
    };
    for (const Attempt& attempt : attempts) {
        platform::StompClient spy(sandbox().wsUrl(kFrontPath));
        // Three states: empty while no answer has come, false when refused, true when connected. A
        // plain bool could not tell the first two apart.
        std::optional<bool> connected;
        platform::StompHeaders headers;
        if (!attempt.token.isEmpty())
            headers.insert("Authorization", "Bearer " + attempt.token);
        spy.connectWithHeaders(headers, [&](const std::optional<platform::StompFrame>& frame, const QString& error) {
            // isNull() differs from isEmpty(): an error text that is empty but not null still
            // counts as a failure.
            connected = frame && error.isNull();
        });
        ASSERT_TRUE(spinUntil([&] { return connected.has_value(); }, 10000));
        // The connection must be accepted for each attempt, the anonymous one included, so that
        // the refusal seen later belongs to the subscription.
        ASSERT_TRUE(*connected) << attempt.destination.toStdString();
        int overheard = 0;
        bool refused = false;
        // Both signals are hooked up before subscribe(), so a quick refusal is not missed. An
        // error frame or a closed connection counts equally as a refusal.
        QObject::connect(&spy, &platform::StompClient::errorReceived, &spy, [&] { refused = true; });
        QObject::connect(&spy, &platform::StompClient::disconnected, &spy, [&](const QString&) { refused = true; });
        const auto subscription = spy.subscribe(attempt.destination, [&](const platform::StompFrame&) { ++overheard; });
        ASSERT_TRUE(spinUntil([&] { return refused; }, 5000)) << attempt.destination.toStdString();
        peerSends(peer, {{"toImUserId", victim.imUserId}, {"content", "for the victim only"}});
        // A refusal ends the connection: nothing can reach the spy once it is closed.
        ASSERT_TRUE(spinUntil([&] { return !spy.isConnected(); }, 5000)) << attempt.destination.toStdString();
        EXPECT_EQ(overheard, 0) << attempt.destination.toStdString();
    }
    EXPECT_FALSE(frontSubscriptions().contains("/topic/new_message_" + victim.userId));

    platform::StompClient forged(sandbox().wsUrl(kFrontPath));
    std::optional<bool> forgedConnected;
    // A missing token connects as anonymous in the loop above, but a token that is present and
    // unknown must fail the CONNECT itself.
    forged.connectWithHeaders({{"Authorization", "Bearer not-a-session"}},
                              [&](const std::optional<platform::StompFrame>& frame, const QString& error) {
                                  forgedConnected = frame && error.isNull();
                              });
    ASSERT_TRUE(spinUntil([&] { return forgedConnected.has_value(); }, 10000));
    EXPECT_FALSE(*forgedConnected) << "a CONNECT with an unknown token is refused";

    // The user's own topic is taken.
    OVRINChatSocketzqv& own = OVRINChatSocketzqv::sharedInstance();
    // The counterpart to the refusals: it shows that the server does not simply turn down every
    // subscription.
    EXPECT_TRUE(subscribed(own));
}
