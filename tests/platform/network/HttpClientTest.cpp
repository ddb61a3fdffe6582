#include "HttpTestServer.h"
#include "QtWarnings.h"
#include "platform/core/AppState.h"
#include "platform/network/HttpClient.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QThread>
#include <gtest/gtest.h>

#include <utility>

using namespace platform;
using testing_support::spinUntil;

namespace {

class HttpClientTest : public ::testing::Test {
protected:
    // Sends and waits for the completion; the response, and how many completions came.
    HttpResponse run(HttpRequest request, HttpClient::Progress progress = {}) {
        std::optional<HttpResponse> result;
        int calls = 0;
        client.send(std::move(request), [&](const HttpResponse& r) { result = r; ++calls; }, std::move(progress));
        EXPECT_TRUE(spinUntil([&] { return result.has_value(); }));
        EXPECT_TRUE(testing_support::answersIn());
        EXPECT_EQ(calls, 1);
        return result.value_or(HttpResponse{});
    }

    HttpTestServer server;
    HttpClient client;
};

HttpRequest request(HttpMethod method, const QUrl& url, QVariantMap parameters = {}) {
    HttpRequest r;
    r.method = method;
    r.url = url;
    r.parameters = std::move(parameters);
    return r;
}

} // namespace

TEST(HttpRequest, SerialisesParametersLikeAFormOrQuery) {
    struct Case {
        const char* name;
        QVariantMap parameters;
        QByteArray expected;
    };
    const QList<Case> cases = {
        {"plain", {{"a", 1}}, "a=1"},
        {"sorted keys", {{"b", "2"}, {"a", "1"}}, "a=1&b=2"},
        {"reserved characters escaped", {{"q", "a b&c=d/e?f+g:h#i"}}, "q=a%20b%26c%3Dd/e?f%2Bg%3Ah%23i"},
        {"unicode", {{"name", QString::fromUtf8("é")}}, "name=%C3%A9"},
        {"numbers and booleans", {{"d", 0.1}, {"i", qint64(12)}, {"t", true}, {"f", false}}, "d=0.1&f=0&i=12&t=1"},
        {"null is a bare key", {{"n", QVariant()}, {"x", "1"}}, "n&x=1"},
        {"nested map", {{"user", QVariantMap{{"name", "x"}, {"age", 3}}}}, "user%5Bage%5D=3&user%5Bname%5D=x"},
        {"list", {{"ids", QVariantList{1, 2}}}, "ids%5B%5D=1&ids%5B%5D=2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HttpRequest::queryString(c.parameters), c.expected);
    }
    EXPECT_EQ(HttpRequest::methodFromName(u"DELETE"), HttpMethod::Delete);
    EXPECT_FALSE(HttpRequest::methodFromName(u"PATCH"));
    EXPECT_FALSE(HttpRequest::methodFromName(u"get"));
}

TEST_F(HttpClientTest, EachMethodCarriesItsParametersWhereTheyBelong) {
    struct Case {
        HttpMethod method;
        HttpBodyEncoding encoding;
        QByteArray method_name;
        QByteArray target;
        QByteArray body;
        QByteArray contentType;
    };
    const QList<Case> cases = {
        {HttpMethod::Get, HttpBodyEncoding::Form, "GET", "/api?x=0&a=1&b=two%20words", "", ""},
        {HttpMethod::Delete, HttpBodyEncoding::Form, "DELETE", "/api?x=0&a=1&b=two%20words", "", ""},
        {HttpMethod::Post, HttpBodyEncoding::Form, "POST", "/api?x=0", "a=1&b=two%20words",
         "application/x-www-form-urlencoded"},
        {HttpMethod::Put, HttpBodyEncoding::Form, "PUT", "/api?x=0", "a=1&b=two%20words",
         "application/x-www-form-urlencoded"},
        {HttpMethod::Post, HttpBodyEncoding::Json, "POST", "/api?x=0", R"({"a":1,"b":"two words"})",
         "application/json"},
        {HttpMethod::Put, HttpBodyEncoding::Json, "PUT", "/api?x=0", R"({"a":1,"b":"two words"})",
         "application/json"},
        {HttpMethod::Get, HttpBodyEncoding::Json, "GET", "/api?x=0&a=1&b=two%20words", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.method_name + " " + c.contentType).toStdString());
        server.requests.clear();
        HttpRequest r = request(c.method, server.url("/api?x=0"), {{"a", 1}, {"b", "two words"}});
        r.bodyEncoding = c.encoding;
        r.headers = {{"X-Request", "only-this-one"}};
        const HttpResponse response = run(r);
        EXPECT_TRUE(response.isSuccess()) << response.errorString.toStdString();
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.body, "{}");
        EXPECT_EQ(response.header("x-test"), "yes");
        ASSERT_EQ(server.requests.size(), 1);
        const RecordedRequest& seen = server.requests.first();
        EXPECT_EQ(seen.method, c.method_name);
        EXPECT_EQ(seen.target, c.target);
        EXPECT_EQ(seen.body, c.body);
        if (!c.contentType.isEmpty()) {
            EXPECT_EQ(seen.header("Content-Type"), c.contentType);
        }
        EXPECT_EQ(seen.header("X-Request"), "only-this-one");
        EXPECT_TRUE(seen.header("User-Agent").startsWith("Ovrin/")) << seen.header("User-Agent").toStdString();
        EXPECT_TRUE(seen.header("User-Agent").contains("; iOS 17.5; Scale/3.00)"));
        EXPECT_FALSE(seen.header("Accept-Language").isEmpty());
    }
}

