// The chatroom socket against the back end: a room's messages and blocked notices reach
// the receivers, a connection subscribes each topic once, a session's token goes with the
// CONNECT, and a room's topics are open only for a room named in full.

#include "foundation/socket/OVRINWebSocketzqv.h"
#include "live/core/chatroom/OVRINChatroomSocketzqv.h"
#include "platform/network/StompClient.h"
#include "tests/live/LiveTestSupport.h"

using livetest::LiveSuite;
using testing_support::spinUntil;

namespace {

// The same path names the endpoint in three uses: listing the server's sessions, dropping them,
// and connecting the bare STOMP clients.
const QString kImPath = QStringLiteral("/webSocket/im");

class ChatroomSocket : public LiveSuite {
protected:
    // A message as another user, published by the back end like any other.
    static QJsonObject chatAs(qint64 room, const QString& userId, const QString& content, QJsonObject extra = {}) {
        // QJsonObject::insert replaces an existing key, so the three named arguments win over
        // entries of the same name in extra. Other entries, such as level or masterFlag, pass
        // through.
        extra.insert(QStringLiteral("roomId"), QString::number(room));
        extra.insert(QStringLiteral("userId"), userId);
        extra.insert(QStringLiteral("content"), content);
        return sandbox().control("POST", QStringLiteral("live/chat"), extra).toObject();
    }
    // Messages and notices are kept apart, in order of arrival, so one delivered to the wrong
    // receiver shows in the sizes.
    struct Received {
        QList<OVRINChatModelzqv> messages;
        QList<OVRINChatModelzqv> blocked;
    };
    // Assigning the blocks replaces earlier ones on the shared socket, so only the latest listener
    // is told.
    static void listen(Received& received) {
        OVRINChatroomSocketzqv& socket = OVRINChatroomSocketzqv::sharedInstance();
        socket.newMessageBlock = [&received](const OVRINChatModelzqv& m) { received.messages.append(m); };
        socket.blockedMessageBlock = [&received](const OVRINChatModelzqv& m) { received.blocked.append(m); };
    }
};

} // namespace

