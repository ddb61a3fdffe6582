/*
 * Speaks STOMP over a WebSocket: the socket opens first, then the prepared CONNECT frame goes out,
 * and the server's CONNECTED answer lets subscriptions and sends through. Incoming bytes run
 * through a parser whose frames go to subscription handlers by id, or to the code for connection
 * control. The state decides which steps are allowed, and a connection number, raised with each
 * accepted attempt, tells old subscription handles from current ones. The socket's closed signal
 * leads to one place that clears the connection's state and reports the end. Callbacks may destroy
 * the client, so it is watched across them.
 */
#include "platform/network/StompClient.h"

#include "platform/core/Log.h"

#include <utility>

namespace platform {

namespace {

const QString kCategory = QStringLiteral("stomp");

QList<StompHeader> toHeaders(const StompHeaders& headers) {
    QList<StompHeader> out;
    out.reserve(headers.size());
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        out.append(StompHeader{it.key().toUtf8(), it.value().toUtf8()});
    return out;
}

// The "message" header wins over the body; the fixed text serves a frame that has neither.
QString frameError(const StompFrame& frame) {
    const QByteArray message = frame.header("message");
    if (!message.isEmpty())
        return QString::fromUtf8(message);
    return frame.body.isEmpty() ? QStringLiteral("refused by the server") : QString::fromUtf8(frame.body);
}

} // namespace

// The connection number goes along so that the client can ignore a handle left over from an
// earlier connection.
void StompSubscription::unsubscribe(const StompHeaders& headers) const {
    if (m_client && isValid())
        m_client->unsubscribe(m_id, m_connection, headers);
}

StompClient::StompClient(const QUrl& url, const StompHeaders& handshakeHeaders, bool heartBeat, QObject* parent)
    : QObject(parent), m_url(url), m_heartBeat(heartBeat) {
    for (auto it = handshakeHeaders.cbegin(); it != handshakeHeaders.cend(); ++it)
        m_handshakeHeaders.append({it.key().toUtf8(), it.value().toUtf8()});
    connect(&m_socket, &WebSocketClient::opened, this, &StompClient::onOpened);
    connect(&m_socket, &WebSocketClient::messageReceived, this, &StompClient::onMessage);
    connect(&m_socket, &WebSocketClient::closed, this, &StompClient::onClosed);
    // A lone line feed is STOMP's heart-beat.
    connect(&m_sendTimer, &QTimer::timeout, this, [this] { m_socket.sendText(QStringLiteral("\n")); });
    connect(&m_checkTimer, &QTimer::timeout, this, &StompClient::checkServerHeard);
    m_receiptTimer.setSingleShot(true);
    // Runs out when the server does not confirm our DISCONNECT in time; the socket is then closed
    // without the receipt.
    connect(&m_receiptTimer, &QTimer::timeout, this, [this] { m_socket.close(); });
}

StompClient::~StompClient() {
    // The socket says goodbye on its own; nobody is told.
    QObject::disconnect(&m_socket, nullptr, this, nullptr);
}

// A refused call tells its completion at once, within the call, and leaves the running attempt and
// its completion alone. While a disconnect is under way a new connect is refused too; it has to
// wait until the socket has closed.
void StompClient::connectWithHeaders(const StompHeaders& headers, ConnectCompletion completion) {
    if (m_state != State::Idle && m_state != State::Closed) {
        Log::warn(kCategory, QStringLiteral("connect while a connection is open or opening: %1").arg(m_url.host()));
        if (completion)
            completion(std::nullopt, QStringLiteral("already connecting or connected"));
        return;
    }
    // Built now but sent by onOpened(). It is kept after that, because startHeartBeats() reads our
    // own heart-beat offer back from it.
    StompFrame connect("CONNECT");
    connect.headers.append(StompHeader{"accept-version", "1.2"});
    connect.headers.append(StompHeader{"host", headers.contains(QStringLiteral("host"))
                                                   ? headers.value(QStringLiteral("host")).toUtf8()
                                                   : m_url.host().toUtf8()});
    const StompHeartBeat none;
    connect.headers.append(StompHeader{"heart-beat", headers.contains(QStringLiteral("heart-beat"))
                                                         ? headers.value(QStringLiteral("heart-beat")).toUtf8()
                                                         : (m_heartBeat ? DefaultHeartBeat : none).toHeader()});
    // Names already set are skipped, so a caller can choose "host" and "heart-beat" through the
    // lookups above, but cannot change "accept-version".
    for (const StompHeader& h : toHeaders(headers))
        if (!connect.hasHeader(h.name))
            connect.headers.append(h);

    m_connectFrame = std::move(connect);
    m_completion = std::move(completion);
    // A fresh parser keeps half a frame from the last connection out of this one.
    m_parser = std::make_shared<StompParser>();
    m_pending.clear();
    // Null, not merely empty, means that this side has found no error; onClosed() relies on the
    // difference.
    m_closeError.clear();
    m_serverError.clear();
    m_disconnectReceipt.clear();
    m_state = State::Opening;
    // From here on, older subscription handles no longer match, and a feed() still running for the
    // previous connection drops its remaining frames.
    ++m_connection;
    Log::debug(kCategory, QStringLiteral("connecting to %1%2").arg(m_url.host(), m_url.path()));
    m_socket.open(m_url, m_handshakeHeaders);
}

void StompClient::onOpened() {
    // A disconnect asked for while the socket was opening has already changed the state; no
    // CONNECT may follow it.
    if (m_state != State::Opening)
        return;
    m_state = State::Connecting;
    m_lastHeard.start();
    write(m_connectFrame);
}

void StompClient::write(const StompFrame& frame) { m_socket.sendTextOrBinary(frame.encode()); }

void StompClient::onMessage(const QByteArray& bytes) {
    // Any bytes prove that the server is alive, so the clock restarts even for a message that is
    // then queued.
    m_lastHeard.start();
    // A message that comes while one is handled (a handler turned the loop) waits its turn.
    if (m_feeding) {
        m_pending.append(bytes);
        return;
    }
    // Handlers may disconnect or even destroy the client; what follows is then dropped.
    const QPointer<StompClient> self(this);
    m_feeding = true;
    feed(bytes, self);
    // Queued messages are fed in the order they came. The client is tested first, since the queue
    // is gone with it.
    while (self && !m_pending.isEmpty())
        feed(m_pending.takeFirst(), self);
    if (self)
        m_feeding = false;
}

void StompClient::feed(const QByteArray& bytes, const QPointer<StompClient>& self) {
    // The local pointer keeps the parser alive while it runs, even if a handler reconnects, which
    // replaces m_parser, or destroys the client.
    const std::shared_ptr<StompParser> parser = m_parser;
    const quint64 connection = m_connection;
    bool stopped = false;
    const bool ok = parser->feed(bytes, [&](const StompFrameView& frame) {
        if (stopped)
            return;
        handle(frame);
        // One message can hold several frames, and the rest are dropped once a handler has ended
        // the connection. The client's existence must be tested before its members are read. A
        // plain disconnectFromServer() does not stop the loop, as the awaited RECEIPT may be among
        // the remaining frames.
        if (!self || connection != m_connection || !m_closeError.isNull() || m_state == State::Closed)
            stopped = true;
    });
    // After a stop the parser's verdict no longer matters: the client may be gone or already on
    // another connection.
    if (!stopped && !ok)
        closeWithError(QStringLiteral("malformed frame from the server: ") + parser->errorString());
}

void StompClient::handle(const StompFrameView& frame) {
    if (!sameBytes(frame.command, "MESSAGE")) {
        handleOther(frame.toFrame());
        return;
    }
    const QByteArrayView id = frame.header("subscription");
    // Held for the call: the handler may unsubscribe itself.
    std::shared_ptr<const MessageViewHandler> handler;
    // Runs of messages for one subscription skip the lookup. A null m_lastId means that nothing is
    // remembered.
    if (!m_lastId.isNull() && sameBytes(id, m_lastId)) {
        handler = m_lastHandler;
    } else {
        // The key wraps the frame's bytes without copying them, which is enough for a lookup; what
        // is remembered below is the container's own key, which outlives the frame.
        const auto it = m_subscriptions.constFind(QByteArray::fromRawData(id.data(), id.size()));
        // Messages can still arrive for an id just unsubscribed; they are dropped.
        if (it == m_subscriptions.cend())
            return;
        m_lastId = it.key();
        m_lastHandler = handler = *it;
    }
    if (handler)
        (*handler)(frame);
}

// Has to follow each change to m_subscriptions; otherwise the shortcut in handle() would go on
// calling a handler that was removed or replaced.
void StompClient::forgetLastSubscription() {
    m_lastId = QByteArray();
    m_lastHandler.reset();
}

void StompClient::handleOther(const StompFrame& frame) {
    const QByteArray& command = frame.command;
    if (command == "CONNECTED") {
        if (m_state != State::Connecting)
            return;
        // The state changes before the completion runs, so that the completion can subscribe and
        // send right away.
        m_state = State::Connected;
        startHeartBeats(frame);
        Log::debug(kCategory, QStringLiteral("connected to %1%2").arg(m_url.host(), m_url.path()));
        if (auto completion = std::exchange(m_completion, nullptr))
            completion(frame, QString());
    } else if (command == "RECEIPT") {
        const QByteArray id = frame.header("receipt-id");
        // Taken out before the call, so a callback runs at most once.
        if (auto callback = m_receipts.take(id)) {
            const QPointer<StompClient> self(this);
            callback();
            if (!self)
                return;
        }
        // The server has confirmed our DISCONNECT, so the socket can close without waiting for the
        // timer.
        if (!m_disconnectReceipt.isEmpty() && id == m_disconnectReceipt) {
            m_receiptTimer.stop();
            m_socket.close();
        }
        emit receiptReceived(QString::fromUtf8(id));
    } else if (command == "ERROR") {
        m_serverError = frameError(frame);
        if (m_state == State::Opening || m_state == State::Connecting) {
            // Refused: the attempt ends here, and the connection with it.
            closeWithError(m_serverError);
            // Both this and onClosed() empty m_completion as they take it, so whichever comes
            // first is the one that calls it.
            if (auto completion = std::exchange(m_completion, nullptr))
                completion(frame, m_serverError);
            return;
        }
        // Once connected, an ERROR does not close the socket from this side. Its text stays in
        // m_serverError, to explain the close if one follows.
        Log::warn(kCategory, QStringLiteral("ERROR from %1: %2").arg(m_url.host(), m_serverError));
        emit errorReceived(frame);
    } else {
        Log::debug(kCategory, QStringLiteral("ignored %1 frame").arg(QString::fromUtf8(command.left(32))));
    }
}

void StompClient::closeWithError(const QString& error) {
    // The first error is kept, as later ones tend to be its consequences. An empty text is
    // replaced so that the reason is there to report.
    if (m_closeError.isNull())
        m_closeError = error.isEmpty() ? QStringLiteral("connection closed") : error;
    stopHeartBeats();
    if (m_state != State::Closed && m_state != State::Idle)
        m_state = State::Disconnecting;
    m_socket.close();
}

void StompClient::onClosed(const QString& socketError) {
    stopHeartBeats();
    m_receiptTimer.stop();
    // After disconnectFromServer() the server closing too is part of the goodbye.
    const bool asked = m_state == State::Disconnecting && m_closeError.isNull();
    m_state = State::Closed;
    // All of this is cleared before any callback runs, because a callback may connect again at
    // once. Callbacks still waiting for a receipt are dropped uncalled.
    m_subscriptions.clear();
    forgetLastSubscription();
    m_pending.clear();
    m_receipts.clear();
    m_disconnectReceipt.clear();

    QString error;
    // Our own error comes first. Otherwise an unasked close reports the socket's error, preceded
    // by the server's last ERROR if there was one, as in "access refused (connection reset)". A
    // close that was asked for leaves the error null.
    if (!m_closeError.isNull())
        error = m_closeError;
    else if (!asked && !socketError.isNull())
        error = m_serverError.isEmpty() ? socketError : m_serverError + QStringLiteral(" (") + socketError + u')';
    Log::debug(kCategory, QStringLiteral("disconnected from %1%2%3")
                              .arg(m_url.host(), m_url.path(), error.isNull() ? QString() : QStringLiteral(": ") + error));

    const QPointer<StompClient> self(this);
    // A completion still here means that CONNECTED never came; it is told so even when the close
    // was asked for.
    if (auto completion = std::exchange(m_completion, nullptr)) {
        completion(std::nullopt, error.isNull() ? QStringLiteral("connection closed before CONNECTED") : error);
        if (!self)
            return;
    }
    // Moved to a local first: a slot of the signal may start a new connection, whose own callback
    // must not be mixed up with this one.
    auto done = std::exchange(m_disconnectDone, nullptr);
    emit disconnected(error);
    if (self && done)
        done();
}

void StompClient::disconnectFromServer(std::function<void()> done) {
    switch (m_state) {
    case State::Connected: {
        stopHeartBeats();
        m_state = State::Disconnecting;
        m_disconnectDone = std::move(done);
        // Stored before the frame is written, so that the receipt is recognised whenever it
        // arrives.
        m_disconnectReceipt = "disconnect-" + QByteArray::number(m_nextReceipt++);
        write(StompFrame("DISCONNECT", {{"receipt", m_disconnectReceipt}}));
        m_receiptTimer.start(DisconnectReceiptTimeoutMs);
        break;
    }
    // Without a STOMP session there is nothing to say goodbye to, so the socket is simply closed;
    // onClosed() then tells the pending connect completion.
    case State::Opening:
    case State::Connecting:
        m_state = State::Disconnecting;
        m_disconnectDone = std::move(done);
        m_socket.close();
        break;
    case State::Disconnecting:
        // A further call while closing chains its callback behind the earlier one, so both run, in
        // the order given.
        if (done) {
            auto previous = std::move(m_disconnectDone);
            m_disconnectDone = [previous = std::move(previous), done = std::move(done)] {
                if (previous)
                    previous();
                done();
            };
        }
        break;
    case State::Idle:
    case State::Closed:
        // Nothing is open, so the callback runs from the event loop rather than inside this call,
        // and not at all if the client is destroyed first.
        if (done)
            QTimer::singleShot(0, this, std::move(done));
        break;
    }
}

StompSubscription StompClient::subscribe(const QString& destination, MessageHandler handler) {
    return subscribe(destination, {}, std::move(handler));
}

StompSubscription StompClient::subscribe(const QString& destination, const StompHeaders& headers,
                                         MessageHandler handler) {
    // An empty handler is passed on as empty; wrapped in the lambda it would look callable and
    // throw at the first message.
    if (!handler)
        return subscribeView(destination, headers, {});
    return subscribeView(destination, headers,
                         [handler = std::move(handler)](const StompFrameView& frame) { handler(frame.toFrame()); });
}

StompSubscription StompClient::subscribeView(const QString& destination, const StompHeaders& headers,
                                             MessageViewHandler handler) {
    // Nothing is remembered for later: subscriptions belong to one connection and have to be made
    // again after each connect.
    if (!isConnected())
        return {};
    QString id = headers.value(QStringLiteral("id"));
    if (id.isEmpty())
        id = QStringLiteral("sub-%1").arg(m_nextSubscription++);
    StompFrame frame("SUBSCRIBE", {{"id", id.toUtf8()}, {"destination", destination.toUtf8()}});
    // The id and destination set above win over headers of the same name.
    for (const StompHeader& h : toHeaders(headers))
        if (!frame.hasHeader(h.name))
            frame.headers.append(h);
    // Registered before the frame goes out, so no message can come ahead of its handler. Using an
    // id again replaces the earlier handler; a null entry marks a subscription whose messages are
    // ignored.
    m_subscriptions.insert(id.toUtf8(),
                           handler ? std::make_shared<const MessageViewHandler>(std::move(handler)) : nullptr);
    forgetLastSubscription();
    write(frame);
    Log::debug(kCategory, QStringLiteral("subscribed %1 to %2").arg(id, destination));

    StompSubscription subscription;
    subscription.m_client = this;
    subscription.m_id = id;
    subscription.m_connection = m_connection;
    return subscription;
}

// A handle from connection 1 with the id "news" must not end a "news" subscribed on connection 2,
// hence the comparison.
void StompClient::unsubscribe(const QString& id, quint64 connection, const StompHeaders& headers) {
    if (connection != m_connection || !isConnected())
        return;
    m_subscriptions.remove(id.toUtf8());
    forgetLastSubscription();
    StompFrame frame("UNSUBSCRIBE", {{"id", id.toUtf8()}});
    for (const StompHeader& h : toHeaders(headers))
        if (!frame.hasHeader(h.name))
            frame.headers.append(h);
    write(frame);
    Log::debug(kCategory, QStringLiteral("unsubscribed %1").arg(id));
}

// While not connected the message is dropped, not queued, and onReceipt is not called.
void StompClient::send(const QString& destination, const StompHeaders& headers, const QByteArray& body,
                       std::function<void()> onReceipt) {
    if (!isConnected())
        return;
    StompFrame frame("SEND", toHeaders(headers), body);
    // Set after the caller's headers, so these values win. The length counts bytes, which lets a
    // body contain NULs.
    frame.setHeader("destination", destination.toUtf8());
    frame.setHeader("content-length", QByteArray::number(body.size()));
    if (onReceipt) {
        // The counter is shared with disconnectFromServer(); the prefixes keep the two kinds of
        // receipt apart.
        const QByteArray receipt = "receipt-" + QByteArray::number(m_nextReceipt++);
        frame.setHeader("receipt", receipt);
        m_receipts.insert(receipt, std::move(onReceipt));
    }
    write(frame);
}

// Each direction is settled from both offers. In STOMP, "10000,10000" from us and "0,20000" from
// the server mean that we send every 20000 ms and expect nothing; an interval of 0 leaves its
// timer off.
void StompClient::startHeartBeats(const StompFrame& connected) {
    const StompHeartBeat ours = StompHeartBeat::parse(m_connectFrame.header("heart-beat"));
    const StompHeartBeat theirs = StompHeartBeat::parse(connected.header("heart-beat"));
    m_sendEvery = StompHeartBeat::sendInterval(ours, theirs);
    m_expectEvery = StompHeartBeat::receiveInterval(ours, theirs);
    if (m_sendEvery > 0)
        m_sendTimer.start(m_sendEvery);
    if (m_expectEvery > 0) {
        m_lastHeard.start();
        m_checkTimer.start(m_expectEvery);
    }
}

void StompClient::stopHeartBeats() {
    m_sendTimer.stop();
    m_checkTimer.stop();
}

// The server is given twice its interval before it counts as gone.
void StompClient::checkServerHeard() {
    // With 10000 ms expected, a silence of exactly 20000 still passes. As the check itself runs
    // every 10000 ms, a dead server is noticed after roughly two to three intervals.
    if (m_state != State::Connected || m_lastHeard.elapsed() <= 2 * qint64(m_expectEvery))
        return;
    closeWithError(QStringLiteral("no heart-beat from the server for %1 ms").arg(m_lastHeard.elapsed()));
}

} // namespace platform
