/*
 * Accepts WebSocket connections on loopback and plays the server side of STOMP on them. Text and
 * binary messages take one path: the bytes are kept raw, fed to the parser of their own
 * connection, and each frame that comes out goes to onFrame, which records it and answers.
 * Outgoing frames are encoded and pass through sendRaw to the newest open socket. Everything
 * received arrives through Qt signals, so a test has to run the event loop before it looks at the
 * records.
 */
#include "StompTestPeer.h"

#include <QWebSocket>

using namespace platform;

// Slots keep the address of a Connection, so each one lives behind a unique_ptr: when the vector
// grows, the pointers move and the objects stay. An entry stays after its socket has gone, with
// socket null.
struct StompTestPeer::Connection {
    QWebSocket* socket = nullptr;
    StompParser parser;
    QTimer heartBeats;
};

StompTestPeer::StompTestPeer() : m_server(QStringLiteral("stomp-test"), QWebSocketServer::NonSecureMode) {
    // Port 0 lets the system pick a free port; url() reads it back.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QWebSocketServer::newConnection, this, [this] {
        while (QWebSocket* socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            auto connection = std::make_unique<Connection>();
            Connection* c = connection.get();
            c->socket = socket;
            m_connections.push_back(std::move(connection));
            handshakes.append(socket->request());
            auto onBytes = [this, c](const QByteArray& bytes) {
                rawMessages.append(bytes);
                // Counts messages made of line ends alone: "\r\n" gives 1 + 1 == 2 and is one
                // heart-beat. A frame followed by a line feed does not count.
                if (!bytes.isEmpty() && bytes.count('\n') + bytes.count('\r') == bytes.size())
                    ++heartBeatsReceived;
                QList<StompFrame> parsed;
                c->parser.feed(bytes, parsed);
                for (const StompFrame& frame : parsed)
                    onFrame(*c, frame);
            };
            connect(socket, &QWebSocket::textMessageReceived, this,
                    [onBytes](const QString& text) { onBytes(text.toUtf8()); });
            connect(socket, &QWebSocket::binaryMessageReceived, this, onBytes);
            connect(socket, &QWebSocket::disconnected, this, [this, c] {
                c->heartBeats.stop();
                // Deleted later because this slot runs inside a signal of the same socket.
                c->socket->deleteLater();
                c->socket = nullptr;
            });
            connect(&c->heartBeats, &QTimer::timeout, this, [c] {
                if (c->socket)
                    c->socket->sendTextMessage(QStringLiteral("\n"));
            });
        }
    });
}

StompTestPeer::~StompTestPeer() {
    for (auto& c : m_connections) {
        c->heartBeats.stop();
        if (c->socket) {
            // Cuts the slots first, so that a disconnected signal during the deletion cannot reach
            // the lambda that uses this entry.
            c->socket->disconnect(this);
            delete c->socket;
        }
    }
    m_connections.clear();
    m_server.close();
}

QUrl StompTestPeer::url(const QString& path) const {
    return QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
}

int StompTestPeer::openConnections() const {
    int n = 0;
    for (const auto& c : m_connections)
        n += c->socket ? 1 : 0;
    return n;
}

QList<StompFrame> StompTestPeer::framesOf(QByteArrayView command) const {
    QList<StompFrame> out;
    for (const StompFrame& f : frames)
        if (f.command == command)
            out.append(f);
    return out;
}

void StompTestPeer::onFrame(Connection& c, const StompFrame& frame) {
    frames.append(frame);
    auto reply = [&c](const StompFrame& answer) {
        if (c.socket)
            c.socket->sendTextMessage(QString::fromUtf8(answer.encode()));
    };
    if (frame.command == "CONNECT" || frame.command == "STOMP") {
        if (refuse) {
            reply(StompFrame("ERROR", {{"message", "login refused"}}, "bad credentials"));
            // The short wait lets the ERROR frame go out before the close. With the socket as
            // context, the timer lapses if the socket is destroyed first.
            QTimer::singleShot(20, c.socket, [s = c.socket] { s->close(); });
            return;
        }
        reply(StompFrame("CONNECTED", {{"version", "1.2"}, {"heart-beat", heartBeat}}));
        if (sendHeartBeatsEveryMs > 0)
            c.heartBeats.start(sendHeartBeatsEveryMs);
        return;
    }
    const QByteArray receipt = frame.header("receipt");
    if (answerReceipts && !receipt.isEmpty())
        reply(StompFrame("RECEIPT", {{"receipt-id", receipt}}));
    if (frame.command == "DISCONNECT")
        QTimer::singleShot(10, c.socket, [s = c.socket] { s->close(); });
}

void StompTestPeer::sendRaw(const QByteArray& bytes) {
    // Searches from the back and skips closed entries; with no open connection nothing is sent.
    for (auto it = m_connections.rbegin(); it != m_connections.rend(); ++it) {
        if ((*it)->socket) {
            (*it)->socket->sendTextMessage(QString::fromUtf8(bytes));
            return;
        }
    }
}

void StompTestPeer::sendMessage(const QByteArray& subscription, const QByteArray& body, const QByteArray& destination) {
    sendFrame(StompFrame("MESSAGE",
                         {{"subscription", subscription},
                          {"message-id", QByteArray::number(m_messageIds++)},
                          {"destination", destination},
                          {"content-length", QByteArray::number(body.size())}},
                         body));
}

void StompTestPeer::closeAll() {
    for (auto& c : m_connections) {
        c->heartBeats.stop();
        if (c->socket)
            c->socket->close(QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("restarting"));
    }
}
