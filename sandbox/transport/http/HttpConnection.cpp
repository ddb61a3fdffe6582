#include "sandbox/transport/http/HttpConnection.h"

#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <optional>

namespace sandbox {
namespace {

bool headerHasToken(const QByteArray& value, const QByteArray& token) {
    for (const QByteArray& item : value.split(','))
        if (item.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// What a body's buffer starts with; it grows with what comes.
constexpr qint64 kRequestBodyFirstReserve = 64 * 1024;

// The body's length as the request's Content-Length headers give it (0 without one): each
// a plain number, and all the same number (a header repeated with its value, or a list of
// it, is one length). None when they differ or one is no number: a proxy in front that read
// another would see another request.
std::optional<qint64> requestBodyLength(const HttpRequest& request) {
    std::optional<qint64> length;
    for (const auto& [name, value] : request.headers) {
        if (name.compare("Content-Length", Qt::CaseInsensitive) != 0)
            continue;
        for (const QByteArray& item : value.split(',')) {
            const QByteArray digits = item.trimmed();
            if (digits.isEmpty() || digits.size() > 18
                || !std::all_of(digits.cbegin(), digits.cend(), [](char c) { return c >= '0' && c <= '9'; }))
                return std::nullopt;
            const qint64 one = digits.toLongLong();
            if (length && *length != one)
                return std::nullopt;
            length = one;
        }
    }
    return length.value_or(0);
}

} // namespace

HttpConnection::HttpConnection(QTcpSocket* socket, HttpServer* server)
    : QObject(server), m_socket(socket), m_server(server) {
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, [this] {
        m_state = State::Closed;
        m_timeout.stop();
        deleteLater();
    });
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, &HttpConnection::onTimeout);
    m_server->m_connections.insert(this);
    awaitRequest();
}

HttpConnection::~HttpConnection() {
    m_server->m_connections.remove(this);
    if (m_socket)
        m_socket->deleteLater();
}

void HttpConnection::abort() {
    if (m_state == State::Closed || !m_socket)
        return;
    m_state = State::Closed;
    m_socket->abort();
    deleteLater();
}

void HttpConnection::onReadyRead() {
    while (m_socket) {
        if (m_state == State::Header) {
            if (!readHeader())
                return;
        } else if (m_state == State::Body) {
            if (!readBody())
                return;
            process();
        } else {
            return; // answering (later requests wait), dropped or closed
        }
    }
}

// Looks at the buffered bytes without taking them, so that a WebSocket upgrade can be
// handed over with its request still unread.
bool HttpConnection::readHeader() {
    const HttpLimits& limits = m_server->limits();
    // Empty lines before a request line are skipped (some clients end a body with one).
    char next = 0;
    while (!m_requestStarted && m_socket->peek(&next, 1) == 1 && (next == '\r' || next == '\n'))
        m_socket->skip(1);
    const qint64 available = m_socket->bytesAvailable();
    if (available <= 0)
        return false;
    if (!m_requestStarted) {
        // From its first byte, the head has its time to come.
        m_requestStarted = true;
        m_timeout.start(limits.requestTimeout);
    }
    const QByteArray head = m_socket->peek(qMin<qint64>(available, limits.maxHeaderBytes + 4));
    qsizetype consumed = 0;
    const qsizetype end = requestHeadSize(head, m_headScanned, &consumed);
    if (end < 0) {
        m_headScanned = head.size();
        if (head.size() >= limits.maxHeaderBytes)
            failAndClose(431);
        return false;
    }

    m_request = HttpRequest{};
    m_request.peer = m_socket->peerAddress();
    if (const int refusal = parseRequestHead(head.left(end), &m_request)) {
        failAndClose(refusal);
        return false;
    }

    const QByteArray connection = m_request.header("Connection");
    m_keepAlive = m_request.version == "HTTP/1.1" ? !headerHasToken(connection, "close")
                                                  : headerHasToken(connection, "keep-alive");

    if (headerHasToken(m_request.header("Upgrade"), "websocket") && headerHasToken(connection, "upgrade")) {
        handOver();
        return false;
    }

    m_socket->skip(consumed);
    // A body sent in chunks (or any other coding) is not read: the client is asked for one
    // of a length.
    if (m_request.hasHeader("Transfer-Encoding")) {
        failAndClose(411);
        return false;
    }
    const std::optional<qint64> length = requestBodyLength(m_request);
    if (!length) {
        failAndClose(400);
        return false;
    }
    m_bodyLength = *length;
    if (m_bodyLength > (m_request.readsIntoFields() ? limits.maxFieldBytes : limits.maxBodyBytes)) {
        failAndClose(413);
        return false;
    }
    if (m_bodyLength > 0 && headerHasToken(m_request.header("Expect"), "100-continue"))
        m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
    // Room for what has come, not for what the client announces.
    m_request.body.reserve(qMin(m_bodyLength, qMax<qint64>(m_socket->bytesAvailable(), kRequestBodyFirstReserve)));
    m_state = State::Body;
    m_timeout.start(limits.requestTimeout);
    return true;
}

bool HttpConnection::readBody() {
    const qint64 missing = m_bodyLength - m_request.body.size();
    if (missing > 0) {
        const QByteArray part = m_socket->read(missing);
        if (!part.isEmpty()) {
            m_request.body += part;
            m_timeout.start(m_server->limits().requestTimeout); // the next part has its time too
        }
    }
    return m_request.body.size() == m_bodyLength;
}

void HttpConnection::process() {
    m_timeout.stop();
    m_state = State::Answering;
    HttpReply reply;
    switch (m_request.parseBody(m_server->limits())) {
    case BodyParse::Ok:
        reply = m_server->requestHandler() ? m_server->requestHandler()(m_request) : HttpResponse::error(404);
        break;
    case BodyParse::Malformed:
        reply = HttpResponse::error(400);
        break;
    case BodyParse::TooLarge:
        reply = HttpResponse::error(413);
        break;
    }

    if (reply.delayMs <= 0) {
        finish(reply);
        return;
    }
    m_delay = new QTimer(this);
    m_delay->setSingleShot(true);
    m_delay->setTimerType(Qt::PreciseTimer);
    connect(m_delay, &QTimer::timeout, this, [this, reply] {
        m_delay->deleteLater();
        m_delay = nullptr;
        finish(reply);
        // Requests that came in meanwhile are still buffered.
        QMetaObject::invokeMethod(this, &HttpConnection::onReadyRead, Qt::QueuedConnection);
    });
    m_delay->start(reply.delayMs);
}

void HttpConnection::finish(const HttpReply& reply) {
    if (m_state != State::Answering)
        return;
    switch (reply.action) {
    case HttpReply::Action::Close:
        abort();
        return;
    case HttpReply::Action::Drop:
        m_state = State::Dropped;
        return;
    case HttpReply::Action::Respond:
        break;
    }
    const bool head = m_request.method == "HEAD";
    HttpResponse response = reply.response;
    QByteArray bytes = response.serialize(m_keepAlive);
    if (head)
        bytes.chop(response.body.size());
    m_socket->write(bytes);
    m_request = HttpRequest{};
    if (!m_keepAlive) {
        close();
        return;
    }
    m_state = State::Header;
    awaitRequest();
}

void HttpConnection::awaitRequest() {
    m_requestStarted = false;
    m_headScanned = 0;
    m_timeout.start(m_server->limits().idleTimeout);
}

void HttpConnection::onTimeout() {
    switch (m_state) {
    case State::Header:
        if (m_requestStarted)
            failAndClose(408); // the head came too slowly
        else
            close(); // idle
        break;
    case State::Body:
        failAndClose(408);
        break;
    case State::Closed:
        if (m_socket)
            m_socket->abort(); // the last answer was not taken in time
        break;
    case State::Answering:
    case State::Dropped:
        break;
    }
}

void HttpConnection::failAndClose(int status) {
    m_keepAlive = false;
    m_socket->write(HttpResponse::error(status).serialize(false));
    close();
}

void HttpConnection::close() {
    m_state = State::Closed;
    // After the pending bytes are written, which may take as long as a request may.
    m_timeout.start(m_server->limits().requestTimeout);
    m_socket->disconnectFromHost();
}

void HttpConnection::handOver() {
    const HttpServer::UpgradeHandler& upgrade = m_server->upgradeHandler();
    QTcpSocket* socket = m_socket;
    if (!upgrade) {
        failAndClose(404);
        return;
    }
    m_timeout.stop();
    disconnect(socket, nullptr, this, nullptr);
    m_socket = nullptr;
    socket->setParent(nullptr);
    if (std::optional<HttpResponse> refusal = upgrade(socket, m_request)) {
        m_socket = socket;
        connect(m_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
        m_socket->readAll();
        m_keepAlive = false;
        m_socket->write(refusal->serialize(false));
        close();
        return;
    }
    m_state = State::Closed;
    deleteLater();
}

} // namespace sandbox
