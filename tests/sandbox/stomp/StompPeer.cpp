#include "StompPeer.h"

#include "support/TestSupport.h"

#include <QNetworkProxy>

using platform::StompFrame;

namespace sandbox_test {

StompPeer::StompPeer() {
    m_socket.setProxy(QNetworkProxy::NoProxy);
    QObject::connect(&m_socket, &QWebSocket::textMessageReceived,
                     [this](const QString& text) { onBytes(text.toUtf8()); });
    QObject::connect(&m_socket, &QWebSocket::binaryMessageReceived, [this](const QByteArray& b) {
        ++m_binaryMessages;
        onBytes(b);
    });
}

void StompPeer::onBytes(const QByteArray& bytes) {
    if (bytes == "\n")
        ++m_heartBeats;
    m_parser.feed(bytes, m_frames);
}

bool StompPeer::open(const QUrl& url, int timeoutMs) {
    m_socket.open(url);
    return testing_support::spinUntil([&] { return isOpen(); }, timeoutMs);
}

bool StompPeer::connect(const QByteArray& heartBeat, const QString& token) {
    StompFrame frame("CONNECT", {{"accept-version", "1.2"}, {"host", "127.0.0.1"}, {"heart-beat", heartBeat}});
    if (!token.isEmpty())
        frame.setHeader("Authorization", "Bearer " + token.toUtf8());
    send(frame);
    return waitFor("CONNECTED").has_value();
}

void StompPeer::send(const StompFrame& frame) { sendText(frame.encode()); }

void StompPeer::sendText(const QByteArray& text) { m_socket.sendTextMessage(QString::fromUtf8(text)); }

void StompPeer::sendBinary(const QByteArray& bytes) { m_socket.sendBinaryMessage(bytes); }

std::optional<StompFrame> StompPeer::waitFor(const QByteArray& command, int timeoutMs) {
    std::optional<StompFrame> found;
    testing_support::spinUntil(
        [&] {
            if (found)
                return true; // the condition is asked more than once
            for (; m_seen < m_frames.size(); ++m_seen)
                if (m_frames[m_seen].command == command) {
                    found = m_frames[m_seen++];
                    return true;
                }
            return false;
        },
        timeoutMs);
    return found;
}

bool StompPeer::waitClosed(int timeoutMs) {
    return testing_support::spinUntil([&] { return m_socket.state() == QAbstractSocket::UnconnectedState; },
                                      timeoutMs);
}

QList<StompFrame> StompPeer::messages() const {
    QList<StompFrame> out;
    for (const StompFrame& frame : m_frames)
        if (frame.command == "MESSAGE")
            out.append(frame);
    return out;
}

} // namespace sandbox_test
