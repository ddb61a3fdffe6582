/*
 * Drives a real StompClient and WebSocketClient over loopback sockets against peers that live in
 * the same process and thread's event loop. Tests act on one side, then spin the event loop until
 * the other side shows the effect, because nothing arrives while the test code itself is running.
 * The fixture's peer records what reached the server, and its Events object records what the
 * client reported and in what order. Short fixed waits follow where a test must show that
 * something does not happen a second time.
 */
#include "StompTestPeer.h"
#include "platform/network/StompClient.h"
#include "platform/network/WebSocketClient.h"
#include "support/TestSupport.h"
#include "support/WebSocketWire.h"

#include <QTcpServer>
#include <gtest/gtest.h>

using namespace platform;
using testing_support::spinFor;
using testing_support::spinUntil;

namespace {

// Listening on port 0 lets the system pick a free port. Closing the probe again leaves a port
// number with no listener, so a connect to it is refused quickly instead of waiting for a timeout.
QUrl closedPortUrl() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("ws://127.0.0.1:%1/webSocket/market").arg(port));
}

// What a client reported, in order.
struct Events {
    // The order of outcomes is kept as text so that a test can compare the whole sequence at once,
    // for example "connect failed" followed by "disconnected with error". The counters show
    // whether something was told twice.
    QStringList log;
    // Stays empty when the connect failed before the server sent a frame, so it tells a refusal by
    // the broker from a transport failure.
    std::optional<StompFrame> connectFrame;
    QString connectError;
    QString disconnectError;
    int completions = 0;
    int disconnects = 0;

    // The slot captures this Events object without a context object to cut the connection, so the
    // Events must outlive the client. The tests keep to this by holding it in the fixture and the
    // client in the test body.
    void watch(StompClient& client) {
        QObject::connect(&client, &StompClient::disconnected, [this](const QString& error) {
            ++disconnects;
            disconnectError = error;
            // A null string means a clean end. The test is isNull and not isEmpty, so an error
            // that came with an empty, non-null text would still be logged as an error.
            log << (error.isNull() ? QStringLiteral("disconnected") : QStringLiteral("disconnected with error"));
        });
    }
    // The returned callback holds only a pointer to this object, so it can be asked for again for
    // a reconnect. The count then runs on: the first connect brings completions to 1, the second
    // to 2, and tests wait for that number.
    StompClient::ConnectCompletion completion() {
        return [this](const std::optional<StompFrame>& frame, const QString& error) {
            ++completions;
            connectFrame = frame;
            connectError = error;
            log << (error.isNull() ? QStringLiteral("connected") : QStringLiteral("connect failed"));
        };
    }
};

// Gives each test its own peer and event record. The peer answers on a loopback port of its own,
// so tests share no broker state.
class StompClientTest : public ::testing::Test {
protected:
    // A client connected to the peer, with the given CONNECT headers.
    std::unique_ptr<StompClient> connected(const StompHeaders& headers = {}, const StompHeaders& handshake = {}) {
        // The two header sets travel at different layers: the handshake headers go with the
        // WebSocket upgrade request, the others into the STOMP CONNECT frame once the socket is
        // open.
        auto client = std::make_unique<StompClient>(peer.url(), handshake);
        events.watch(*client);
        client->connectWithHeaders(headers, events.completion());
        // Waits for the first completion of the test, counted from zero. Later connects in a test
        // therefore call connectWithHeaders themselves and wait for 2. The checks are EXPECT
        // because an ASSERT returns without a value, which does not compile in a function that
        // returns one.
        EXPECT_TRUE(spinUntil([&] { return events.completions == 1; }));
        EXPECT_TRUE(client->isConnected());
        return client;
    }

    // Declared as members, the peer and the events are destroyed after the test body's locals, so
    // a client that closes on its way out still finds both alive.
    StompTestPeer peer;
    Events events;
};

} // namespace