TEST_F(HttpClientTest, DefaultHeadersApplyToLaterRequestsAndUnsafeHeadersAreNotSent) {
    client.setDefaultHeader("X-Default", "d");
    HttpRequest r = request(HttpMethod::Get, server.url("/h"));
    r.headers = {{"X-Injected", "a\r\nX-Evil: 1"}, {"User-Agent", "custom"}};
    EXPECT_TRUE(run(r).isSuccess());
    const RecordedRequest& seen = server.requests.last();
    EXPECT_EQ(seen.header("X-Default"), "d");
    EXPECT_EQ(seen.header("User-Agent"), "custom");
    EXPECT_TRUE(seen.header("X-Injected").isEmpty());
    EXPECT_TRUE(seen.header("X-Evil").isEmpty());

    client.setDefaultHeader("X-Default", "");
    EXPECT_TRUE(run(request(HttpMethod::Get, server.url("/h"))).isSuccess());
    EXPECT_TRUE(server.requests.last().header("X-Default").isEmpty());
}

TEST_F(HttpClientTest, AcceptLanguageNamesTheLanguageChosenInTheAppFirstFromTheNextRequestOn) {
    const QStringList system = QLocale::system().uiLanguages();
    ASSERT_FALSE(system.isEmpty());
    const auto sentLanguages = [&] {
        EXPECT_TRUE(run(request(HttpMethod::Get, server.url("/lang"))).isSuccess());
        QStringList tags;
        for (const QByteArray& part : server.requests.last().header("Accept-Language").split(','))
            tags << QString::fromLatin1(part.trimmed().split(';').first());
        return tags;
    };
    // Each change holds for the next request of a client made before it.
    for (const char* chosen : {"de", "zh-Hant-TW", "ja", ""}) {
        SCOPED_TRACE(chosen);
        HttpClient::setAppLanguage(QString::fromLatin1(chosen));
        // The chosen language first, then the system's without it, six at most.
        QStringList expected;
        if (*chosen)
            expected << QString::fromLatin1(chosen);
        for (const QString& tag : system)
            if (tag != QLatin1String(chosen))
                expected << tag;
        EXPECT_EQ(sentLanguages(), expected.mid(0, 6));
        if (*chosen)
            EXPECT_TRUE(server.requests.last().header("Accept-Language").startsWith(QByteArray(chosen) + ";q=1"));
    }
    // A value of the client's own stands: the language chosen later does not replace it.
    client.setDefaultHeader("Accept-Language", "fr");
    HttpClient::setAppLanguage(QStringLiteral("ko"));
    EXPECT_EQ(sentLanguages(), QStringList{QStringLiteral("fr")});
    HttpClient::setAppLanguage(QString());
}

TEST_F(HttpClientTest, StatusOutsideTwoHundredsIsAFailureThatStillShowsTheAnswer) {
    server.handler = [](const RecordedRequest& r) {
        CannedReply reply;
        if (r.path() == "/missing") {
            reply.status = 404;
            reply.body = R"({"code":404})";
        } else {
            reply.contentType = "text/html";
            reply.body = "<html>ok</html>";
        }
        return reply;
    };
    const HttpResponse missing = run(request(HttpMethod::Get, server.url("/missing")));
    EXPECT_EQ(missing.error, HttpResponse::Error::HttpStatus);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, R"({"code":404})");
    EXPECT_FALSE(missing.isSuccess());

    const HttpResponse html = run(request(HttpMethod::Get, server.url("/page")));
    EXPECT_TRUE(html.isSuccess());
    EXPECT_EQ(html.body, "<html>ok</html>");
    EXPECT_EQ(html.header("Content-Type"), "text/html");
}

