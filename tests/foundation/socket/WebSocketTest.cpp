#include "foundation/socket/OVRINWebSocketzqv.h"
#include "platform/core/AppState.h"
#include "platform/core/Reachability.h"
#include "support/FaultProxy.h"
#include "support/SandboxFixture.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>

using testing_support::SandboxFixture;
using testing_support::spinFor;
using testing_support::spinUntil;

namespace {

const QString kPath = QStringLiteral("/webSocket/front");
const QString kTopic = QStringLiteral("/topic/notice");

// The schedule's requests, run by hand: nothing waits for real delays.
struct ManualSchedule {
    QList<double> delays;
    QList<std::function<void()>> attempts;

    OVRINWebSocketzqv::Scheduler scheduler() {
        return [this](double delay, std::function<void()> attempt) {
            delays.append(delay);
            attempts.append(std::move(attempt));
        };
    }
    // Runs the oldest request that has not run yet.
    void runNext() {
        if (!attempts.isEmpty())
            attempts.takeFirst()();
    }
};

struct Received {
    QString body;
    QMap<QString, QString> headers;
};

class SocketWrapper : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_sandbox = std::make_unique<SandboxFixture>(QStringList{QStringLiteral("--no-market")});
        ASSERT_TRUE(s_sandbox->start()) << s_sandbox->errorOutput().toStdString();
    }
    static void TearDownTestSuite() { s_sandbox.reset(); }
    void SetUp() override {
        ASSERT_TRUE(sandbox().reset());
        platform::AppState::shared().becomeActive();
    }
    void TearDown() override { m_socket.reset(); }

    static SandboxFixture& sandbox() { return *s_sandbox; }
    QString url() const { return sandbox().wsUrl(kPath).toString(); }

    // A wrapper whose owner subscribes to the topic again after every connection, as the
    // stream owners do.
    void makeOwner() {
        m_socket = std::make_unique<OVRINWebSocketzqv>(
            url(), std::nullopt,
            [this](OVRINWebSocketzqv* socket, const QMap<QString, QString>& headers, const QString&,
                   const QString& error) {
                m_connects.append(error);
                m_connectedHeaders = headers;
                if (error.isNull() && socket->connected())
                    m_ownerId = socket->subscribeTo(kTopic, [this](OVRINWebSocketzqv*, const QMap<QString, QString>& h,
                                                                   const QString& body) {
                        m_owner.append({body, h});
                    });
            });
        m_socket->setReconnectScheduler(m_schedule.scheduler());
        m_socket->setOnStatusChangeBlock([this](bool connected, const QString& error) {
            m_status.append({connected, error});
        });
    }

    int subscriptionsOnServer() const {
        int count = 0;
        for (const QJsonValue& session : sandbox().sessions(kPath))
            count += session.toObject().value("subscriptions").toArray().size();
        return count;
    }
    int publish(const QString& body) { return sandbox().publish(kTopic, body, kPath); }

    static std::unique_ptr<SandboxFixture> s_sandbox;
    std::unique_ptr<OVRINWebSocketzqv> m_socket;
    ManualSchedule m_schedule;
    QStringList m_connects;
    QMap<QString, QString> m_connectedHeaders;
    QList<std::pair<bool, QString>> m_status;
    QString m_ownerId;
    QList<Received> m_owner;
};

std::unique_ptr<SandboxFixture> SocketWrapper::s_sandbox;

} // namespace

TEST_F(SocketWrapper, ConnectsAndDeliversTheTopicToTheOwnersHandler) {
    makeOwner();
    ASSERT_TRUE(spinUntil([&] { return m_socket->connected() && subscriptionsOnServer() == 1; }));
    EXPECT_EQ(m_connects, QStringList{QString()});
    EXPECT_EQ(m_connectedHeaders.value("version"), "1.2");
    EXPECT_EQ(m_status, (QList<std::pair<bool, QString>>{{true, QString()}}));
    EXPECT_EQ(m_socket->reConnectTime(), 0);

    EXPECT_EQ(publish(R"({"n":1})"), 1);
    ASSERT_TRUE(spinUntil([&] { return m_owner.size() == 1; }));
    EXPECT_EQ(m_owner.first().body, R"({"n":1})");
    EXPECT_EQ(m_owner.first().headers.value("destination"), kTopic);

    // What the wrapper sends reaches the subscribers of the destination (the app's clients
    // send nowhere, so the test opens one).
    ASSERT_TRUE(sandbox().openClientDestinations({kTopic}, kPath));
    m_socket->sendTo(kTopic, {{"x-kind", "echo"}}, QStringLiteral("sent"));
    ASSERT_TRUE(spinUntil([&] { return m_owner.size() == 2; }));
    EXPECT_EQ(m_owner.last().body, "sent");
    EXPECT_EQ(m_owner.last().headers.value("x-kind"), "echo");
}