// Covers the bare socket below STOMP: header filtering in the handshake, text and binary in both
// directions, and how a close of our own is reported.
TEST(WebSocketClient, SendsHandshakeHeadersAndMessagesBothWays) {
    StompTestPeer peer;
    WebSocketClient socket;
    QList<std::pair<QByteArray, bool>> received;
    QStringList closes;
    bool opened = false;
    QObject::connect(&socket, &WebSocketClient::opened, [&] { opened = true; });
    QObject::connect(&socket, &WebSocketClient::messageReceived,
                     [&](const QByteArray& bytes, bool text) { received.append({bytes, text}); });
    QObject::connect(&socket, &WebSocketClient::closed, [&](const QString& error) { closes << error; });

    // A message sent before the socket is open is refused with false and not queued: further down
    // the peer counts exactly two messages, and "early" is not one of them.
    EXPECT_FALSE(socket.sendText("early"));
    // The second header's value holds a line break that would start a header of its own in the
    // upgrade request. The client leaves out the whole header, so neither X-Bad nor X-Evil arrives
    // while X-Device does.
    socket.open(peer.url(), {{"X-Device", "phone-1"}, {"X-Bad", "a\r\nX-Evil: 1"}});
    ASSERT_TRUE(spinUntil([&] { return opened; }));
    EXPECT_TRUE(socket.isOpen());
    ASSERT_EQ(peer.handshakes.size(), 1);
    EXPECT_EQ(peer.handshakes[0].rawHeader("X-Device"), "phone-1");
    EXPECT_FALSE(peer.handshakes[0].hasRawHeader("X-Bad"));
    EXPECT_FALSE(peer.handshakes[0].hasRawHeader("X-Evil"));

    EXPECT_TRUE(socket.sendText(QString::fromUtf8("héllo")));
    EXPECT_TRUE(socket.sendBinary(QByteArray("\x01\x02", 2)));
    // Both messages are awaited before looking at either, and their order is then checked by
    // index, since one connection keeps the order of sending.
    ASSERT_TRUE(spinUntil([&] { return peer.rawMessages.size() == 2; }));
    EXPECT_EQ(peer.rawMessages[0], QString::fromUtf8("héllo").toUtf8());
    EXPECT_EQ(peer.rawMessages[1], QByteArray("\x01\x02", 2));

    // The peer sends this as a text message, which the flag checked below confirms. The "ö" takes
    // two bytes in UTF-8, so a wrong conversion on the way in would change the bytes.
    peer.sendRaw(QString::fromUtf8("wörld").toUtf8());
    ASSERT_TRUE(spinUntil([&] { return received.size() == 1; }));
    EXPECT_EQ(received[0].first, QString::fromUtf8("wörld").toUtf8());
    EXPECT_TRUE(received[0].second);

    // Our own close is no error; it is told once, on a later turn.
    socket.close();
    // Checked before the event loop runs again, this shows that close() does not emit the signal
    // from within itself. A caller may thus close without its own slot being entered in the middle
    // of the call.
    EXPECT_TRUE(closes.isEmpty());
    ASSERT_TRUE(spinUntil([&] { return closes.size() == 1; }));
    EXPECT_TRUE(closes[0].isNull());
    EXPECT_TRUE(spinUntil([&] { return peer.openConnections() == 0; }));
    // Leaves time for a second closed signal, such as one caused by the server's answer to the
    // close, before the count is checked again.
    spinFor(50);
    EXPECT_EQ(closes.size(), 1);
}