TEST_F(HttpClientTest, MultipartUploadCarriesFieldsAndFileWithProgress) {
    const QByteArray data(768 * 1024, 'p');
    QList<std::pair<qint64, qint64>> progress;
    std::optional<HttpResponse> result;
    HttpRequest r = request(HttpMethod::Get, server.url("/common/upload"), {{"type", "avatar"}, {"n", 2}});
    client.upload(r, {HttpFilePart{"file", "upload.png", "image/png", data}},
                  [&](const HttpResponse& response) { result = response; },
                  [&](qint64 done, qint64 total) { progress.append({done, total}); });
    ASSERT_TRUE(spinUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(result->isSuccess()) << result->errorString.toStdString();

    ASSERT_EQ(server.requests.size(), 1);
    const RecordedRequest& seen = server.requests.first();
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.target, "/common/upload");
    EXPECT_TRUE(seen.header("Content-Type").startsWith("multipart/form-data; boundary="));
    EXPECT_TRUE(seen.body.contains("Content-Disposition: form-data; name=\"type\"\r\n\r\navatar\r\n"));
    EXPECT_TRUE(seen.body.contains("Content-Disposition: form-data; name=\"n\"\r\n\r\n2\r\n"));
    EXPECT_TRUE(seen.body.contains("form-data; name=\"file\"; filename=\"upload.png\""));
    EXPECT_TRUE(seen.body.contains("Content-Type: image/png"));
    EXPECT_TRUE(seen.body.contains(data));

    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last().first, progress.last().second);
    EXPECT_EQ(progress.last().second, seen.body.size());
    for (qsizetype i = 1; i < progress.size(); ++i)
        EXPECT_LE(progress[i - 1].first, progress[i].first);
}

TEST_F(HttpClientTest, PartNamesCannotBreakOutOfTheirHeader) {
    std::optional<HttpResponse> result;
    client.upload(request(HttpMethod::Post, server.url("/u")),
                  {HttpFilePart{"fi\"le", "a\"\r\nX-Evil: 1.png", "image/png", "x"}},
                  [&](const HttpResponse& response) { result = response; });
    ASSERT_TRUE(spinUntil([&] { return result.has_value(); }));
    const QByteArray body = server.requests.first().body;
    EXPECT_TRUE(body.contains("name=\"fi%22le\"; filename=\"a%22%0D%0AX-Evil: 1.png\""));
    EXPECT_FALSE(body.contains("\r\nX-Evil"));
}

TEST_F(HttpClientTest, TimeoutNetworkErrorAndDroppedConnection) {
    QtWarnings warnings;
    server.handler = [](const RecordedRequest& r) {
        CannedReply reply;
        reply.silent = r.path() == "/silent";
        reply.drop = r.path() == "/drop";
        return reply;
    };
    HttpRequest slow = request(HttpMethod::Get, server.url("/silent"));
    slow.timeoutMs = 150;
    QElapsedTimer clock;
    clock.start();
    const HttpResponse timedOut = run(slow);
    EXPECT_EQ(timedOut.error, HttpResponse::Error::Timeout);
    EXPECT_GE(clock.elapsed(), 140);
    EXPECT_TRUE(timedOut.body.isEmpty());

    const HttpResponse dropped = run(request(HttpMethod::Get, server.url("/drop")));
    EXPECT_EQ(dropped.error, HttpResponse::Error::Network);
    EXPECT_EQ(dropped.status, 0);

    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    const quint16 port = closed.serverPort();
    closed.close();
    const HttpResponse refused =
        run(request(HttpMethod::Post, QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(port)), {{"a", 1}}));
    EXPECT_EQ(refused.error, HttpResponse::Error::Network);
    EXPECT_FALSE(refused.errorString.isEmpty());
    // An ended transfer is not read from once it is closed.
    EXPECT_EQ(warnings.taken(), "");
}

TEST_F(HttpClientTest, CancelEndsWithCancelledExactlyOnce) {
    QtWarnings warnings;
    server.handler = [](const RecordedRequest&) {
        CannedReply reply;
        reply.delayMs = 150;
        return reply;
    };
    std::optional<HttpResponse> result;
    int calls = 0;
    auto task = client.send(request(HttpMethod::Get, server.url("/slow")), [&](const HttpResponse& r) {
        result = r;
        ++calls;
    });
    ASSERT_TRUE(spinUntil([&] { return !server.requests.isEmpty(); }));
    task->cancel();
    task->cancel();
    ASSERT_TRUE(spinUntil([&] { return result.has_value(); }));
    ASSERT_TRUE(testing_support::answersIn());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result->error, HttpResponse::Error::Cancelled);
    EXPECT_TRUE(task->isFinished());

    // Cancelling after the completion changes nothing.
    const HttpResponse done = run(request(HttpMethod::Get, server.url("/slow")));
    EXPECT_TRUE(done.isSuccess());
    EXPECT_EQ(warnings.taken(), "");
}

