#pragma once

// A small HTTP/1.1 server on loopback for the client tests: records every request and
// answers through a handler (status, body, delay, silence, or a dropped connection).

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QTcpServer>
#include <QUrl>
#include <functional>

class QTcpSocket;

struct RecordedRequest {
    QByteArray method;
    QByteArray target;   // path and query as sent
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QByteArray header(QByteArrayView name) const;
    QByteArray path() const { return target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?')); }
    QByteArray query() const { return target.indexOf('?') < 0 ? QByteArray() : target.mid(target.indexOf('?') + 1); }
};

struct CannedReply {
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body = "{}";
    int delayMs = 0;
    bool silent = false;   // never answer
    bool drop = false;     // close the connection without an answer
};

class HttpTestServer : public QObject {
public:
    HttpTestServer();
    QUrl url(const QString& pathAndQuery = QStringLiteral("/")) const;

    std::function<CannedReply(const RecordedRequest&)> handler;
    QList<RecordedRequest> requests;

private:
    void onReadyRead(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const CannedReply& reply);

    QTcpServer m_server;
};
