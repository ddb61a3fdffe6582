/*
 * Starts a fresh server for each test, gives it fault rules, mostly over HTTP, and checks what a
 * client then sees: status, network error, body and time taken. Two small handlers count their
 * runs, which tells a fault that replaces the handler from one that spoils its answer. A rule
 * stays in force until it is cleared, reset or used up, so a test that moves on to another rule
 * clears the old one first.
 */
#include "HttpClient.h"

#include "sandbox/server/SandboxServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace sandbox;
using sandbox_test::fetch;
using sandbox_test::Reply;

namespace {

class SandboxFaults : public ::testing::Test {
protected:
    void SetUp() override {
        SandboxOptions options;
        // Port 0 lets the system pick a free port; url() asks the server for the real one.
        options.port = 0;
        options.market = false;
        m_server = std::make_unique<SandboxServer>(options);
        ASSERT_TRUE(m_server->start());
        m_server->api().get(QStringLiteral("/front/a"), [this](HttpRequest&) {
            ++m_handled;
            return HttpResponse::envelope(QStringLiteral("a"));
        });
        m_server->api().post(QStringLiteral("/front/b"), [this](HttpRequest&) {
            ++m_handled;
            return HttpResponse::envelope(QStringLiteral("b"));
        });
    }

    QUrl url(const QString& path) const {
        // The control endpoints answer on their own port.
        const quint16 port = path.startsWith(QLatin1String("/__sandbox/")) ? m_server->controlPort() : m_server->port();
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path));
    }
    // Adds a rule through the control endpoint, as tests in other programs do.
    void inject(const QJsonObject& rule) {
        const Reply reply = fetch("POST", url("/__sandbox/faults"), QJsonDocument(rule).toJson(), "application/json");
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(reply.json().value("code").toInt(), 200) << reply.body.toStdString();
    }

    std::unique_ptr<SandboxServer> m_server;
    int m_handled = 0;
};

} // namespace

TEST_F(SandboxFaults, EachActionBreaksTheReplyItsWay) {
    struct Case {
        const char* name;
        QJsonObject rule;
        int status;
        QNetworkReply::NetworkError error;
        QByteArray body; // empty: not checked
        // Whether the route's handler is expected to run: "body" swaps the answer afterwards,
        // while "status" and "close" act without calling it.
        bool handled;
    };
    // A status rule without a body sends the reason phrase of its code, and a body rule without
    // one sends JSON that breaks off in the middle.
    const QList<Case> cases{
        {"status", {{"action", "status"}, {"status", 503}}, 503, QNetworkReply::ServiceUnavailableError,
         "Service Unavailable", false},
        {"status with body",
         {{"action", "status"}, {"status", 500}, {"body", R"({"code":500})"}, {"contentType", "application/json"}},
         500, QNetworkReply::InternalServerError, R"({"code":500})", false},
        {"malformed body", {{"action", "body"}}, 200, QNetworkReply::NoError, R"({"code":200,"msg":"success","data":{)",
         true},
        {"html body", {{"action", "body"}, {"body", "<html></html>"}, {"contentType", "text/html"}}, 200,
         QNetworkReply::NoError, "<html></html>", true},
        {"close", {{"action", "close"}}, 0, QNetworkReply::RemoteHostClosedError, {}, false},
    };
    for (const Case& c : cases) {
        // The previous case's rule matches the same path and could answer in place of the new one.
        m_server->faults().clear();
        QJsonObject rule = c.rule;
        rule.insert("path", "/front/*");
        inject(rule);
        // The counter runs on through the loop, so it is set back before each request.
        m_handled = 0;
        const Reply reply = fetch("GET", url("/front/a"));
        EXPECT_EQ(reply.status, c.status) << c.name;
        EXPECT_EQ(reply.error, c.error) << c.name;
        if (!c.body.isEmpty()) {
            EXPECT_EQ(reply.body, c.body) << c.name;
        }
        EXPECT_EQ(m_handled, c.handled ? 1 : 0) << c.name;
    }
}

// The request is done and its answer lost on the way back. (A client may send a request
// whose connection closed before any answer once more by itself: it is lost again.)
TEST_F(SandboxFaults, LoseRunsTheHandlerAndClosesWithoutTheAnswer) {
    inject({{"action", "lose"}, {"path", "/front/b"}});
    const Reply lost = fetch("POST", url("/front/b"));
    EXPECT_EQ(lost.error, QNetworkReply::RemoteHostClosedError);
    EXPECT_EQ(lost.status, 0);
    EXPECT_TRUE(lost.body.isEmpty());
    EXPECT_GE(m_handled, 1) << "it ran";
    // Without the fault, it is answered.
    m_server->faults().clear();
    // A resent request may have run the handler twice, so the check counts from here: 2 before
    // gives 3 after.
    const int before = m_handled;
    EXPECT_EQ(fetch("POST", url("/front/b")).json().value("data").toString(), "b");
    EXPECT_EQ(m_handled, before + 1);
}

