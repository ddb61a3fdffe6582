#pragma once

#include "platform/core/NetworkModule.h"
#include "platform/network/HttpRequest.h"

#include <QByteArray>
#include <QObject>
#include <QStringDecoder>
#include <QUrl>
#include <memory>

namespace platform {

// One WebSocket connection on the network module's sockets (QWebSocket), with extra HTTP
// headers on the opening handshake and no subprotocols; the module is loaded with the first
// open(). Standard certificate checks apply. Every signal comes on the main thread; use it
// there.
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
    // A ping, which the server answers with a pong (pongReceived).
    bool ping();

signals:
    void opened();
    // Text messages come as their UTF-8 bytes.
    void messageReceived(const QByteArray& bytes, bool isText);
    // Once per open(): the connection ended or could not be made. The error is empty only
    // when close() ended it; a server closing, even cleanly, is reported with its code, and
    // so is our own socket closing over a message of the server's it could not take.
    void closed(const QString& error);
    // The server answered a ping().
    void pongReceived();

private:
    void onDisconnected();

    std::unique_ptr<NetworkSocket> m_socket;
    QUrl m_url;
    QString m_error;
    quint64 m_session = 0;
};

// Sends bytes as one message over `socket` (one with sendTextMessage and sendBinaryMessage):
// as text when they are UTF-8 (as browsers send STOMP frames), else as binary, so that no
// byte is changed on the way. Returns what the socket took.
template <class Socket>
qint64 sendTextOrBinary(Socket& socket, const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return socket.sendBinaryMessage(bytes);
    return socket.sendTextMessage(text);
}

} // namespace platform
