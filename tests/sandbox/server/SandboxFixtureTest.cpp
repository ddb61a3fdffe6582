#include "HttpClient.h"

#include "platform/core/DeploymentConfig.h"
#include "support/SandboxFixture.h"
#include "support/TestSupport.h"

#include <QNetworkProxy>
#include <QProcess>
#include <QWebSocket>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <csignal>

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

// A back end that ends other than by its stop (a signal, a sanitizer's report) fails the
// test that started it; one stopped or killed on purpose does not.
TEST(SandboxFixture, ABackEndThatEndsOnItsOwnFailsTheTest) {
    SandboxFixture stopped({QStringLiteral("--no-market")});
    ASSERT_TRUE(stopped.start());
    stopped.stop();
    EXPECT_TRUE(stopped.unexpectedEnd().isEmpty()) << stopped.unexpectedEnd().toStdString();

    SandboxFixture killed({QStringLiteral("--no-market")});
    ASSERT_TRUE(killed.start());
    killed.kill();
    killed.stop();
    EXPECT_TRUE(killed.unexpectedEnd().isEmpty()) << killed.unexpectedEnd().toStdString();

    const struct {
        const char* how;
        int signal;
    } deaths[] = {{"an abort, as a sanitizer's report ends it", SIGABRT}, {"a kill from outside", SIGKILL}};
    for (const auto& death : deaths) {
        SCOPED_TRACE(death.how);
        SandboxFixture dying({QStringLiteral("--no-market")});
        ASSERT_TRUE(dying.start());
        ASSERT_EQ(::kill(pid_t(dying.processId()), death.signal), 0);
        ASSERT_TRUE(testing_support::spinUntil([&] { return !dying.isRunning(); }));
        EXPECT_NONFATAL_FAILURE(dying.stop(), "ended before it was stopped");
        EXPECT_FALSE(dying.unexpectedEnd().isEmpty());
    }
}