TEST_F(ChatroomSocket, ARoomsMessagesAndBlockedNoticesReachTheReceiversOnce) {
    const QString userId = signInTrader();
    const qint64 room = newRoom();
    Received received;
    listen(received);
    OVRINChatroomSocketzqv& socket = OVRINChatroomSocketzqv::sharedInstance();
    // Two connects for the same room: the second replaces the first, the topics end up
    // subscribed once.
    socket.connect(QString::number(room));
    socket.connect(QString::number(room));
    // The topics stay empty until the socket has subscribed, so filled topics are the sign that
    // connecting is done on this side.
    ASSERT_TRUE(spinUntil([&] { return !socket.roomTopic().isEmpty() && !socket.micTopic().isEmpty(); }, 10000));
    EXPECT_EQ(socket.roomTopic(), QStringLiteral("/topic/new_message_%1").arg(room));
    EXPECT_EQ(socket.blockedTopic(), QStringLiteral("/topic/message_blocked_%1").arg(room));
    // The microphone queue is named after the user, not the room, unlike the two topics above.
    EXPECT_EQ(socket.micTopic(), QStringLiteral("/queue/mic_") + userId);
    // A topic set here does not prove that the server has handled the subscription. A chat
    // published before that would have no receiver and the waits below would run out.
    ASSERT_TRUE(spinUntil([room] { return roomTopicsHeld(room); }, 10000)) << "the back end has the subscriptions";

    // The emoji takes four bytes in UTF-8 and two units in a QString, so it also tests the
    // encoding along the whole way. Level "3" with the master flag is what makes isVipAndMaster()
    // true below.
    const QJsonObject first = chatAs(room, QStringLiteral("9000002"), QStringLiteral("👍"), {{"level", "3"}, {"masterFlag", true}});
    ASSERT_FALSE(first.isEmpty());
    ASSERT_TRUE(spinUntil([&] { return received.messages.size() == 1; }, 10000));
    const OVRINChatModelzqv message = received.messages.first();
    // The id from the server's answer ties the delivered message to the published one.
    EXPECT_EQ(message.id, first.value(QStringLiteral("id")).toString());
    EXPECT_EQ(message.roomId, QString::number(room));
    EXPECT_EQ(message.content, QStringLiteral("👍"));
    EXPECT_TRUE(message.isVipAndMaster());
    // Another room's message does not arrive here.
    const qint64 other = newRoom();
    // Sent before "second", so a leak from the other room would probably be here by the time
    // "second" arrives; the pause after the wait catches a late one.
    chatAs(other, QStringLiteral("9000002"), QStringLiteral("elsewhere"));
    chatAs(room, QStringLiteral("9000003"), QStringLiteral("second"));
    // Waiting for at least two ends the wait even when a double arrives, and the exact count is
    // then asserted after the pause.
    ASSERT_TRUE(spinUntil([&] { return received.messages.size() >= 2; }, 10000));
    testing_support::spinFor(200);
    ASSERT_EQ(received.messages.size(), 2) << "one delivery per message, none from another room";
    EXPECT_EQ(received.messages.last().content, QStringLiteral("second"));

    // A blocked message: the notice names it; the history leaves it out.
    sandbox().control("POST", QStringLiteral("live/block"), {{"messageId", first.value(QStringLiteral("id")).toString()}});
    ASSERT_TRUE(spinUntil([&] { return received.blocked.size() == 1; }, 10000));
    EXPECT_EQ(received.blocked.first().id, message.id);
    // The history is asked for separately from the socket. Of the three chats sent, the first is
    // blocked and "elsewhere" belongs to the other room, which leaves one.
    const OVRINResponseResultzqv history = await([&](auto done) {
        OVRINLivingNetServicezqv::ovrin_lastChatListWithModelClass<OVRINChatModelzqv>(QString::number(room),
                                                                                     QStringLiteral("100"), done);
    });
    const auto* list = history.responseDataAs<QList<OVRINChatModelzqv>>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1);
    EXPECT_EQ(list->first().content, QStringLiteral("second"));

    // Unsubscribing drops the topics; the connection stays.
    socket.unsubscribe();
    // Checked without a wait: unsubscribe() has to clear the topics before it returns.
    EXPECT_TRUE(socket.roomTopic().isEmpty());
    EXPECT_TRUE(socket.micTopic().isEmpty());
    EXPECT_TRUE(socket.connected());
    chatAs(room, QStringLiteral("9000002"), QStringLiteral("after leaving"));
    // Nothing arrives that could be waited for, so a fixed pause gives a wrongly delivered message
    // time to show up as a third.
    testing_support::spinFor(300);
    EXPECT_EQ(received.messages.size(), 2);
}