TEST_F(SocketWrapper, SubscribersOfOneTopicShareOneServerSubscriptionAndAllReceive) {
    makeOwner();
    ASSERT_TRUE(spinUntil([&] { return subscriptionsOnServer() == 1; }));
    QStringList second, third;
    const QString idSecond = m_socket->subscribeTo(kTopic, [&](OVRINWebSocketzqv*, const auto&, const QString& body) {
        second << body;
    });
    const QString idThird = m_socket->subscribeTo(kTopic, {{"id", "ignored"}}, [&](OVRINWebSocketzqv*, const auto&,
                                                                                  const QString& body) { third << body; });
    ASSERT_FALSE(idSecond.isEmpty());
    EXPECT_NE(idSecond, m_ownerId);
    EXPECT_NE(idSecond, idThird);
    ASSERT_EQ(m_socket->subTaskArray().size(), 1);
    EXPECT_EQ(m_socket->subTaskArray().first()->count, 3);
    spinFor(100);
    EXPECT_EQ(subscriptionsOnServer(), 1);

    publish("a");
    ASSERT_TRUE(spinUntil([&] { return m_owner.size() == 1 && second.size() == 1 && third.size() == 1; }));

    // Releasing a share keeps the server subscription until the last one goes.
    m_socket->unSubscribe(m_ownerId);
    m_socket->unSubscribe(idSecond);
    spinFor(100);
    EXPECT_EQ(subscriptionsOnServer(), 1);
    publish("b");
    ASSERT_TRUE(spinUntil([&] { return third.size() == 2; }));
    EXPECT_EQ(m_owner.size(), 1);
    EXPECT_EQ(second.size(), 1);

    // Unknown and empty identifiers change nothing; releasing twice neither.
    m_socket->unSubscribe(QString());
    m_socket->unSubscribe(QStringLiteral("sub-999"));
    m_socket->unSubscribe(idSecond);
    EXPECT_EQ(m_socket->subTaskArray().first()->count, 1);

    m_socket->unSubscribe(idThird);
    EXPECT_TRUE(m_socket->subTaskArray().isEmpty());
    EXPECT_TRUE(spinUntil([&] { return subscriptionsOnServer() == 0; }));
    m_socket->unSubscribeeAll(); // nothing left: sends nothing
}

TEST_F(SocketWrapper, ReconnectScheduleDoublesUpToThirtySecondsAndResetsAfterAConnection) {
    ASSERT_TRUE(sandbox().stopBroker());
    makeOwner();
    // The first attempt fails; its close asks for the first retry, at once.
    ASSERT_TRUE(spinUntil([&] { return m_schedule.delays.size() == 1; }));
    EXPECT_EQ(m_connects.size(), 1);
    EXPECT_FALSE(m_connects.first().isEmpty());
    // Completion first, then the close: the status is told twice.
    ASSERT_EQ(m_status.size(), 2);
    EXPECT_FALSE(m_status[0].first);
    EXPECT_FALSE(m_status[1].first);

    // Nine more calls while disconnected and reachable: subscribing starts reconnecting.
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(m_socket->subscribeTo(kTopic, {}).isNull());
    // The wait stops growing at 30 s: a back end that comes back is found within 30 s.
    EXPECT_EQ(m_schedule.delays, (QList<double>{0, 2, 4, 8, 16, 30, 30, 30, 30, 30}));

    ASSERT_TRUE(sandbox().startBroker());
    m_schedule.runNext();
    ASSERT_TRUE(spinUntil([&] { return m_socket->connected() && subscriptionsOnServer() == 1; }));
    EXPECT_EQ(m_socket->reConnectTime(), 0);
    // Attempts still queued find the connection and do nothing.
    while (!m_schedule.attempts.isEmpty())
        m_schedule.runNext();
    spinFor(100);
    EXPECT_EQ(m_connects.size(), 2);

    // After a loss the schedule starts again at once.
    m_schedule.delays.clear();
    ASSERT_TRUE(sandbox().dropSockets(QStringLiteral("abort"), kPath));
    ASSERT_TRUE(spinUntil([&] { return m_schedule.delays.size() == 1; }));
    EXPECT_EQ(m_schedule.delays.first(), 0);
    EXPECT_FALSE(m_socket->connected());
    EXPECT_TRUE(m_socket->subTaskArray().isEmpty());
}

