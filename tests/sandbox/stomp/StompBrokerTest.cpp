/*
 * Exercises the broker's destination rules as plain functions, then the broker itself over real
 * WebSocket connections. Each connection test gets a new server from the fixture, with the market
 * and heart-beats off, so traffic comes only from what the test does. Peers connect and wait for a
 * receipt before anything is published, because a message reaches only the subscriptions that
 * exist at that moment. Limits, opened destinations and heart-beats are set on the broker before
 * the peers they concern connect. Where a test expects silence, it first lets some time pass, so
 * that a stray message could have arrived.
 */
#include "StompPeer.h"

#include "platform/network/StompClient.h"
#include "sandbox/server/SandboxServer.h"
#include "sandbox/desks/user/ApiSessions.h"
#include "sandbox/desks/market/MarketSimulator.h"
#include "sandbox/transport/stomp/DestinationPattern.h"
#include "sandbox/transport/stomp/OwnedTopics.h"
#include "sandbox/transport/stomp/StompBroker.h"
#include "support/TestSupport.h"
#include "support/WebSocketWire.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using namespace sandbox;
using platform::StompFrame;
using sandbox_test::StompPeer;
using testing_support::spinFor;
using testing_support::spinUntil;

namespace {

// Owns one server per test. Port 0 lets the system choose a free port, so addresses have to be
// built from the port the server reports after its start.
class Broker : public ::testing::Test {
protected:
    void SetUp() override {
        SandboxOptions options;
        options.port = 0;
        options.market = false;
        options.heartBeat = {0, 0};
        m_server = std::make_unique<SandboxServer>(options);
        ASSERT_TRUE(m_server->start());
    }
    QUrl url(const QString& path = SandboxServer::kMarketPath) const {
        return QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(m_server->port()).arg(path));
    }
    // An open, CONNECTED peer.
    std::unique_ptr<StompPeer> peer(const QString& path = SandboxServer::kMarketPath,
                                    const QByteArray& heartBeat = "0,0") {
        // EXPECT is used here because ASSERT returns without a value and cannot stand in a
        // function that returns one. On failure the caller still gets a peer, only not a connected
        // one.
        auto p = std::make_unique<StompPeer>();
        EXPECT_TRUE(p->open(url(path)));
        EXPECT_TRUE(p->connect(heartBeat));
        return p;
    }
    static void subscribe(StompPeer& p, const QByteArray& id, const QByteArray& destination) {
        p.send(StompFrame("SUBSCRIBE", {{"id", id}, {"destination", destination}, {"receipt", "r-" + id}}));
        // Waiting for the receipt closes the gap between sending SUBSCRIBE and the broker knowing
        // about it. A failed ASSERT leaves only this helper, so the calling test goes on.
        ASSERT_TRUE(p.waitFor("RECEIPT")) << destination.toStdString();
    }

    std::unique_ptr<SandboxServer> m_server;
};

} // namespace