TEST_F(ChatroomSocket, ALostConnectionSubscribesAgainWithoutDoubles) {
    signInTrader();
    const qint64 room = newRoom();
    Received received;
    listen(received);
    OVRINChatroomSocketzqv& socket = OVRINChatroomSocketzqv::sharedInstance();
    socket.connect(QString::number(room));
    ASSERT_TRUE(spinUntil([&] { return !socket.roomTopic().isEmpty(); }, 10000));
    // Lists the ids of the sessions the server holds now; a new connection is recognised by an id
    // that was not there before.
    const auto sessionIds = [] {
        QStringList ids;
        for (const QJsonValue& session : sandbox().sessions(kImPath))
            ids.append(session.toObject().value("session").toString());
        return ids;
    };
    const QStringList before = sessionIds();
    // With an empty list any session would look new, and the check after the drop would prove
    // nothing.
    ASSERT_FALSE(before.isEmpty());
    sandbox().control("POST", QStringLiteral("stomp/drop"), {{"path", kImPath}, {"mode", "close"}});
    // Back on a new connection (it may be back before the socket is looked at in between).
    ASSERT_TRUE(spinUntil([&] {
        // Exactly one session with a new id means that the old one is gone and that no second
        // reconnect runs beside the first. The socket's own state and the server's subscriptions
        // must both be back before the chat is sent.
        const QStringList now = sessionIds();
        return now.size() == 1 && !before.contains(now.first()) && socket.connected() && !socket.roomTopic().isEmpty() &&
               roomTopicsHeld(room);
    }, 20000));
    chatAs(room, QStringLiteral("9000002"), QStringLiteral("back again"));
    ASSERT_TRUE(spinUntil([&] { return received.messages.size() == 1; }, 10000));
    // Had the topics been subscribed twice, the first copy would end the wait above; the pause
    // lets the second one arrive and be counted.
    testing_support::spinFor(300);
    EXPECT_EQ(received.messages.size(), 1);
    // The CONNECT carried the session's token.
    EXPECT_EQ(OVRINWebSocketzqv::sessionHeaders().value_or(OVRINWebSocketzqv::Headers{}).value("Authorization"),
              "Bearer " + session().token());
}

// A room's topics are open to whoever watches the room (guests too), named in full by
// its number; no pattern reaches several rooms, and no connection another user's
// microphone queue.
TEST_F(ChatroomSocket, OnlyARoomNamedInFullCanBeListenedTo) {
    const QString userId = signInTrader();
    const qint64 room = newRoom();
    // One try: who connects, what is subscribed to, and whether the server should accept it. A
    // guest and a signed-in user both appear among the allowed and the refused rows.
    struct Attempt {
        bool signedIn;
        QString destination;
        bool allowed;
    };
    // The refused rows cover wildcards, the full room number with something added (room 8001 gives
    // "8001/x" and "8001x"), which a check of the prefix alone would let through, and another
    // user's queue. The last row shows that the user's own queue stays open.
    const QList<Attempt> attempts{
        {false, QStringLiteral("/topic/new_message_%1").arg(room), true},
        {true, QStringLiteral("/topic/message_blocked_%1").arg(room), true},
        {true, QStringLiteral("/topic/new_message_*"), false},
        {true, QStringLiteral("/topic/**"), false},
        {false, QStringLiteral("/topic/message_blocked_*"), false},
        {true, QStringLiteral("/topic/new_message_1?"), false},
        {true, QStringLiteral("/topic/new_message_%1/x").arg(room), false},
        {true, QStringLiteral("/topic/new_message_%1x").arg(room), false},
        {true, QStringLiteral("/queue/mic_9000002"), false},
        {true, QStringLiteral("/queue/mic_") + userId, true},
    };
    for (const Attempt& attempt : attempts) {
        // A new client for each attempt, so a refusal that costs one its connection cannot affect
        // the next.
        platform::StompClient spy(sandbox().wsUrl(kImPath));
        // Empty until the callback has run, which keeps "no answer yet" apart from "connecting
        // failed".
        std::optional<bool> connected;
        platform::StompHeaders headers;
        // A guest sends no Authorization header at all, rather than an empty one.
        if (attempt.signedIn)
            headers.insert("Authorization", "Bearer " + session().token());
        spy.connectWithHeaders(headers, [&](const std::optional<platform::StompFrame>& frame, const QString& error) {
            connected = frame && error.isNull();
        });
        ASSERT_TRUE(spinUntil([&] { return connected.has_value(); }, 10000));
        // Connecting must work in refused rows too: it is the subscription that is tested, not the
        // login.
        ASSERT_TRUE(*connected) << attempt.destination.toStdString();
        bool refused = false;
        int heard = 0;
        // A refusal may show as an ERROR frame or as a closed connection, and STOMP has the server
        // close after an ERROR, so either signal counts.
        QObject::connect(&spy, &platform::StompClient::errorReceived, &spy, [&] { refused = true; });
        QObject::connect(&spy, &platform::StompClient::disconnected, &spy, [&](const QString&) { refused = true; });
        const auto subscription = spy.subscribe(attempt.destination, [&](const platform::StompFrame&) { ++heard; });
        if (attempt.allowed) {
            // Earlier attempts held other destinations, so this one is the spy's own.
            ASSERT_TRUE(spinUntil([&] { return sandbox().subscribedDestinations(kImPath).contains(attempt.destination); }, 10000))
                << attempt.destination.toStdString();
            sandbox().control("POST", QStringLiteral("live/chat"),
                              {{"roomId", QString::number(room)}, {"userId", "9000002"}, {"content", "hello room"}});
            sandbox().control("POST", QStringLiteral("live/micCount"), {{"roomId", room}});
            // Only the message topic has to hear the chat. For the blocked topic and the
            // microphone queue the test asks no more than that the subscription is not refused.
            if (attempt.destination.contains(QLatin1String("new_message")))
                EXPECT_TRUE(spinUntil([&] { return heard >= 1; }, 5000)) << attempt.destination.toStdString();
            EXPECT_FALSE(refused) << attempt.destination.toStdString();
        } else {
            EXPECT_TRUE(spinUntil([&] { return refused; }, 5000)) << attempt.destination.toStdString();
            // Sent to the very room the patterns would cover, and only after the wait for the
            // refusal, so a subscription that stayed active despite it would be heard.
            sandbox().control("POST", QStringLiteral("live/chat"),
                              {{"roomId", QString::number(room)}, {"userId", "9000002"}, {"content", "not for spies"}});
            testing_support::spinFor(200);
            EXPECT_EQ(heard, 0) << attempt.destination.toStdString();
        }
    }
}

