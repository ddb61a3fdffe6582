/*
 * Runs a real server on local ports and drives it with two clients: fetch() for ordinary requests,
 * and RawConnection where the exact bytes, their timing or the state of the connection matter.
 * Requests to the API port pass the middleware, then meet a registered route or a fixture file,
 * while the control endpoints sit on a port of their own that the middleware does not touch.
 * Limits are handed over when the server is built, so a test that needs others calls start() again
 * before it opens a connection or adds routes.
 */
#include "HttpClient.h"

#include "sandbox/server/SandboxServer.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace sandbox;
using sandbox_test::fetch;
using sandbox_test::RawConnection;
using sandbox_test::Reply;

namespace {

class SandboxHttp : public ::testing::Test {
protected:
    void SetUp() override { start(); }
    // A server of the test's own folders, with the limits given.
    void start(const HttpLimits& limits = {}) {
        SandboxOptions options;
        options.port = 0;
        options.market = false;
        options.fixturesDir = m_fixtures.path();
        options.webRoot = m_web.path();
        options.httpLimits = limits;
        // Destroyed first, so that the old and the new server do not exist side by side. Routes,
        // faults and middleware added to the old one go with it.
        m_server.reset();
        m_server = std::make_unique<SandboxServer>(options);
        ASSERT_TRUE(m_server->start());
    }

    // The path is filled in last, so a percent escape in it, such as "%3D1", is not taken for a
    // place marker.
    QUrl url(const QString& path) const { return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path)); }
    quint16 port() const { return m_server->port(); }
    // The control endpoints ("/__sandbox/echo" shows a request as it was read) on their port.
    QUrl controlUrl(const QString& path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(controlPort()).arg(path));
    }
    quint16 controlPort() const { return m_server->controlPort(); }

    static void write(const QTemporaryDir& dir, const QString& relative, const QByteArray& content) {
        const QString path = dir.filePath(relative);
        // Creates the folders in between, so "front/demo/canned.json" can be written into an empty
        // directory.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Declared before the server, so the folders are removed after it is destroyed.
    QTemporaryDir m_fixtures;
    QTemporaryDir m_web;
    std::unique_ptr<SandboxServer> m_server;
};

// A middleware of the test's own: takes "sealed" apart into the parameters and turns away
// requests without a bearer token on paths below /user/.
class EnvelopeLike : public HttpMiddleware {
public:
    // Returning a response ends the request there, and nullopt lets it go on to its handler. The
    // token check comes before the unpacking, so a refused request is counted but its parameters
    // and context stay as they were.
    std::optional<HttpResponse> before(HttpRequest& request, const HttpRoute& route) override {
        ++calls;
        lastRoute = route.path;
        if (request.path.startsWith(QLatin1String("/user/")) && !request.header("Authorization").startsWith("Bearer "))
            return HttpResponse::failure(401, QStringLiteral("login required"));
        if (request.params.contains(QStringLiteral("sealed"))) {
            // take() also removes "sealed", so handlers see just the fields from inside it.
            const QString data = request.params.take(QStringLiteral("sealed")).toString();
            // "a=1;b=2" gives a = "1" and b = "2". The value is all that follows the first equals
            // sign, so "t=x=y" would give "x=y".
            for (const QString& pair : data.split(u';'))
                request.params.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        }
        // The context carries values from middleware to handler; echoParams sends this one back,
        // which lets a test see that it arrived.
        request.context.insert(QStringLiteral("user"), QStringLiteral("u1"));
        return std::nullopt;
    }
    int calls = 0;
    QString lastRoute;
};

HttpResponse echoParams(HttpRequest& request) {
    return HttpResponse::envelope(QJsonObject{{QStringLiteral("params"), QJsonObject::fromVariantMap(request.params)},
                                              {QStringLiteral("user"), request.context.value("user").toString()}});
}

} // namespace