TEST(DestinationPattern, StarMatchesWithinOneSegmentAndDoubleStarAnyNumber) {
    struct Case {
        QByteArray pattern;
        const char* destination;
        bool matches;
    };
    const QList<Case> cases{
        {"/topic/exchange_rate/*", "/topic/exchange_rate/EUR", true},
        {"/topic/exchange_rate/*", "/topic/exchange_rate/", true},
        {"/topic/exchange_rate/*", "/topic/exchange_rate/EUR/x", false},
        {"/topic/exchange_rate/*", "/topic/exchange_rate", false},
        {"/topic/exchange_rate/*", "/topic/exchange_rate_G1/EUR", false},
        {"/topic/latest_quotation/FOREX.*", "/topic/latest_quotation/FOREX.EURUSD", true},
        {"/topic/latest_quotation/FOREX.*", "/topic/latest_quotation/METAL.XAUUSD", false},
        {"/topic/latest_quotation/*.XAUUSD", "/topic/latest_quotation/METAL.XAUUSD", true},
        {"/topic/*/EUR", "/topic/exchange_rate/EUR", true},
        {"/topic/**", "/topic/a/b/c", true},
        {"/topic/**/c", "/topic/c", true},
        {"/topic/**/c", "/topic/a/b/d", false},
        {"/topic/login_42", "/topic/login_42", true},
        {"/topic/login_42", "/topic/login_421", false},
        // Runs of "**" match like one, however many a client writes.
        {"/topic/**/**/**/c", "/topic/a/b/c", true},
        {"/topic" + QByteArray("/**").repeated(2000) + "/z", "/topic/a/b/c/d", false},
        {"/topic" + QByteArray("/**/*").repeated(100), "/topic/a/b/c", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DestinationPattern(QString::fromLatin1(c.pattern)).matches(c.destination), c.matches)
            << c.pattern.left(64).constData() << " ~ " << c.destination;
}

// Two patterns overlap when at least one concrete destination fits both, which is a wider question
// than whether one contains the other.
TEST(DestinationPattern, OverlapsWhenSomeDestinationMatchesBoth) {
    struct Case {
        const char* a;
        const char* b;
        bool overlaps;
    };
    const QList<Case> cases{
        {"/topic/login_*/**", "/topic/login_42", true},
        {"/topic/login_*/**", "/topic/login_*", true},
        {"/topic/login_*/**", "/topic/login_4*", true},
        {"/topic/login_*/**", "/topic/log*_7", true},
        {"/topic/login_*/**", "/topic/*", true},
        {"/topic/login_*/**", "/topic/*/x", true},
        {"/topic/login_*/**", "/topic/**", true},
        {"/topic/login_*/**", "/**", true},
        {"/topic/login_*/**", "/*/login_1", true},
        {"/topic/login_*/**", "/topic/latest_quotation/*", false},
        {"/topic/login_*/**", "/topic/latest_quotation*/**", false},
        {"/topic/login_*/**", "/topic/logout_*", false},
        {"/topic/login_*/**", "/queue/**", false},
        {"/topic/login_*/**", "/topic", false},
        {"/a/x*y", "/a/*z", false},
        {"/a/x*", "/a/*y", true},
        {"/a/*b*", "/a/*c*", true},
        {"/a/**/c", "/a/b/**", true},
        {"/a/**/c", "/a/b/d", false},
        {"/a/b", "/a/b", true},
        {"/a/b", "/a/c", false},
    };
    for (const Case& c : cases) {
        const DestinationPattern a(QString::fromLatin1(c.a)), b(QString::fromLatin1(c.b));
        EXPECT_EQ(a.overlaps(b), c.overlaps) << c.a << " ~ " << c.b;
        // The relation has to be symmetric, so each pair is asked in both directions.
        EXPECT_EQ(b.overlaps(a), c.overlaps) << c.b << " ~ " << c.a;
    }
}

// A row is a template whose {userId} part names the owner. For user 7 it covers "/topic/login_7"
// and what lies below it.
TEST(OwnedTopics, AUsersTopicGoesToThatUserOnlyAndNoWildcardReachesIt) {
    OwnedTopics owned;
    ASSERT_TRUE(owned.add(QStringLiteral("/topic/login_{userId}")));
    struct Case {
        const char* userId;
        const char* destination;
        bool allowed;
    };
    const QList<Case> cases{
        {"7", "/topic/login_7", true},
        {"7", "/topic/login_7/x", true},
        {"7", "/topic/login_8", false},
        {"7", "/topic/login_70", false},
        {"7", "/topic/login_", false},
        {"", "/topic/login_7", false},
        {"7", "/topic/login_*", false},
        {"7", "/topic/login_7*", false},
        {"7", "/topic/login_7/*", false},
        {"7", "/topic/log*_7", false},
        {"7", "/topic/**", false},
        {"7", "/**", false},
        {"", "/topic/*", false},
        {"7/x", "/topic/login_7/x", false},
        {"", "/topic/latest_quotation/*", true},
        {"", "/topic/latest_quotation*/**", true},
        {"", "/topic/exchange_rate_G1/*", true},
        {"7", "/topic/logout_*", true},
    };
    for (const Case& c : cases) {
        QString why;
        EXPECT_EQ(owned.allows(QString::fromLatin1(c.userId), QString::fromLatin1(c.destination), &why), c.allowed)
            << c.userId << " -> " << c.destination;
        // The reason is filled in exactly when the answer is no.
        EXPECT_EQ(why.isEmpty(), c.allowed) << why.toStdString();
    }

    // A valid row starts with a slash, holds {userId} exactly once and has no wildcard of its own.
    // The four invalid rows each break one of these: no placeholder, a star, no leading slash, two
    // placeholders.
    const QList<std::pair<const char*, bool>> rows{
        {"/queue/mic_{userId}", true},       {"/topic/a_{userId}_b", true}, {"/topic/login_", false},
        {"/topic/*_{userId}", false},        {"topic/{userId}", false},     {"/a_{userId}/{userId}", false},
    };
    for (const auto& [row, valid] : rows)
        EXPECT_EQ(OwnedTopics::isValidRow(QString::fromLatin1(row)), valid) << row;
    EXPECT_FALSE(owned.add(QStringLiteral("/topic/*_{userId}")));
    // A row that was refused leaves the list as it was.
    EXPECT_EQ(owned.rows(), QStringList{QStringLiteral("/topic/login_{userId}")});
}

TEST_F(Broker, ConnectionsActForTheUserOfTheirTokenAndHearOnlyTheirOwnTopics) {
    const QString seven = m_server->sessions().issue(QStringLiteral("7"));
    const QString eight = m_server->sessions().issue(QStringLiteral("8"));
    const QString revoked = m_server->sessions().issue(QStringLiteral("9"));
    // This token was genuine once, so the loop below covers both a token that was never issued and
    // one that is no longer valid.
    m_server->sessions().revoke(revoked);

    // A token the server does not know is refused at CONNECT, whatever it was for.
    for (const QString& token : {QStringLiteral("forged"), revoked}) {
        StompPeer p;
        ASSERT_TRUE(p.open(url()));
        // The frame is written by hand because the refusal itself is the subject, and the peer's
        // connect helper is used where a CONNECTED answer is expected.
        p.send(StompFrame("CONNECT", {{"accept-version", "1.2"}, {"Authorization", "Bearer " + token.toUtf8()}}));
        const std::optional<StompFrame> error = p.waitFor("ERROR");
        ASSERT_TRUE(error) << token.toStdString();
        EXPECT_EQ(error->header("message"), "not authorised");
        EXPECT_TRUE(p.frames().size() == 1) << "no CONNECTED before it";
        EXPECT_TRUE(p.waitClosed());
    }

    // What each connection may subscribe to; a refusal is an ERROR and the end of it.
    struct Case {
        QString token;
        QByteArray destination;
        bool allowed;
    };
    const QList<Case> cases{
        {{}, "/topic/latest_quotation/*", true},
        {{}, "/topic/exchange_rate/*", true},
        {{}, "/topic/login_7", false},
        {eight, "/topic/login_7", false},
        {eight, "/topic/login_*", false},
        {eight, "/topic/**", false},
        {seven, "/topic/login_*", false},
        {seven, "/topic/login_7", true},
        {eight, "/topic/login_8", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destination.toStdString() + (c.token.isEmpty() ? " anonymous" : ""));
        StompPeer p;
        ASSERT_TRUE(p.open(url()));
        // An empty token makes an anonymous connection, which is accepted: anonymous clients may
        // hear the public prices but no user's topic.
        ASSERT_TRUE(p.connect("0,0", c.token));
        p.send(StompFrame("SUBSCRIBE", {{"id", "s"}, {"destination", c.destination}, {"receipt", "r"}}));
        if (c.allowed) {
            EXPECT_TRUE(p.waitFor("RECEIPT"));
            continue;
        }
        const std::optional<StompFrame> error = p.waitFor("ERROR");
        ASSERT_TRUE(error);
        EXPECT_EQ(error->header("message"), "not allowed");
        EXPECT_TRUE(p.waitClosed());
    }

    // The trade results of user 7 reach user 7's connection and no other.
    auto mine = std::make_unique<StompPeer>();
    ASSERT_TRUE(mine->open(url()));
    ASSERT_TRUE(mine->connect("0,0", seven));
    subscribe(*mine, "own", "/topic/login_7");
    auto theirs = std::make_unique<StompPeer>();
    ASSERT_TRUE(theirs->open(url()));
    ASSERT_TRUE(theirs->connect("0,0", eight));
    subscribe(*theirs, "own", "/topic/login_8");
    subscribe(*theirs, "ticks", "/topic/latest_quotation/*");
    // One delivery is counted although two users are listening, each on a topic of their own.
    EXPECT_EQ(m_server->market().publishToUser(QStringLiteral("7"), R"({"type":"TP"})"), 1);
    ASSERT_TRUE(spinUntil([&] { return mine->messages().size() == 1; }));
    // Gives a misdirected message time to arrive; without the wait the check for an empty list
    // could pass too early.
    spinFor(30);
    EXPECT_TRUE(theirs->messages().isEmpty());
    QStringList users;
    for (const QJsonValue& session : m_server->marketBroker()->describe())
        users.append(session.toObject().value("userId").toString());
    // Sorted so that the comparison does not depend on the order in which the broker lists its
    // sessions.
    users.sort();
    EXPECT_EQ(users, (QStringList{"7", "8"}));
}

TEST_F(Broker, ConnectNegotiatesAndListsTheSession) {
    m_server->marketBroker()->setHeartBeat({3000, 4000});
    StompPeer p;
    ASSERT_TRUE(p.open(url()));
    p.send(StompFrame("CONNECT", {{"accept-version", "1.0,1.1,1.2"}, {"host", "x"}, {"heart-beat", "5000,10000"}}));
    const std::optional<StompFrame> connected = p.waitFor("CONNECTED");
    ASSERT_TRUE(connected);
    EXPECT_EQ(connected->header("version"), "1.2");
    // The answer carries the broker's own two intervals, not a mix with the client's. Combining
    // 3000 with the client's 10000 is left to each side.
    EXPECT_EQ(connected->header("heart-beat"), "3000,4000");
    EXPECT_FALSE(connected->header("session").isEmpty());
    EXPECT_EQ(m_server->marketBroker()->connectedCount(), 1);
    // Sessions are counted per path, so a connection on the market path does not show up on
    // another one.
    EXPECT_EQ(m_server->broker("/webSocket/front")->sessionCount(), 0);
}

TEST_F(Broker, HeartBeatsFlowBothWaysAndASilentClientIsCut) {
    // The broker sends every 50 ms and wants to hear from clients every 150 ms; it cuts a
    // client after twice that.
    m_server->marketBroker()->setHeartBeat({50, 150});
    // Both peers promise a beat every 50 ms, but a peer sends none by itself. This one breaks its
    // promise and is cut after about 300 ms, twice the 150 ms the broker asks for.
    auto quiet = peer(SandboxServer::kMarketPath, "50,50");
    auto talking = peer(SandboxServer::kMarketPath, "50,50");
    QTimer beat;
    // A lone newline is a heart-beat in STOMP. The timer is declared after the peer it uses and so
    // is destroyed before it, which keeps the callback from running on a peer that is gone.
    QObject::connect(&beat, &QTimer::timeout, [&] { talking->sendText("\n"); });
    beat.start(50);

    EXPECT_TRUE(quiet->waitClosed(3000));
    EXPECT_TRUE(spinUntil([&] { return talking->heartBeats() >= 3; }));
    // Longer than the 300 ms after which a silent client is cut, so still being open shows that
    // the beats are what keeps it alive.
    spinFor(400); // several beats of the peer: the time is the subject
    EXPECT_TRUE(talking->isOpen());

    // With "0,0" the client neither promises beats nor asks for them. Both directions are then off
    // for this connection, whatever the broker's own setting: it hears none and is not cut for
    // sending none.
    auto noBeats = peer(SandboxServer::kMarketPath, "0,0");
    spinFor(400); // several beats' time: the time is the subject
    EXPECT_EQ(noBeats->heartBeats(), 0);
    EXPECT_TRUE(noBeats->isOpen());
}

TEST_F(Broker, ProtocolErrorsAnswerWithErrorAndClose) {
    struct Case {
        const char* name;
        QByteArray text;
        // Some errors can only happen before the handshake and the others only after it, so each
        // case says which state it needs.
        bool connectFirst;
        QByteArray message;
        // Empty where the frame asked for no receipt; a missing header reads as empty, so one
        // comparison serves both kinds of case.
        QByteArray receiptId;
    };
    const QList<Case> cases{
        {"frame before CONNECT", StompFrame("SUBSCRIBE", {{"id", "1"}, {"destination", "/x"}, {"receipt", "7"}}).encode(),
         false, "not connected", "7"},
        {"STOMP 1.0 only", StompFrame("CONNECT", {{"accept-version", "1.0"}}).encode(), false,
         "Supported protocol versions are 1.2", {}},
        {"SUBSCRIBE without id", StompFrame("SUBSCRIBE", {{"destination", "/x"}, {"receipt", "8"}}).encode(), true,
         "SUBSCRIBE needs destination and id", "8"},
        {"SEND without destination", StompFrame("SEND", {}, "x").encode(), true, "SEND needs a destination", {}},
        {"unknown command", StompFrame("PUBLISH", {}).encode(), true, "unknown command", {}},
        {"transaction", StompFrame("BEGIN", {{"transaction", "t"}}).encode(), true, "transactions are not supported", {}},
        {"malformed frame", "SEND\nno colon\n\nbody" + QByteArray(1, '\0'), true, "malformed frame", {}},
        {"NUL before the blank line", QByteArray("SEND\ndestination:/topic/x\0SEND\ndestination:/topic/y\n\nbody\0", 53),
         true, "malformed frame", {}},
        {"SEND where clients may not", StompFrame("SEND", {{"destination", "/topic/x"}, {"receipt", "9"}}, "x").encode(),
         true, "SEND refused", "9"},
        {"destination too long",
         StompFrame("SUBSCRIBE", {{"id", "1"}, {"destination", "/topic/" + QByteArray(2000, 'a')}}).encode(), true,
         "destination too long", {}},
        {"id too long", StompFrame("SUBSCRIBE", {{"id", QByteArray(2000, '1')}, {"destination", "/topic/x"}}).encode(),
         true, "id too long", {}},
        {"second CONNECT", StompFrame("CONNECT", {{"accept-version", "1.2"}}).encode(), true, "already connected", {}},
    };
    for (const Case& c : cases) {
        // An error ends the connection, so each case needs a new one.
        StompPeer p;
        ASSERT_TRUE(p.open(url())) << c.name;
        if (c.connectFirst) {
            ASSERT_TRUE(p.connect()) << c.name;
        }
        // Sent as raw text, because some of the cases are frames that could not be produced by
        // encoding a valid one.
        p.sendText(c.text);
        const std::optional<StompFrame> error = p.waitFor("ERROR");
        ASSERT_TRUE(error) << c.name;
        EXPECT_EQ(error->header("message"), c.message) << c.name;
        EXPECT_EQ(error->header("receipt-id"), c.receiptId) << c.name;
        EXPECT_TRUE(p.waitClosed()) << c.name;
    }
}

TEST_F(Broker, SendIsRoutedToMatchingSubscriptionsWithTheirIds) {
    // Clients may send nowhere until a destination is opened, so both topics used below have to be
    // listed first.
    m_server->marketBroker()->setClientDestinations({QStringLiteral("/topic/room/*"), QStringLiteral("/topic/other")});
    auto rates = peer();
    auto euro = peer();
    auto sender = peer();
    subscribe(*rates, "sub-0", "/topic/room/*");
    subscribe(*euro, "mine", "/topic/room/EUR");
    subscribe(*euro, "also", "/topic/room/**");

    // The length is given because the literal would otherwise end at the NUL: 11 bytes of JSON,
    // the NUL and 4 bytes of tail make 16.
    const QByteArray body = QByteArray("{\"c\":\"EUR\"}\0tail", 16); // a NUL inside, carried by content-length
    // Without content-length the receiver of this frame would take the NUL in the body for its
    // end.
    sender->send(StompFrame("SEND", {{"destination", "/topic/room/EUR"}, {"content-type", "application/json"},
                                     {"x-trace", "t1"}, {"content-length", QByteArray::number(body.size())},
                                     {"receipt", "s1"}},
                            body));
    sender->send(StompFrame("SEND", {{"destination", "/topic/room/JPY"}}, "jpy"));
    sender->send(StompFrame("SEND", {{"destination", "/topic/other"}, {"receipt", "s2"}}, "no"));
    ASSERT_TRUE(sender->waitFor("RECEIPT"));
    ASSERT_TRUE(sender->waitFor("RECEIPT"));

    // The EUR message reaches all three subscriptions, and the JPY one reaches "sub-0" and "also".
    // That makes 2 messages for the first peer and 3 for the second, who gets one copy per
    // matching subscription. "/topic/other" matches none of them.
    ASSERT_TRUE(spinUntil([&] { return rates->messages().size() == 2 && euro->messages().size() == 3; }));
    const StompFrame first = rates->messages().first();
    EXPECT_EQ(first.header("destination"), "/topic/room/EUR");
    EXPECT_EQ(first.header("subscription"), "sub-0");
    EXPECT_EQ(first.header("content-type"), "application/json");
    EXPECT_EQ(first.header("x-trace"), "t1");
    // A receipt is between the sender and the broker, so this header is not passed on, unlike the
    // custom one above.
    EXPECT_FALSE(first.hasHeader("receipt"));
    EXPECT_EQ(first.body, body);
    EXPECT_EQ(rates->messages().at(1).body, "jpy");
    EXPECT_NE(first.header("message-id"), rates->messages().at(1).header("message-id"));

    QList<QByteArray> euroSubs;
    for (const StompFrame& m : euro->messages())
        euroSubs.append(m.header("subscription"));
    EXPECT_EQ(euroSubs.count("mine"), 1);
    EXPECT_EQ(euroSubs.count("also"), 2);
    spinFor(50);
    // The sender holds no subscription, and sending alone does not make a client hear its own
    // messages.
    EXPECT_TRUE(sender->messages().isEmpty());
}

TEST_F(Broker, UnsubscribeStopsDeliveryAndDisconnectReceiptsThenCloses) {
    auto p = peer();
    subscribe(*p, "a", "/topic/notice/7");
    subscribe(*p, "b", "/topic/notice/*");
    const QJsonArray sessions = m_server->marketBroker()->describe();
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_EQ(sessions.first().toObject().value("subscriptions").toArray().size(), 2);

    p->send(StompFrame("UNSUBSCRIBE", {{"id", "a"}, {"receipt", "u"}}));
    ASSERT_EQ(p->waitFor("RECEIPT")->header("receipt-id"), "u");
    // The destination matches both patterns, so it would have been 2 before "a" was dropped.
    EXPECT_EQ(m_server->marketBroker()->publish(QStringLiteral("/topic/notice/7"), "{}"), 1);
    ASSERT_TRUE(spinUntil([&] { return p->messages().size() == 1; }));
    EXPECT_EQ(p->messages().first().header("subscription"), "b");

    // Dropping an id that was never subscribed is not an error: the receipt comes as usual and the
    // connection stays usable for the DISCONNECT that follows.
    p->send(StompFrame("UNSUBSCRIBE", {{"id", "unknown"}, {"receipt", "u2"}}));
    EXPECT_TRUE(p->waitFor("RECEIPT"));
    p->send(StompFrame("DISCONNECT", {{"receipt", "bye"}}));
    EXPECT_EQ(p->waitFor("RECEIPT")->header("receipt-id"), "bye");
    EXPECT_TRUE(p->waitClosed());
    // The peer can see the close before the broker has removed the session, so the count is
    // polled.
    EXPECT_TRUE(spinUntil([&] { return m_server->marketBroker()->sessionCount() == 0; }));
}

TEST_F(Broker, SocketPathsHaveBrokersOfTheirOwn) {
    // The topic is opened on each path, so that silence on the other two later shows separate
    // brokers and not a refused SEND.
    for (const QString& path : SandboxServer::socketPaths())
        m_server->broker(path)->setClientDestinations({QStringLiteral("/topic/notice_1")});
    auto market = peer(SandboxServer::kMarketPath);
    auto front = peer(QStringLiteral("/webSocket/front"));
    auto im = peer(QStringLiteral("/webSocket/im"));
    for (StompPeer* p : {market.get(), front.get(), im.get()})
        subscribe(*p, "s", "/topic/notice_1");
    front->send(StompFrame("SEND", {{"destination", "/topic/notice_1"}}, "hi"));
    ASSERT_TRUE(spinUntil([&] { return front->messages().size() == 1; }));
    spinFor(50);
    EXPECT_TRUE(market->messages().isEmpty());
    EXPECT_TRUE(im->messages().isEmpty());
}

TEST_F(Broker, FaultsDropSilenceRefuseAndMalformedFrames) {
    StompBroker* broker = m_server->marketBroker();

    // Dropped in each way.
    for (auto mode : {StompBroker::DropMode::Abort, StompBroker::DropMode::Close, StompBroker::DropMode::Error}) {
        auto p = peer();
        broker->dropAll(mode, QStringLiteral("going down"));
        EXPECT_TRUE(p->waitClosed());
        const bool sawError = std::any_of(p->frames().begin(), p->frames().end(), [](const StompFrame& f) {
            return f.command == "ERROR" && f.header("message") == "going down";
        });
        EXPECT_EQ(sawError, mode == StompBroker::DropMode::Error);
    }

    // Silent: connected, but neither heart-beats nor messages come.
    broker->setHeartBeat({30, 0});
    auto p = peer(SandboxServer::kMarketPath, "0,30");
    subscribe(*p, "s", "/topic/x");
    EXPECT_TRUE(spinUntil([&] { return p->heartBeats() >= 2; }));
    broker->setSilent(true);
    spinFor(100); // what was already on its way
    const int beats = p->heartBeats();
    // Silence holds back delivery, not matching: the subscription is still counted although
    // nothing is sent to it.
    EXPECT_EQ(broker->publish("/topic/x", "m"), 1);
    spinFor(200); // several beats' time: the time is the subject
    EXPECT_EQ(p->heartBeats(), beats);
    EXPECT_TRUE(p->messages().isEmpty());
    EXPECT_TRUE(p->isOpen());
    broker->setSilent(false);
    broker->publish("/topic/x", "m");
    // Exactly one message means that the one published during the silence was dropped and not kept
    // for later.
    EXPECT_TRUE(spinUntil([&] { return p->messages().size() == 1; }));

    // Raw text reaches the client as it is.
    broker->sendRaw(QStringLiteral("MESSAGE\nbroken header\n\n") + QChar(0));
    EXPECT_TRUE(spinUntil([&] { return !p->parseError().isEmpty(); }));

    // Refusing CONNECT.
    broker->setRefusal(QStringLiteral("maintenance"));
    StompPeer refused;
    ASSERT_TRUE(refused.open(url()));
    refused.send(StompFrame("CONNECT", {{"accept-version", "1.2"}}));
    const std::optional<StompFrame> error = refused.waitFor("ERROR");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->header("message"), "maintenance");
    EXPECT_TRUE(refused.waitClosed());
}

