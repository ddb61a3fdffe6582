#include "platform/network/WebSocketClient.h"

#include "platform/core/Log.h"

#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>
#include <QWebSocket>

namespace platform {

namespace {

// Codes an endpoint closes with about what it received: a protocol fault, a kind of data it
// does not take, text that is not UTF-8, a message too big. QWebSocket checks what the
// server sends and closes with one of these itself; what it sends, it frames right, and we
// send text only when it is UTF-8, so such a code is our own side's complaint.
bool closedOverReceivedData(QWebSocketProtocol::CloseCode code) {
    switch (code) {
    case QWebSocketProtocol::CloseCodeProtocolError:
    case QWebSocketProtocol::CloseCodeDatatypeNotSupported:
    case QWebSocketProtocol::CloseCodeWrongDatatype:
    case QWebSocketProtocol::CloseCodeTooMuchData:
        return true;
    default:
        return false;
    }
}

} // namespace

qint64 sendTextOrBinary(QWebSocket& socket, const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return socket.sendBinaryMessage(bytes);
    return socket.sendTextMessage(text);
}

// A socket let go is closed on its own time: it may be inside one of its own signals,
// and a connected one gets the chance to say goodbye before it goes.
void WebSocketClient::SocketDeleter::operator()(QWebSocket* socket) const {
    QObject::disconnect(socket, nullptr, nullptr, nullptr);
    if (socket->state() == QAbstractSocket::ConnectedState) {
        QObject::connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(1000, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        socket->close();
    } else {
        socket->abort();
        socket->deleteLater();
    }
}

WebSocketClient::WebSocketClient(QObject* parent) : QObject(parent) {}

WebSocketClient::~WebSocketClient() = default;

void WebSocketClient::open(const QUrl& url, const HttpHeaders& handshakeHeaders) {
    m_socket.reset();
    ++m_session;
    m_url = url;
    m_error.clear();

    auto* socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest);
    m_socket.reset(socket);
    connect(socket, &QWebSocket::connected, this, &WebSocketClient::opened);
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this](const QString& text) { emit messageReceived(text.toUtf8(), true); });
    connect(socket, &QWebSocket::binaryMessageReceived, this,
            [this](const QByteArray& bytes) { emit messageReceived(bytes, false); });
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this, socket](QAbstractSocket::SocketError) {
        if (m_error.isEmpty())
            m_error = socket->errorString();
    });
    connect(socket, &QWebSocket::disconnected, this, &WebSocketClient::onDisconnected);

    QNetworkRequest request(url);
    for (const auto& [name, value] : handshakeHeaders) {
        if (name.isEmpty() || name.contains(':') || name.contains('\n') || value.contains('\n') ||
            value.contains('\r') || name.contains('\r')) {
            Log::warn(QStringLiteral("websocket"), QStringLiteral("handshake header %1 not sent: it holds a line break")
                                                        .arg(QString::fromLatin1(name.left(64))));
            continue;
        }
        request.setRawHeader(name, value);
    }
    socket->open(request);
}

void WebSocketClient::onDisconnected() {
    QString error = m_error;
    if (error.isEmpty()) {
        const QString reason = m_socket->closeReason();
        const QWebSocketProtocol::CloseCode code = m_socket->closeCode();
        error = (closedOverReceivedData(code)
                     ? QStringLiteral("connection closed by this side: the server sent a message it could not take (code %1%2)")
                     : QStringLiteral("connection closed by the server (code %1%2)"))
                    .arg(int(code))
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
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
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

bool WebSocketClient::sendTextOrBinary(const QByteArray& bytes) {
    if (!isOpen())
        return false;
    platform::sendTextOrBinary(*m_socket, bytes);
    return true;
}

} // namespace platform
