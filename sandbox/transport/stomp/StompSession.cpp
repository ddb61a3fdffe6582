/*
 * Runs the server side of one STOMP connection over a WebSocket, from CONNECT to the closing
 * handshake. Incoming bytes go through onBytes to the parser, and handle passes each parsed frame
 * to the method for its command. Published messages enter from the broker through deliver and
 * leave through write, which also checks how much the client has left unread. The flags
 * m_connected and m_closing decide what is still accepted: CONNECT must succeed before other
 * commands work, and once closing starts no frame is handled or sent. A protocol error ends in
 * fail, which closes the session, so a client gets no second try on the same connection.
 */
#include "sandbox/transport/stomp/StompSession.h"

#include "platform/network/WebSocketClient.h"
#include "sandbox/transport/stomp/StompBroker.h"

#include <QJsonArray>
#include <QWebSocket>

using platform::StompFrame;
using platform::StompFrameView;
using platform::StompHeader;
using platform::StompHeartBeat;

namespace sandbox {
namespace {

// Copies the bytes, so the result outlives the frame view it was read from.
QByteArray owned(QByteArrayView view) { return view.toByteArray(); }

// A peer heard from within twice its interval is alive.
constexpr int kSilenceFactor = 2;

} // namespace

// The parser takes its frame limit here, once, so a later change of the broker's limits does not
// reach it.
StompSession::StompSession(QWebSocket* socket, StompBroker* broker, QByteArray id)
    : QObject(broker), m_socket(socket), m_broker(broker), m_id(std::move(id)),
      m_parser(broker->limits().maxFrameBytes) {
    const StompLimits& limits = broker->limits();
    // The socket becomes a child of the session, which is itself a child of the broker, so
    // destroying either one also destroys the socket.
    m_socket->setParent(this);
    // The socket enforces the limit as well, so an oversized message is stopped before it is
    // gathered whole and handed to the parser.
    m_socket->setMaxAllowedIncomingMessageSize(quint64(limits.maxFrameBytes));
    m_socket->setMaxAllowedIncomingFrameSize(quint64(limits.maxFrameBytes));
    connect(m_socket, &QWebSocket::textMessageReceived, this,
            [this](const QString& text) { onBytes(text.toUtf8()); });
    connect(m_socket, &QWebSocket::binaryMessageReceived, this,
            [this](const QByteArray& bytes) { onBytes(bytes); });
    // The broker is told last, when neither a heart-beat nor the silence time-out can fire any
    // more.
    connect(m_socket, &QWebSocket::disconnected, this, [this] {
        m_heartBeatTimer.stop();
        m_silenceTimer.stop();
        m_broker->remove(this);
    });
    // A heart-beat is a lone newline. It goes through sendBytes, so a silent broker stops its
    // heart-beats too.
    connect(&m_heartBeatTimer, &QTimer::timeout, this, [this] { sendBytes(QByteArrayLiteral("\n")); });
    m_silenceTimer.setSingleShot(true);
    // The close is followed by an abort at once, because waiting for a closing handshake from a
    // peer that no longer answers would be pointless.
    connect(&m_silenceTimer, &QTimer::timeout, this, [this] {
        // Nothing came from the client, not even a heart-beat: it is gone.
        m_socket->close(QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("heart-beat timeout"));
        m_socket->abort();
    });
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        // One timer serves two waits and m_closing tells them apart: before closing it limits the
        // wait for CONNECT, afterwards the wait for the close to finish.
        if (m_closing) {
            m_socket->abort(); // the goodbye did not get through
            return;
        }
        fail("no CONNECT", QByteArrayLiteral("The first frame must be CONNECT, within ")
                               + QByteArray::number(qint64(m_broker->limits().connectTimeout.count())) + " ms.");
    });
    m_deadline.start(limits.connectTimeout);
}

StompSession::~StompSession() = default;

qint64 StompSession::waitingBytes() const { return m_socket->bytesToWrite(); }