// Peers on two paths show that stopping concerns all brokers of the server and not just the
// market's.
TEST_F(Broker, StoppedBrokerCutsEverySocketAndRefusesNewOnesUntilStarted) {
    auto market = peer();
    auto front = peer(QStringLiteral("/webSocket/front"));
    m_server->stopBrokers();
    EXPECT_TRUE(market->waitClosed());
    EXPECT_TRUE(front->waitClosed());

    StompPeer refused;
    EXPECT_FALSE(refused.open(url(), 500));

    m_server->startBrokers();
    // The address is built anew from the server's current port, so the reconnection does not rest
    // on an address remembered from before the stop.
    auto again = peer();
    EXPECT_TRUE(again->isOpen());
}

TEST_F(Broker, BodiesThatAreNotTextTravelAsBinaryMessagesIntact) {
    struct Case {
        const char* name;
        QByteArray body;
        bool binary;
    };
    // WebSocket text messages must be valid UTF-8, so a body that is not has to travel in a binary
    // one. The byte 0xC3 opens a two-byte sequence, and with nothing after it the last body is not
    // valid either. Explicit lengths keep the NUL and the bytes behind it in the data.
    const QList<Case> cases{
        {"UTF-8 text", QString::fromUtf8("{\"name\":\"Zoë\"}").toUtf8(), false},
        {"NUL and bytes that are never UTF-8", QByteArray("\xff\x00\xfe", 3), true},
        {"a cut sequence", QByteArray("ok \xc3", 4), true},
    };
    StompBroker* broker = m_server->marketBroker();
    broker->setClientDestinations({QStringLiteral("/topic/x")});
    auto receiver = peer();
    auto sender = peer();
    subscribe(*receiver, "s", "/topic/x");
    int expectedBinary = 0;
    int expectedMessages = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Published by the server, and sent by a client in a binary message.
        EXPECT_EQ(broker->publish("/topic/x", c.body), 1);
        StompFrame send("SEND", {{"destination", "/topic/x"}, {"content-length", QByteArray::number(c.body.size())}},
                        c.body);
        // Sent as binary even when the body is text. The receiver's count then shows that the
        // broker chooses the kind of message by the body and not by how it came in.
        sender->sendBinary(send.encode());
        expectedMessages += 2;
        // Both totals run on over the cases, with two messages each, so after the third case the
        // receiver has 6 messages, 4 of them binary.
        expectedBinary += c.binary ? 2 : 0;
        ASSERT_TRUE(spinUntil([&] { return receiver->messages().size() == expectedMessages; }));
        // Looks at the two messages of this round only, the published one and the one sent by the
        // client.
        for (const StompFrame& message : receiver->messages().mid(expectedMessages - 2)) {
            EXPECT_EQ(message.body, c.body);
            EXPECT_EQ(message.header("content-length"), QByteArray::number(c.body.size()));
        }
        EXPECT_EQ(receiver->binaryMessages(), expectedBinary);
    }
    EXPECT_TRUE(receiver->parseError().isEmpty());
    EXPECT_TRUE(receiver->isOpen());
}