TEST_F(HttpClientTest, CompletionComesOnTheMainThreadWhenCalledFromAnother) {
    std::atomic<bool> onMain{false};
    std::atomic<int> calls{0};
    std::atomic<bool> cancelledOnMain{false};
    QThread* worker = QThread::create([&] {
        client.send(request(HttpMethod::Post, server.url("/t"), {{"a", 1}}), [&](const HttpResponse& r) {
            onMain = QThread::currentThread() == qApp->thread() && r.isSuccess();
            ++calls;
        });
        // Cancelled before it could start: it never goes out.
        auto task = client.send(request(HttpMethod::Get, server.url("/never")), [&](const HttpResponse& r) {
            cancelledOnMain = QThread::currentThread() == qApp->thread() && r.error == HttpResponse::Error::Cancelled;
            ++calls;
        });
        task->cancel();
    });
    worker->start();
    ASSERT_TRUE(spinUntil([&] { return calls == 2; }));
    worker->wait();
    delete worker;
    EXPECT_TRUE(onMain);
    EXPECT_TRUE(cancelledOnMain);
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(server.requests.first().body, "a=1");
}

TEST_F(HttpClientTest, AnAnswerLargerThanTheRequestAllowsFailsAsTooLarge) {
    server.handler = [](const RecordedRequest&) {
        CannedReply reply;
        reply.contentType = "application/octet-stream";
        reply.body = QByteArray(200 * 1024, 'x');
        return reply;
    };
    struct Case {
        qint64 maxBytes;
        bool whole;
    };
    for (const Case& c : {Case{100 * 1024, false}, Case{200 * 1024, true}, Case{0, true}}) {
        HttpRequest get = request(HttpMethod::Get, server.url("/big"));
        get.maxResponseBytes = c.maxBytes;
        const HttpResponse answer = run(get);
        EXPECT_EQ(answer.isSuccess(), c.whole) << c.maxBytes;
        EXPECT_EQ(answer.error, c.whole ? HttpResponse::Error::None : HttpResponse::Error::TooLarge) << c.maxBytes;
        if (c.whole)
            EXPECT_EQ(answer.body.size(), 200 * 1024);
        else
            EXPECT_LE(answer.body.size(), c.maxBytes) << "what came past the bound is not kept";
    }
}

TEST_F(HttpClientTest, ARequestCountsInFlightUntilItsAnswerIsDeliveredOrItsClientIsGone) {
    server.handler = [](const RecordedRequest& r) {
        CannedReply reply;
        reply.delayMs = 100;
        reply.silent = r.path() == "/silent";
        return reply;
    };
    ASSERT_EQ(HttpClient::requestsInFlight(), 0);
    bool answered = false;
    client.send(request(HttpMethod::Get, server.url("/slow")), [&](const HttpResponse&) { answered = true; });
    client.send(request(HttpMethod::Get, server.url("/slow")), [](const HttpResponse&) {});
    ASSERT_TRUE(spinUntil([&] { return server.requests.size() == 2; }));
    EXPECT_EQ(HttpClient::requestsInFlight(), 2);
    ASSERT_TRUE(spinUntil([&] { return answered; }));
    EXPECT_TRUE(spinUntil([] { return HttpClient::requestsInFlight() == 0; }));

    // A client that goes with a request unanswered takes it out of the count.
    auto other = std::make_unique<HttpClient>();
    other->send(request(HttpMethod::Get, server.url("/silent")), [](const HttpResponse&) {});
    ASSERT_TRUE(spinUntil([&] { return server.requests.size() == 3; }));
    EXPECT_EQ(HttpClient::requestsInFlight(), 1);
    other.reset();
    EXPECT_EQ(HttpClient::requestsInFlight(), 0);
}

