/*
 * Runs the sandbox back end as a child process and steers it over HTTP. start() launches it, reads
 * its ports from the first line it prints, and the URL methods build on those ports. Commands such
 * as dropSockets() or publish() go through control(), which waits for the answer in a nested event
 * loop and gives Undefined on failure. m_started marks a sandbox that is meant to be alive:
 * stop(), which the destructor also calls, turns an unclean or early end into a test failure,
 * while kill() clears the mark first, so a wanted end passes.
 */
#include "support/SandboxFixture.h"

#include "platform/core/DeploymentConfig.h"
#include "support/TestSupport.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>
#include <gtest/gtest.h>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

namespace testing_support {

SandboxFixture::SandboxFixture(QStringList arguments) : m_arguments(std::move(arguments)) {}

SandboxFixture::~SandboxFixture() { stop(); }

QString SandboxFixture::binaryPath() { return binaryDir() + QStringLiteral("/bin/ovrin-sandbox"); }

bool SandboxFixture::start(int timeoutMs) {
    if (isRunning())
        return true;
    m_port = 0;
    m_controlPort = 0;
    m_portsLine.clear();
    m_stderr.clear();
    // Keeps stderr out of stdout, where the ports line is looked for.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
#ifdef Q_OS_LINUX
    // The sandbox goes with the test program, also when the test program dies.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
    // Port 0 lets the system pick a free one, so a sandbox started again may listen elsewhere:
    // URLs built before are then stale. The caller's arguments come after the fixed ones.
    m_process.start(binaryPath(), QStringList{QStringLiteral("--port"), QStringLiteral("0"),
                                              QStringLiteral("--tick-interval"), QStringLiteral("100")}
                                      + m_arguments);
    if (!m_process.waitForStarted(timeoutMs))
        return false;

    // The wait for the ports line has timeoutMs of its own, on top of the wait for the process to
    // start.
    QDeadlineTimer deadline(timeoutMs);
    QByteArray out;
    // The line may arrive in pieces, so output is gathered until a newline is in it.
    while (!out.contains('\n')) {
        if (deadline.hasExpired() || m_process.state() != QProcess::Running) {
            terminate(); // a start that fails says so by its answer
            return false;
        }
        // Waits in slices of at most 200 ms, so that the deadline and the state of the process are
        // looked at again even when nothing is printed.
        m_process.waitForReadyRead(int(qMin<qint64>(deadline.remainingTime(), 200)));
        out += m_process.readAllStandardOutput();
    }
    m_portsLine = out.left(out.indexOf('\n')).trimmed();
    const QJsonObject ports = QJsonDocument::fromJson(m_portsLine).object();
    m_port = quint16(ports.value(QStringLiteral("http")).toInt());
    m_controlPort = quint16(ports.value(QStringLiteral("control")).toInt());
    // A line that is not JSON gives an empty object, so its ports are 0 and the start fails here.
    // HTTP and WebSocket must share one port: http 41001, ws 41001, control 41002 passes; ws 41003
    // does not.
    if (m_port == 0 || ports.value(QStringLiteral("ws")).toInt() != m_port || m_controlPort == 0) {
        terminate();
        return false;
    }
    // Set only once the ports are known, so stop() reports nothing after a failed start.
    m_started = true;
    return true;
}

// True only when the sandbox was still running, ended within the wait and exited with code 0. On
// Unix the request is SIGTERM, which the sandbox has to handle: a process ended by the signal
// itself does not count as a normal exit. Every way out gathers stderr first, which the report in
// stop() relies on.
bool SandboxFixture::terminate() {
    if (m_process.state() == QProcess::NotRunning) {
        m_stderr += m_process.readAllStandardError();
        return false;
    }
    m_process.terminate();
    // A back end built with the sanitizers takes its time to shut down.
    bool ended = m_process.waitForFinished(15000);
    // After a kill `ended` stays false, so the answer is false however the process went.
    if (!ended) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
    m_stderr += m_process.readAllStandardError();
    return ended && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

void SandboxFixture::reportUnexpectedEnd(const QString& what) {
    m_unexpectedEnd = what;
    const QByteArray tail = m_stderr.right(4000);
    // A non-fatal failure: it marks the test and returns, so it can be raised from the destructor
    // too.
    ADD_FAILURE() << "the back end " << what.toStdString() << "; what it wrote to stderr last:\n" << tail.toStdString();
}

void SandboxFixture::stop() {
    if (!m_started)
        return;
    // Cleared before anything else, so that the destructor after an explicit stop() does not
    // report a second time.
    m_started = false;
    // Read before terminate(), after which both cases look alike. A sandbox that quit by itself
    // with code 0 is still reported, as "ended before it was stopped (exit code 0)".
    const bool running = m_process.state() != QProcess::NotRunning;
    if (terminate())
        return;
    reportUnexpectedEnd(running ? QStringLiteral("did not end cleanly when stopped (%1 %2)")
                                      .arg(m_process.exitStatus() == QProcess::NormalExit ? QStringLiteral("exit code")
                                                                                           : QStringLiteral("crashed, signal"))
                                      .arg(m_process.exitCode())
                                : QStringLiteral("ended before it was stopped (%1 %2)")
                                      .arg(m_process.exitStatus() == QProcess::NormalExit ? QStringLiteral("exit code")
                                                                                           : QStringLiteral("crashed, signal"))
                                      .arg(m_process.exitCode()));
}

void SandboxFixture::kill() {
    m_started = false; // an end asked for
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished(3000);
    m_stderr += m_process.readAllStandardError();
}

// QProcess updates its state while it handles events or waits, so just after the sandbox ends this
// can still be true.
bool SandboxFixture::isRunning() const { return m_process.state() == QProcess::Running; }

QString SandboxFixture::frontDomain() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

QString SandboxFixture::socketBase() const { return QStringLiteral("ws://127.0.0.1:%1").arg(m_port); }

QUrl SandboxFixture::httpUrl(const QString& path) const { return QUrl(frontDomain() + path); }

QUrl SandboxFixture::wsUrl(const QString& path) const { return QUrl(socketBase() + path); }

QUrl SandboxFixture::controlUrl(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_controlPort).arg(path));
}