TEST_F(SocketWrapper, EveryKindOfDropEndsInANewConnectionWhereTheOwnerSubscribesAgain) {
    makeOwner();
    ASSERT_TRUE(spinUntil([&] { return subscriptionsOnServer() == 1; }));
    for (const QString& mode : {QStringLiteral("abort"), QStringLiteral("close"), QStringLiteral("error")}) {
        const QString oldId = m_ownerId;
        const int connects = int(m_connects.size());
        m_schedule.delays.clear();
        ASSERT_TRUE(sandbox().dropSockets(mode, kPath)) << mode.toStdString();
        ASSERT_TRUE(spinUntil([&] { return !m_schedule.attempts.isEmpty(); })) << mode.toStdString();
        EXPECT_TRUE(m_socket->subTaskArray().isEmpty()) << mode.toStdString();
        m_schedule.runNext();
        ASSERT_TRUE(spinUntil([&] { return m_socket->connected() && subscriptionsOnServer() == 1; }))
            << mode.toStdString();
        EXPECT_EQ(m_connects.size(), connects + 1);
        // An identifier of the old connection means nothing on the new one.
        m_socket->unSubscribe(oldId == m_ownerId ? QStringLiteral("stale") : oldId);
        EXPECT_EQ(m_socket->subTaskArray().size(), 1);

        const qsizetype before = m_owner.size();
        publish(mode);
        ASSERT_TRUE(spinUntil([&] { return m_owner.size() == before + 1; })) << mode.toStdString();
        EXPECT_EQ(m_owner.last().body, mode);
    }
}

TEST_F(SocketWrapper, RefusedConnectionReportsTheErrorThenRetries) {
    ASSERT_TRUE(sandbox().refuseConnect(QStringLiteral("maintenance"), kPath));
    makeOwner();
    ASSERT_TRUE(spinUntil([&] { return m_schedule.delays.size() == 1; }));
    ASSERT_EQ(m_connects.size(), 1);
    EXPECT_TRUE(m_connects.first().contains("maintenance")) << m_connects.first().toStdString();
    ASSERT_GE(m_status.size(), 2);
    EXPECT_EQ(m_status[0], (std::pair<bool, QString>{false, m_connects.first()}));
    EXPECT_FALSE(m_status[1].first);
    EXPECT_FALSE(m_status[1].second.isEmpty());

    ASSERT_TRUE(sandbox().refuseConnect(QString(), kPath));
    m_schedule.runNext();
    EXPECT_TRUE(spinUntil([&] { return m_socket->connected(); }));
}

