// The fault roads' proxy against the real back end: what it passes arrives unharmed, and each
// fault does what it says to HTTP requests and to a STOMP socket: a cut request never
// reaches the back end, a lost answer is booked there and never reaches the client, a cut
// answer stops in the middle, a delayed one comes late, a network that goes down cuts the
// socket and every new connection, and a stalled one holds the traffic until it is up.

#include "platform/network/StompClient.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/SandboxFixture.h"
#include "tests/support/TestSupport.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <gtest/gtest.h>

using testing_support::FaultAction;
using testing_support::FaultProxy;
using testing_support::FaultRule;
using testing_support::FaultTraffic;
using testing_support::spinUntil;

namespace {

// One request through the proxy, waited for.
struct Answer {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
    qint64 elapsedMs = 0;
};

Answer send(quint16 port, const QByteArray& method, const QString& path) {
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path)));
    request.setTransferTimeout(3000);
    QElapsedTimer clock;
    clock.start();
    QNetworkReply* reply = manager.sendCustomRequest(request, method);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    Answer answer{reply->error(), reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                  reply->isOpen() ? reply->readAll() : QByteArray(), clock.elapsed()};
    reply->deleteLater();
    return answer;
}

int startsBooked(const testing_support::SandboxFixture& backEnd) {
    return backEnd.control("GET", QStringLiteral("api/common")).toObject().value(QStringLiteral("starts")).toInt();
}

class FaultProxyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(backEnd.start());
        ASSERT_TRUE(proxy.start(backEnd.port()));
    }

    // A STOMP client on the market socket through the proxy, connected.
    std::unique_ptr<platform::StompClient> connectedSocket() {
        auto client = std::make_unique<platform::StompClient>(
            QUrl(QStringLiteral("ws://127.0.0.1:%1/webSocket/market").arg(proxy.port())));
        bool done = false;
        client->connectWithHeaders({}, [&](const std::optional<platform::StompFrame>&, const QString&) { done = true; });
        EXPECT_TRUE(spinUntil([&] { return done; }));
        EXPECT_TRUE(client->isConnected());
        return client;
    }

    testing_support::SandboxFixture backEnd;
    FaultProxy proxy;
};

} // namespace

TEST_F(FaultProxyTest, PassesRequestsAndSocketsUnharmed) {
    const Answer direct = send(backEnd.port(), "GET", QStringLiteral("/front/common/update"));
    const Answer through = send(proxy.port(), "GET", QStringLiteral("/front/common/update"));
    ASSERT_EQ(through.error, QNetworkReply::NoError);
    EXPECT_EQ(through.status, 200);
    EXPECT_EQ(through.body, direct.body);
    const auto socket = connectedSocket();
    EXPECT_EQ(proxy.openSockets(), 1);
    EXPECT_TRUE(proxy.events().isEmpty()) << proxy.events().join(u'\n').toStdString();
}

TEST_F(FaultProxyTest, EachFaultOfARequestDoesWhatItSays) {
    // Qt's HTTP client sends a request again, once, on a connection closed before any of
    // its answer came: a fault that meets every try is met twice, and the back end books
    // each try that reached it.
    struct Case {
        FaultAction action;
        int tries;     // the fault met
        int booked;    // the back end took the request
        bool answered; // a whole answer came
    };
    const Case cases[] = {
        {FaultAction::Cut, 2, 0, false},
        {FaultAction::LoseAnswer, 2, 2, false},
        {FaultAction::CutAnswer, 1, 1, false},
        {FaultAction::Delay, 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.action));
        const int before = startsBooked(backEnd);
        const int rule = proxy.addRule({.action = c.action, .traffic = FaultTraffic::Http,
                                        .path = QStringLiteral("/front/common/*"), .method = "PUT",
                                        .delay = std::chrono::milliseconds(600)});
        const Answer answer = send(proxy.port(), "PUT", QStringLiteral("/front/common/start"));
        proxy.removeRule(rule);
        EXPECT_EQ(proxy.hits(rule), c.tries);
        EXPECT_EQ(answer.error == QNetworkReply::NoError, c.answered) << answer.error;
        EXPECT_EQ(startsBooked(backEnd), before + c.booked);
        if (c.action == FaultAction::Delay)
            EXPECT_GE(answer.elapsedMs, 600);
        if (c.action == FaultAction::CutAnswer) {
            EXPECT_EQ(answer.status, 200) << "the head came whole";
            EXPECT_GT(answer.body.size(), 0);
        }
        // Without the rule the next request passes.
        EXPECT_EQ(send(proxy.port(), "PUT", QStringLiteral("/front/common/start")).error, QNetworkReply::NoError);
    }
    EXPECT_EQ(proxy.events().size(), 6) << proxy.events().join(u'\n').toStdString();
}

