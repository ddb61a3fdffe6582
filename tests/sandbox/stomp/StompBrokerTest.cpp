#include "StompPeer.h"

#include "sandbox/SandboxServer.h"
#include "sandbox/market/MarketSimulator.h"
#include "sandbox/stomp/DestinationPattern.h"
#include "sandbox/stomp/StompBroker.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using namespace sandbox;
using platform::StompFrame;
using sandbox_test::StompPeer;
using testing_support::spinFor;
using testing_support::spinUntil;

namespace {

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
        auto p = std::make_unique<StompPeer>();
        EXPECT_TRUE(p->open(url(path)));
        EXPECT_TRUE(p->connect(heartBeat));
        return p;
    }
    static void subscribe(StompPeer& p, const QByteArray& id, const QByteArray& destination) {
        p.send(StompFrame("SUBSCRIBE", {{"id", id}, {"destination", destination}, {"receipt", "r-" + id}}));
        ASSERT_TRUE(p.waitFor("RECEIPT")) << destination.toStdString();
    }

    std::unique_ptr<SandboxServer> m_server;
};

} // namespace

TEST(DestinationPattern, StarMatchesWithinOneSegmentAndDoubleStarAnyNumber) {
    struct Case {
        const char* pattern;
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
    };
    for (const Case& c : cases)
        EXPECT_EQ(DestinationPattern(c.pattern).matches(c.destination), c.matches)
            << c.pattern << " ~ " << c.destination;
}

TEST_F(Broker, ConnectNegotiatesAndListsTheSession) {
    m_server->marketBroker()->setHeartBeat({3000, 4000});
    StompPeer p;
    ASSERT_TRUE(p.open(url()));
    p.send(StompFrame("CONNECT", {{"accept-version", "1.0,1.1,1.2"}, {"host", "x"}, {"heart-beat", "5000,10000"}}));
    const std::optional<StompFrame> connected = p.waitFor("CONNECTED");
    ASSERT_TRUE(connected);
    EXPECT_EQ(connected->header("version"), "1.2");
    EXPECT_EQ(connected->header("heart-beat"), "3000,4000");
    EXPECT_FALSE(connected->header("session").isEmpty());
    EXPECT_EQ(m_server->marketBroker()->connectedCount(), 1);
    EXPECT_EQ(m_server->broker("/webSocket/front")->sessionCount(), 0);
}

TEST_F(Broker, HeartBeatsFlowBothWaysAndASilentClientIsCut) {
    // The broker sends every 50 ms and wants to hear from clients every 150 ms; it cuts a
    // client after twice that.
    m_server->marketBroker()->setHeartBeat({50, 150});
    auto quiet = peer(SandboxServer::kMarketPath, "50,50");
    auto talking = peer(SandboxServer::kMarketPath, "50,50");
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&] { talking->sendText("\n"); });
    beat.start(50);

    EXPECT_TRUE(quiet->waitClosed(3000));
    EXPECT_TRUE(spinUntil([&] { return talking->heartBeats() >= 3; }));
    spinFor(400);
    EXPECT_TRUE(talking->isOpen());

    auto noBeats = peer(SandboxServer::kMarketPath, "0,0");
    spinFor(400);
    EXPECT_EQ(noBeats->heartBeats(), 0);
    EXPECT_TRUE(noBeats->isOpen());
}

TEST_F(Broker, ProtocolErrorsAnswerWithErrorAndClose) {
    struct Case {
        const char* name;
        QByteArray text;
        bool connectFirst;
        QByteArray message;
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
        {"second CONNECT", StompFrame("CONNECT", {{"accept-version", "1.2"}}).encode(), true, "already connected", {}},
    };
    for (const Case& c : cases) {
        StompPeer p;
        ASSERT_TRUE(p.open(url())) << c.name;
        if (c.connectFirst) {
            ASSERT_TRUE(p.connect()) << c.name;
        }
        p.sendText(c.text);
        const std::optional<StompFrame> error = p.waitFor("ERROR");
        ASSERT_TRUE(error) << c.name;
        EXPECT_EQ(error->header("message"), c.message) << c.name;
        EXPECT_EQ(error->header("receipt-id"), c.receiptId) << c.name;
        EXPECT_TRUE(p.waitClosed()) << c.name;
    }
}

