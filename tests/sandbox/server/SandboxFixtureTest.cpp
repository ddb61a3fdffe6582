#include "HttpClient.h"

#include "platform/core/DeploymentConfig.h"
#include "support/SandboxFixture.h"
#include "support/TestSupport.h"

#include <QNetworkProxy>
#include <QProcess>
#include <QWebSocket>
#include <gtest/gtest.h>

using sandbox_test::fetch;
using testing_support::SandboxFixture;

TEST(SandboxFixture, StartsTheBackEndOnAFreePortControlsItAndStopsIt) {
    SandboxFixture sandbox({QStringLiteral("--no-market")});
    ASSERT_TRUE(sandbox.start()) << sandbox.errorOutput().toStdString();
    EXPECT_NE(sandbox.port(), 0);
    EXPECT_NE(sandbox.controlPort(), 0);
    EXPECT_NE(sandbox.controlPort(), sandbox.port());
    EXPECT_EQ(sandbox.portsLine(),
              QStringLiteral("{\"control\":%2,\"http\":%1,\"ws\":%1}").arg(sandbox.port()).arg(sandbox.controlPort()).toUtf8());

    sandbox.useForDeployment();
    EXPECT_EQ(platform::DeploymentConfig::string("frontDomain"), sandbox.frontDomain());
    EXPECT_EQ(platform::DeploymentConfig::string("market_socketUrl"), sandbox.socketBase());

    EXPECT_EQ(fetch("GET", sandbox.controlUrl("/__sandbox/ping")).json().value("data").toObject().value("http").toInt(),
              sandbox.port());
    EXPECT_EQ(fetch("GET", sandbox.httpUrl("/__sandbox/ping")).status, 404) << "not on the app's port";
    ASSERT_TRUE(sandbox.addHttpFault({{"action", "status"}, {"status", 503}, {"path", "/front/*"}}));
    EXPECT_EQ(fetch("GET", sandbox.httpUrl("/front/x")).status, 503);
    ASSERT_TRUE(sandbox.clearHttpFaults());
    EXPECT_EQ(fetch("GET", sandbox.httpUrl("/front/x")).status, 404);

    QWebSocket socket;
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.open(sandbox.wsUrl("/webSocket/market"));
    ASSERT_TRUE(testing_support::spinUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
    ASSERT_TRUE(testing_support::spinUntil([&] { return sandbox.sessions("/webSocket/market").size() == 1; }));
    ASSERT_TRUE(sandbox.stopBroker());
    EXPECT_TRUE(testing_support::spinUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; }));

    sandbox.stop();
    EXPECT_FALSE(sandbox.isRunning());
    EXPECT_EQ(fetch("GET", sandbox.controlUrl("/__sandbox/ping")).error, QNetworkReply::ConnectionRefusedError);
    EXPECT_TRUE(sandbox.control("GET", "ping").isUndefined());
}

TEST(SandboxFixture, BadArgumentsAndABusyPortFailToStart) {
    SandboxFixture bad({QStringLiteral("--heart-beat"), QStringLiteral("fast")});
    EXPECT_FALSE(bad.start());
    EXPECT_TRUE(bad.errorOutput().contains("--heart-beat"));

    SandboxFixture first;
    ASSERT_TRUE(first.start());
    SandboxFixture second({QStringLiteral("--port"), QString::number(first.port())});
    EXPECT_FALSE(second.start());
    EXPECT_TRUE(second.errorOutput().contains("cannot listen"));
}