TEST_F(Broker, OurStompClientSendsAndReceivesBodiesThatAreNotText) {
    m_server->marketBroker()->setClientDestinations({QStringLiteral("/topic/x")});
    platform::StompClient client(url(), {}, false);
    client.connectWithHeaders({}, [](const std::optional<StompFrame>&, const QString&) {});
    ASSERT_TRUE(spinUntil([&] { return client.isConnected(); }));
    QString lost;
    QObject::connect(&client, &platform::StompClient::disconnected, [&](const QString& error) { lost = error; });
    QList<QByteArray> bodies;
    const platform::StompSubscription subscription =
        client.subscribe(QStringLiteral("/topic/x"), [&](const StompFrame& message) { bodies.append(message.body); });
    // The client's subscription takes effect only when the frame has reached the broker.
    // Publishing earlier would reach nobody and the wait for two bodies would fail.
    ASSERT_TRUE(spinUntil([&] { return m_server->marketBroker()->hasSubscriber(QStringLiteral("/topic/x")); }));

    const QByteArray fromServer("\x89PNG\r\n\x1a\n\x00\x00\xff", 11);
    const QByteArray fromClient("\xfe\xed\x00\xc0", 4);
    m_server->marketBroker()->publish(QStringLiteral("/topic/x"), fromServer);
    client.send(QStringLiteral("/topic/x"), {}, fromClient);
    ASSERT_TRUE(spinUntil([&] { return bodies.size() == 2; }));
    // The order is part of the check: the server's body was published before the client's was
    // sent.
    EXPECT_EQ(bodies, (QList<QByteArray>{fromServer, fromClient}));
    EXPECT_TRUE(client.isConnected());
    EXPECT_TRUE(lost.isNull());
}

