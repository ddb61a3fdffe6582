#include "sandbox/transport/http/HttpServer.h"

#include "sandbox/transport/http/HttpConnection.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace sandbox {

HttpServer::HttpServer(const HttpLimits& limits, QObject* parent)
    : QObject(parent), m_limits(limits), m_server(new QTcpServer(this)) {
    connect(m_server, &QTcpServer::newConnection, this, &HttpServer::onNewConnection);
}

HttpServer::~HttpServer() {
    // Connections are children; they unregister themselves while being destroyed.
    const QSet<HttpConnection*> open = m_connections;
    for (HttpConnection* connection : open)
        delete connection;
}

bool HttpServer::listen(quint16 port) { return m_server->listen(QHostAddress::LocalHost, port); }

quint16 HttpServer::port() const { return m_server->serverPort(); }

QString HttpServer::errorString() const { return m_server->errorString(); }

void HttpServer::abortConnections() {
    const QSet<HttpConnection*> open = m_connections;
    for (HttpConnection* connection : open)
        connection->abort();
}

void HttpServer::onNewConnection() {
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        socket->setParent(nullptr);
        // Each write goes out as it is made: a message's last part does not wait for the
        // answer to the one before (a room's pictures came two at a time, 80 ms apart).
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        if (m_connections.size() >= m_limits.maxConnections) {
            // Told at once rather than left waiting; the socket goes once the answer is out.
            socket->setParent(this);
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QTimer::singleShot(m_limits.requestTimeout, socket, [socket] { socket->abort(); });
            socket->write(HttpResponse::error(503).serialize(false));
            socket->disconnectFromHost();
            continue;
        }
        new HttpConnection(socket, this);
    }
}

} // namespace sandbox