TEST_F(SandboxHttp, RouteTableAnswersInTheEnvelopeAndTellsMissingFromWrongMethod) {
    m_server->api().get(QStringLiteral("/front/thing"), [](HttpRequest&) {
        return HttpResponse::envelope(QJsonArray{1, 2});
    });
    m_server->api().post(QStringLiteral("/front/thing"), [](HttpRequest&) { return HttpResponse::failure(1001, "no"); });
    // The slash belongs to the prefix: "/files/a/b" matches, "/filesx" does not.
    m_server->api().get(QStringLiteral("/files/*"), [](HttpRequest& r) { return HttpResponse::envelope(r.path); });

    const Reply list = fetch("GET", url("/front/thing"));
    EXPECT_EQ(list.status, 200);
    EXPECT_EQ(list.headers.value("content-type"), "application/json;charset=UTF-8");
    // The whole object is compared, so an extra or missing field fails too.
    EXPECT_EQ(list.json(), (QJsonObject{{"code", 200}, {"msg", "success"}, {"data", QJsonArray{1, 2}}}));

    const QJsonObject failure = fetch("POST", url("/front/thing")).json();
    EXPECT_EQ(failure.value("code").toInt(), 1001);
    EXPECT_EQ(failure.value("msg").toString(), "no");
    // isNull() is false for an absent key, so a failure has to carry "data" as an explicit null.
    EXPECT_TRUE(failure.value("data").isNull());

    // A path known under other methods gives 405, an unknown one 404.
    EXPECT_EQ(fetch("PUT", url("/front/thing")).status, 405);
    EXPECT_EQ(fetch("GET", url("/front/nothing")).status, 404);
    EXPECT_EQ(fetch("GET", url("/files/a/b")).json().value("data").toString(), "/files/a/b");
    EXPECT_EQ(fetch("GET", url("/filesx")).status, 404);
}

TEST_F(SandboxHttp, ParametersComeFromQueryFormJsonAndMultipart) {
    struct Case {
        const char* name;
        QByteArray target, body, contentType;
        QJsonObject params;
    };
    // A plus sign in the query is a space, as "c=p+q" shows, and escapes are read as UTF-8. A
    // repeated name becomes an array in the order sent, and JSON values keep their types and
    // nesting.
    const QList<Case> cases{
        {"query", "/__sandbox/echo?a=1&b=x%20y&c=p+q", {}, {}, {{"a", "1"}, {"b", "x y"}, {"c", "p q"}}},
        {"form wins over query", "/__sandbox/echo?a=1", "a=2&n=%E4%BD%A0", "application/x-www-form-urlencoded",
         {{"a", "2"}, {"n", QString::fromUtf8("你")}}},
        {"repeated names", "/__sandbox/echo", "k=1&k=2", "application/x-www-form-urlencoded",
         {{"k", QJsonArray{"1", "2"}}}},
        {"json object", "/__sandbox/echo", R"({"a":[1,2],"b":{"c":true}})", "application/json",
         {{"a", QJsonArray{1, 2}}, {"b", QJsonObject{{"c", true}}}}},
    };
    for (const Case& c : cases) {
        const Reply reply = fetch("POST", controlUrl(QString::fromLatin1(c.target)), c.body, c.contentType);
        EXPECT_EQ(reply.json().value("data").toObject().value("params").toObject(), c.params) << c.name;
    }
    // Broken JSON shows in the HTTP status itself, not just in the envelope's code.
    EXPECT_EQ(fetch("POST", controlUrl("/__sandbox/echo"), "{not json", "application/json").status, 400);
}