TEST_F(Broker, ClientsSendOnlyWhereTheyMayAndNeverOnTheServersTopics) {
    const QString market = SandboxServer::kMarketPath;
    const QString front = QStringLiteral("/webSocket/front");
    const QString im = QStringLiteral("/webSocket/im");
    struct Case {
        QString path;
        QStringList opened;
        QByteArray destination;
        bool delivered;
    };
    const QList<Case> cases{
        // What the server publishes stays its own, whatever is opened.
        {market, {"/topic/**"}, "/topic/latest_quotation/FOREX.EURUSD", false},
        {market, {"/topic/**"}, "/topic/latest_quotation_G1/FOREX.EURUSD", false},
        {market, {"/topic/**"}, "/topic/exchange_rate/EUR", false},
        {market, {"/topic/**"}, "/topic/exchange_rate_G1/EUR", false},
        {market, {"/topic/**"}, "/topic/login_42", false},
        {front, {"/topic/**"}, "/topic/new_message_42", false},
        {front, {"/topic/**"}, "/topic/message_read_ack_42", false},
        {im, {"/**"}, "/topic/new_message_7", false},
        {im, {"/**"}, "/topic/message_blocked_7", false},
        {im, {"/**"}, "/queue/mic_42", false},
        // Nothing else is open unless opened.
        {front, {}, "/topic/notice", false},
        {front, {"/topic/notice"}, "/topic/notice", true},
        {market, {"/topic/**"}, "/topic/other/a", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.path + u' ' + QString::fromUtf8(c.destination)).toStdString());
        // Replaces what the case before it opened on this path, since all cases share one server.
        m_server->broker(c.path)->setClientDestinations(c.opened);
        // The destination's own user listens, should it be a topic of one user.
        auto receiver = std::make_unique<StompPeer>();
        ASSERT_TRUE(receiver->open(url(c.path)));
        ASSERT_TRUE(receiver->connect("0,0", m_server->sessions().issue(QStringLiteral("42"))));
        subscribe(*receiver, "all", c.destination);
        auto sender = peer(c.path);
        // The receipt is asked for in each case because it answers both ways: a RECEIPT frame when
        // the message was accepted, or a receipt-id inside the ERROR when it was refused.
        sender->send(StompFrame("SEND", {{"destination", c.destination}, {"receipt", "r"}}, "forged"));
        if (c.delivered) {
            const std::optional<StompFrame> receipt = sender->waitFor("RECEIPT");
            ASSERT_TRUE(receipt);
            EXPECT_EQ(receipt->header("receipt-id"), "r");
            EXPECT_TRUE(spinUntil([&] { return receiver->messages().size() == 1; }));
        } else {
            const std::optional<StompFrame> error = sender->waitFor("ERROR");
            ASSERT_TRUE(error);
            EXPECT_EQ(error->header("message"), "SEND refused");
            EXPECT_EQ(error->header("receipt-id"), "r");
            EXPECT_TRUE(sender->waitClosed());
            // A forged message that slipped through would have time to show up before the list is
            // checked.
            spinFor(20);
            EXPECT_TRUE(receiver->messages().isEmpty());
        }
    }
    // A reset closes every destination again.
    m_server->reset();
    for (const QString& path : SandboxServer::socketPaths())
        EXPECT_TRUE(m_server->broker(path)->clientDestinations().isEmpty());
}