TEST_F(SocketWrapper, ReachabilityAndAppActivationStartReconnecting) {
    makeOwner();
    ASSERT_TRUE(spinUntil([&] { return m_socket->connected(); }));

    // The system calls the network unreachable, but the back end runs on this machine: the
    // loss and a subscribe start attempts on the schedule as ever.
    platform::Reachability::shared().simulate(false);
    ASSERT_TRUE(sandbox().dropSockets(QStringLiteral("abort"), kPath));
    ASSERT_TRUE(spinUntil([&] { return !m_socket->connected() && m_schedule.delays.size() == 1; }));
    EXPECT_TRUE(m_socket->subscribeTo(kTopic, {}).isNull());
    EXPECT_EQ(m_schedule.delays, (QList<double>{0, 2}));

    // Reachable again: an attempt at once, and the schedule from the start.
    platform::Reachability::shared().simulate(true);
    ASSERT_EQ(m_schedule.delays.size(), 3);
    EXPECT_EQ(m_schedule.delays.last(), 0);
    EXPECT_TRUE(m_socket->subscribeTo(kTopic, {}).isNull());
    EXPECT_EQ(m_schedule.delays.last(), 2);

    // The app becoming active: at once again.
    platform::AppState::shared().resignActive();
    platform::AppState::shared().becomeActive();
    ASSERT_EQ(m_schedule.delays.size(), 5);
    EXPECT_EQ(m_schedule.delays.last(), 0);

    m_schedule.runNext();
    ASSERT_TRUE(spinUntil([&] { return m_socket->connected() && subscriptionsOnServer() == 1; }));
    // Becoming active while connected asks for nothing.
    platform::AppState::shared().resignActive();
    platform::AppState::shared().becomeActive();
    EXPECT_EQ(m_schedule.delays.size(), 5);
}

TEST_F(SocketWrapper, AHostOffThisMachineWaitsForTheNetworkButNotForever) {
    // The same triggers for a back end on this machine and one elsewhere, while the system
    // calls the network unreachable and after it calls it reachable again: a host elsewhere
    // waits while the network cannot be reached, the app coming to the front brings no
    // attempt there, and the network coming back brings one at once.
    const double wait = OVRINWebSocketzqv::kUnreachableRetryDelay;
    const std::pair<QString, QList<double>> cases[] = {
        {url(), {0, 0, 0}},
        {QStringLiteral("ws://192.0.2.1:9/webSocket/front"), {wait, 0}},
    };
    for (const auto& [address, expected] : cases) {
        SCOPED_TRACE(address.toStdString());
        platform::Reachability::shared().simulate(false);
        ManualSchedule schedule;
        OVRINWebSocketzqv socket(address, std::nullopt, {});
        socket.setReconnectScheduler(schedule.scheduler());
        // Ends the first attempt, so that nothing but the triggers below schedules.
        socket.disconnect();
        socket.reconnect();
        platform::AppState::shared().resignActive();
        platform::AppState::shared().becomeActive();
        platform::Reachability::shared().simulate(true);
        EXPECT_EQ(schedule.delays, expected);
    }
}

TEST_F(SocketWrapper, ExplicitDisconnectStaysDisconnectedUntilReconnect) {
    makeOwner();
    ASSERT_TRUE(spinUntil([&] { return subscriptionsOnServer() == 1; }));
    m_status.clear();
    m_socket->disconnect();
    EXPECT_FALSE(m_socket->connected());
    EXPECT_TRUE(m_socket->subTaskArray().isEmpty());
    EXPECT_EQ(m_status, (QList<std::pair<bool, QString>>{{false, QString()}}));
    ASSERT_TRUE(spinUntil([&] { return sandbox().sessions(kPath).isEmpty(); }));

    // The closed socket, the app becoming active, a subscribe and a reachability change
    // bring no connection.
    platform::AppState::shared().resignActive();
    platform::AppState::shared().becomeActive();
    EXPECT_TRUE(m_socket->subscribeTo(kTopic, {}).isNull());
    platform::Reachability::shared().simulate(false);
    platform::Reachability::shared().simulate(true);
    spinFor(300);
    EXPECT_TRUE(m_schedule.delays.isEmpty());
    EXPECT_TRUE(sandbox().sessions(kPath).isEmpty());
    EXPECT_EQ(m_connects.size(), 1);

    m_socket->reconnect();
    ASSERT_EQ(m_schedule.delays.size(), 1);
    m_schedule.runNext();
    ASSERT_TRUE(spinUntil([&] { return m_socket->connected() && subscriptionsOnServer() == 1; }));
    EXPECT_EQ(m_connects.size(), 2);
}

