#include "platform/network/WebSocketClient.h"

#include "platform/core/Log.h"

#include <QTimer>

namespace platform {

namespace {

// Codes an endpoint closes with about what it received (RFC 6455): a protocol fault, a kind
// of data it does not take, text that is not UTF-8, a message too big. The socket checks
// what the server sends and closes with one of these itself; what it sends, it frames right,
// and we send text only when it is UTF-8, so such a code is our own side's complaint.
bool closedOverReceivedData(int code) {
    constexpr int kProtocolError = 1002, kDatatypeNotSupported = 1003, kWrongDatatype = 1007, kTooMuchData = 1009;
    switch (code) {
    case kProtocolError:
    case kDatatypeNotSupported:
    case kWrongDatatype:
    case kTooMuchData:
        return true;
    default:
        return false;
    }
}

} // namespace

WebSocketClient::WebSocketClient(QObject* parent) : QObject(parent) {}

WebSocketClient::~WebSocketClient() = default;

void WebSocketClient::open(const QUrl& url, const HttpHeaders& handshakeHeaders) {
    m_socket.reset();
    ++m_session;
    m_url = url;
    m_error.clear();

    NetworkModule* module = networkModule();
    if (!module) {
        // Told on a later turn of the loop, as a connection that cannot be made.
        QTimer::singleShot(0, this, [this, session = m_session] {
            if (session == m_session && !m_socket)
                emit closed(QStringLiteral("the network module cannot be loaded"));
        });
        return;
    }
    NetworkSocket::Callbacks callbacks;
    callbacks.connected = [this] { emit opened(); };
    callbacks.text = [this](const QString& text) { emit messageReceived(text.toUtf8(), true); };
    callbacks.binary = [this](const QByteArray& bytes) { emit messageReceived(bytes, false); };
    callbacks.error = [this] {
        if (m_error.isEmpty())
            m_error = m_socket->errorString();
    };
    callbacks.disconnected = [this] { onDisconnected(); };
    callbacks.pong = [this] { emit pongReceived(); };
    m_socket = module->createSocket(std::move(callbacks));

    HttpHeaders sent;
    for (const auto& [name, value] : handshakeHeaders) {
        if (!isSafeHeader(name, value)) {
            Log::warn(QStringLiteral("websocket"), QStringLiteral("handshake header %1 not sent: it holds a line break")
                                                        .arg(QString::fromLatin1(name.left(64))));
            continue;
        }
        sent.append({name, value});
    }
    m_socket->open(url, sent);
}

void WebSocketClient::onDisconnected() {
    QString error = m_error;
    if (error.isEmpty()) {
        const QString reason = m_socket->closeReason();
        const int code = m_socket->closeCode();
        error = (closedOverReceivedData(code)
                     ? QStringLiteral("connection closed by this side: the server sent a message it could not take (code %1%2)")
                     : QStringLiteral("connection closed by the server (code %1%2)"))
                    .arg(code)
                    .arg(reason.isEmpty() ? QString() : QStringLiteral(": ") + reason);
    }
    m_socket.reset();
    emit closed(error);
}

void WebSocketClient::close() {
    if (!m_socket)
        return;
    m_socket.reset();
    // Told on a later turn of the loop, as when the server ends the connection.
    QTimer::singleShot(0, this, [this, session = m_session] {
        if (session == m_session && !m_socket)
            emit closed(QString());
    });
}

bool WebSocketClient::isOpen() const {
    return m_socket && m_socket->isConnected();
}

bool WebSocketClient::sendText(const QString& text) {
    if (!isOpen())
        return false;
    m_socket->sendTextMessage(text);
    return true;
}

bool WebSocketClient::sendBinary(const QByteArray& bytes) {
    if (!isOpen())
        return false;
    m_socket->sendBinaryMessage(bytes);
    return true;
}

bool WebSocketClient::ping() {
    if (!isOpen())
        return false;
    m_socket->ping();
    return true;
}

bool WebSocketClient::sendTextOrBinary(const QByteArray& bytes) {
    if (!isOpen())
        return false;
    platform::sendTextOrBinary(*m_socket, bytes);
    return true;
}

} // namespace platform