// With room for three, the fourth SUBSCRIBE is refused, and the refusal ends the whole connection
// along with the three subscriptions it already had.
TEST_F(Broker, SubscriptionsOfASessionAreCapped) {
    StompLimits limits;
    limits.maxSubscriptions = 3;
    m_server->marketBroker()->setLimits(limits);
    auto p = peer();
    for (const QByteArray id : {"a", "b", "c"})
        subscribe(*p, id, "/topic/" + id);
    p->send(StompFrame("SUBSCRIBE", {{"id", "d"}, {"destination", "/topic/d"}, {"receipt", "r-d"}}));
    const std::optional<StompFrame> error = p->waitFor("ERROR");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->header("message"), "too many subscriptions");
    EXPECT_EQ(error->header("receipt-id"), "r-d");
    EXPECT_TRUE(p->waitClosed());
}

TEST_F(Broker, AConnectionThatNeverSaysConnectIsClosed) {
    StompLimits limits;
    // Kept short so the test need not wait long. Opening the socket is not enough to stay: the
    // client must also send CONNECT within this time.
    limits.connectTimeout = std::chrono::milliseconds(100);
    m_server->marketBroker()->setLimits(limits);
    StompPeer silent;
    ASSERT_TRUE(silent.open(url()));
    const std::optional<StompFrame> error = silent.waitFor("ERROR");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->header("message"), "no CONNECT");
    EXPECT_TRUE(silent.waitClosed());

    auto connected = peer(); // in time: stays
    // Three times the limit of 100 ms, so a limit that still ran after CONNECT would have closed
    // this peer by now.
    spinFor(300); // past the connect limit: the time is the subject
    EXPECT_TRUE(connected->isOpen());
}

