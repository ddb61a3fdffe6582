#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QUrl>

// Small blocking clients for the sandbox's HTTP tests.
namespace sandbox_test {

struct Reply {
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    QHash<QByteArray, QByteArray> headers; // lower-case names
    qint64 elapsedMs = 0;

    QJsonObject json() const;
};

// One request through QNetworkAccessManager, waited for.
Reply fetch(const QByteArray& method, const QUrl& url, const QByteArray& body = {},
            const QByteArray& contentType = {}, const QHash<QByteArray, QByteArray>& headers = {},
            int timeoutMs = 5000);

// A raw TCP connection for what QNetworkAccessManager never sends.
class RawConnection {
public:
    explicit RawConnection(quint16 port);
    bool isOpen() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    void send(const QByteArray& bytes);
    // Reads until `count` whole responses (status line, headers, Content-Length body) came in.
    QList<QByteArray> responses(int count, int timeoutMs = 3000);
    // Whether the server closed the connection within the time.
    bool waitClosed(int timeoutMs = 3000);
    QByteArray received() const { return m_buffer; }

private:
    QTcpSocket m_socket;
    QByteArray m_buffer;
};

// The status code of a raw response ("HTTP/1.1 200 OK ..." gives 200).
int statusOf(const QByteArray& response);
QByteArray bodyOf(const QByteArray& response);

} // namespace sandbox_test