TEST_F(FaultProxyTest, ASwallowedRequestGetsNothingUntilTheClientGivesUp) {
    const int before = startsBooked(backEnd);
    proxy.addRule({.action = FaultAction::Swallow, .path = QStringLiteral("/front/common/start")});
    const Answer answer = send(proxy.port(), "PUT", QStringLiteral("/front/common/start"));
    EXPECT_EQ(answer.error, QNetworkReply::OperationCanceledError) << "the client's own time limit ended it";
    EXPECT_GE(answer.elapsedMs, 2500) << "no answer came before it";
    EXPECT_EQ(startsBooked(backEnd), before);
}

TEST_F(FaultProxyTest, TheNetworkDownCutsSocketsAndNewConnectionsAndAStallHoldsTheTraffic) {
    auto socket = connectedSocket();
    QString closed;
    QObject::connect(socket.get(), &platform::StompClient::disconnected, [&](const QString& error) { closed = error; });
    proxy.setNetwork(FaultProxy::Network::Down);
    EXPECT_TRUE(spinUntil([&] { return !socket->isConnected(); }, 3000));
    EXPECT_FALSE(closed.isEmpty()) << "a cut is an error, not a goodbye";
    EXPECT_NE(send(proxy.port(), "GET", QStringLiteral("/front/common/update")).error, QNetworkReply::NoError);

    proxy.setNetwork(FaultProxy::Network::Up);
    socket = connectedSocket();
    proxy.setNetwork(FaultProxy::Network::Stalled);
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkReply* held = manager.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/front/common/update").arg(proxy.port()))));
    testing_support::spinFor(500);
    EXPECT_FALSE(held->isFinished()) << "nothing passes while the network stalls";
    EXPECT_TRUE(socket->isConnected()) << "and nothing is cut";
    proxy.setNetwork(FaultProxy::Network::Up);
    EXPECT_TRUE(spinUntil([&] { return held->isFinished(); }, 5000));
    EXPECT_EQ(held->error(), QNetworkReply::NoError);
    held->deleteLater();
}

TEST_F(FaultProxyTest, ALostFrameOfASocketIsLeftOutAndTheRestPasses) {
    const auto socket = connectedSocket();
    QStringList received;
    const platform::StompSubscription subscription = socket->subscribe(
        QStringLiteral("/topic/fault-proxy"), [&](const platform::StompFrame& message) { received.append(QString::fromUtf8(message.body)); });
    ASSERT_TRUE(spinUntil([&] { return backEnd.subscribedDestinations(QStringLiteral("/webSocket/market")).contains(QStringLiteral("/topic/fault-proxy")); }));
    const int rule = proxy.addRule({.action = FaultAction::LoseAnswer, .traffic = FaultTraffic::Socket,
                                    .path = QStringLiteral("/webSocket/market"), .contains = "lost", .count = 1});
    for (const char* text : {"first", "lost", "third"})
        ASSERT_EQ(backEnd.publish(QStringLiteral("/topic/fault-proxy"), QString::fromLatin1(text), QStringLiteral("/webSocket/market")), 1);
    EXPECT_TRUE(spinUntil([&] { return received.size() == 2; }, 3000));
    EXPECT_EQ(received, (QStringList{QStringLiteral("first"), QStringLiteral("third")}));
    EXPECT_EQ(proxy.hits(rule), 1);
    EXPECT_TRUE(socket->isConnected());
}