TEST_F(Broker, SessionsOfABrokerAreCapped) {
    StompLimits limits;
    limits.maxSessions = 2;
    m_server->marketBroker()->setLimits(limits);
    auto first = peer();
    auto second = peer();
    testing_support::RawWebSocketClient third;
    // A full broker refuses during the HTTP upgrade, before any STOMP frame. The raw client is
    // used because it reports the status: 503 when refused, 101 when the upgrade succeeds.
    EXPECT_EQ(third.open(m_server->port(), "/webSocket/market"), 503);

    second->send(StompFrame("DISCONNECT", {{"receipt", "bye"}}));
    ASSERT_TRUE(second->waitClosed());
    // The client sees its close before the broker has necessarily let go of the session, and the
    // freed place is available only after that.
    ASSERT_TRUE(spinUntil([&] { return m_server->marketBroker()->sessionCount() == 1; }));
    testing_support::RawWebSocketClient fourth;
    EXPECT_EQ(fourth.open(m_server->port(), "/webSocket/market"), 101);
    // The other paths have their own room.
    testing_support::RawWebSocketClient front;
    EXPECT_EQ(front.open(m_server->port(), "/webSocket/front"), 101);
}

// A client that no longer reads makes the broker hold its messages. Past the limit the broker
// stops serving it, queues a last ERROR and waits for it to take the rest, but no longer than the
// grace.
TEST_F(Broker, AClientThatStopsReadingIsCutWithAnErrorAndWhatWaitsForItStaysBounded) {
    using testing_support::RawWebSocketClient;
    struct Case {
        const char* name;
        bool readsAgain;                   // the client comes back and reads what waited
        std::chrono::milliseconds grace;   // for the goodbye
    };
    // The minute is far longer than the test waits, so in the first case the connection ends
    // because the client read everything. In the second only the 200 ms can end it.
    const QList<Case> cases{{"reads again", true, std::chrono::minutes(1)},
                            {"never reads again", false, std::chrono::milliseconds(200)}};
    StompBroker* broker = m_server->marketBroker();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StompLimits limits;
        limits.maxQueuedBytes = 256 * 1024;
        limits.closeGrace = c.grace;
        broker->setLimits(limits);

        // Shows that one stalled client does not harm another, and its progress paces the
        // publishing below.
        auto reader = peer(); // keeps up all along
        subscribe(*reader, "r", "/topic/x");
        // A raw client is needed because its reading can be paused, which is what lets data pile
        // up on the broker's side.
        RawWebSocketClient stalled;
        ASSERT_EQ(stalled.open(m_server->port(), "/webSocket/market"), 101);
        stalled.sendText(StompFrame("CONNECT", {{"accept-version", "1.2"}, {"heart-beat", "0,0"}}).encode());
        stalled.sendText(StompFrame("SUBSCRIBE", {{"id", "s"}, {"destination", "/topic/x"}, {"receipt", "ok"}}).encode());
        // Both answers must be in before the pause; otherwise the subscription might not exist yet
        // when publishing starts.
        ASSERT_TRUE(spinUntil([&] { return stalled.frames().size() == 2; })); // CONNECTED, RECEIPT
        stalled.pauseReading();

        // Finds the stalled session by its subscription id, as the reader uses "r", and returns
        // the bytes held for it. The result is -1 once the session is no longer listed.
        auto waitingForStalled = [&] {
            for (const QJsonValue& session : broker->describe()) {
                const QJsonArray subscriptions = session.toObject().value("subscriptions").toArray();
                if (!subscriptions.isEmpty() && subscriptions.first().toObject().value("id").toString() == "s")
                    return qint64(session.toObject().value("waitingBytes").toDouble());
            }
            return qint64(-1);
        };
        // Publish until the broker gives up on the stalled client: the network's buffers fill
        // first, then the broker's, which never holds much more than the limit.
        const QByteArray body(64 * 1024, 'x');
        int published = 0;
        qint64 most = 0;
        // The client counts as connected until the broker gives up on it. The second condition
        // ends the loop after 4000 bodies of 64 KiB, about 250 MiB, should that never happen.
        while (broker->connectedCount() == 2 && published < 4000) {
            EXPECT_EQ(broker->publish(QStringLiteral("/topic/x"), body), 2);
            ++published;
            // Waiting for the reader after each message keeps its own queue from growing to the
            // limit, so the stalled client is the one that gets cut.
            ASSERT_TRUE(spinUntil([&] { return reader->messages().size() == published; }));
            most = qMax(most, waitingForStalled());
        }
        ASSERT_EQ(broker->connectedCount(), 1);
        // The limit of 262144 bytes is as much as four bodies. Two more are allowed on top, for
        // the message that crosses the limit and for frame overhead, which makes 393216.
        EXPECT_LE(most, limits.maxQueuedBytes + 2 * body.size());
        // Nothing more is queued for it.
        const qint64 waiting = waitingForStalled();
        // Only the reader is counted now: the stalled session may still be listed while its
        // goodbye waits, but it gets no new messages.
        EXPECT_EQ(broker->publish(QStringLiteral("/topic/x"), body), 1);
        EXPECT_LE(waitingForStalled(), waiting);
        EXPECT_TRUE(reader->isOpen());

        if (c.readsAgain) {
            // It reads what waited, the ERROR last, and the connection ends.
            stalled.resumeReading();
            ASSERT_TRUE(spinUntil([&] { return stalled.isClosed(); }, 10000));
            // One parser takes all payloads in order, so a frame split over several messages would
            // still be put together.
            platform::StompParser parser;
            QList<StompFrame> frames;
            for (const testing_support::WireFrame& frame : stalled.frames()) {
                // Control messages such as the closing one carry no STOMP data and would confuse
                // the parser.
                if (frame.opcode == testing_support::websocket_opcode::kText ||
                    frame.opcode == testing_support::websocket_opcode::kBinary) {
                    ASSERT_TRUE(parser.feed(frame.payload, frames));
                }
            }
            ASSERT_FALSE(frames.isEmpty());
            EXPECT_EQ(frames.last().command, "ERROR");
            EXPECT_EQ(frames.last().header("message"), "slow consumer");
        }
        // Either way the broker lets it go: at once after the goodbye, or after the grace.
        EXPECT_TRUE(spinUntil([&] { return broker->sessionCount() == 1; }));
        reader->send(StompFrame("DISCONNECT"));
        ASSERT_TRUE(reader->waitClosed());
        // The next case counts on exactly two connected clients, so this one has to leave the
        // broker empty.
        ASSERT_TRUE(spinUntil([&] { return broker->sessionCount() == 0; }));
    }
}

