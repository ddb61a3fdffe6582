#pragma once

#include "sandbox/transport/http/HttpLimits.h"
#include "sandbox/transport/http/HttpRequest.h"
#include "sandbox/transport/http/HttpResponse.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <functional>
#include <optional>

class QTcpServer;
class QTcpSocket;

namespace sandbox {

class HttpConnection;

// What the server does with one request: answer it (maybe late), close the connection
// without an answer, or keep the connection open and never answer.
struct HttpReply {
    enum class Action { Respond, Close, Drop };
    Action action = Action::Respond;
    HttpResponse response;
    int delayMs = 0;

    HttpReply() = default;
    HttpReply(HttpResponse r) : response(std::move(r)) {} // NOLINT: a plain answer
};

// A small HTTP/1.1 server on loopback: keep-alive, bodies by Content-Length (received
// whole, multipart included), "Expect: 100-continue", and WebSocket upgrades handed over
// on the same port. It runs on one thread without ever waiting on a client: bytes are taken
// as they come, answers go out as the socket takes them, and the limits keep what one
// client can hold (sizes, time, connections) small.
class HttpServer : public QObject {
    Q_OBJECT
public:
    using RequestHandler = std::function<HttpReply(HttpRequest&)>;
    // Takes over the socket of an upgrade request and returns nothing, or refuses it with
    // the response to send before closing.
    using UpgradeHandler = std::function<std::optional<HttpResponse>(QTcpSocket*, const HttpRequest&)>;

    explicit HttpServer(const HttpLimits& limits = {}, QObject* parent = nullptr);
    ~HttpServer() override;

    // Listens on 127.0.0.1; port 0 picks a free one.
    bool listen(quint16 port);
    quint16 port() const;
    QString errorString() const;

    const HttpLimits& limits() const { return m_limits; }

    void setRequestHandler(RequestHandler handler) { m_handler = std::move(handler); }
    void setUpgradeHandler(UpgradeHandler handler) { m_upgrade = std::move(handler); }
    const RequestHandler& requestHandler() const { return m_handler; }
    const UpgradeHandler& upgradeHandler() const { return m_upgrade; }

    // Closes every open HTTP connection at once (WebSockets already handed over stay).
    void abortConnections();
    int connectionCount() const { return int(m_connections.size()); }

private:
    void onNewConnection();

    HttpLimits m_limits;
    QTcpServer* m_server;
    RequestHandler m_handler;
    UpgradeHandler m_upgrade;
    QSet<HttpConnection*> m_connections;
    friend class HttpConnection;
};

} // namespace sandbox