// An end that this side did not ask for has to carry a text, both for a connection that was open
// and for one that never opened.
TEST(WebSocketClient, ServerCloseAndRefusalAreErrors) {
    StompTestPeer peer;
    WebSocketClient socket;
    QStringList closes;
    QObject::connect(&socket, &WebSocketClient::closed, [&](const QString& error) { closes << error; });
    socket.open(peer.url());
    // Both sides must have finished the handshake. If the peer closed while the client was still
    // opening, the test would see a failed open and not a close with a code.
    ASSERT_TRUE(spinUntil([&] { return peer.openConnections() == 1 && socket.isOpen(); }));
    peer.closeAll();
    ASSERT_TRUE(spinUntil([&] { return closes.size() == 1; }));
    EXPECT_FALSE(closes[0].isEmpty());
    // 1001 is the WebSocket code for an endpoint that is going away, and the error text has to
    // keep the number for the log.
    EXPECT_TRUE(closes[0].contains("1001")) << closes[0].toStdString();
    EXPECT_FALSE(socket.isOpen());

    // The same object is opened again after its failure, so closes goes on from 1 to 2. A refused
    // connection is told through the same signal as a lost one.
    socket.open(closedPortUrl());
    ASSERT_TRUE(spinUntil([&] { return closes.size() == 2; }));
    EXPECT_FALSE(closes[1].isEmpty());
}

// Uses a server that writes single WebSocket frames as given, since a well-behaved one would not
// send broken frames. The error text must say which side ended the connection.
TEST(WebSocketClient, TellsTheServersCloseFromOursOverWhatTheServerSent) {
    using namespace testing_support;
    // The opcode and payload are what the server sends. The code is a part of the expected error
    // text, and byServer says which side that text has to name.
    struct Case {
        const char* name;
        quint8 opcode;
        QByteArray payload;
        const char* code;
        bool byServer;
    };
    // The first two rows are faults that the client finds and answers with a close code of its
    // own: the bytes ff and fe cannot occur in UTF-8, which gives 1007, and opcode 3 is reserved,
    // which gives 1002. In the last two the server sends a close frame. Its code 1000 means a
    // normal end, yet the text is not empty, since this side did not ask for it.
    const QList<Case> cases{
        {"text that is not UTF-8", websocket_opcode::kText, QByteArray("STOMP \xff\xfe", 8), "code 1007", false},
        {"an opcode that does not exist", 0x3, "x", "code 1002", false},
        {"the server closing", websocket_opcode::kClose, closePayload(1000, "bye"), "code 1000: bye", true},
        {"the server going away", websocket_opcode::kClose, closePayload(1001), "code 1001", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row ends its connection, so the server, the socket and the list of closes are made
        // anew and no row sees the close of the one before.
        RawWebSocketServer server;
        WebSocketClient socket;
        QStringList closes;
        QObject::connect(&socket, &WebSocketClient::closed, [&](const QString& error) { closes << error; });
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(server.port())));
        ASSERT_TRUE(spinUntil([&] { return socket.isOpen() && server.hasClient(); }));
        server.send(c.opcode, c.payload);
        ASSERT_TRUE(spinUntil([&] { return closes.size() == 1; }));
        EXPECT_TRUE(closes[0].contains(QLatin1String(c.code))) << closes[0].toStdString();
        // Both phrases are checked in each row, so a text that named both sides or neither would
        // fail.
        EXPECT_EQ(closes[0].contains(QLatin1String("by the server")), c.byServer) << closes[0].toStdString();
        EXPECT_EQ(closes[0].contains(QLatin1String("by this side")), !c.byServer) << closes[0].toStdString();
    }
}

