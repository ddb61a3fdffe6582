#pragma once

#include "sandbox/http/HttpRequest.h"
#include "sandbox/http/HttpServer.h"

#include <QObject>

class QTcpSocket;
class QTimer;

namespace sandbox {

// One client connection of the HTTP server: reads requests one after the other (pipelined
// requests wait for the answer of the one before), answers them, and hands the socket over
// when a request asks for a WebSocket upgrade.
class HttpConnection : public QObject {
    Q_OBJECT
public:
    HttpConnection(QTcpSocket* socket, HttpServer* server);
    ~HttpConnection() override;

    void abort();

private:
    enum class State { Header, Body, Answering, Dropped, Closed };

    void onReadyRead();
    bool readHeader();
    bool readBody();
    void process();
    void finish(const HttpReply& reply);
    void failAndClose(int status);
    void close();
    void handOver();

    QTcpSocket* m_socket;
    HttpServer* m_server;
    State m_state = State::Header;
    HttpRequest m_request;
    qint64 m_bodyLength = 0;
    bool m_keepAlive = true;
    QTimer* m_delay = nullptr;
};

} // namespace sandbox