TEST_F(SocketWrapper, TheDefaultScheduleRunsOnTheMainLoopInScaledUnits) {
    OVRINWebSocketzqv::setDefaultReconnectBaseDelay(20);
    ASSERT_TRUE(sandbox().stopBroker());
    int attempts = 0;
    OVRINWebSocketzqv socket(url(), std::nullopt,
                             [&](OVRINWebSocketzqv*, const auto&, const QString&, const QString&) { ++attempts; });
    OVRINWebSocketzqv::setDefaultReconnectBaseDelay(OVRINWebSocketzqv::kReconnectBaseDelayMs);
    EXPECT_EQ(socket.reconnectBaseDelay(), 20);
    // 0, then 2, 4 units of 20 ms: three more attempts within a fraction of a second.
    ASSERT_TRUE(spinUntil([&] { return attempts >= 4; }, 10000));
    ASSERT_TRUE(sandbox().startBroker());
    EXPECT_TRUE(spinUntil([&] { return socket.connected(); }, 10000));
}

// A network that swallows what is sent holds an attempt up for ever: after its time limit it
// is let go and the next one goes out on the schedule, which connects once the network
// passes again.
TEST_F(SocketWrapper, AnAttemptIntoAStalledNetworkEndsAtItsTimeLimitAndTheNextConnects) {
    testing_support::FaultProxy proxy;
    ASSERT_TRUE(proxy.start(sandbox().port()));
    proxy.setNetwork(testing_support::FaultProxy::Network::Stalled);
    OVRINWebSocketzqv::setDefaultReconnectBaseDelay(20);
    QList<std::pair<bool, QString>> status;
    OVRINWebSocketzqv socket(QStringLiteral("ws://127.0.0.1:%1%2").arg(proxy.port()).arg(kPath), std::nullopt, {});
    OVRINWebSocketzqv::setDefaultReconnectBaseDelay(OVRINWebSocketzqv::kReconnectBaseDelayMs);
    socket.setOnStatusChangeBlock([&](bool connected, const QString& error) { status.append({connected, error}); });
    // 10 units of 20 ms.
    ASSERT_TRUE(spinUntil([&] { return !status.isEmpty(); }, 5000)) << "the attempt waits for ever";
    EXPECT_FALSE(status.first().first);
    EXPECT_FALSE(status.first().second.isEmpty());
    proxy.setNetwork(testing_support::FaultProxy::Network::Up);
    EXPECT_TRUE(spinUntil([&] { return socket.connected(); }, 5000));
}

TEST_F(SocketWrapper, FrameReadersShareTheTopicWithTextReadersAndSeeTheSameMessage) {
    makeOwner();
    ASSERT_TRUE(spinUntil([&] { return subscriptionsOnServer() == 1; }));
    struct Seen {
        QByteArray body;
        QByteArray destination;
        QByteArray subscription;
    };
    QList<Seen> frames;
    const QString id = m_socket->subscribeFramesTo(kTopic, {}, [&](OVRINWebSocketzqv* socket,
                                                                  const platform::StompFrameView& frame) {
        EXPECT_EQ(socket, m_socket.get());
        frames.append({frame.body.toByteArray(), frame.header("destination").toByteArray(),
                       frame.header("subscription").toByteArray()});
    });
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(m_socket->subTaskArray().first()->count, 2);

    EXPECT_EQ(publish(QStringLiteral(R"({"price":"1.08520","note":"€ und ü"})")), 1);
    ASSERT_TRUE(spinUntil([&] { return frames.size() == 1 && m_owner.size() == 1; }));
    EXPECT_EQ(QString::fromUtf8(frames.first().body), m_owner.first().body);
    EXPECT_EQ(frames.first().destination, kTopic.toUtf8());
    EXPECT_EQ(frames.first().subscription, m_ownerId.toUtf8()) << "one server subscription for both";

    // The text reader leaves; the frame reader keeps the topic.
    m_socket->unSubscribe(m_ownerId);
    publish(QStringLiteral("second"));
    ASSERT_TRUE(spinUntil([&] { return frames.size() == 2; }));
    EXPECT_EQ(frames.last().body, "second");
    EXPECT_EQ(m_owner.size(), 1);
    m_socket->unSubscribe(id);
    EXPECT_TRUE(spinUntil([&] { return subscriptionsOnServer() == 0; }));
}