// Checks what the client adds to CONNECT by itself and what the caller can replace, through the
// frames as the peer parsed them.
TEST_F(StompClientTest, ConnectSendsTheProtocolHeaders) {
    auto client = connected({{"login", "guest"}, {"token", "a:b"}}, {{"X-Handshake", "h1"}});
    ASSERT_TRUE(events.connectFrame);
    EXPECT_EQ(events.connectFrame->command, "CONNECTED");
    EXPECT_EQ(events.connectFrame->header("version"), "1.2");
    EXPECT_TRUE(events.connectError.isNull());

    ASSERT_EQ(peer.framesOf("CONNECT").size(), 1);
    const StompFrame connect = peer.framesOf("CONNECT").first();
    EXPECT_EQ(connect.header("accept-version"), "1.2");
    // With no host given, the client takes it from the URL it connects to, without the port.
    EXPECT_EQ(connect.header("host"), "127.0.0.1");
    EXPECT_EQ(connect.header("heart-beat"), "5000,10000");
    EXPECT_EQ(connect.header("login"), "guest");
    EXPECT_EQ(connect.header("token"), "a:b");   // CONNECT headers are not escaped
    EXPECT_EQ(peer.handshakes.first().rawHeader("X-Handshake"), "h1");
    // The server wants no heart-beats here.
    EXPECT_EQ(client->heartBeatSendInterval(), 0);
    EXPECT_EQ(client->heartBeatReceiveInterval(), 0);

    // A given host and heart-beat win; without heart-beating the client asks for none.
    StompClient other(peer.url(), {}, false);
    int done = 0;
    // The completion counts in a local variable, because this second client is not watched by the
    // fixture's events and must not disturb their counts.
    other.connectWithHeaders({{"host", "broker"}}, [&](const auto&, const QString&) { ++done; });
    ASSERT_TRUE(spinUntil([&] { return done == 1; }));
    // The first client is still connected to the same peer, so the peer holds two CONNECT frames
    // and the newer one is the last.
    const StompFrame second = peer.framesOf("CONNECT").last();
    EXPECT_EQ(second.header("host"), "broker");
    EXPECT_EQ(second.header("heart-beat"), "0,0");
}

// Follows subscriptions from their ids on the wire to the handlers. The routing goes by the
// subscription header alone: the joined MESSAGE frames below carry no destination and still
// arrive.
TEST_F(StompClientTest, SubscribeReceiveAndUnsubscribe) {
    auto client = connected();
    QList<StompFrame> ticks, rates, custom;
    const StompSubscription tickSub =
        client->subscribe("/topic/latest_quotation/FX.EURUSD", [&](const StompFrame& f) { ticks.append(f); });
    const StompSubscription rateSub =
        client->subscribe("/topic/exchange_rate/*", [&](const StompFrame& f) { rates.append(f); });
    const StompSubscription customSub =
        client->subscribe("/topic/a:b", {{"id", "mine"}, {"ack", "client"}}, [&](const StompFrame& f) { custom.append(f); });
    // The client numbers its own ids from sub-0. An id given in the headers takes the place of a
    // generated one and is also what the handle returns.
    EXPECT_EQ(tickSub.identifier(), "sub-0");
    EXPECT_EQ(rateSub.identifier(), "sub-1");
    EXPECT_EQ(customSub.identifier(), "mine");

    ASSERT_TRUE(spinUntil([&] { return peer.framesOf("SUBSCRIBE").size() == 3; }));
    const auto subscribes = peer.framesOf("SUBSCRIBE");
    EXPECT_EQ(subscribes[0].header("id"), "sub-0");
    EXPECT_EQ(subscribes[0].header("destination"), "/topic/latest_quotation/FX.EURUSD");
    EXPECT_EQ(subscribes[2].header("id"), "mine");
    EXPECT_EQ(subscribes[2].header("ack"), "client");
    EXPECT_EQ(subscribes[2].header("destination"), "/topic/a:b");   // escaped on the wire, intact here

    // Joined frames in one message, each routed by its subscription id; a frame for no
    // subscription is ignored.
    const QByteArray joined = StompFrame("MESSAGE", {{"subscription", "sub-1"}}, R"({"rate":"1"})").encode() +
                              "\n" + StompFrame("MESSAGE", {{"subscription", "nobody"}}, "x").encode() +
                              StompFrame("MESSAGE", {{"subscription", "sub-0"}, {"content-length", "5"}},
                                         QByteArray("a\0b\0c", 5)).encode();
    // The frame with NULs in its body has to carry content-length 5, or the first NUL after "a"
    // would end it. The lone line feed between the first two frames is legal filler that the
    // parser has to skip.
    peer.sendRaw(joined);
    ASSERT_TRUE(spinUntil([&] { return ticks.size() == 1 && rates.size() == 1; }));
    EXPECT_EQ(ticks[0].body, QByteArray("a\0b\0c", 5));
    EXPECT_EQ(rates[0].body, R"({"rate":"1"})");

    // One frame over several messages.
    const QByteArray split = StompFrame("MESSAGE", {{"subscription", "mine"}, {"destination", "/topic/a:b"}},
                                        "split body").encode();
    // The pieces are cut inside the headers: 7 bytes end right after the word MESSAGE, before its
    // line feed, and the next 20 end after the "d" of "destination". The parser thus has to keep
    // half a line between messages.
    peer.sendRaw(split.left(7));
    peer.sendRaw(split.mid(7, 20));
    peer.sendRaw(split.mid(27));
    ASSERT_TRUE(spinUntil([&] { return custom.size() == 1; }));
    EXPECT_EQ(custom[0].body, "split body");
    EXPECT_EQ(custom[0].header("destination"), "/topic/a:b");

    // A stream's messages in a row; the last one before its end reaches it, none after.
    peer.sendMessage("sub-0", "first");
    peer.sendMessage("sub-0", "second");
    // Three in total: the one with the NULs from the joined message, then "first" and "second".
    ASSERT_TRUE(spinUntil([&] { return ticks.size() == 3; }));
    tickSub.unsubscribe();
    // Only when the peer has the UNSUBSCRIBE is "late" sent, which makes it a message that came
    // after the end of the subscription.
    ASSERT_TRUE(spinUntil([&] { return peer.hasFrame("UNSUBSCRIBE"); }));
    EXPECT_EQ(peer.framesOf("UNSUBSCRIBE").first().header("id"), "sub-0");
    peer.sendMessage("sub-0", "late");
    // Serves as a marker. One connection keeps its order, so when "still" has arrived, "late" has
    // already been through the client, and the unchanged tick count means it was dropped and not
    // merely delayed.
    peer.sendMessage("sub-1", "still");
    ASSERT_TRUE(spinUntil([&] { return rates.size() == 2; }));
    EXPECT_EQ(ticks.size(), 3);

    // An id subscribed again goes to its new handler only, also right after its old one
    // had the last message.
    peer.sendMessage("mine", "old");
    ASSERT_TRUE(spinUntil([&] { return custom.size() == 2; }));
    // No wait separates the unsubscribe from the new subscribe with the same id, so the client
    // must swap the handler on its own side at once and not when the server has caught up.
    customSub.unsubscribe();
    QList<StompFrame> again;
    const StompSubscription againSub =
        client->subscribe("/topic/a:b", {{"id", "mine"}}, [&](const StompFrame& f) { again.append(f); });
    peer.sendMessage("mine", "new");
    ASSERT_TRUE(spinUntil([&] { return again.size() == 1; }));
    EXPECT_EQ(again[0].body, "new");
    // Still the two from before, "split body" and "old": "new" went to the second handler alone.
    EXPECT_EQ(custom.size(), 2);
}

