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

    // Both return false when the connection is not open.
    bool sendText(const QString& text);
    bool sendBinary(const QByteArray& bytes);

signals:
    void opened();
    // Text messages come as their UTF-8 bytes.
    void messageReceived(const QByteArray& bytes, bool isText);
    // Once per open(): the connection ended or could not be made. The error is empty only
    // when close() ended it; a server closing, even cleanly, is reported with its code.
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

} // namespace platform