// The credential is left out of the description; only the principal it led to is shown.
QJsonObject StompSession::describe() const {
    QJsonArray subscriptions;
    for (const Subscription& sub : m_subscriptions)
        subscriptions.append(QJsonObject{{QStringLiteral("id"), QString::fromUtf8(sub.id)},
                                         {QStringLiteral("destination"), sub.pattern.text()}});
    return QJsonObject{{QStringLiteral("session"), QString::fromUtf8(m_id)},
                       {QStringLiteral("connected"), m_connected},
                       {QStringLiteral("userId"), m_principal},
                       {QStringLiteral("waitingBytes"), waitingBytes()},
                       {QStringLiteral("subscriptions"), subscriptions}};
}

void StompSession::onBytes(QByteArrayView bytes) {
    if (m_closing)
        return;
    // Any bytes restart the countdown, even a bare newline or an incomplete frame. The interval
    // stays 0 when no client heart-beat was agreed, and starting the timer then would fire it
    // almost at once and cut a healthy connection.
    if (m_silenceTimer.interval() > 0 && m_connected)
        m_silenceTimer.start();
    const bool ok = m_parser.feed(bytes, [this](const StompFrameView& frame) {
        // One message can hold several frames, and an earlier one may have closed the session.
        // With DISCONNECT and SEND in one message, the SEND is dropped here.
        if (!m_closing)
            handle(frame);
    });
    if (!ok && !m_closing)
        fail("malformed frame", m_parser.errorString().toUtf8());
}

void StompSession::handle(const StompFrameView& frame) {
    // The frame is copied only when somebody watches. Watchers see it before any check, so also
    // frames that are then refused.
    if (m_broker->watchesFrames())
        emit m_broker->frameReceived(QString::fromUtf8(m_id), frame.toFrame());

    const QByteArrayView command = frame.command;
    if (command == "CONNECT" || command == "STOMP") {
        onConnect(frame);
        return;
    }
    if (!m_connected) {
        fail("not connected", "The first frame must be CONNECT.", owned(frame.header("receipt")));
        return;
    }
    if (command == "SUBSCRIBE") {
        onSubscribe(frame);
    } else if (command == "UNSUBSCRIBE") {
        onUnsubscribe(frame);
    } else if (command == "SEND") {
        onSend(frame);
    } else if (command == "ACK" || command == "NACK") {
        // The id only has to be present. It is not looked up, since no message waits for an
        // acknowledgement.
        if (frame.header("id").isEmpty()) {
            fail("missing id", owned(command) + " needs an id header.", owned(frame.header("receipt")));
            return;
        }
        receipt(frame); // subscriptions are acknowledged automatically
    } else if (command == "DISCONNECT") {
        // The receipt must go first: after close, sendBytes drops whatever it is given.
        receipt(frame);
        close();
    } else if (command == "BEGIN" || command == "COMMIT" || command == "ABORT") {
        fail("transactions are not supported", {}, owned(frame.header("receipt")));
    } else {
        fail("unknown command", owned(command), owned(frame.header("receipt")));
    }
}

void StompSession::onConnect(const StompFrameView& frame) {
    if (m_connected) {
        fail("already connected", {}, owned(frame.header("receipt")));
        return;
    }
    const QList<QByteArray> versions = owned(frame.header("accept-version")).split(',');
    // One entry of the list must be exactly 1.2: "1.1,1.2" passes, while "1.0,1.1" or a missing
    // header is refused.
    if (!versions.contains("1.2")) {
        StompFrame error("ERROR", {{"version", "1.2"}, {"content-type", "text/plain"},
                                   {"message", "Supported protocol versions are 1.2"}});
        send(error);
        close();
        return;
    }
    if (!m_broker->refusal().isEmpty()) {
        fail(m_broker->refusal().toUtf8());
        return;
    }
    if (const StompBroker::ConnectAuthenticator& authenticate = m_broker->authenticator()) {
        const std::optional<QString> principal = authenticate(frame);
        if (!principal) {
            fail("not authorised", "The connection's credentials are missing or not valid.");
            return;
        }
        m_principal = *principal;
    }
    // Kept only once the checks above have passed, so a refused connection leaves no credential
    // behind.
    m_credential = frame.header("Authorization").toByteArray();
    const StompHeartBeat ours = m_broker->heartBeat();
    const StompHeartBeat theirs = StompHeartBeat::parse(frame.header("heart-beat"));
    // From here deliver lets messages through. The CONNECT deadline is stopped only on this path;
    // a refused CONNECT has it restarted by close with the grace time.
    m_connected = true;
    m_deadline.stop();
    send(StompFrame("CONNECTED", {{"version", "1.2"},
                                  {"heart-beat", ours.toHeader()},
                                  {"server", "ovrin-sandbox/1.0"},
                                  {"session", m_id}}));
    // An interval of 0 means that direction has no heart-beat, and its timer stays off.
    if (const int every = StompHeartBeat::sendInterval(ours, theirs); every > 0)
        m_heartBeatTimer.start(every);
    // With an expected interval of 10000 ms the client may be quiet for 20000 ms, so one late
    // heart-beat does not end the connection.
    if (const int expect = StompHeartBeat::receiveInterval(ours, theirs); expect > 0)
        m_silenceTimer.start(expect * kSilenceFactor);
}