// Shows that the length counts bytes and that a receipt is asked for only when the caller passes a
// callback.
TEST_F(StompClientTest, SendCarriesContentLengthInBytesAndReceipts) {
    auto client = connected();
    // The text has 16 characters but 17 bytes, since "é" takes two. A length counted in characters
    // would be one short, and the parser at the other end would find a brace where the closing NUL
    // belongs.
    const QByteArray body = QString::fromUtf8("{\"text\":\"héllo\"}").toUtf8();
    bool receipted = false;
    QStringList receipts;
    QObject::connect(client.get(), &StompClient::receiptReceived, [&](const QString& id) { receipts << id; });
    // The value of "line" holds a line feed, which is escaped on the wire. The peer reads it back
    // whole, which the check on that header shows.
    client->send("/app/chat", {{"content-type", "application/json"}, {"line", "a\nb"}}, body,
                 [&] { receipted = true; });
    client->send("/app/plain", {}, "");
    ASSERT_TRUE(spinUntil([&] { return receipted && peer.framesOf("SEND").size() == 2; }));
    const auto sends = peer.framesOf("SEND");
    EXPECT_EQ(sends[0].header("destination"), "/app/chat");
    EXPECT_EQ(sends[0].header("content-length"), QByteArray::number(body.size()));
    EXPECT_EQ(sends[0].header("content-type"), "application/json");
    EXPECT_EQ(sends[0].header("line"), "a\nb");
    EXPECT_EQ(sends[0].body, body);
    // Exactly one receipt arrives, and its id is the one the client put into the first SEND. The
    // second SEND had no callback and so carries no receipt header.
    EXPECT_EQ(receipts, QStringList{QString::fromUtf8(sends[0].header("receipt"))});
    EXPECT_EQ(sends[1].header("content-length"), "0");
    EXPECT_FALSE(sends[1].hasHeader("receipt"));
}

