// Sends arbitrary bytes to the back end's HTTP server over a real loopback connection, as
// a client would, and reads what comes back: every byte answered is a whole HTTP/1.1
// response (status line, headers, the body its Content-Length gives, none for HEAD); the
// requests the server reads are answered once each, in the order they came (pipelined ones
// wait their turn, a late answer included); an answer that closes the connection is the
// last; a request refused before it is read whole closes the connection; and the server
// ends every connection within its time limits, keeping none.
#include "fuzz/FuzzCheck.h"
#include "sandbox/transport/http/HttpServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using fuzz::check;
using namespace sandbox;

void quietQt(QtMsgType, const QMessageLogContext&, const QString&) {}

HttpServer* g_server = nullptr;
// Of the requests handed to the handler, in order.
QList<QByteArray> g_methods;
QStringList g_paths;

HttpReply handle(HttpRequest& request) {
    const int number = int(g_methods.size());
    g_methods.append(request.method);
    g_paths.append(request.path);
    if (request.path == QLatin1String("/close")) {
        HttpReply close;
        close.action = HttpReply::Action::Close;
        return close;
    }
    HttpResponse response = HttpResponse::text(200, "request " + QByteArray::number(number));
    response.headers.append({"X-Request", QByteArray::number(number)});
    HttpReply reply(response);
    if (request.path == QLatin1String("/late"))
        reply.delayMs = 1;
    return reply;
}

std::optional<HttpResponse> refuseUpgrade(QTcpSocket*, const HttpRequest&) {
    return HttpResponse::error(403);
}

// Runs the loop until the condition holds or the time is up; whether it held.
bool spinUntil(const std::function<bool()>& condition, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

struct Answer {
    int status = 0;
    int request = -1; // the handler's number, -1 for the server's own answers
    bool closes = false;
};

// The responses in the bytes; every byte must belong to one.
QList<Answer> answersIn(const QByteArray& bytes) {
    QList<Answer> answers;
    qsizetype at = 0;
    while (at < bytes.size()) {
        static const QByteArray kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
        if (QByteArrayView(bytes).sliced(at).startsWith(kContinue)) {
            at += kContinue.size();
            continue;
        }
        const qsizetype end = bytes.indexOf("\r\n\r\n", at);
        check(end > at);
        // Every line of the head ends in CR LF.
        QList<QByteArray> lines = bytes.mid(at, end - at + 2).split('\n');
        check(lines.last().isEmpty());
        lines.removeLast();
        check(lines.first().endsWith('\r'));
        const QByteArray statusLine = lines.first().chopped(1);
        check(statusLine.startsWith("HTTP/1.1 ") && statusLine.size() > 13 && statusLine.at(12) == ' ');
        Answer answer;
        bool ok = false;
        answer.status = statusLine.mid(9, 3).toInt(&ok);
        check(ok && statusLine.mid(13) == HttpResponse::reasonPhrase(answer.status));
        qsizetype length = -1;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            check(lines[i].endsWith('\r'));
            const QByteArray line = lines[i].chopped(1);
            const qsizetype colon = line.indexOf(": ");
            check(colon > 0);
            const QByteArray name = line.left(colon), value = line.mid(colon + 2);
            if (name == "Content-Length")
                length = value.toLongLong(&ok);
            else if (name == "X-Request")
                answer.request = value.toInt();
            else if (name == "Connection")
                answer.closes = value == "close";
        }
        check(length >= 0);
        at = end + 4;
        const bool head = answer.request >= 0 && g_methods.value(answer.request) == "HEAD";
        // A HEAD request's answer has no body; the server's own answers to one have none
        // either when they come from reading its body.
        const bool bodyless = head || (answer.request < 0 && !QByteArrayView(bytes).sliced(at).startsWith(
                                                                  HttpResponse::reasonPhrase(answer.status)));
        if (!bodyless) {
            check(at + length <= bytes.size());
            if (answer.request >= 0)
                check(bytes.mid(at, length) == "request " + QByteArray::number(answer.request));
            at += length;
        }
        answers.append(answer);
    }
    return answers;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qInstallMessageHandler(&quietQt);
    static QCoreApplication app(*argc, *argv);
    HttpLimits limits;
    limits.maxHeaderBytes = 1024;
    limits.maxBodyBytes = 2048;
    limits.maxFieldBytes = 1024;
    limits.maxParts = 8;
    limits.requestTimeout = std::chrono::milliseconds(20);
    limits.idleTimeout = std::chrono::milliseconds(20);
    limits.maxConnections = 4;
    g_server = new HttpServer(limits);
    g_server->setRequestHandler(&handle);
    g_server->setUpgradeHandler(&refuseUpgrade);
    if (!g_server->listen(0)) {
        std::fprintf(stderr, "cannot listen: %s\n", qPrintable(g_server->errorString()));
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    g_methods.clear();
    g_paths.clear();
    QTcpSocket client;
    QByteArray received;
    QObject::connect(&client, &QTcpSocket::readyRead, [&] { received += client.readAll(); });
    client.connectToHost(QHostAddress::LocalHost, g_server->port());
    check(spinUntil([&] { return client.state() == QAbstractSocket::ConnectedState; }, 2000));
    client.write(reinterpret_cast<const char*>(data), qint64(size));

    // The server ends the connection: at the latest when it has waited its time for more.
    check(spinUntil([&] { return client.state() == QAbstractSocket::UnconnectedState; }, 3000));
    received += client.readAll();
    check(spinUntil([&] { return g_server->connectionCount() == 0; }, 1000));

    const QList<Answer> answers = answersIn(received);
    if (std::getenv("FUZZ_DEBUG")) {
        std::fprintf(stderr, "handled %d:", int(g_methods.size()));
        for (const Answer& answer : answers)
            std::fprintf(stderr, " %d#%d%s", answer.status, answer.request, answer.closes ? " close" : "");
        std::fprintf(stderr, "\n");
    }
    int next = 0;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const Answer& answer = answers[i];
        check(!answer.closes || i == answers.size() - 1);
        check(answer.status != 503); // one connection at a time
        if (answer.request >= 0) {
            check(answer.status == 200);
            // Handled in order and answered in order; only a request answered by closing
            // gets no answer, and nothing follows it.
            check(answer.request == next);
            ++next;
        } else {
            check(answer.status >= 400);
            // Only an answer about a body that was read whole keeps the connection.
            check(answer.closes || answer.status == 400 || answer.status == 413);
        }
    }
    // Every request handed to the handler was answered, unless the last asked the
    // connection to be closed (which drops what was not sent yet).
    if (!g_paths.isEmpty() && g_paths.last() == QLatin1String("/close"))
        check(next < g_methods.size());
    else
        check(next == g_methods.size());
    return 0;
}