// Before a session ends on the server, the wrappers whose connections carry its token close
// them: once done runs, the server holds none of them, so ending the session ends nothing
// and no ERROR reaches the app. Connections with other credentials, or none, stay.
TEST_F(SocketWrapper, ClosingASessionsConnectionsLeavesTheServerNoneOfThemToEnd) {
    const auto openSession = [] {
        return sandbox()
            .control("POST", QStringLiteral("api/session"), {{"userId", "9000002"}})
            .toObject()
            .value("token")
            .toString();
    };
    const QString ending = openSession();
    const QString staying = openSession();
    ASSERT_FALSE(ending.isEmpty());
    ASSERT_FALSE(staying.isEmpty());
    ASSERT_NE(ending, staying);
    const auto bearer = [](const QString& token) {
        return QMap<QString, QString>{{QStringLiteral("Authorization"), QStringLiteral("Bearer ") + token}};
    };
    const auto make = [&](const std::optional<QMap<QString, QString>>& headers, ManualSchedule& schedule,
                          QList<std::pair<bool, QString>>& status) {
        auto socket = std::make_unique<OVRINWebSocketzqv>(url(), headers, OVRINWebSocketzqv::ConnectBlock{});
        socket->setReconnectScheduler(schedule.scheduler());
        socket->setOnStatusChangeBlock([&status](bool connected, const QString& error) { status.append({connected, error}); });
        return socket;
    };
    ManualSchedule endingSchedule, stayingSchedule, anonymousSchedule;
    QList<std::pair<bool, QString>> endingStatus, stayingStatus, anonymousStatus;
    auto endingSocket = make(bearer(ending), endingSchedule, endingStatus);
    auto endingTwice = make(bearer(ending), endingSchedule, endingStatus);
    auto stayingSocket = make(bearer(staying), stayingSchedule, stayingStatus);
    auto anonymous = make(std::nullopt, anonymousSchedule, anonymousStatus);
    ASSERT_TRUE(spinUntil([&] {
        return endingSocket->connected() && endingTwice->connected() && stayingSocket->connected() &&
               anonymous->connected() && sandbox().sessions(kPath).size() == 4;
    }));
    endingStatus.clear();

    testing_support::LogCapture log;
    bool done = false;
    qsizetype sessionsWhenDone = -1;
    OVRINWebSocketzqv::closeConnectionsOfSession(ending, [&] {
        done = true;
        sessionsWhenDone = sandbox().sessions(kPath).size();
    });
    EXPECT_FALSE(endingSocket->connected());
    EXPECT_FALSE(endingTwice->connected());
    EXPECT_EQ(endingStatus, (QList<std::pair<bool, QString>>{{false, QString()}, {false, QString()}}));
    ASSERT_TRUE(spinUntil([&] { return done; }));
    EXPECT_EQ(sessionsWhenDone, 2);

    // The session ends on the server: nothing of it is left to end, and nothing reconnects.
    ASSERT_FALSE(sandbox().control("DELETE", QStringLiteral("api/session"), {{"token", ending}}).isUndefined());
    platform::AppState::shared().resignActive();
    platform::AppState::shared().becomeActive();
    EXPECT_TRUE(stayingSocket->connected());
    EXPECT_TRUE(anonymous->connected());
    EXPECT_TRUE(endingSchedule.delays.isEmpty());
    EXPECT_EQ(sandbox().sessions(kPath).size(), 2);
    EXPECT_TRUE(stayingStatus == (QList<std::pair<bool, QString>>{{true, QString()}}));
    for (const QString& line : log.lines())
        EXPECT_FALSE(line.contains(QLatin1String("[warn]")) || line.contains(QLatin1String("[error]")))
            << line.toStdString();

    // An empty token names no session: nothing closes, and done runs at once.
    bool doneAtOnce = false;
    OVRINWebSocketzqv::closeConnectionsOfSession(QString(), [&] { doneAtOnce = true; });
    EXPECT_TRUE(doneAtOnce);
    EXPECT_TRUE(anonymous->connected());
    EXPECT_TRUE(stayingSocket->connected());
}