// An orderly end goes in steps: DISCONNECT with a receipt header, the server's receipt, then the
// callback and the close of the socket.
TEST_F(StompClientTest, DisconnectWaitsForItsReceipt) {
    auto client = connected();
    client->subscribe("/topic/x", [](const StompFrame&) {});
    bool done = false;
    client->disconnectFromServer([&] { done = true; });
    // The client counts as not connected from the moment of the call, although the socket is still
    // open for the receipt. That state is what blocks the send and the subscribe that follow.
    EXPECT_FALSE(client->isConnected());
    // Nothing goes out after DISCONNECT.
    client->send("/app/x", {}, "dropped");
    EXPECT_FALSE(client->subscribe("/topic/y", [](const StompFrame&) {}).isValid());

    ASSERT_TRUE(spinUntil([&] { return done; }));
    ASSERT_EQ(peer.framesOf("DISCONNECT").size(), 1);
    EXPECT_FALSE(peer.framesOf("DISCONNECT").first().header("receipt").isEmpty());
    EXPECT_FALSE(peer.hasFrame("SEND"));
    // The whole log is compared, so a second disconnect or one told as an error would show.
    EXPECT_EQ(events.log, (QStringList{"connected", "disconnected"}));
    EXPECT_TRUE(events.disconnectError.isNull());
    EXPECT_TRUE(spinUntil([&] { return peer.openConnections() == 0; }));

    // The client can connect again.
    client->connectWithHeaders({}, events.completion());
    ASSERT_TRUE(spinUntil([&] { return events.completions == 2; }));
    EXPECT_TRUE(client->isConnected());
}

// The server answers CONNECT with an ERROR frame. Both the completion and the disconnected signal
// report it, in that order and once each.
TEST_F(StompClientTest, RefusedConnectCompletesOnceWithTheErrorFrameThenDisconnects) {
    peer.refuse = true;
    // A client of its own is used, since the fixture's helper expects the connect to succeed.
    StompClient client(peer.url());
    events.watch(client);
    client.connectWithHeaders({{"passcode", "wrong"}}, events.completion());
    // The disconnect is the last event expected, so waiting for it covers the completion as well.
    // The short wait after it would bring out a second completion.
    ASSERT_TRUE(spinUntil([&] { return events.disconnects == 1; }));
    spinFor(50);
    EXPECT_EQ(events.completions, 1);
    ASSERT_TRUE(events.connectFrame);
    EXPECT_EQ(events.connectFrame->command, "ERROR");
    EXPECT_EQ(events.connectError, "login refused");
    EXPECT_EQ(events.log, (QStringList{"connect failed", "disconnected with error"}));
    EXPECT_TRUE(events.disconnectError.contains("login refused"));
    EXPECT_FALSE(client.isConnected());
}

// The socket never opens, so there is no frame to hand over, and the completion and the disconnect
// carry the same transport error.
TEST_F(StompClientTest, NoServerCompletesWithTheTransportErrorBeforeTheDisconnect) {
    StompClient client(closedPortUrl());
    events.watch(client);
    client.connectWithHeaders({}, events.completion());
    ASSERT_TRUE(spinUntil([&] { return events.disconnects == 1; }));
    EXPECT_EQ(events.log, (QStringList{"connect failed", "disconnected with error"}));
    EXPECT_FALSE(events.connectFrame);
    EXPECT_FALSE(events.connectError.isEmpty());
    EXPECT_EQ(events.connectError, events.disconnectError);
}

