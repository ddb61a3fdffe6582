#include "HttpClient.h"

#include "sandbox/SandboxServer.h"
#include "sandbox/market/MarketSimulator.h"
#include "sandbox/stomp/StompBroker.h"
#include "support/SandboxFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <gtest/gtest.h>

using sandbox_test::fetch;
using sandbox_test::Reply;

namespace {

class ControlCalls : public ::testing::Test {
protected:
    void SetUp() override {
        sandbox::SandboxOptions options;
        options.port = 0;
        options.market = false;
        m_server = std::make_unique<sandbox::SandboxServer>(options);
        ASSERT_TRUE(m_server->start());
    }
    Reply post(const QString& path, const QJsonObject& args) {
        return fetch("POST", QUrl(QStringLiteral("http://127.0.0.1:%1/__sandbox/%2").arg(m_server->port()).arg(path)),
                     QJsonDocument(args).toJson(), "application/json");
    }

    std::unique_ptr<sandbox::SandboxServer> m_server;
};

} // namespace

TEST_F(ControlCalls, ValuesOfTheWrongKindOrOutOfRangeAreRefusedWithWhatIsWrong) {
    struct Case {
        const char* path;
        QJsonObject args;
        const char* says;
    };
    const QList<Case> cases{
        {"market/step", {{"count", 1e12}}, "count must be a whole number from 1 to 100000"},
        {"market/step", {{"count", 2.5}}, "count"},
        {"market/step", {{"count", "many"}}, "count"},
        {"market", {{"intervalMs", "abc"}}, "intervalMs must be a whole number"},
        {"market", {{"intervalMs", 0}}, "intervalMs"},
        {"market", {{"running", "maybe"}}, "running must be true or false"},
        {"market", {{"groups", "G1"}}, "groups must be a list of texts"},
        {"market", {{"groups", QJsonArray{"G1", "a/b"}}}, "\"a/b\" is not a group name"},
        {"stomp/heart-beat", {{"send", -1}, {"receive", 0}}, "send must be a whole number"},
        {"stomp/heart-beat", {{"send", "soon"}, {"receive", 0}}, "send"},
        {"stomp/silence", {{"on", "perhaps"}}, "on must be true or false"},
        {"stomp/drop", {{"mode", "explode"}}, "mode must be abort, close or error"},
        {"stomp/drop", {{"path", "/webSocket/none"}}, "no socket path /webSocket/none"},
        {"stomp/client-destinations", {{"destinations", "/topic/x"}}, "destinations must be a list of texts"},
        {"stomp/publish", {{"destination", "/topic/x"}, {"headers", QJsonObject{{"n", 1}}}}, "headers"},
        {"market/trade-result", {{"userId", 1.5}}, "userId"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + QJsonDocument(c.args).toJson(QJsonDocument::Compact).toStdString());
        const QJsonObject answer = post(QString::fromLatin1(c.path), c.args).json();
        EXPECT_EQ(answer.value("code").toInt(), 400);
        EXPECT_TRUE(answer.value("msg").toString().contains(QLatin1String(c.says))) << answer.value("msg").toString().toStdString();
    }
    // Nothing was changed by the refused calls.
    EXPECT_EQ(m_server->market().steps(), 0u);
    EXPECT_EQ(m_server->market().interval(), 500);
    EXPECT_FALSE(m_server->market().isRunning());
    EXPECT_EQ(m_server->market().quoteGroups(), QStringList{QString()});
    EXPECT_EQ(m_server->marketBroker()->heartBeat(), (platform::StompHeartBeat{10000, 10000}));
    EXPECT_FALSE(m_server->marketBroker()->isSilent());

    // Good values in either form are taken.
    EXPECT_EQ(post("market/step", {{"count", 3}}).json().value("code").toInt(), 200);
    EXPECT_EQ(post("market/step", {{"count", "2"}}).json().value("code").toInt(), 200);
    EXPECT_EQ(m_server->market().steps(), 5u);
    EXPECT_EQ(post("market", {{"intervalMs", "250"}, {"running", false}, {"groups", QJsonArray{"G1"}}}).json().value("code").toInt(),
              200);
    EXPECT_EQ(m_server->market().interval(), 250);
    EXPECT_EQ(m_server->market().quoteGroups(), (QStringList{QString(), "G1"}));
}

TEST(SandboxCommandLine, BadValuesAreRefusedWithAClearMessage) {
    using Outcome = sandbox::SandboxOptions::Parsed::Outcome;
    struct Case {
        QStringList arguments;
        Outcome outcome;
        const char* says;
    };
    const QList<Case> cases{
        {{"--port", "99999"}, Outcome::Invalid, "--port must be 0 to 65535"},
        {{"--port", "65536"}, Outcome::Invalid, "--port"},
        {{"--port", "-1"}, Outcome::Invalid, "--port"},
        {{"--port=80x"}, Outcome::Invalid, "--port"},
        {{"--tick-interval", "0"}, Outcome::Invalid, "--tick-interval"},
        {{"--tick-interval", "fast"}, Outcome::Invalid, "--tick-interval"},
        {{"--seed", "-3"}, Outcome::Invalid, "--seed"},
        {{"--heart-beat", "10"}, Outcome::Invalid, "--heart-beat"},
        {{"--quote-groups", "G1,a/b"}, Outcome::Invalid, "\"a/b\" is not a group name"},
        {{"--fixtures", "/no/such/folder"}, Outcome::Invalid, "--fixtures: no folder /no/such/folder"},
        {{"--bogus"}, Outcome::Invalid, "bogus"},
        {{"extra"}, Outcome::Invalid, "Unexpected argument: extra"},
        {{"--help"}, Outcome::Help, "--tick-interval"},
        {{"-h"}, Outcome::Help, "--port"},
        {{"--port", "65535", "--quote-groups", "G1,G-2", "--seed", "7"}, Outcome::Run, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const auto parsed = sandbox::SandboxOptions::parse(QStringList{"ovrin-sandbox"} + c.arguments);
        EXPECT_EQ(parsed.outcome, c.outcome);
        EXPECT_TRUE(parsed.text.contains(QLatin1String(c.says))) << parsed.text.toStdString();
    }
    const auto run = sandbox::SandboxOptions::parse({"ovrin-sandbox", "--port", "65535", "--quote-groups", "G1,G-2"});
    EXPECT_EQ(run.options.port, 65535);
    EXPECT_EQ(run.options.quoteGroups, (QStringList{"G1", "G-2"}));
}

TEST(SandboxCommandLine, HelpExitsCleanlyAndABadValueWithTwo) {
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* stdoutSays;
        const char* stderrSays;
    };
    const QList<Case> cases{
        {{"--help"}, 0, "Usage:", ""},
        {{"--port", "99999"}, 2, "", "--port must be 0 to 65535"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        QProcess process;
        process.start(testing_support::SandboxFixture::binaryPath(), c.arguments);
        ASSERT_TRUE(process.waitForFinished(10000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), c.exitCode);
        EXPECT_TRUE(process.readAllStandardOutput().contains(c.stdoutSays));
        EXPECT_TRUE(process.readAllStandardError().contains(c.stderrSays));
    }
}
