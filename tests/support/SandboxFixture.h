#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace testing_support {

// Runs the built ovrin-sandbox for a test: starts it on a free port, gives its addresses,
// injects faults through its control endpoints and stops it. Control calls wait for their
// answer on a local event loop.
//
//   SandboxFixture sandbox;
//   ASSERT_TRUE(sandbox.start());
//   sandbox.useForDeployment();              // the app's base URLs point at it
//   sandbox.addHttpFault({{"action", "status"}, {"status", 503}, {"path", "/front/*"}});
class SandboxFixture {
public:
    // Arguments after the defaults ("--port 0 --tick-interval 100"); a later one wins.
    explicit SandboxFixture(QStringList arguments = {});
    ~SandboxFixture();
    SandboxFixture(const SandboxFixture&) = delete;
    SandboxFixture& operator=(const SandboxFixture&) = delete;

    static QString binaryPath();

    bool start(int timeoutMs = 10000);
    // Stops the process (terminate, then kill); safe to call twice. A back end started here
    // that ended otherwise than by this stop or kill() (it died on its own, of a signal or a
    // sanitizer's report, or did not end cleanly when told) fails the running test, with
    // what it wrote to stderr.
    void stop();
    // Ends the process at once with SIGKILL, as a crash would: nothing of it runs after.
    void kill();
    // Why the back end's end was not the one asked for; empty while none was seen.
    QString unexpectedEnd() const { return m_unexpectedEnd; }
    bool isRunning() const;
    // The process's id while it runs, 0 otherwise.
    qint64 processId() const { return m_process.processId(); }

    quint16 port() const { return m_port; }
    // The port of the control endpoints ("/__sandbox/...").
    quint16 controlPort() const { return m_controlPort; }
    QByteArray portsLine() const { return m_portsLine; }
    QString frontDomain() const; // "http://127.0.0.1:port"
    QString socketBase() const;  // "ws://127.0.0.1:port"
    QUrl httpUrl(const QString& path = {}) const;
    QUrl wsUrl(const QString& path) const; // e.g. "/webSocket/market"
    QUrl controlUrl(const QString& path = {}) const; // e.g. "/__sandbox/ping"
    // Points the deployment's base URLs (front, web, socket) at this sandbox.
    void useForDeployment() const;
    // What the process wrote to stderr so far.
    QString errorOutput();

    // A call of a control endpoint below "/__sandbox/" (on the control port); the envelope's
    // data, or an undefined value when the call failed.
    QJsonValue control(const QByteArray& method, const QString& path, const QJsonObject& args = {}) const;

    bool reset() const;
    bool addHttpFault(const QJsonObject& rule) const;
    bool clearHttpFaults() const;
    // mode "abort", "close" or "error"; an empty path means every socket path.
    bool dropSockets(const QString& mode = QStringLiteral("abort"), const QString& path = {}) const;
    bool stopBroker() const;
    bool startBroker() const;
    bool restartBroker() const;
    bool setSilent(bool on, const QString& path = {}) const;
    bool refuseConnect(const QString& message, const QString& path = {}) const;
    bool setHeartBeat(int sendMs, int receiveMs, const QString& path = {}) const;
    bool sendRaw(const QString& text, const QString& path = {}) const;
    // The destination patterns clients may SEND to (none after start and reset).
    bool openClientDestinations(const QStringList& destinations, const QString& path = {}) const;
    // MESSAGE frames delivered, or -1 on failure.
    int publish(const QString& destination, const QJsonValue& body, const QString& path = {}) const;
    int publishTradeResult(const QString& userId, const QJsonObject& body) const;
    bool setMarket(bool running, int intervalMs = 0) const;
    // The sessions of one socket path, with their subscriptions.
    QJsonArray sessions(const QString& path) const;
    // Every subscription's destination on one socket path, once per subscribing session.
    QStringList subscribedDestinations(const QString& path) const;

private:
    bool call(const QByteArray& method, const QString& path, const QJsonObject& args = {}) const;
    // Terminates the process (kill when it does not end); false when it had not been running
    // or did not end with exit code 0 after the terminate.
    bool terminate();
    void reportUnexpectedEnd(const QString& what);

    QStringList m_arguments;
    // The process is up and answered its ports: from then on its end is watched.
    bool m_started = false;
    QString m_unexpectedEnd;
    QProcess m_process;
    quint16 m_port = 0;
    quint16 m_controlPort = 0;
    QByteArray m_portsLine;
    QByteArray m_stderr;
};

} // namespace testing_support
