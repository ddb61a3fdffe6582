/*
 * Starts a sandbox server inside the test and drives its HTTP control calls, then checks the
 * command line, both by parsing it directly and by running the binary. The control tests send
 * input that must be refused, check the answer, and then read the server's own objects to see that
 * nothing moved. Each test gets a fresh server from the fixture, so step counts, groups and fault
 * rules start from known values. JSON calls go through a plain client, while the header checks
 * write their requests byte by byte on a raw connection.
 */
#include "HttpClient.h"

#include "sandbox/server/SandboxServer.h"
#include "sandbox/desks/market/MarketSimulator.h"
#include "sandbox/transport/stomp/StompBroker.h"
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
        // Port 0 lets the system pick a free one, so tests can run side by side; the real number
        // is read back from the started server.
        options.port = 0;
        // Keeps the market from running by itself, so the step count changes only through the
        // calls made here.
        options.market = false;
        m_server = std::make_unique<sandbox::SandboxServer>(options);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test works with a
        // server that did not start.
        ASSERT_TRUE(m_server->start());
    }
    // `path` goes after "/__sandbox/" and so has no leading slash.
    Reply post(const QString& path, const QJsonObject& args) {
        return fetch("POST", QUrl(QStringLiteral("http://127.0.0.1:%1/__sandbox/%2").arg(m_server->controlPort()).arg(path)),
                     QJsonDocument(args).toJson(), "application/json");
    }

    std::unique_ptr<sandbox::SandboxServer> m_server;
};

} // namespace

TEST_F(ControlCalls, ValuesOfTheWrongKindOrOutOfRangeAreRefusedWithWhatIsWrong) {
    struct Case {
        const char* path;
        QJsonObject args;
        // A fragment the message must contain; a bare "count" only asks that the wrong field is
        // named.
        const char* says;
    };
    // The values miss in different ways: 1e12 is whole but too large, 2.5 is in range but not
    // whole, "many" is no number. In the groups case one bad name refuses the list, with the good
    // G1 in it.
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
    // Read before the calls, so that a group slipping in from a refused one shows up as a
    // difference.
    const QStringList groupsBefore = m_server->market().quoteGroups();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + QJsonDocument(c.args).toJson(QJsonDocument::Compact).toStdString());
        const QJsonObject answer = post(QString::fromLatin1(c.path), c.args).json();
        // This 400 is the `code` inside the JSON answer, not the HTTP status.
        EXPECT_EQ(answer.value("code").toInt(), 400);
        EXPECT_TRUE(answer.value("msg").toString().contains(QLatin1String(c.says))) << answer.value("msg").toString().toStdString();
    }
    // Nothing was changed by the refused calls.
    EXPECT_EQ(m_server->market().steps(), 0u);
    EXPECT_EQ(m_server->market().interval(), 500);
    EXPECT_FALSE(m_server->market().isRunning());
    EXPECT_EQ(m_server->market().quoteGroups(), groupsBefore);
    EXPECT_EQ(groupsBefore, (QStringList{QString(), "STANDARD", "VIP", "DEMO"})) << "the catalogue's groups";
    EXPECT_EQ(m_server->marketBroker()->heartBeat(), (platform::StompHeartBeat{10000, 10000}));
    EXPECT_FALSE(m_server->marketBroker()->isSilent());

    // Good values in either form are taken.
    EXPECT_EQ(post("market/step", {{"count", 3}}).json().value("code").toInt(), 200);
    // A number sent as text counts like a number, so the total below is 3 + 2 = 5 steps.
    EXPECT_EQ(post("market/step", {{"count", "2"}}).json().value("code").toInt(), 200);
    EXPECT_EQ(m_server->market().steps(), 5u);
    EXPECT_EQ(post("market", {{"intervalMs", "250"}, {"running", false}, {"groups", QJsonArray{"G1"}}}).json().value("code").toInt(),
              200);
    EXPECT_EQ(m_server->market().interval(), 250);
    // The given list replaces the catalogue's groups, but the null group stays in front without
    // being named.
    EXPECT_EQ(m_server->market().quoteGroups(), (QStringList{QString(), "G1"}));
}

