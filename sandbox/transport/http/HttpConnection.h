#pragma once

#include "sandbox/transport/http/HttpRequest.h"
#include "sandbox/transport/http/HttpServer.h"

#include <QObject>
#include <QTimer>

class QTcpSocket;

namespace sandbox {

// One client connection of the HTTP server: reads requests one after the other (pipelined
// requests wait for the answer of the one before), answers them, and hands the socket over
// when a request asks for a WebSocket upgrade. It holds the client to the server's limits:
// a request too large is refused, one too slow answered 408, an idle connection closed.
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
    void onTimeout();
    // Between requests: the idle time-out runs until the next one starts.
    void awaitRequest();

    QTcpSocket* m_socket;
    HttpServer* m_server;
    State m_state = State::Header;
    HttpRequest m_request;
    qint64 m_bodyLength = 0;
    bool m_keepAlive = true;
    bool m_requestStarted = false; // bytes of the next request have come
    qsizetype m_headScanned = 0;   // bytes of its head looked through for the blank line
    QTimer m_timeout;
    QTimer* m_delay = nullptr;
};

} // namespace sandbox