void StompSession::onSubscribe(const StompFrameView& frame) {
    const QByteArray id = owned(frame.header("id"));
    const QString destination = QString::fromUtf8(frame.header("destination"));
    if (id.isEmpty() || destination.isEmpty()) {
        fail("SUBSCRIBE needs destination and id", {}, owned(frame.header("receipt")));
        return;
    }
    if (!namesFit(frame, {"id", "destination"}))
        return;
    if (QString why; !m_broker->allowsSubscription(m_principal, destination, &why)) {
        fail("not allowed", why.toUtf8(), owned(frame.header("receipt")));
        return;
    }
    // Ids must be unique within a session, because UNSUBSCRIBE and the subscription header of a
    // MESSAGE name a subscription by id alone.
    for (const Subscription& sub : m_subscriptions)
        if (sub.id == id) {
            fail("subscription id already in use", id, owned(frame.header("receipt")));
            return;
        }
    // Checked before adding: with a limit of 512, the 512th subscription is taken and the next one
    // fails.
    if (qsizetype(m_subscriptions.size()) >= m_broker->limits().maxSubscriptions) {
        fail("too many subscriptions",
             "A session holds at most " + QByteArray::number(m_broker->limits().maxSubscriptions) + " subscriptions.",
             owned(frame.header("receipt")));
        return;
    }
    const QByteArrayView ack = frame.header("ack");
    m_subscriptions.push_back({id, DestinationPattern(destination), ack.isEmpty() ? "auto" : owned(ack)});
    receipt(frame);
}

void StompSession::onUnsubscribe(const StompFrameView& frame) {
    const QByteArrayView id = frame.header("id");
    if (id.isEmpty()) {
        fail("UNSUBSCRIBE needs an id", {}, owned(frame.header("receipt")));
        return;
    }
    // An unknown id removes nothing and is still answered with a receipt.
    std::erase_if(m_subscriptions, [&](const Subscription& sub) { return sub.id == id; });
    receipt(frame);
}

void StompSession::onSend(const StompFrameView& frame) {
    const QString destination = QString::fromUtf8(frame.header("destination"));
    if (destination.isEmpty()) {
        fail("SEND needs a destination", {}, owned(frame.header("receipt")));
        return;
    }
    if (!namesFit(frame, {"destination"}))
        return;
    if (!m_broker->acceptsClientSend(destination)) {
        fail("SEND refused", destination.toUtf8() + " takes no messages from clients.", owned(frame.header("receipt")));
        return;
    }
    // Headers meant for the broker are not passed on. The destination and content-length are
    // written anew by deliver, and the receipt concerns the sender alone.
    QList<StompHeader> headers;
    for (const auto& header : frame) {
        if (header.name == "destination" || header.name == "receipt" || header.name == "content-length"
            || header.name == "transaction")
            continue;
        headers.append({owned(header.name), owned(header.value)});
    }
    // Sent before publishing, so a sender subscribed to its own destination gets the RECEIPT ahead
    // of the MESSAGE.
    receipt(frame);
    m_broker->publish(destination, owned(frame.body), headers);
}

