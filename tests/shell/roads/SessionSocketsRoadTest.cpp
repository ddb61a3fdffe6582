// A sign-out and a sign-in in the running app, read on the back end's brokers and in the
// app's log: the sockets of the session that ends are closed by the app before the server
// would end them, the signed-out app keeps its quotes on a connection of nobody, and after
// the sign-in every socket of the user subscribes on a connection made with the new
// session's credentials. Nothing of it is a warning.

#include "chat/core/socket/OVRINChatReadAckSocketzqv.h"
#include "chat/core/socket/OVRINChatSocketzqv.h"
#include "foundation/socket/OVRINWebSocketzqv.h"
#include "market/core/socket/MarketTopics.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "tests/shell/roads/RoadApp.h"
#include "tests/shell/roads/RoadSteps.h"
#include "tests/shell/roads/RoadStory.h"
#include "tests/support/TestSupport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <gtest/gtest.h>

using roads::RoadApp;
using roads::RoadSandbox;

namespace {

// What the brokers hold for the user: "<socket path> <destination>" of every subscription
// of a connection that acts for the user, and how many such connections are open.
struct UserOnBrokers {
    QSet<QString> subscriptions;
    int connections = 0;
};

UserOnBrokers userOnBrokers(const RoadSandbox& sandbox, const QString& userId) {
    UserOnBrokers held;
    const QJsonObject brokers = sandbox.control("GET", QStringLiteral("stomp")).toObject();
    for (auto broker = brokers.begin(); broker != brokers.end(); ++broker) {
        for (const QJsonValue& value : broker->toObject().value(QStringLiteral("sessions")).toArray()) {
            const QJsonObject session = value.toObject();
            if (session.value(QStringLiteral("userId")).toString() != userId)
                continue;
            ++held.connections;
            for (const QJsonValue& sub : session.value(QStringLiteral("subscriptions")).toArray())
                held.subscriptions.insert(broker.key() + u' ' + sub.toObject().value(QStringLiteral("destination")).toString());
        }
    }
    return held;
}

// The user's own topics the app's sockets subscribe while the user is signed in: trade
// results on the market socket, new messages and read receipts on the chat socket.
QSet<QString> usersTopics(const QString& userId) {
    return {market_topics::kSocketPath + u' ' + market_topics::tradeResults(userId),
            QStringLiteral("/webSocket/front ") + OVRINChatSocketzqv::kTopicPrefix + userId,
            QStringLiteral("/webSocket/front ") + OVRINChatReadAckSocketzqv::kTopicPrefix + userId};
}

// Waits until the brokers hold every topic of the user on connections acting for the user.
bool subscribedAsTheUser(const RoadSandbox& sandbox, const QString& userId) {
    QSet<QString> held;
    const bool all = RoadApp::waitFor([&] {
        held = userOnBrokers(sandbox, userId).subscriptions;
        return held.contains(usersTopics(userId));
    });
    EXPECT_TRUE(all) << "subscribed as the user: " << QStringList(held.values()).join(QStringLiteral(", ")).toStdString()
                     << "; expected: " << QStringList(usersTopics(userId).values()).join(QStringLiteral(", ")).toStdString();
    return all;
}

// The lines of the capture at warning level and above.
QStringList warnings(const testing_support::LogCapture& log) {
    QStringList found;
    for (const QString& line : log.lines())
        if (line.contains(QLatin1String(" [warn] ")) || line.contains(QLatin1String(" [error] ")))
            found.append(line);
    return found;
}

} // namespace

ROAD_LAUNCH(SessionSocketsRoad_signOutAndSignIn) {
    RoadApp app;
    RoadSandbox sandbox;
    ASSERT_TRUE(app.launch());
    const QString userId = roads::registerANewUser(app, sandbox);
    if (::testing::Test::HasFatalFailure())
        return;
    // The demo account brings a quote socket of its own.
    roads::openTheDemoAccount(app);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(subscribedAsTheUser(sandbox, userId));

    testing_support::LogCapture log;
    roads::signOut(app);
    if (::testing::Test::HasFatalFailure())
        return;
    // No connection acts for the user any more, and the quotes come on one of nobody.
    int left = -1;
    EXPECT_TRUE(RoadApp::waitFor([&] {
        left = userOnBrokers(sandbox, userId).connections;
        return left == 0;
    })) << left << " connections still act for the signed-out user";
    OVRINQuotationSocketzqv& quotes = OVRINQuotationSocketzqv::sharedInstance();
    EXPECT_TRUE(RoadApp::waitFor([&] {
        return quotes.connected() && quotes.webSocket()->socketHeaderDic() == OVRINWebSocketzqv::sessionHeaders() &&
               !quotes.webSocket()->socketHeaderDic();
    })) << "the signed-out quotes have no connection";

    roads::signIn(app, roads::readNote(QStringLiteral("email")));
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(subscribedAsTheUser(sandbox, userId));
    // Every socket of the app now carries the new session's credentials.
    EXPECT_TRUE(RoadApp::waitFor([&] {
        return quotes.connected() && quotes.webSocket()->socketHeaderDic() == OVRINWebSocketzqv::sessionHeaders() &&
               OVRINWebSocketzqv::sessionHeaders();
    }));
    const QStringList warned = warnings(log);
    EXPECT_TRUE(warned.isEmpty()) << warned.join(u'\n').toStdString();
}

TEST(SessionSocketsRoad, SignOutAndSignInEndTheOldSocketsAndSubscribeWithTheNewSessionWithoutAWarning) {
    roads::RoadStory story{QStringList{QStringLiteral("--no-market")}};
    ASSERT_TRUE(story.start());
    ASSERT_TRUE(story.run(QStringLiteral("SessionSocketsRoad_signOutAndSignIn")));
}