TEST_F(SandboxFaults, DelayHoldsTheReplyAndDropNeverAnswers) {
    inject({{"action", "delay"}, {"delayMs", 300}, {"path", "/front/a"}});
    const Reply late = fetch("GET", url("/front/a"));
    EXPECT_EQ(late.json().value("data").toString(), "a");
    // The bound is 10 ms below the delay, as timers may fire slightly early.
    EXPECT_GE(late.elapsedMs, 290);

    m_server->faults().clear();
    // A rule without a path applies to /front/a as well.
    inject({{"action", "drop"}});
    const Reply never = fetch("GET", url("/front/a"), {}, {}, {}, 400);
    EXPECT_EQ(never.error, QNetworkReply::OperationCanceledError); // the client's own timeout
    EXPECT_EQ(never.status, 0);
    // The one run belongs to the delayed request; the dropped one did not reach the handler.
    EXPECT_EQ(m_handled, 1);
}

TEST_F(SandboxFaults, RulesMatchPathAndMethodAndRunOutAfterTheirCount) {
    // The method matches in any letter case, and the GET that does not match uses up none of the
    // count. Two POSTs get 502, the third gets the handler's 200, and the spent rule is gone from
    // the list.
    inject({{"action", "status"}, {"status", 502}, {"path", "/front/b"}, {"method", "post"}, {"count", 2}});
    EXPECT_EQ(fetch("GET", url("/front/a")).status, 200);
    EXPECT_EQ(fetch("POST", url("/front/b")).status, 502);
    EXPECT_EQ(fetch("POST", url("/front/b")).status, 502);
    EXPECT_EQ(fetch("POST", url("/front/b")).status, 200);
    EXPECT_TRUE(fetch("GET", url("/__sandbox/faults")).json().value("data").toArray().isEmpty());
}

TEST_F(SandboxFaults, ControlEndpointsAreNeverFaultedAndResetClearsTheRules) {
    // With no path and no count this rule would also close control requests if they were subject
    // to faults, and it is still listed after its first use.
    inject({{"action", "close"}});
    EXPECT_EQ(fetch("GET", url("/front/a")).error, QNetworkReply::RemoteHostClosedError);
    const QJsonArray rules = fetch("GET", url("/__sandbox/faults")).json().value("data").toArray();
    ASSERT_EQ(rules.size(), 1);
    EXPECT_EQ(rules.first().toObject().value("action").toString(), "close");

    EXPECT_EQ(fetch("POST", url("/__sandbox/reset")).status, 200);
    // The same request failed above, so a 200 shows that the reset removed the rule.
    EXPECT_EQ(fetch("GET", url("/front/a")).status, 200);
}

TEST_F(SandboxFaults, BadRulesAreRefused) {
    // Unknown actions, missing or out-of-range numbers, fractions and wrong types are all refused.
    // A line break in contentType would end that header and begin another one in the faulted
    // reply.
    const QList<QJsonObject> bad{
        {{"action", "explode"}},
        {{"action", "delay"}},
        {{"action", "status"}, {"status", 42}},
        {{"action", "status"}, {"count", 0}},
        {{"action", "status"}, {"count", 1e12}},
        {{"action", "status"}, {"count", 1.5}},
        {{"action", "delay"}, {"delayMs", "abc"}},
        {{"action", "delay"}, {"delayMs", -5}},
        {{"action", "status"}, {"status", "teapot"}},
        {{"action", "status"}, {"path", 7}},
        {{"action", "status"}, {"contentType", "text/plain\r\nSet-Cookie: x=1"}},
    };
    for (const QJsonObject& rule : bad) {
        // Posted directly, since inject() insists on code 200.
        const Reply reply = fetch("POST", url("/__sandbox/faults"), QJsonDocument(rule).toJson(), "application/json");
        EXPECT_EQ(reply.json().value("code").toInt(), 400) << QJsonDocument(rule).toJson().toStdString();
    }
    // A refused rule must leave nothing behind that later requests could meet.
    EXPECT_TRUE(m_server->faults().rules().isEmpty());
}