bool StompSession::namesFit(const StompFrameView& frame, std::initializer_list<QByteArrayView> headers) {
    const qsizetype limit = m_broker->limits().maxNameBytes;
    for (const QByteArrayView header : headers) {
        // The size counts UTF-8 bytes, not characters, and a value exactly at the limit passes.
        if (frame.header(header).size() > limit) {
            fail(header.toByteArray() + " too long", "At most " + QByteArray::number(limit) + " bytes.",
                 owned(frame.header("receipt")));
            return false;
        }
    }
    return true;
}

void StompSession::receipt(const StompFrameView& frame) {
    const QByteArrayView id = frame.header("receipt");
    if (!id.isEmpty())
        send(StompFrame("RECEIPT", {{"receipt-id", owned(id)}}));
}

// The caller lends the scratch buffer, which is cleared and refilled on each call, so its contents
// do not last beyond the next delivery.
void StompSession::deliver(const Subscription& subscription, const QString& destination, const QByteArray& body,
                           const QList<StompHeader>& headers, QByteArray& scratch) {
    if (!m_connected || m_closing || m_broker->isSilent())
        return;
    StompFrame frame("MESSAGE");
    // The four extra places are for destination, message-id, subscription and content-length.
    frame.headers.reserve(headers.size() + 4);
    frame.headers.append({"destination", destination.toUtf8()});
    frame.headers.append({"message-id", m_broker->nextMessageId()});
    frame.headers.append({"subscription", subscription.id});
    // The given headers follow the broker's first three. STOMP takes the first of a repeated
    // header, so they cannot replace those.
    frame.headers.append(headers);
    frame.headers.append({"content-length", QByteArray::number(body.size())});
    frame.body = body;
    scratch.clear();
    frame.encodeTo(scratch);
    write(scratch);
}

// Goes out even when the broker is silent or CONNECT has not come yet; only a closing session
// refuses it.
void StompSession::sendRaw(const QByteArray& text) {
    if (!m_closing)
        write(text);
}

void StompSession::send(const StompFrame& frame) { sendBytes(frame.encode()); }

void StompSession::sendBytes(const QByteArray& bytes) {
    if (m_closing || m_broker->isSilent())
        return;
    write(bytes);
}

void StompSession::write(const QByteArray& bytes) {
    platform::sendTextOrBinary(*m_socket, bytes);
    const qsizetype limit = m_broker->limits().maxQueuedBytes;
    // Measured after the write, so the message that crosses the limit is already queued when the
    // session fails.
    if (Q_UNLIKELY(m_socket->bytesToWrite() > limit)) {
        // The ERROR waits behind what the client has not read: it sees it if it catches up.
        fail("slow consumer", "More than " + QByteArray::number(limit) + " bytes were waiting for this client.");
    }
}

// The first failure wins, and later ones are ignored. The ERROR goes straight to the socket,
// because m_closing is not set until close: through write, a queue still over the limit would call
// fail again without end.
void StompSession::fail(const QByteArray& message, const QByteArray& detail, const QByteArray& receiptId) {
    if (m_closing)
        return;
    StompFrame error("ERROR",
                     {{"message", message}, {"content-type", "text/plain"},
                      {"content-length", QByteArray::number(detail.size())}},
                     detail);
    if (!receiptId.isEmpty())
        error.setHeader("receipt-id", receiptId);
    // Written past the limit on waiting bytes: it is the last frame.
    if (!m_broker->isSilent())
        platform::sendTextOrBinary(*m_socket, error.encode());
    close();
}

void StompSession::abort() {
    m_closing = true;
    m_socket->abort();
}

// The flag is set before anything else, so the restarted deadline is read as the closing one and
// aborts the socket if the handshake takes longer than closeGrace, 5000 ms by default.
void StompSession::close() {
    if (m_closing)
        return;
    m_closing = true;
    m_connected = false;
    m_heartBeatTimer.stop();
    m_silenceTimer.stop();
    m_deadline.start(m_broker->limits().closeGrace);
    m_socket->close(QWebSocketProtocol::CloseCodeNormal);
}

} // namespace sandbox
