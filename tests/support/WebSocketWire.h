#pragma once

// WebSocket peers written by hand on bare TCP sockets, for what QWebSocket never does: a
// client that stops reading, a server that sends text that is not UTF-8.

#include <QByteArray>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

namespace testing_support {

namespace websocket_opcode {
constexpr quint8 kText = 0x1, kBinary = 0x2, kClose = 0x8;
}

struct WireFrame {
    quint8 opcode = 0;
    QByteArray payload;
    // The frame as it came, header and mask included.
    QByteArray wire;
};

// One whole frame (FIN set); a client masks what it sends, a server does not.
QByteArray encodeWireFrame(quint8 opcode, const QByteArray& payload, bool masked);
// Takes the whole frames off the front of the bytes.
QList<WireFrame> takeWireFrames(QByteArray& bytes);
// The payload of a close frame: the code, then the reason.
QByteArray closePayload(quint16 code, const QByteArray& reason = {});

// A client that opens a WebSocket and then reads only when told to.
class RawWebSocketClient {
public:
    RawWebSocketClient();
    // Connects and asks for the upgrade of the path; the answer's status code (101 when
    // open), 0 when none came.
    int open(quint16 port, const QByteArray& path, int timeoutMs = 3000);
    void sendText(const QByteArray& payload);
    // While paused nothing is taken from the network, so what the server sends piles up
    // on its side.
    void pauseReading();
    void resumeReading();
    // The frames read so far (not while paused).
    const QList<WireFrame>& frames() const { return m_frames; }
    bool isClosed() const { return m_socket.state() == QAbstractSocket::UnconnectedState; }

private:
    void read();

    QTcpSocket m_socket;
    QByteArray m_buffer;
    QList<WireFrame> m_frames;
    bool m_paused = false;
};

// A server that answers one WebSocket upgrade and then sends what the test gives it.
class RawWebSocketServer {
public:
    RawWebSocketServer();
    quint16 port() const { return m_server.serverPort(); }
    // Whether a client has been upgraded.
    bool hasClient() const { return m_client && m_upgraded; }
    void send(quint8 opcode, const QByteArray& payload);

private:
    QTcpServer m_server;
    std::unique_ptr<QTcpSocket> m_client;
    QByteArray m_request;
    bool m_upgraded = false;
};

} // namespace testing_support