TEST_F(ControlCalls, ControlEndpointsLiveOnTheirOwnPortAndRefuseWebPages) {
    const quint16 app = m_server->port();
    const quint16 control = m_server->controlPort();
    ASSERT_NE(control, 0);
    ASSERT_NE(control, app);
    // HTTP and WebSocket share the app's port; only control has its own.
    EXPECT_EQ(QJsonDocument::fromJson(m_server->portsLine()).object(),
              (QJsonObject{{"http", app}, {"ws", app}, {"control", control}}));
    // The address the app's web bridge trusts serves none of them.
    EXPECT_EQ(fetch("GET", QUrl(QStringLiteral("http://127.0.0.1:%1/__sandbox/ping").arg(app))).status, 404);
    EXPECT_EQ(fetch("POST", QUrl(QStringLiteral("http://127.0.0.1:%1/__sandbox/faults").arg(app)), "{}", "application/json").status,
              404);

    // On their own port they answer this machine's tools, never a web page.
    const QByteArray own = "http://127.0.0.1:" + QByteArray::number(control);
    const struct {
        const char* what;
        // Goes into the request as it stands, so each header line has to bring its own "\r\n".
        QByteArray headers;
        int status;
    } cases[] = {
        {"a tool", "Host: 127.0.0.1:" + QByteArray::number(control) + "\r\n", 200},
        {"no host", "", 200},
        {"localhost", "Host: localhost:" + QByteArray::number(control) + "\r\n", 200},
        {"a page of its own origin", "Host: 127.0.0.1\r\nOrigin: " + own + "\r\nSec-Fetch-Site: same-origin\r\n", 200},
        {"typed into the address bar", "Host: 127.0.0.1\r\nSec-Fetch-Site: none\r\n", 200},
        {"a page of another site", "Host: 127.0.0.1\r\nOrigin: https://evil.example\r\n", 403},
        {"the app's own web origin", "Host: 127.0.0.1\r\nOrigin: http://127.0.0.1:" + QByteArray::number(app) + "\r\n", 403},
        {"an opaque origin", "Host: 127.0.0.1\r\nOrigin: null\r\n", 403},
        {"a cross-site fetch without origin", "Host: 127.0.0.1\r\nSec-Fetch-Site: cross-site\r\n", 403},
        {"a same-site fetch", "Host: 127.0.0.1\r\nSec-Fetch-Site: same-site\r\n", 403},
        {"a renamed host", "Host: evil.example:" + QByteArray::number(control) + "\r\n", 403},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case is sent as a read and as a change, because the two must be let through or
        // refused alike.
        for (const QByteArray& request :
             {"GET /__sandbox/ping HTTP/1.1\r\n" + c.headers + "Connection: close\r\n\r\n",
              "POST /__sandbox/faults HTTP/1.1\r\n" + c.headers
                  + "Content-Type: application/json\r\nContent-Length: 38\r\nConnection: close\r\n\r\n"
                    R"({"action":"body","body":"<p>page</p>"})"}) {
            // A new connection for each request, since each one asks for the connection to be
            // closed after its answer.
            sandbox_test::RawConnection raw(control);
            raw.send(request);
            const QList<QByteArray> answers = raw.responses(1);
            ASSERT_EQ(answers.size(), 1);
            const int status = sandbox_test::statusOf(answers.first());
            if (request.startsWith("GET"))
                EXPECT_EQ(status, c.status);
            else
                EXPECT_EQ(status, c.status == 200 ? 200 : 403);
        }
    }
    // Only the tools' faults were taken: a refused page changed nothing of what is served.
    m_server->faults().clear();
    // The accepted posts above left rules behind, which is why they are cleared first: a rule
    // found at the end can then only come from this refused post.
    sandbox_test::RawConnection page(control);
    page.send("POST /__sandbox/faults HTTP/1.1\r\nHost: 127.0.0.1\r\nOrigin: https://evil.example\r\n"
              "Content-Type: application/json\r\nContent-Length: 38\r\n\r\n"
              R"({"action":"body","body":"<p>page</p>"})");
    // Waiting for the answer makes sure the server has dealt with the request before its rules are
    // read.
    ASSERT_EQ(page.responses(1).size(), 1);
    EXPECT_TRUE(m_server->faults().rules().isEmpty());
}

TEST(SandboxCommandLine, BadValuesAreRefusedWithAClearMessage) {
    using Outcome = sandbox::SandboxOptions::Parsed::Outcome;
    struct Case {
        QStringList arguments;
        Outcome outcome;
        const char* says;
    };
    // The port is tested on both sides of its limit: 65536 is refused here and 65535 runs in the
    // last case. "80x" has to fail as a whole, not be read as 80.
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
        // The first entry stands for the program name, as in argv, so the options start at the
        // second.
        const auto parsed = sandbox::SandboxOptions::parse(QStringList{"ovrin-sandbox"} + c.arguments);
        EXPECT_EQ(parsed.outcome, c.outcome);
        EXPECT_TRUE(parsed.text.contains(QLatin1String(c.says))) << parsed.text.toStdString();
    }
    const auto run = sandbox::SandboxOptions::parse({"ovrin-sandbox", "--port", "65535", "--quote-groups", "G1,G-2"});
    EXPECT_EQ(run.options.port, 65535);
    // The comma-separated text becomes a list in the order given.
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
        // Also proves that neither call starts serving: a process still running after ten seconds
        // fails here.
        ASSERT_TRUE(process.waitForFinished(10000));
        // The exit code has a meaning only after a normal exit, so a crash has to be told apart
        // first.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), c.exitCode);
        // Help belongs on standard output and the refusal on standard error, so a script can read
        // them separately.
        EXPECT_TRUE(process.readAllStandardOutput().contains(c.stdoutSays));
        EXPECT_TRUE(process.readAllStandardError().contains(c.stderrSays));
    }
}