TEST_F(Broker, EndingASessionEndsItsSocketsAndNoOtherOnes) {
    const QString chatPath = QStringLiteral("/webSocket/front");
    struct Case {
        const char* name;
        // How the session is ended: by its token alone, or by the user id for all sessions of the
        // account. Each case uses the argument it needs.
        std::function<void(SandboxServer&, const QString& token, const QString& userId)> end;
    };
    const QList<Case> cases{
        {"signed out", [](SandboxServer& s, const QString& token, const QString&) { s.sessions().revoke(token); }},
        {"every session of the account ended",
         [](SandboxServer& s, const QString&, const QString& userId) { s.sessions().revokeUser(userId); }},
    };
    int user = 70;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter moves twice per case, giving users 71 and 72 first and then 73 and 74, so no
        // case shares a topic with another.
        const QString userId = QString::number(++user);
        const QString ended = m_server->sessions().issue(userId);
        const QString other = m_server->sessions().issue(QString::number(++user));
        const QByteArray topic = "/topic/new_message_" + userId.toUtf8();
        // By now the counter stands at the second user, so this is the bystander's topic.
        const QByteArray otherTopic = "/topic/new_message_" + QByteArray::number(user);

        StompPeer chat;
        ASSERT_TRUE(chat.open(url(chatPath)));
        ASSERT_TRUE(chat.connect("0,0", ended));
        subscribe(chat, "mine", topic);
        // The same token is used on a second path, because ending the session has to reach the
        // brokers of all paths and not just one.
        StompPeer push;
        ASSERT_TRUE(push.open(url(SandboxServer::kPushPath)));
        ASSERT_TRUE(push.connect("0,0", ended));
        subscribe(push, "mine", "/queue/push_" + userId.toUtf8());
        StompPeer bystander;
        ASSERT_TRUE(bystander.open(url(chatPath)));
        ASSERT_TRUE(bystander.connect("0,0", other));
        subscribe(bystander, "theirs", otherTopic);
        // Has no token at all, so it must not be mistaken for a connection whose session has gone.
        StompPeer anonymous;
        ASSERT_TRUE(anonymous.open(url()));
        ASSERT_TRUE(anonymous.connect("0,0"));

        StompBroker* chatBroker = m_server->broker(chatPath);
        ASSERT_TRUE(chatBroker);
        // Shows that the topic worked before the end, which gives the 0 after it a meaning.
        EXPECT_EQ(chatBroker->publish(QString::fromUtf8(topic), "before"), 1);
        ASSERT_TRUE(spinUntil([&] { return chat.messages().size() == 1; }));

        c.end(*m_server, ended, userId);
        const std::optional<StompFrame> error = chat.waitFor("ERROR");
        ASSERT_TRUE(error);
        EXPECT_EQ(error->header("message"), "session ended");
        EXPECT_TRUE(chat.waitClosed());
        ASSERT_TRUE(push.waitFor("ERROR"));
        EXPECT_TRUE(push.waitClosed());
        EXPECT_EQ(chatBroker->publish(QString::fromUtf8(topic), "after"), 0) << "nobody hears the ended session's topic";
        EXPECT_EQ(chat.messages().size(), 1);

        // The bystander is on the same broker and path as the closed connection, so this shows
        // that the cut went by session and not by broker.
        EXPECT_EQ(chatBroker->publish(QString::fromUtf8(otherTopic), "still here"), 1);
        ASSERT_TRUE(spinUntil([&] { return bystander.messages().size() == 1; })) << "another session keeps its socket";
        EXPECT_TRUE(bystander.isOpen());
        EXPECT_TRUE(anonymous.isOpen()) << "an anonymous connection has no session to end";
    }
}