// Ends the connection from the server's side while a subscription is live, then checks that the
// old subscription has no effect on the next connection.
TEST_F(StompClientTest, ServerGoingAwayIsADisconnectWithAnError) {
    auto client = connected();
    QList<StompFrame> messages;
    const auto sub = client->subscribe("/topic/x", [&](const StompFrame& f) { messages.append(f); });
    // Waits until the subscription is really at the server, so the close falls on an established
    // one.
    ASSERT_TRUE(spinUntil([&] { return peer.hasFrame("SUBSCRIBE"); }));
    peer.closeAll();
    ASSERT_TRUE(spinUntil([&] { return events.disconnects == 1; }));
    EXPECT_FALSE(events.disconnectError.isEmpty());
    EXPECT_FALSE(client->isConnected());
    // Subscriptions die with the connection.
    sub.unsubscribe();
    client->connectWithHeaders({}, events.completion());
    ASSERT_TRUE(spinUntil([&] { return events.completions == 2 && client->isConnected(); }));
    // Sent over the new connection with the id of the old subscription. A handler table carried
    // over from the first connection would deliver it to the old handler.
    peer.sendMessage(sub.identifier().toUtf8(), "old id");
    spinFor(50);
    EXPECT_TRUE(messages.isEmpty());
    // The unsubscribe made while disconnected must not be kept and sent after the reconnect
    // either.
    EXPECT_FALSE(peer.hasFrame("UNSUBSCRIBE"));
}

TEST_F(StompClientTest, ErrorAfterConnectedIsReportedAndItsCloseCarriesTheMessage) {
    auto client = connected();
    QList<StompFrame> errors;
    QObject::connect(client.get(), &StompClient::errorReceived, [&](const StompFrame& f) { errors.append(f); });
    // An ERROR outside the connect has its own signal. The client keeps the message header, and
    // when the server closes afterwards it becomes part of the disconnect error, which would
    // otherwise show only the close code.
    peer.sendFrame(StompFrame("ERROR", {{"message", "subscription limit"}}, "details"));
    ASSERT_TRUE(spinUntil([&] { return errors.size() == 1; }));
    EXPECT_EQ(errors[0].body, "details");
    peer.closeAll();
    ASSERT_TRUE(spinUntil([&] { return events.disconnects == 1; }));
    EXPECT_TRUE(events.disconnectError.contains("subscription limit"));
}

TEST_F(StompClientTest, MalformedFrameEndsTheConnection) {
    auto client = connected();
    // The backslash followed by "t" is not an escape that STOMP 1.2 defines. The length 43 is
    // given because the literal ends in a NUL that belongs to the frame. No subscription exists
    // here, and none is needed, since the parser fails before any routing.
    peer.sendRaw(QByteArray("MESSAGE\nsubscription:sub-0\nbad\\tescape:x\n\n\0", 43));
    ASSERT_TRUE(spinUntil([&] { return events.disconnects == 1; }));
    EXPECT_TRUE(events.disconnectError.contains("malformed")) << events.disconnectError.toStdString();
    // The client closes the socket itself: after a malformed frame the start of the next one can
    // no longer be found reliably.
    EXPECT_TRUE(spinUntil([&] { return peer.openConnections() == 0; }));
}

