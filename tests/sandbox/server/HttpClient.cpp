/*
 * Sends requests to a local server and waits for the answers, through QNetworkAccessManager or
 * over a bare socket. The socket side gathers incoming bytes in one buffer, from which whole
 * responses are cut off the front.
 */
#include "HttpClient.h"

#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>

namespace sandbox_test {

QJsonObject Reply::json() const { return QJsonDocument::fromJson(body).object(); }

Reply fetch(const QByteArray& method, const QUrl& url, const QByteArray& body, const QByteArray& contentType,
            const QHash<QByteArray, QByteArray>& headers, int timeoutMs) {
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    if (!contentType.isEmpty())
        request.setRawHeader("Content-Type", contentType);
    for (auto it = headers.begin(); it != headers.end(); ++it)
        request.setRawHeader(it.key(), it.value());
    QElapsedTimer clock;
    clock.start();
    QNetworkReply* reply = manager.sendCustomRequest(request, method, body);
    // Two seconds more than the transfer timeout, so that the reply's own timeout comes first and
    // shows as its error.
    testing_support::spinUntil([&] { return reply->isFinished(); }, timeoutMs + 2000);
    Reply out;
    out.elapsedMs = clock.elapsed();
    // With no response head the attribute is invalid and the status becomes 0.
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.error = reply->error();
    if (reply->isOpen())
        out.body = reply->readAll();
    for (const auto& [name, value] : reply->rawHeaderPairs())
        out.headers.insert(name.toLower(), value);
    delete reply;
    return out;
}

RawConnection::RawConnection(quint16 port) {
    m_socket.setProxy(QNetworkProxy::NoProxy);
    m_socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    // This works even with the server in the same thread, as the system completes connections to a
    // listening port.
    m_socket.waitForConnected(3000);
    QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] { m_buffer += m_socket.readAll(); });
}

void RawConnection::send(const QByteArray& bytes) {
    m_socket.write(bytes);
    m_socket.flush();
}

namespace {
// Length of the first whole response in the buffer, or -1.
qsizetype firstResponseLength(const QByteArray& buffer) {
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return -1;
    // Without a length header the body counts as empty. "HTTP/1.1 200 OK", "Content-Length: 3" and
    // "abc" give end 34, so 34 + 4 + 3 = 41 bytes.
    qsizetype length = 0;
    for (const QByteArray& line : buffer.left(end).split('\n'))
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
    // An interim answer ends with its head.
    if (buffer.startsWith("HTTP/1.1 100"))
        length = 0;
    return buffer.size() >= end + 4 + length ? end + 4 + length : -1;
}
} // namespace

QList<QByteArray> RawConnection::responses(int count, int timeoutMs) {
    QList<QByteArray> out;
    testing_support::spinUntil(
        [&] {
            qsizetype length;
            // Bytes past the last response wanted stay buffered for the next call; a timeout
            // returns fewer than `count`.
            while (out.size() < count && (length = firstResponseLength(m_buffer)) >= 0) {
                out.append(m_buffer.left(length));
                m_buffer.remove(0, length);
            }
            return out.size() >= count;
        },
        timeoutMs);
    return out;
}

bool RawConnection::waitClosed(int timeoutMs) {
    return testing_support::spinUntil([&] { return m_socket.state() == QAbstractSocket::UnconnectedState; },
                                      timeoutMs);
}

// "HTTP/1.1 " takes nine characters; an empty response gives 0.
int statusOf(const QByteArray& response) { return response.mid(9, 3).toInt(); }

QByteArray bodyOf(const QByteArray& response) { return response.mid(response.indexOf("\r\n\r\n") + 4); }

} // namespace sandbox_test