TEST_F(ChatroomSocket, ARoomLeftAfterAnotherTookTheSocketLeavesThatRoomsTopics) {
    signInTrader();
    const qint64 playback = newRoom();
    const qint64 live = newRoom();
    OVRINChatroomSocketzqv& socket = OVRINChatroomSocketzqv::sharedInstance();
    // Two bare objects stand for the pages. They serve only as the owner handed to connect() and
    // named again in release().
    QObject playbackPage;
    QObject livePage;
    socket.connect(QString::number(playback), &playbackPage);
    ASSERT_TRUE(spinUntil([&] { return !socket.roomTopic().isEmpty(); }, 10000));
    // A live room opens over the recording and takes the socket.
    socket.connect(QString::number(live), &livePage);
    // The recording's topic is already set, so waiting for any topic would end at once; only the
    // live room's exact name shows that the switch has happened.
    ASSERT_TRUE(spinUntil([&] { return socket.roomTopic() == OVRINChatroomSocketzqv::messageTopic(QString::number(live)); },
                          10000));
    ASSERT_TRUE(spinUntil([live] { return roomTopicsHeld(live); }, 10000));
    // Leaving the recording leaves the live room's topics alone.
    socket.release(&playbackPage);
    // release() must compare the owner with the one that connected last: the recording's page no
    // longer holds the socket, so its leaving changes nothing.
    EXPECT_EQ(socket.roomTopic(), OVRINChatroomSocketzqv::messageTopic(QString::number(live)));
    EXPECT_FALSE(socket.micTopic().isEmpty());
    Received received;
    listen(received);
    // A topic name that is still set could hide a lost subscription; a delivered message proves
    // that the server still serves it.
    chatAs(live, QStringLiteral("9000002"), QStringLiteral("still here"));
    ASSERT_TRUE(spinUntil([&] { return received.messages.size() == 1; }, 10000));
    // The live room's own leaving drops them.
    socket.release(&livePage);
    EXPECT_TRUE(socket.roomTopic().isEmpty());
    EXPECT_TRUE(socket.micTopic().isEmpty());
}
