/*
 * Speaks WebSocket byte by byte over plain TCP on the local machine, for tests that need to choose
 * or see the exact frames. The client sends its handshake, gathers what arrives in m_buffer and,
 * once the response head is removed, moves the frames on to m_frames. The server answers the
 * handshake and from then on only sends. Both ends work through the event loop, so one thread can
 * run them together.
 */
#include "support/WebSocketWire.h"

#include "support/TestSupport.h"

#include <QCryptographicHash>
#include <QNetworkProxy>
#include <QtEndian>

namespace testing_support {

namespace {

// The base64 is made from the raw 20-byte digest, not from its hex text.
QByteArray acceptKeyFor(const QByteArray& key) {
    return QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1)
        .toBase64();
}

} // namespace

QByteArray encodeWireFrame(quint8 opcode, const QByteArray& payload, bool masked) {
    QByteArray frame;
    // The high bit is FIN: the frame ends its message.
    frame.append(char(0x80 | opcode));
    const char maskBit = masked ? char(0x80) : char(0);
    // Lengths up to 125 fit in the second byte; 126 and 127 there announce a 16-bit or 64-bit
    // big-endian length. Unmasked, 5 bytes give 05, 300 give 7E 01 2C, and 70000 give 7F and eight
    // bytes ending in 01 11 70.
    if (payload.size() < 126) {
        frame.append(char(maskBit | char(payload.size())));
    } else if (payload.size() <= 0xFFFF) {
        frame.append(char(maskBit | 126));
        const quint16 length = qToBigEndian(quint16(payload.size()));
        frame.append(reinterpret_cast<const char*>(&length), 2);
    } else {
        frame.append(char(maskBit | 127));
        const quint64 length = qToBigEndian(quint64(payload.size()));
        frame.append(reinterpret_cast<const char*>(&length), 8);
    }
    if (!masked)
        return frame + payload;
    // The mask is fixed, so the same payload always encodes to the same bytes.
    const QByteArray mask("\x12\x34\x56\x78", 4);
    frame += mask;
    for (qsizetype i = 0; i < payload.size(); ++i)
        frame.append(char(payload[i] ^ mask[i % 4]));
    return frame;
}

// Removes the frames it returns from the front of the buffer; one call may give none or several.
// An unmasked frame whose tail has not arrived stays there for a later call.
QList<WireFrame> takeWireFrames(QByteArray& bytes) {
    QList<WireFrame> frames;
    for (;;) {
        if (bytes.size() < 2)
            return frames;
        // Taken anew for each frame, since the removal at the end of the loop changes the data.
        const auto* b = reinterpret_cast<const uchar*>(bytes.constData());
        const bool masked = b[1] & 0x80;
        qsizetype at = 2;
        quint64 length = b[1] & 0x7F;
        if (length == 126) {
            if (bytes.size() < 4)
                return frames;
            length = qFromBigEndian<quint16>(b + 2);
            at = 4;
        } else if (length == 127) {
            if (bytes.size() < 10)
                return frames;
            length = qFromBigEndian<quint64>(b + 2);
            at = 10;
        }
        // The mask stands between length and payload: after a two-byte header it is at 2 to 5 and
        // the payload starts at 6.
        const qsizetype maskAt = at;
        if (masked)
            at += 4;
        if (quint64(bytes.size() - at) < length)
            return frames;
        // FIN and the reserved bits are cut from the opcode, but the last field keeps the whole
        // frame as it came, still masked.
        WireFrame frame{quint8(b[0] & 0x0F), bytes.mid(at, qsizetype(length)), bytes.left(at + qsizetype(length))};
        if (masked)
            for (qsizetype i = 0; i < frame.payload.size(); ++i)
                frame.payload[i] = char(frame.payload[i] ^ bytes[maskAt + i % 4]);
        frames.append(frame);
        bytes.remove(0, at + qsizetype(length));
    }
}

// Code 1000 becomes 03 E8, with the reason right after it.
QByteArray closePayload(quint16 code, const QByteArray& reason) {
    const quint16 bigEndian = qToBigEndian(code);
    return QByteArray(reinterpret_cast<const char*>(&bigEndian), 2) + reason;
}

RawWebSocketClient::RawWebSocketClient() {
    m_socket.setProxy(QNetworkProxy::NoProxy);
    QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] { read(); });
}

// Returns the HTTP status, or 0 on a timeout. Each of the two waits has the full time, so a
// failure can take twice timeoutMs.
int RawWebSocketClient::open(quint16 port, const QByteArray& path, int timeoutMs) {
    m_socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!spinUntil([&] { return m_socket.state() == QAbstractSocket::ConnectedState; }, timeoutMs))
        return 0;
    m_socket.write("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                   "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    if (!spinUntil([&] { return m_buffer.contains("\r\n\r\n"); }, timeoutMs))
        return 0;
    const qsizetype end = m_buffer.indexOf("\r\n\r\n") + 4;
    // In "HTTP/1.1 101" the status is at characters 9 to 11.
    const int status = m_buffer.mid(9, 3).toInt();
    m_buffer.remove(0, end);
    // Frames may have come along with the head, and no further readyRead need follow for them.
    read();
    return status;
}

void RawWebSocketClient::sendText(const QByteArray& payload) {
    m_socket.write(encodeWireFrame(websocket_opcode::kText, payload, true));
}

void RawWebSocketClient::pauseReading() {
    m_paused = true;
    // The flag alone would let the socket go on buffering without limit; with one byte allowed,
    // data backs up in the system's buffers and then at the sender.
    m_socket.setReadBufferSize(1);
}

void RawWebSocketClient::resumeReading() {
    m_paused = false;
    m_socket.setReadBufferSize(0);
    // The flag must be down first, or this call would return without taking what had piled up.
    read();
}

void RawWebSocketClient::read() {
    if (m_paused)
        return;
    m_buffer += m_socket.readAll();
    // While the response head is still in front, nothing is parsed; open() removes it first.
    if (!m_buffer.startsWith("HTTP/"))
        m_frames += takeWireFrames(m_buffer);
}

RawWebSocketServer::RawWebSocketServer() {
    m_server.setProxy(QNetworkProxy::NoProxy);
    m_server.listen(QHostAddress::LocalHost);
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
        m_client.reset(m_server.nextPendingConnection());
        QObject::connect(m_client.get(), &QTcpSocket::readyRead, [this] {
            // After the upgrade, what the client sends stays unread.
            if (m_upgraded)
                return;
            m_request += m_client->readAll();
            if (!m_request.contains("\r\n\r\n"))
                return;
            QByteArray key;
            // Only the comparison is in lower case, as the key itself is case-sensitive. The
            // header name with its colon is 18 characters; trimming drops the space and the
            // trailing carriage return.
            for (const QByteArray& line : m_request.split('\n'))
                if (line.toLower().startsWith("sec-websocket-key:"))
                    key = line.mid(18).trimmed();
            m_client->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                            "Sec-WebSocket-Accept: " + acceptKeyFor(key) + "\r\n\r\n");
            m_upgraded = true;
        });
    });
}

void RawWebSocketServer::send(quint8 opcode, const QByteArray& payload) {
    // Without a client the frame is silently dropped. Server frames go unmasked, as the protocol
    // requires.
    if (hasClient())
        m_client->write(encodeWireFrame(opcode, payload, false));
}

} // namespace testing_support