// Start-up: what is asked for before the first screen waits for it (or for the limit), then
// goes out; afterwards requests go at once.
TEST_F(HttpClientTest, RequestsMadeBeforeTheFirstScreenGoOutOnceItIsShown) {
    auto& state = platform::AppState::shared();
    ASSERT_FALSE(state.hasShownFirstFrame());
    ASSERT_EQ(HttpClient::requestsInFlight(), 0);
    QStringList answered;
    auto answer = [&](const char* name) { return [&answered, name](const HttpResponse&) { answered << name; }; };

    // A window that stays unseen holds nothing past the limit.
    HttpClient::holdRequestsUntilFirstFrame(std::chrono::milliseconds(300));
    client.send(request(HttpMethod::Get, server.url("/limit")), answer("limit"));
    EXPECT_EQ(HttpClient::requestsInFlight(), 1);
    ASSERT_TRUE(spinUntil([&] { return answered.size() == 1; }));
    EXPECT_EQ(server.requests.size(), 1);
    ASSERT_TRUE(spinUntil([] { return HttpClient::requestsInFlight() == 0; }));

    HttpClient::holdRequestsUntilFirstFrame(std::chrono::minutes(1));
    client.send(request(HttpMethod::Get, server.url("/one")), answer("one"));
    client.upload(request(HttpMethod::Post, server.url("/two")), {}, answer("two"));
    client.send(request(HttpMethod::Post, server.url("/three")), answer("three"));
    // Held: they count as in flight, and nothing reaches the server.
    EXPECT_EQ(HttpClient::requestsInFlight(), 3);
    EXPECT_FALSE(spinUntil([&] { return server.requests.size() > 1; }, 300));
    EXPECT_EQ(answered, QStringList{"limit"});

    state.firstFrameShown();
    ASSERT_TRUE(spinUntil([&] { return answered.size() == 4; }));
    QStringList paths;
    for (const RecordedRequest& r : server.requests)
        paths << QString::fromUtf8(r.path());
    paths.sort();
    EXPECT_EQ(paths, (QStringList{"/limit", "/one", "/three", "/two"}));
    EXPECT_TRUE(spinUntil([] { return HttpClient::requestsInFlight() == 0; }));

    // Once the screen is up, a hold asks for nothing and requests go at once.
    HttpClient::holdRequestsUntilFirstFrame(std::chrono::minutes(1));
    client.send(request(HttpMethod::Get, server.url("/after")), answer("after"));
    ASSERT_TRUE(spinUntil([&] { return answered.size() == 5; }, 5000));
}

// Start-up: requests that wait for what they carry go out, in their order, once it is known,
// each brought up to date as it goes; one made after the release goes at once, untouched.
TEST_F(HttpClientTest, RequestsHeldUntilReleasedArePreparedAsTheyGoOut) {
    ASSERT_EQ(HttpClient::requestsInFlight(), 0);
    QStringList prepared;
    QByteArray identity;   // unknown while the requests are made
    HttpClient::holdRequestsUntilReleased([&](HttpRequest& held) {
        prepared << held.url.path();
        for (auto& [name, value] : held.headers)
            if (name == "X-Identity")
                value = identity;
    });
    QStringList answered;
    auto answer = [&](const char* name) { return [&answered, name](const HttpResponse&) { answered << name; }; };
    for (const char* path : {"/first", "/second", "/third"}) {
        HttpRequest made = request(HttpMethod::Get, server.url(path));
        made.headers.append(qMakePair(QByteArray("X-Identity"), identity));
        if (QByteArrayView(path) == "/second")
            client.upload(made, {}, answer(path));
        else
            client.send(made, answer(path));
    }
    EXPECT_EQ(HttpClient::requestsInFlight(), 3);
    EXPECT_FALSE(spinUntil([&] { return !server.requests.isEmpty(); }, 300));
    EXPECT_TRUE(prepared.isEmpty());

    identity = "device-7";
    HttpClient::releaseHeldRequests();
    ASSERT_TRUE(spinUntil([&] { return answered.size() == 3; }));
    EXPECT_EQ(prepared, (QStringList{"/first", "/second", "/third"}));
    ASSERT_EQ(server.requests.size(), 3);
    for (const RecordedRequest& r : server.requests)
        EXPECT_EQ(r.header("X-Identity"), "device-7") << r.path().constData();
    EXPECT_TRUE(spinUntil([] { return HttpClient::requestsInFlight() == 0; }));

    // Released: later requests go at once and are not prepared; releasing again does nothing.
    HttpClient::releaseHeldRequests();
    HttpRequest later = request(HttpMethod::Get, server.url("/later"));
    later.headers.append(qMakePair(QByteArray("X-Identity"), QByteArray("as-made")));
    client.send(later, answer("/later"));
    ASSERT_TRUE(spinUntil([&] { return answered.size() == 4; }));
    EXPECT_EQ(prepared.size(), 3);
    EXPECT_EQ(server.requests.last().header("X-Identity"), "as-made");
}