TEST_F(Broker, SendIsRoutedToMatchingSubscriptionsWithTheirIds) {
    auto rates = peer();
    auto euro = peer();
    auto sender = peer();
    subscribe(*rates, "sub-0", "/topic/exchange_rate/*");
    subscribe(*euro, "mine", "/topic/exchange_rate/EUR");
    subscribe(*euro, "also", "/topic/exchange_rate/**");

    const QByteArray body = QByteArray("{\"c\":\"EUR\"}\0tail", 16); // a NUL inside, carried by content-length
    sender->send(StompFrame("SEND", {{"destination", "/topic/exchange_rate/EUR"}, {"content-type", "application/json"},
                                     {"x-trace", "t1"}, {"content-length", QByteArray::number(body.size())},
                                     {"receipt", "s1"}},
                            body));
    sender->send(StompFrame("SEND", {{"destination", "/topic/exchange_rate/JPY"}}, "jpy"));
    sender->send(StompFrame("SEND", {{"destination", "/topic/other"}}, "no"));
    ASSERT_TRUE(sender->waitFor("RECEIPT"));

    ASSERT_TRUE(spinUntil([&] { return rates->messages().size() == 2 && euro->messages().size() == 3; }));
    const StompFrame first = rates->messages().first();
    EXPECT_EQ(first.header("destination"), "/topic/exchange_rate/EUR");
    EXPECT_EQ(first.header("subscription"), "sub-0");
    EXPECT_EQ(first.header("content-type"), "application/json");
    EXPECT_EQ(first.header("x-trace"), "t1");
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
    EXPECT_TRUE(sender->messages().isEmpty());
}

TEST_F(Broker, UnsubscribeStopsDeliveryAndDisconnectReceiptsThenCloses) {
    auto p = peer();
    subscribe(*p, "a", "/topic/login_7");
    subscribe(*p, "b", "/topic/login_*");
    const QJsonArray sessions = m_server->marketBroker()->describe();
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_EQ(sessions.first().toObject().value("subscriptions").toArray().size(), 2);

    p->send(StompFrame("UNSUBSCRIBE", {{"id", "a"}, {"receipt", "u"}}));
    ASSERT_EQ(p->waitFor("RECEIPT")->header("receipt-id"), "u");
    EXPECT_EQ(m_server->market().publishToUser("7", "{}"), 1);
    ASSERT_TRUE(spinUntil([&] { return p->messages().size() == 1; }));
    EXPECT_EQ(p->messages().first().header("subscription"), "b");

    p->send(StompFrame("UNSUBSCRIBE", {{"id", "unknown"}, {"receipt", "u2"}}));
    EXPECT_TRUE(p->waitFor("RECEIPT"));
    p->send(StompFrame("DISCONNECT", {{"receipt", "bye"}}));
    EXPECT_EQ(p->waitFor("RECEIPT")->header("receipt-id"), "bye");
    EXPECT_TRUE(p->waitClosed());
    EXPECT_TRUE(spinUntil([&] { return m_server->marketBroker()->sessionCount() == 0; }));
}

TEST_F(Broker, SocketPathsHaveBrokersOfTheirOwn) {
    auto market = peer(SandboxServer::kMarketPath);
    auto front = peer(QStringLiteral("/webSocket/front"));
    auto im = peer(QStringLiteral("/webSocket/im"));
    for (StompPeer* p : {market.get(), front.get(), im.get()})
        subscribe(*p, "s", "/topic/new_message_1");
    front->send(StompFrame("SEND", {{"destination", "/topic/new_message_1"}}, "hi"));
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
    EXPECT_EQ(broker->publish("/topic/x", "m"), 1);
    spinFor(200);
    EXPECT_EQ(p->heartBeats(), beats);
    EXPECT_TRUE(p->messages().isEmpty());
    EXPECT_TRUE(p->isOpen());
    broker->setSilent(false);
    broker->publish("/topic/x", "m");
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

TEST_F(Broker, StoppedBrokerCutsEverySocketAndRefusesNewOnesUntilStarted) {
    auto market = peer();
    auto front = peer(QStringLiteral("/webSocket/front"));
    m_server->stopBrokers();
    EXPECT_TRUE(market->waitClosed());
    EXPECT_TRUE(front->waitClosed());

    StompPeer refused;
    EXPECT_FALSE(refused.open(url(), 500));

    m_server->startBrokers();
    auto again = peer();
    EXPECT_TRUE(again->isOpen());
}