// Call it after start(), and again after each new start: the addresses hold the port of this
// moment, which is 0 before the first one.
void SandboxFixture::useForDeployment() const {
    platform::DeploymentConfig::set(QStringLiteral("frontDomain"), frontDomain());
    platform::DeploymentConfig::set(QStringLiteral("webDomain"), frontDomain() + u'/');
    platform::DeploymentConfig::set(QStringLiteral("market_socketUrl"), socketBase());
}

QString SandboxFixture::errorOutput() {
    // Reading empties the process's buffer, so the text is appended; m_stderr thus holds
    // everything since the last start().
    m_stderr += m_process.readAllStandardError();
    return QString::fromUtf8(m_stderr);
}

// Undefined stands for every failure: not running, a network or HTTP error, or an envelope whose
// code is not 200. An envelope without `data` gives Undefined as well, while a `data` of null
// counts as success.
QJsonValue SandboxFixture::control(const QByteArray& method, const QString& path, const QJsonObject& args) const {
    if (!isRunning())
        return QJsonValue(QJsonValue::Undefined);
    QNetworkAccessManager manager;
    // Keeps a proxy set for the application or the system out of the way of these local calls.
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(controlUrl(QStringLiteral("/__sandbox/") + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // A sandbox that hangs makes the reply finish with an error, which ends the loop below.
    request.setTransferTimeout(10000);
    const QByteArray body = args.isEmpty() ? QByteArray() : QJsonDocument(args).toJson(QJsonDocument::Compact);
    QNetworkReply* reply = manager.sendCustomRequest(request, method, body);
    // Other events of the calling thread, such as timers and sockets, are handled during this
    // wait, so the state of the code under test can change within a control call.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished would not emit the signal again, and the loop would not
    // end.
    if (!reply->isFinished())
        loop.exec();
    const QByteArray answer = reply->readAll();
    const bool failed = reply->error() != QNetworkReply::NoError;
    reply->deleteLater();
    if (failed)
        return QJsonValue(QJsonValue::Undefined);
    const QJsonObject envelope = QJsonDocument::fromJson(answer).object();
    if (envelope.value(QStringLiteral("code")).toInt() != 200)
        return QJsonValue(QJsonValue::Undefined);
    return envelope.value(QStringLiteral("data"));
}

bool SandboxFixture::call(const QByteArray& method, const QString& path, const QJsonObject& args) const {
    return !control(method, path, args).isUndefined();
}

namespace {
// An empty path leaves the key out, so the sandbox decides what the command covers: {"on": true}
// stays as it is, and with "/a" becomes {"on": true, "path": "/a"}.
QJsonObject withPath(QJsonObject args, const QString& path) {
    if (!path.isEmpty())
        args.insert(QStringLiteral("path"), path);
    return args;
}
} // namespace

bool SandboxFixture::reset() const { return call("POST", QStringLiteral("reset")); }

bool SandboxFixture::addHttpFault(const QJsonObject& rule) const { return call("POST", QStringLiteral("faults"), rule); }

bool SandboxFixture::clearHttpFaults() const { return call("DELETE", QStringLiteral("faults")); }

bool SandboxFixture::dropSockets(const QString& mode, const QString& path) const {
    return call("POST", QStringLiteral("stomp/drop"), withPath({{QStringLiteral("mode"), mode}}, path));
}

bool SandboxFixture::stopBroker() const { return call("POST", QStringLiteral("stomp/stop")); }

bool SandboxFixture::startBroker() const { return call("POST", QStringLiteral("stomp/start")); }

bool SandboxFixture::restartBroker() const { return call("POST", QStringLiteral("stomp/restart")); }

bool SandboxFixture::setSilent(bool on, const QString& path) const {
    return call("POST", QStringLiteral("stomp/silence"), withPath({{QStringLiteral("on"), on}}, path));
}

bool SandboxFixture::refuseConnect(const QString& message, const QString& path) const {
    return call("POST", QStringLiteral("stomp/refuse"), withPath({{QStringLiteral("message"), message}}, path));
}

bool SandboxFixture::setHeartBeat(int sendMs, int receiveMs, const QString& path) const {
    return call("POST", QStringLiteral("stomp/heart-beat"),
                withPath({{QStringLiteral("send"), sendMs}, {QStringLiteral("receive"), receiveMs}}, path));
}

bool SandboxFixture::sendRaw(const QString& text, const QString& path) const {
    return call("POST", QStringLiteral("stomp/raw"), withPath({{QStringLiteral("text"), text}}, path));
}

bool SandboxFixture::openClientDestinations(const QStringList& destinations, const QString& path) const {
    return call("POST", QStringLiteral("stomp/client-destinations"),
                withPath({{QStringLiteral("destinations"), QJsonArray::fromStringList(destinations)}}, path));
}

int SandboxFixture::publish(const QString& destination, const QJsonValue& body, const QString& path) const {
    const QJsonValue result = control(
        "POST", QStringLiteral("stomp/publish"),
        withPath({{QStringLiteral("destination"), destination}, {QStringLiteral("body"), body}}, path));
    // -1 means the command failed; 0 is an ordinary answer, also given when `delivered` is
    // missing.
    return result.isObject() ? result.toObject().value(QStringLiteral("delivered")).toInt() : -1;
}

int SandboxFixture::publishTradeResult(const QString& userId, const QJsonObject& body) const {
    const QJsonValue result = control("POST", QStringLiteral("market/trade-result"),
                                      {{QStringLiteral("userId"), userId}, {QStringLiteral("body"), body}});
    return result.isObject() ? result.toObject().value(QStringLiteral("delivered")).toInt() : -1;
}

bool SandboxFixture::setMarket(bool running, int intervalMs) const {
    QJsonObject args{{QStringLiteral("running"), running}};
    // An interval of 0 or less is not sent.
    if (intervalMs > 0)
        args.insert(QStringLiteral("intervalMs"), intervalMs);
    return call("POST", QStringLiteral("market"), args);
}

// A failed call, an unknown path and a path without sessions all give an empty array, since each
// missing step reads as an empty object. The path is looked up exactly as given, also when empty.
QJsonArray SandboxFixture::sessions(const QString& path) const {
    return control("GET", QStringLiteral("stomp"))
        .toObject()
        .value(path)
        .toObject()
        .value(QStringLiteral("sessions"))
        .toArray();
}

// One entry per subscription, in the order of the sessions: two sessions on the same destination
// give it twice, so a test can count them.
QStringList SandboxFixture::subscribedDestinations(const QString& path) const {
    QStringList destinations;
    for (const QJsonValue& session : sessions(path))
        for (const QJsonValue& subscription : session.toObject().value(QStringLiteral("subscriptions")).toArray())
            destinations.append(subscription.toObject().value(QStringLiteral("destination")).toString());
    return destinations;
}

} // namespace testing_support