// Uses short intervals in milliseconds so that beats, and their absence, can be seen within the
// test.
TEST_F(StompClientTest, HeartBeatsAreNegotiatedSentAndTheirLossDetected) {
    // The first number is how often a side can send, the second how often it wants to receive. The
    // client offers 100,150, so it sends every max(100, 100) = 100 and expects a beat every
    // max(150, 50) = 150.
    peer.heartBeat = "50,100";
    peer.sendHeartBeatsEveryMs = 50;
    auto client = connected({{"heart-beat", "100,150"}});
    EXPECT_EQ(client->heartBeatSendInterval(), 100);
    EXPECT_EQ(client->heartBeatReceiveInterval(), 150);
    ASSERT_TRUE(spinUntil([&] { return peer.heartBeatsReceived >= 2; }, 2000));

    // While the server beats, the connection holds.
    spinFor(500); // several beats: the time is the subject
    EXPECT_TRUE(client->isConnected());
    EXPECT_EQ(events.disconnects, 0);

    // A silent server is given up after twice its interval (checked every interval).
    peer.sendHeartBeatsEveryMs = 0;
    peer.closeAll();   // only to stop its timers; reconnect below with a silent server
    ASSERT_TRUE(spinUntil([&] { return events.disconnects == 1; }));
    client->connectWithHeaders({{"heart-beat", "100,150"}}, events.completion());
    ASSERT_TRUE(spinUntil([&] { return client->isConnected(); }));
    // Started only after the connect was seen, so it may lag a little behind the client's own
    // clock.
    QElapsedTimer silence;
    silence.start();
    ASSERT_TRUE(spinUntil([&] { return events.disconnects == 2; }, 3000));
    // Twice the 150 ms interval is 300 ms. The limit is set 10 ms lower to allow for the later
    // start of this timer and for timer rounding.
    EXPECT_GE(silence.elapsed(), 290);
    EXPECT_TRUE(events.disconnectError.contains("heart-beat")) << events.disconnectError.toStdString();
    EXPECT_TRUE(spinUntil([&] { return peer.openConnections() == 0; }));
}

// The handler deletes the client that is calling it while a second frame of the same message is
// still waiting. The client must not touch itself after the handler returns.
TEST_F(StompClientTest, AHandlerMayDestroyTheClient) {
    auto client = connected();
    int seen = 0;
    client->subscribe("/topic/x", [&](const StompFrame&) {
        ++seen;
        client.reset();
    });
    // Both frames travel in one message, so they are parsed in the same pass. Sent separately, the
    // second would find no client anyway and prove nothing.
    peer.sendRaw(StompFrame("MESSAGE", {{"subscription", "sub-0"}}, "1").encode() +
                 StompFrame("MESSAGE", {{"subscription", "sub-0"}}, "2").encode());
    ASSERT_TRUE(spinUntil([&] { return !client; }));
    spinFor(50);
    // The count is a local of the test and outlives the client, so a second delivery would be seen
    // here.
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(spinUntil([&] { return peer.openConnections() == 0; }));
}

TEST_F(StompClientTest, ViewHandlersReadEachFrameWhereItWasParsed) {
    auto client = connected();
    QList<QByteArray> bodies;
    QList<QByteArray> destinations;
    // Declared before the subscribe call so that the handler can capture it. It is filled in when
    // the call returns, which is in time, because frames arrive only once the event loop runs.
    StompSubscription sub;
    sub = client->subscribeView("/topic/v", {}, [&](const platform::StompFrameView& frame) {
        // The body and header values are views into the received bytes, so what has to last beyond
        // the handler is copied here.
        bodies.append(frame.body.toByteArray());
        destinations.append(frame.header("destination").toByteArray());
        EXPECT_EQ(frame.headerMap().value("destination"), "/topic/v");
        if (frame.body == "stop")
            sub.unsubscribe(); // frames after it in the same message go nowhere
    });
    ASSERT_TRUE(sub.isValid());
    ASSERT_TRUE(spinUntil([&] { return peer.framesOf("SUBSCRIBE").size() == 1; }));
    const auto message = [&](const QByteArray& body) {
        return StompFrame("MESSAGE", {{"subscription", sub.identifier().toUtf8()}, {"destination", "/topic/v"}}, body)
            .encode();
    };
    // With all three frames in one message, the subscription ends in the middle of a parse. The
    // lookup must be made anew for each frame, or "after" would still reach the handler.
    peer.sendRaw(message("one") + message("stop") + message("after"));
    ASSERT_TRUE(spinUntil([&] { return bodies.size() == 2; }));
    spinFor(50);
    EXPECT_EQ(bodies, (QList<QByteArray>{"one", "stop"}));
    EXPECT_EQ(destinations, (QList<QByteArray>{"/topic/v", "/topic/v"}));
}
