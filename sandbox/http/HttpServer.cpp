#include "sandbox/http/HttpServer.h"

#include "sandbox/http/HttpConnection.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace sandbox {

HttpServer::HttpServer(QObject* parent) : QObject(parent), m_server(new QTcpServer(this)) {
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
        new HttpConnection(socket, this);
    }
}

} // namespace sandbox