TEST_F(SandboxHttp, MultipartBodyArrivesWholeWithItsParts) {
    // At 300 KiB the body cannot arrive in one TCP segment, so the server has to put it together
    // from several.
    QByteArray file(300 * 1024, '\0');
    for (qsizetype i = 0; i < file.size(); ++i)
        file[i] = char(i * 7 % 251); // binary, with CR LF and dashes inside
    auto* multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart field;
    field.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"uploadType\""));
    field.setBody("AVATAR");
    QHttpPart upload;
    upload.setHeader(QNetworkRequest::ContentDispositionHeader,
                     QStringLiteral("form-data; name=\"file\"; filename=\"upload.png\""));
    upload.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image/png"));
    upload.setBody(file);
    multi->append(field);
    multi->append(upload);

    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkReply* reply = manager.post(QNetworkRequest(controlUrl("/__sandbox/echo")), multi);
    // The multipart object must outlive the upload; as a child of the reply it is deleted along
    // with it.
    multi->setParent(reply);
    ASSERT_TRUE(testing_support::spinUntil([&] { return reply->isFinished(); }));
    const QJsonObject data = QJsonDocument::fromJson(reply->readAll()).object().value("data").toObject();
    delete reply;

    // The part without a file name becomes a parameter. The file does not, but both are in the
    // list of parts, in the order sent.
    EXPECT_EQ(data.value("params").toObject(), (QJsonObject{{"uploadType", "AVATAR"}}));
    const QJsonArray parts = data.value("parts").toArray();
    ASSERT_EQ(parts.size(), 2);
    const QJsonObject part = parts.at(1).toObject();
    EXPECT_EQ(part.value("name").toString(), "file");
    EXPECT_EQ(part.value("fileName").toString(), "upload.png");
    EXPECT_EQ(part.value("contentType").toString(), "image/png");
    EXPECT_EQ(part.value("size").toInt(), file.size());
    // Comparing hashes proves that the bytes came through unchanged without sending binary data
    // back in JSON.
    EXPECT_EQ(part.value("sha1").toString(),
              QString::fromLatin1(QCryptographicHash::hash(file, QCryptographicHash::Sha1).toHex()));
}

TEST_F(SandboxHttp, MiddlewareRunsBeforeRoutesAndFixturesButNotControl) {
    // The test keeps its own share, to read the counters after the server has been given the
    // middleware.
    auto middleware = std::make_shared<EnvelopeLike>();
    m_server->api().addMiddleware(middleware);
    m_server->api().get(QStringLiteral("/front/form"), echoParams);
    m_server->api().get(QStringLiteral("/user/echo"), echoParams);
    write(m_fixtures, "front/canned.json", R"({"code":200,"msg":"ok","data":1})");

    // The value is escaped so that its "=" and ";" do not split the query. It decodes to
    // "a=1;b=2", which the middleware turns into two parameters beside "plain".
    const QJsonObject data =
        fetch("GET", url("/front/form?sealed=a%3D1%3Bb%3D2&plain=3"))
            .json()
            .value("data")
            .toObject();
    EXPECT_EQ(data.value("params").toObject(), (QJsonObject{{"a", "1"}, {"b", "2"}, {"plain", "3"}}));
    EXPECT_EQ(data.value("user").toString(), "u1");

    EXPECT_EQ(fetch("GET", url("/user/echo")).json().value("code").toInt(), 401);
    EXPECT_EQ(fetch("GET", url("/user/echo"), {}, {}, {{"Authorization", "Bearer t"}}).json().value("code").toInt(),
              200);

    // No route is registered for this path, so the file answers. The middleware still ran, and the
    // route it was given carries the request's own path.
    EXPECT_EQ(fetch("GET", url("/front/canned")).json().value("msg").toString(), "ok");
    EXPECT_EQ(middleware->lastRoute, "/front/canned");

    // Compared with the count so far, as the requests above have already raised it.
    const int before = middleware->calls;
    fetch("GET", controlUrl("/__sandbox/ping"));
    EXPECT_EQ(middleware->calls, before);
}

