#pragma once

#include "platform/network/HttpRequest.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>
#include <memory>

class QWebSocket;

namespace platform {

// One WebSocket connection on QWebSocket, with extra HTTP headers on the opening handshake
// and no subprotocols. Standard certificate checks apply. Every signal comes on the main
// thread; use it there.
class WebSocketClient : public QObject {
    Q_OBJECT
public:
    explicit WebSocketClient(QObject* parent = nullptr);
    ~WebSocketClient() override;

    // Starts a connection (closing any current one silently).
    void open(const QUrl& url, const HttpHeaders& handshakeHeaders = {});
    // Ends the connection; closed() follows with no error.
    void close();
    bool isOpen() const;
    QUrl url() const { return m_url; }

    // All return false when the connection is not open.
    bool sendText(const QString& text);
    bool sendBinary(const QByteArray& bytes);
    // A text message when the bytes are UTF-8, else a binary one (sendTextOrBinary below).
    bool sendTextOrBinary(const QByteArray& bytes);

signals:
    void opened();
    // Text messages come as their UTF-8 bytes.
    void messageReceived(const QByteArray& bytes, bool isText);
    // Once per open(): the connection ended or could not be made. The error is empty only
    // when close() ended it; a server closing, even cleanly, is reported with its code, and
    // so is our own socket closing over a message of the server's it could not take.
    void closed(const QString& error);

private:
    struct SocketDeleter {
        void operator()(QWebSocket* socket) const;
    };
    void onDisconnected();

    std::unique_ptr<QWebSocket, SocketDeleter> m_socket;
    QUrl m_url;
    QString m_error;
    quint64 m_session = 0;
};

// Sends bytes as one message: as text when they are UTF-8 (as browsers send STOMP frames),
// else as binary, so that no byte is changed on the way. Returns what the socket took.
qint64 sendTextOrBinary(QWebSocket& socket, const QByteArray& bytes);

} // namespace platform
