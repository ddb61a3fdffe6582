#pragma once

#include "platform/network/StompParser.h"

#include <QList>
#include <QObject>
#include <QUrl>
#include <QWebSocket>

namespace sandbox_test {

// A bare STOMP client over a QWebSocket: sends frames as given and keeps what comes back.
class StompPeer {
public:
    StompPeer();

    bool open(const QUrl& url, int timeoutMs = 3000);
    // CONNECT with the heart-beat wish (and a session's bearer token, when given); true
    // when CONNECTED came back.
    bool connect(const QByteArray& heartBeat = "0,0", const QString& token = {});
    void send(const platform::StompFrame& frame);
    void sendText(const QByteArray& text);
    void sendBinary(const QByteArray& bytes);

    // Waits for the next frame with this command (frames before it are kept in frames()).
    std::optional<platform::StompFrame> waitFor(const QByteArray& command, int timeoutMs = 3000);
    bool waitClosed(int timeoutMs = 3000);
    bool isOpen() const { return m_socket.state() == QAbstractSocket::ConnectedState; }

    QList<platform::StompFrame> messages() const; // the MESSAGE frames so far
    const QList<platform::StompFrame>& frames() const { return m_frames; }
    void clear() {
        m_frames.clear();
        m_seen = 0;
    }
    int heartBeats() const { return m_heartBeats; }
    // WebSocket messages that came as binary rather than text.
    int binaryMessages() const { return m_binaryMessages; }
    QString parseError() const { return m_parser.errorString(); }
    QWebSocket& socket() { return m_socket; }

private:
    void onBytes(const QByteArray& bytes);

    QWebSocket m_socket;
    platform::StompParser m_parser;
    QList<platform::StompFrame> m_frames;
    qsizetype m_seen = 0;
    int m_heartBeats = 0;
    int m_binaryMessages = 0;
};

} // namespace sandbox_test