TEST_F(SandboxHttp, FixturesAreServedByPathAndNeverFromOutsideTheirFolder) {
    // A fixture is found by the request path plus ".json", without regard to the query. A file
    // with the method in its name answers that method, here PUT, and POST falls back to the plain
    // file.
    write(m_fixtures, "front/demo/canned.json", R"({"code":200,"msg":"success","data":[{"id":1}]})");
    write(m_fixtures, "front/demo/canned.PUT.json", R"({"code":200,"msg":"put","data":null})");
    write(m_web, "secret.json", R"({"code":200,"msg":"outside","data":null})");
    // Route and fixture share a path; the 7 below can come just from the route, as the file holds
    // null.
    m_server->api().get(QStringLiteral("/front/common/routed"), [](HttpRequest&) { return HttpResponse::envelope(7); });
    write(m_fixtures, "front/common/routed.json", R"({"code":200,"msg":"fixture","data":null})");

    const Reply banner = fetch("GET", url("/front/demo/canned?type=START"));
    EXPECT_EQ(banner.status, 200);
    EXPECT_EQ(banner.json().value("data").toArray().first().toObject().value("id").toInt(), 1);
    EXPECT_EQ(banner.headers.value("content-type"), "application/json;charset=UTF-8");
    EXPECT_EQ(fetch("PUT", url("/front/demo/canned")).json().value("msg").toString(), "put");
    EXPECT_EQ(fetch("POST", url("/front/demo/canned")).json().value("msg").toString(), "success");
    EXPECT_EQ(fetch("GET", url("/front/common/routed")).json().value("data").toInt(), 7);

    // A path that climbs out of the fixtures (raw, as a client could send it).
    const QString escape = QStringLiteral("/../%1/secret").arg(QFileInfo(m_web.path()).fileName());
    RawConnection raw(port());
    raw.send("GET " + escape.toUtf8() + " HTTP/1.1\r\nHost: x\r\n\r\n");
    const QList<QByteArray> answers = raw.responses(1);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(sandbox_test::statusOf(answers.first()), 404);
    EXPECT_FALSE(answers.first().contains("outside"));
}

TEST_F(SandboxHttp, WebRootServesPagesWithTheirTypes) {
    write(m_web, "index.html", "<h1>root</h1>");
    write(m_web, "protocol/client.html", "<p>agreement</p>");
    write(m_web, "invite/info/index.html", "<p>invite</p>");
    write(m_web, "js/bridge.js", "window.x = 1;");
    write(m_fixtures, "outside.txt", "fixture text");
    // The link's target exists and is readable, so the 404 expected below comes from the link
    // leaving the web root.
    ASSERT_TRUE(QFile::link(m_fixtures.filePath("outside.txt"), m_web.filePath("link.txt")));

    struct Case {
        QString path;
        int status;
        QByteArray body, type;
    };
    // The path of a folder gives its index.html, with or without further folders above it: "/" and
    // "/invite/info" both do.
    const QList<Case> cases{
        {"/", 200, "<h1>root</h1>", "text/html; charset=utf-8"},
        {"/protocol/client.html", 200, "<p>agreement</p>", "text/html; charset=utf-8"},
        {"/invite/info", 200, "<p>invite</p>", "text/html; charset=utf-8"},
        {"/js/bridge.js", 200, "window.x = 1;", "text/javascript; charset=utf-8"},
        {"/missing.html", 404, {}, {}},
        {"/link.txt", 404, {}, {}}, // a link out of the web root is not followed
    };
    for (const Case& c : cases) {
        const Reply reply = fetch("GET", url(c.path));
        EXPECT_EQ(reply.status, c.status) << c.path.toStdString();
        // The cases for 404 leave body and type empty, so these are compared for pages that were
        // found.
        if (c.status == 200) {
            EXPECT_EQ(reply.body, c.body) << c.path.toStdString();
            EXPECT_EQ(reply.headers.value("content-type"), c.type) << c.path.toStdString();
        }
    }
}

TEST_F(SandboxHttp, KeepAliveAnswersPipelinedRequestsInOrderAndCloseEndsTheConnection) {
    m_server->api().get(QStringLiteral("/slow"), [](HttpRequest&) { return HttpResponse::envelope("slow"); });
    m_server->api().get(QStringLiteral("/fast"), [](HttpRequest&) { return HttpResponse::envelope("fast"); });
    m_server->api().post(QStringLiteral("/body"),
                         [](HttpRequest& r) { return HttpResponse::envelope(QString::fromUtf8(r.body)); });
    // Holds back the first answer alone. A server that sent answers as they became ready would put
    // "fast" in front of "slow".
    HttpFault slow;
    slow.kind = HttpFault::Kind::Delay;
    slow.path = QStringLiteral("/slow");
    slow.delayMs = 150;
    m_server->faults().add(slow);

    RawConnection raw(port());
    // Three requests in one write: the server has to find where each ends, the last by its
    // Content-Length of 3.
    raw.send("GET /slow HTTP/1.1\r\nHost: x\r\n\r\nGET /fast HTTP/1.1\r\nHost: x\r\n\r\n"
             "POST /body HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\nabc");
    const QList<QByteArray> answers = raw.responses(3);
    ASSERT_EQ(answers.size(), 3);
    EXPECT_TRUE(sandbox_test::bodyOf(answers[0]).contains("\"slow\""));
    EXPECT_TRUE(sandbox_test::bodyOf(answers[1]).contains("\"fast\""));
    EXPECT_TRUE(sandbox_test::bodyOf(answers[2]).contains("\"data\":\"abc\""));
    EXPECT_TRUE(answers[0].contains("Connection: keep-alive"));
    // Still open after three answers, so the close that follows is due to the "Connection: close"
    // header.
    EXPECT_TRUE(raw.isOpen());

    raw.send("GET /fast HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    ASSERT_EQ(raw.responses(1).size(), 1);
    EXPECT_TRUE(raw.waitClosed());

    RawConnection old(port());
    // HTTP/1.0 without a keep-alive header ends the connection after the answer. responses() is of
    // no use here: a HEAD answer may state a length whose body does not follow, and it would wait
    // for those bytes. The GET route answers the HEAD request.
    old.send("HEAD /fast HTTP/1.0\r\n\r\n");
    EXPECT_TRUE(old.waitClosed());
    EXPECT_TRUE(old.received().startsWith("HTTP/1.1 200"));
    EXPECT_TRUE(old.received().endsWith("\r\n\r\n")); // HEAD: headers only
}

TEST_F(SandboxHttp, ARepeatedLengthOfTheSameValueIsOneLength) {
    RawConnection raw(controlPort());
    // Two equal lengths leave no doubt where the body ends. Differing ones, such as 5 and 6, are
    // refused with 400 in the test of broken requests.
    raw.send("POST /__sandbox/echo HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 5\r\nContent-Length: 5\r\n\r\nhello");
    ASSERT_TRUE(testing_support::spinUntil([&] { return raw.received().contains("\"body\":\"hello\""); }));
}

TEST_F(SandboxHttp, ExpectContinueGetsItsInterimAnswer) {
    RawConnection raw(controlPort());
    // Just the head goes out first; the body follows once the server has asked for it.
    raw.send("POST /__sandbox/echo HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 5\r\nExpect: 100-continue\r\n\r\n");
    ASSERT_TRUE(testing_support::spinUntil([&] { return raw.received().startsWith("HTTP/1.1 100 Continue\r\n\r\n"); }));
    raw.send("hello");
    // The interim answer is still at the front of the buffer, as nothing was cut off, so the text
    // is searched for anywhere in it.
    ASSERT_TRUE(testing_support::spinUntil([&] { return raw.received().contains("\"body\":\"hello\""); }));
}

TEST_F(SandboxHttp, BrokenRequestsAreRefusedAndTheConnectionClosed) {
    // A reference into the running server, good until start() replaces it. Taking the limits from
    // there keeps the cases exactly one byte over, whatever the values are.
    const HttpLimits& limits = m_server->http().limits();
    struct Case {
        const char* name;
        QByteArray bytes;
        int status;
    };
    // The cases over a body limit send no body at all, so the server has to refuse on the head
    // alone; waiting for the body would end in a timeout instead of 413. The endless header has no
    // line end, and the bytes before its run of "a" already push it over the limit.
    const QList<Case> cases{
        {"request line", "GARBAGE\r\n\r\n", 400},
        {"target", "GET nopath HTTP/1.1\r\n\r\n", 400},
        {"header without colon", "GET / HTTP/1.1\r\nBroken\r\n\r\n", 400},
        {"length", "POST / HTTP/1.1\r\nContent-Length: ten\r\n\r\n", 400},
        // A body kind this server does not read is refused as a client's (length needed).
        {"chunked body", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 411},
        // Two lengths: a proxy in front reading the other would see another request.
        {"two lengths", "POST / HTTP/1.1\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\nhello!", 400},
        {"a list of lengths", "POST / HTTP/1.1\r\nContent-Length: 5, 6\r\n\r\nhello!", 400},
        {"a length with a sign", "POST / HTTP/1.1\r\nContent-Length: +5\r\n\r\nhello", 400},
        {"too large body", "POST / HTTP/1.1\r\nContent-Length: 999999999999\r\n\r\n", 413},
        {"endless header", "GET / HTTP/1.1\r\nX: " + QByteArray(limits.maxHeaderBytes, 'a'), 431},
        {"body over the limit",
         "POST / HTTP/1.1\r\nContent-Length: " + QByteArray::number(limits.maxBodyBytes + 1) + "\r\n\r\n", 413},
        {"JSON body over the field limit",
         "POST / HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: "
             + QByteArray::number(limits.maxFieldBytes + 1) + "\r\n\r\n",
         413},
        {"form body over the field limit",
         "POST / HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded; charset=utf-8\r\nContent-Length: "
             + QByteArray::number(limits.maxFieldBytes + 1) + "\r\n\r\n",
         413},
    };
    for (const Case& c : cases) {
        // Each case needs a new connection, since the server closes the one it refused.
        RawConnection raw(port());
        raw.send(c.bytes);
        const QList<QByteArray> answers = raw.responses(1);
        ASSERT_EQ(answers.size(), 1) << c.name;
        EXPECT_EQ(sandbox_test::statusOf(answers.first()), c.status) << c.name;
        // After a broken request nobody can tell where the next would begin, so the connection
        // must not be used again.
        EXPECT_TRUE(raw.waitClosed()) << c.name;
    }
}

TEST_F(SandboxHttp, UpgradesOnlyOnSocketPathsOfARunningBroker) {
    const QByteArray upgrade = "GET %1 HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                               "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
    // Waits for the end of the head and returns what has come by then. If nothing came in time the
    // result is empty and the startsWith() checks fail. The connection closes when the lambda
    // returns.
    auto answer = [&](const QByteArray& path) {
        RawConnection raw(port());
        raw.send(QByteArray(upgrade).replace("%1", path));
        testing_support::spinUntil([&] { return raw.received().contains("\r\n\r\n"); });
        return raw.received();
    };
    EXPECT_TRUE(answer("/webSocket/market").startsWith("HTTP/1.1 101"));
    EXPECT_TRUE(answer("/webSocket/im").startsWith("HTTP/1.1 101"));
    EXPECT_TRUE(answer("/webSocket/other").startsWith("HTTP/1.1 404"));
    // A stopped broker gives 503 on a path that exists, unlike the 404 for an unknown one, and
    // starting the brokers again makes upgrades work without a new server.
    m_server->stopBrokers();
    EXPECT_TRUE(answer("/webSocket/market").startsWith("HTTP/1.1 503"));
    m_server->startBrokers();
    EXPECT_TRUE(answer("/webSocket/front").startsWith("HTTP/1.1 101"));
}

TEST_F(SandboxHttp, RequestsWithBareLineFeedsAreAnswered) {
    // The head may end its lines with CR LF, a bare LF or a mix of both, and an empty line ahead
    // of the request line is skipped.
    const QList<std::pair<const char*, QByteArray>> cases{
        {"CR LF", "GET /__sandbox/ping HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"},
        {"bare LF", "GET /__sandbox/ping HTTP/1.1\nHost: 127.0.0.1\n\n"},
        {"LF then CR LF", "GET /__sandbox/ping HTTP/1.1\nHost: 127.0.0.1\n\r\n"},
        {"no header lines", "GET /__sandbox/ping HTTP/1.1\n\n"},
        {"an empty line before", "\r\nGET /__sandbox/ping HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        RawConnection raw(controlPort());
        raw.send(bytes);
        const QList<QByteArray> answers = raw.responses(1);
        ASSERT_EQ(answers.size(), 1);
        EXPECT_EQ(sandbox_test::statusOf(answers.first()), 200);
        EXPECT_TRUE(sandbox_test::bodyOf(answers.first()).contains("\"http\""));
    }
    // A body after a bare-LF head is read as its Content-Length says.
    RawConnection raw(controlPort());
    // The second request follows "hello" without a break. Reading one byte more or less than the
    // stated 5 would spoil its request line, so the 200 below proves the count.
    raw.send("POST /__sandbox/echo HTTP/1.1\nContent-Length: 5\n\nhelloGET /__sandbox/ping HTTP/1.1\n\n");
    const QList<QByteArray> answers = raw.responses(2);
    ASSERT_EQ(answers.size(), 2);
    EXPECT_TRUE(sandbox_test::bodyOf(answers[0]).contains("\"body\":\"hello\""));
    EXPECT_EQ(sandbox_test::statusOf(answers[1]), 200);
}

TEST_F(SandboxHttp, SlowStalledAndIdleClientsAreCutOff) {
    // Short times keep the test quick. They differ, 200 ms for a request under way and 300 ms for
    // a quiet connection, and both stay far below the 5 s the test is willing to wait.
    HttpLimits limits;
    limits.requestTimeout = std::chrono::milliseconds(200);
    limits.idleTimeout = std::chrono::milliseconds(300);
    start(limits);

    struct Case {
        const char* name;
        QByteArray bytes;
        int status; // 0: closed without an answer
    };
    // A request that was begun gets a 408 before the close. A connection that sent nothing has no
    // request to answer and is closed in silence. The second case promises 10 bytes and sends 3.
    const QList<Case> cases{
        {"head never ends", "GET / HTTP/1.1\r\nHost: x\r\n", 408},
        {"body stops short", "POST /__sandbox/echo HTTP/1.1\r\nContent-Length: 10\r\n\r\nabc", 408},
        {"nothing sent", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawConnection raw(port());
        raw.send(c.bytes);
        // Waiting for the close first means that received() holds all the server sent.
        ASSERT_TRUE(raw.waitClosed(5000));
        if (c.status == 0)
            EXPECT_TRUE(raw.received().isEmpty());
        else
            EXPECT_EQ(sandbox_test::statusOf(raw.received()), c.status);
    }

    // A head that trickles in a byte at a time has no more time than one sent at once.
    RawConnection trickle(port());
    // Declared after the connection it writes to, so the timer is destroyed first and cannot fire
    // into a dead one.
    QTimer drip;
    QObject::connect(&drip, &QTimer::timeout, [&] { trickle.send("a"); });
    trickle.send("GET / HTTP/1.1\r\nX-Long: ");
    // One byte each 20 ms makes about ten within the request time of 200 ms. If each byte started
    // that time afresh, the connection would stay open and the wait below would fail.
    drip.start(20);
    ASSERT_TRUE(trickle.waitClosed(5000));
    EXPECT_EQ(sandbox_test::statusOf(trickle.received()), 408);

    // A kept-alive connection is closed once idle.
    RawConnection kept(port());
    kept.send("GET /__sandbox/ping HTTP/1.1\r\nHost: x\r\n\r\n");
    ASSERT_EQ(kept.responses(1).size(), 1);
    // The request did not ask for a close, so it is the idle time that ends the connection.
    EXPECT_TRUE(kept.waitClosed(5000));
}

TEST_F(SandboxHttp, ConnectionsBeyondTheCapAreTurnedAwayAtOnce) {
    HttpLimits limits;
    limits.maxConnections = 2;
    start(limits);
    // Held by pointer so that the test can close this one early, while the others last to the end.
    auto first = std::make_unique<RawConnection>(controlPort());
    RawConnection second(controlPort());
    // A client may be connected before the server has taken the connection on, so the test waits
    // for the count to show both places filled.
    ASSERT_TRUE(testing_support::spinUntil([&] { return m_server->controlHttp().connectionCount() == 2; }));

    RawConnection third(controlPort());
    // The third client sends nothing: the 503 and the close come without a request.
    ASSERT_TRUE(third.waitClosed());
    EXPECT_EQ(sandbox_test::statusOf(third.received()), 503);

    // The ones taken are served, and a place that frees up is taken again.
    second.send("GET /__sandbox/ping HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    ASSERT_EQ(second.responses(1).size(), 1);
    first.reset();
    // The place is free once the server has noticed the close, not when the client goes away;
    // connecting sooner could meet the 503 again.
    ASSERT_TRUE(testing_support::spinUntil([&] { return m_server->controlHttp().connectionCount() == 1; }));
    RawConnection fourth(controlPort());
    fourth.send("GET /__sandbox/ping HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    const QList<QByteArray> answers = fourth.responses(1);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(sandbox_test::statusOf(answers.first()), 200);
}

TEST_F(SandboxHttp, OtherClientsAreAnsweredWhileALargeBodyComesSlowly) {
    // Twenty parts of 512 KiB make a body of 10,485,760 bytes, the number the echo has to report
    // as bodySize.
    const QByteArray part(512 * 1024, 'x');
    RawConnection upload(controlPort());
    upload.send("POST /__sandbox/echo HTTP/1.1\r\nContent-Type: application/octet-stream\r\nContent-Length: "
                + QByteArray::number(20 * part.size()) + "\r\n\r\n");
    // Half of the body goes out with a ping after each part. The ping uses a connection of its
    // own, and a server that was stuck reading the upload would let it time out, which gives
    // status 0.
    for (int i = 0; i < 10; ++i) {
        upload.send(part);
        const Reply ping = fetch("GET", controlUrl("/__sandbox/ping"));
        ASSERT_EQ(ping.status, 200) << i;
    }
    for (int i = 0; i < 10; ++i)
        upload.send(part);
    // Allows 10 s rather than the usual 3, for the rest of the large body.
    const QList<QByteArray> answers = upload.responses(1, 10000);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_TRUE(sandbox_test::bodyOf(answers.first()).contains(QByteArray("\"bodySize\":") + QByteArray::number(20 * part.size())));
}

TEST_F(SandboxHttp, MultipartFieldsAndPartsAreHeldToTheLimitsButFilesOnlyToTheBodySize) {
    const HttpLimits& limits = m_server->http().limits();
    // Writes the parts with the boundary "b": "--b" opens each and "--b--" ends the body. It has
    // to match the boundary in the content type sent below.
    auto multipart = [](const QList<std::pair<QByteArray, QByteArray>>& parts) {
        QByteArray body;
        for (const auto& [disposition, data] : parts)
            body += "--b\r\nContent-Disposition: form-data; " + disposition + "\r\n\r\n" + data + "\r\n";
        return body + "--b--\r\n";
    };
    QList<std::pair<QByteArray, QByteArray>> many;
    // Counting up to and including maxParts gives one part too many.
    for (int i = 0; i <= limits.maxParts; ++i)
        many.append({"name=\"f" + QByteArray::number(i) + "\"", "x"});
    struct Case {
        const char* name;
        QByteArray body;
        int status;
    };
    // The file is twice the field limit and still passes, because its part has a file name; a
    // plain field fails at one byte over. Going over a limit gives 413, while a body without its
    // closing delimiter is malformed and gives 400.
    const QList<Case> cases{
        {"a large file", multipart({{"name=\"uploadType\"", "AVATAR"},
                                    {"name=\"file\"; filename=\"a.png\"", QByteArray(2 * limits.maxFieldBytes, 'p')}}),
         200},
        {"a large plain field", multipart({{"name=\"note\"", QByteArray(limits.maxFieldBytes + 1, 'n')}}), 413},
        {"too many parts", multipart(many), 413},
        {"no closing delimiter", "--b\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nx", 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Reply reply = fetch("POST", controlUrl("/__sandbox/echo"), c.body, "multipart/form-data; boundary=b");
        EXPECT_EQ(reply.status, c.status);
    }
}
