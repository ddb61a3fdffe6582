/*
 * Keeps a STOMP client connected for each wrapper, replaces it on every new attempt, and fans
 * incoming messages out to the callers sharing a topic. A client's callbacks carry its pointer and
 * are dropped once m_stompClient points elsewhere, so a late signal cannot disturb the attempt
 * that followed. Losses and timeouts go through scheduleReconnect() to the schedule, which calls
 * back into ovrin_createAndConnectWebSocket(). Owner callbacks may destroy the wrapper, so a
 * QPointer to m_context is tested before members are touched again. The list of live wrappers lets
 * the end of a session reach connections of different owners.
 */
#include "foundation/socket/OVRINWebSocketzqv.h"

#include "foundation/network/OVRINNetworkHooks.h"

#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/network/StompClient.h"

#include <QPointer>
#include <QUrl>

namespace {

const QString kCategory = QStringLiteral("socket");
const QString kAuthorizationHeader = QStringLiteral("Authorization");
const QString kBearerPrefix = QStringLiteral("Bearer ");

// The wrappers alive, for the closing of a session's connections. Never destroyed: wrappers
// held by other statics end after this file's statics would have.
QList<OVRINWebSocketzqv*>& liveWrappers() {
    static auto* wrappers = new QList<OVRINWebSocketzqv*>;
    return *wrappers;
}

QList<OVRINWebSocketzqv::SessionConnectionCloser>& sessionConnectionClosers() {
    static auto* closers = new QList<OVRINWebSocketzqv::SessionConnectionCloser>;
    return *closers;
}

// Host and path: a query may carry credentials.
QString where(const QString& url) {
    const QUrl u(url);
    return u.host() + u.path();
}

} // namespace

void OVRINWebSocketzqv::setDefaultReconnectBaseDelay(int milliseconds) {
    platform::ReconnectSchedule::setDefaultUnit(std::chrono::milliseconds(milliseconds));
}

int OVRINWebSocketzqv::defaultReconnectBaseDelay() { return int(platform::ReconnectSchedule::defaultUnit().count()); }

OVRINWebSocketzqv::OVRINWebSocketzqv(const QString& socketUrl, const std::optional<Headers>& headers,
                                     ConnectBlock connectBlock)
    : m_socketUrl(socketUrl),
      m_socketHeaderDic(headers),
      m_connectBlock(std::move(connectBlock)),
      m_schedule(QUrl(socketUrl).host(), [this] { ovrin_createAndConnectWebSocket(); }, [this] { return wantsAttempt(); }) {
    liveWrappers().append(this);
    ovrin_createAndConnectWebSocket();
}

// m_socketHeaderDic has no value until the attempt started below stores the provider's first
// answer.
OVRINWebSocketzqv::OVRINWebSocketzqv(const QString& socketUrl, HeadersProvider headers, ConnectBlock connectBlock)
    : m_socketUrl(socketUrl),
      m_headersProvider(std::move(headers)),
      m_connectBlock(std::move(connectBlock)),
      m_schedule(QUrl(socketUrl).host(), [this] { ovrin_createAndConnectWebSocket(); }, [this] { return wantsAttempt(); }) {
    liveWrappers().append(this);
    ovrin_createAndConnectWebSocket();
}

// Signed out gives no value rather than an empty map. connectedAsSession() compares the optionals,
// and the two would differ. A token "abc" gives Authorization: "Bearer abc".
std::optional<OVRINWebSocketzqv::Headers> OVRINWebSocketzqv::sessionHeaders() {
    const QString token = OVRINNetworkHooks::currentToken();
    if (token.isEmpty())
        return std::nullopt;
    return Headers{{kAuthorizationHeader, kBearerPrefix + token}};
}

// The client may still be closing after this returns; the owner gets no status callback.
OVRINWebSocketzqv::~OVRINWebSocketzqv() {
    liveWrappers().removeOne(this);
    releaseClient();
}

bool OVRINWebSocketzqv::connected() const { return m_stompClient && m_stompClient->isConnected(); }

// Compares the headers the connection was made with against those of the session now, so it turns
// false when the token changes although the connection is still up.
bool OVRINWebSocketzqv::connectedAsSession() const { return connected() && m_socketHeaderDic == sessionHeaders(); }

bool OVRINWebSocketzqv::wantsAttempt() const { return !m_heldDisconnected && !connected() && !m_isConnecting; }

void OVRINWebSocketzqv::ovrin_createAndConnectWebSocket() {
    if (m_heldDisconnected || connected() || m_isConnecting)
        return;

    // The previous client is closed by now; it goes without a goodbye.
    if (m_stompClient) {
        // Cut off first, so that the old client can no longer report a loss. deleteLater() keeps
        // the object valid until control is back in the event loop, in case this runs inside one
        // of its signals.
        QObject::disconnect(m_stompClient, nullptr, &m_context, nullptr);
        m_stompClient->deleteLater();
        m_stompClient = nullptr;
    }
    // Asked anew for each attempt, so a retry picks up a changed token. The answer is kept because
    // carriesToken() and reportRefusedCredentials() need to know what was sent.
    if (m_headersProvider)
        m_socketHeaderDic = m_headersProvider();
    auto* client = new platform::StompClient(QUrl(m_socketUrl), m_socketHeaderDic.value_or(Headers{}), true);
    m_stompClient = client;
    QObject::connect(client, &platform::StompClient::disconnected, &m_context,
                     [this, client](const QString& error) { websocketDidDisconnect(client, error); });

    platform::Log::debug(kCategory, QStringLiteral("connecting %1").arg(where(m_socketUrl)));
    // Set before the client starts, so that a trigger arriving meanwhile cannot open a second
    // connection.
    m_isConnecting = true;
    // The timer is reused: without this, each attempt would add another timeout connection to
    // those of earlier attempts.
    m_attemptTimer.disconnect();
    m_attemptTimer.setSingleShot(true);
    QObject::connect(&m_attemptTimer, &QTimer::timeout, &m_context, [this, client] { attemptTimedOut(client); });
    // A unit of zero means no limit; a timer started with 0 ms would fail the attempt on the next
    // pass of the event loop. A unit of 1000 ms gives 10 * 1000 = 10000 ms.
    if (m_schedule.unit().count() > 0)
        m_attemptTimer.start(kAttemptTimeLimit * m_schedule.unit());
    const QPointer<QObject> alive(&m_context);
    client->connectWithHeaders(
        m_socketHeaderDic.value_or(Headers{}),
        [this, alive, client](const std::optional<platform::StompFrame>& frame, const QString& error) {
            if (!alive || client != m_stompClient)
                return;
            // The attempt is marked as over before the owner hears of it, so a reconnect() from a
            // callback is not held back by m_isConnecting.
            m_attemptTimer.stop();
            m_isConnecting = false;
            // Tasks left from the previous connection must go before the connect callback;
            // otherwise subscribeTo() there would join a dead task instead of subscribing on the
            // server.
            unSubscribeeAll();
            if (!error.isNull())
                reportRefusedCredentials(frame, error);
            const bool isConnected = connected();
            platform::Log::debug(kCategory, QStringLiteral("%1 %2").arg(
                                                where(m_socketUrl),
                                                error.isNull() ? QStringLiteral("connected") : QStringLiteral("not connected: ") + error));
            if (m_onStatusChangeBlock)
                m_onStatusChangeBlock(isConnected, error);
            if (!alive)
                return;
            if (m_connectBlock) {
                const Headers headers = frame ? frame->headerMap() : Headers{};
                const QString body = frame ? QString::fromUtf8(frame->body) : QString();
                m_connectBlock(this, headers, body, error);
                if (!alive)
                    return;
            }
            // Checked again because a callback may have disconnected. A failed attempt leaves the
            // schedule's step alone, so the waits keep growing.
            if (error.isNull() && connected())
                m_schedule.reset();
        });
}

void OVRINWebSocketzqv::attemptTimedOut(platform::StompClient* client) {
    if (client != m_stompClient || !m_isConnecting)
        return;
    platform::Log::info(kCategory, QStringLiteral("%1: no connection within %2 ms; trying again")
                                       .arg(where(m_socketUrl))
                                       .arg((kAttemptTimeLimit * m_schedule.unit()).count()));
    // Let go without a goodbye: nothing of this attempt reaches the owner.
    QObject::disconnect(client, nullptr, &m_context, nullptr);
    // With the pointer cleared, a late connect callback of this client fails its comparison and
    // returns. Clearing m_isConnecting lets wantsAttempt() agree to the next attempt.
    m_stompClient = nullptr;
    m_isConnecting = false;
    client->deleteLater();
    const QPointer<QObject> alive(&m_context);
    if (m_onStatusChangeBlock)
        m_onStatusChangeBlock(false, QStringLiteral("no connection within the time limit"));
    if (alive)
        scheduleReconnect();
}

void OVRINWebSocketzqv::reportRefusedCredentials(const std::optional<platform::StompFrame>& frame,
                                                 const QString& error) {
    // Only the broker's explicit refusal counts; a network failure or another ERROR must not end
    // the session.
    if (!frame || frame->command != "ERROR" || frame->header("message") != kNotAuthorisedMessage.toUtf8())
        return;
    const QString sent = m_socketHeaderDic.value_or(Headers{}).value(kAuthorizationHeader);
    if (!sent.startsWith(kBearerPrefix))
        return;
    // Taken from the headers sent, not from the current session, which may have changed since:
    // "Bearer abc" gives "abc".
    const QString token = sent.mid(kBearerPrefix.size());
    platform::Log::info(kCategory, QStringLiteral("%1 refused the session: %2").arg(where(m_socketUrl), error));
    // After this attempt's callbacks: signing out makes owners reconnect.
    platform::MainQueue::after(std::chrono::milliseconds::zero(), [token] { OVRINNetworkHooks::reportSessionRejected(token); }, &m_context);
}

void OVRINWebSocketzqv::websocketDidDisconnect(platform::StompClient* client, const QString& error) {
    if (client != m_stompClient)
        return;
    const QPointer<QObject> alive(&m_context);
    unSubscribeeAll();
    if (m_onStatusChangeBlock)
        m_onStatusChangeBlock(false, error);
    if (alive)
        scheduleReconnect();
}

void OVRINWebSocketzqv::reconnect() {
    // Lifted first, since scheduleReconnect() does nothing while held. It also does nothing while
    // connected, so new credentials take effect only after a disconnect().
    m_heldDisconnected = false;
    // Asked for (a new session's token, say): the schedule from its start, so an attempt at
    // once where the host can be reached.
    m_schedule.reset();
    scheduleReconnect();
}

// An attempt on its way is not tested here; wantsAttempt(), given to the schedule, and
// ovrin_createAndConnectWebSocket() both cover it.
void OVRINWebSocketzqv::scheduleReconnect() {
    if (m_heldDisconnected || connected())
        return;
    m_schedule.retryLater();
}

void OVRINWebSocketzqv::disconnect() {
    // Held before anything is torn down, so that nothing triggered on the way can schedule an
    // attempt.
    m_heldDisconnected = true;
    m_schedule.cancel();
    m_attemptTimer.stop();
    unSubscribeeAll();
    releaseClient();
    m_isConnecting = false;
    // A null error sets this apart from a loss reported with a text. It comes last because the
    // owner may destroy the wrapper in it.
    if (m_onStatusChangeBlock)
        m_onStatusChangeBlock(false, QString());
}

// The headers outlive their connection, so a match does not mean that the socket is open.
bool OVRINWebSocketzqv::carriesToken(const QString& token) const {
    return !token.isEmpty() && m_socketHeaderDic.value_or(Headers{}).value(kAuthorizationHeader) == kBearerPrefix + token;
}

void OVRINWebSocketzqv::closeConnectionsOfSession(const QString& token, std::function<void()> done) {
    // Counts the connections still closing; the last one closed runs done.
    struct Closing {
        // Starts at 1 for the function itself, so closings that finish at once cannot run done
        // early. Two clients and one closer raise it to 4; their three calls and the final close()
        // bring it to 0.
        int open = 1;
        std::function<void()> done;
        void close() {
            if (--open == 0 && done)
                std::exchange(done, nullptr)();
        }
    };
    auto closing = std::make_shared<Closing>();
    closing->done = std::move(done);
    // A status callback may release wrappers: each one is looked up again before its turn.
    const QList<OVRINWebSocketzqv*> wrappers = liveWrappers();
    // Walks a copy, because a wrapper's destructor edits the live list. contains() compares
    // pointers only, so a destroyed wrapper is skipped without being read.
    for (OVRINWebSocketzqv* socket : wrappers) {
        if (!liveWrappers().contains(socket) || !socket->carriesToken(token))
            continue;
        platform::Log::debug(kCategory, QStringLiteral("closing %1: the session ends").arg(where(socket->m_socketUrl)));
        socket->m_heldDisconnected = true;
        socket->m_schedule.cancel();
        socket->m_attemptTimer.stop();
        socket->unSubscribeeAll();
        // Counted only with a client: releaseClient() never calls closed without one, and done
        // would then wait for ever.
        if (socket->m_stompClient) {
            ++closing->open;
            socket->releaseClient([closing] { closing->close(); });
        }
        socket->m_isConnecting = false;
        if (socket->m_onStatusChangeBlock)
            socket->m_onStatusChangeBlock(false, QString());
    }
    if (!token.isEmpty())
        for (const SessionConnectionCloser& closer : sessionConnectionClosers()) {
            ++closing->open;
            closer(token, [closing] { closing->close(); });
        }
    closing->close();
}

// Closers are never removed, so each must stay callable for as long as sessions can end.
void OVRINWebSocketzqv::addSessionConnectionCloser(SessionConnectionCloser closer) {
    if (closer)
        sessionConnectionClosers().append(std::move(closer));
}

void OVRINWebSocketzqv::releaseClient(std::function<void()> closed) {
    // Cleared first, so connected() is false at once and late callbacks no longer match.
    platform::StompClient* client = std::exchange(m_stompClient, nullptr);
    if (!client)
        return;
    // Without this, a deliberate close could reach websocketDidDisconnect() and schedule a retry.
    QObject::disconnect(client, nullptr, &m_context, nullptr);
    // Captures the client but not the wrapper, because the closing may finish after the wrapper is
    // destroyed.
    client->disconnectFromServer([client, closed = std::move(closed)] {
        client->deleteLater();
        if (closed)
            closed();
    });
}

QString OVRINWebSocketzqv::subscribeTo(const QString& topic, MessageHandler messageHandler) {
    return subscribeTo(topic, Headers{}, std::move(messageHandler));
}

QString OVRINWebSocketzqv::subscribeTo(const QString& topic, const Headers& headers, MessageHandler messageHandler) {
    return subscribe(topic, headers, {QString(), std::move(messageHandler), {}});
}

QString OVRINWebSocketzqv::subscribeFramesTo(const QString& topic, const Headers& headers, FrameHandler frameHandler) {
    return subscribe(topic, headers, {QString(), {}, std::move(frameHandler)});
}

QString OVRINWebSocketzqv::subscribe(const QString& topic, const Headers& headers,
                                     OVRINSubscribeTaskzqv::Subscriber subscriber) {
    if (!connected()) {
        scheduleReconnect();
        return QString();
    }
    // A later caller joins the existing server subscription, so its headers are not used.
    if (const auto task = ovrin_subTaskWithTopic(topic)) {
        // The first caller holds the task's own identifier and later ones add a counter shared by
        // all topics: with "s1" for the task, the wrapper's first joining caller gets "s1#1".
        subscriber.identifier = task->taskIdentifer + u'#' + QString::number(++m_nextCaller);
        task->reference();
        task->subscribers.append(subscriber);
        return subscriber.identifier;
    }

    // The frame callback needs the task, but the task needs the subscription that this call
    // returns. The empty holder bridges the gap and is filled below. Being weak, it lets a
    // released task end, and late frames are dropped.
    auto holder = std::make_shared<std::weak_ptr<OVRINSubscribeTaskzqv>>();
    const QPointer<QObject> alive(&m_context);
    const platform::StompSubscription sub =
        m_stompClient->subscribeView(topic, headers, [this, alive, holder](const platform::StompFrameView& frame) {
            if (const std::shared_ptr<OVRINSubscribeTaskzqv> task = holder->lock(); task && alive)
                deliver(task, frame, alive);
        });
    if (!sub.isValid())
        return QString();
    auto task = std::make_shared<OVRINSubscribeTaskzqv>(topic, sub);
    subscriber.identifier = task->taskIdentifer;
    task->subscribers.append(std::move(subscriber));
    *holder = task;
    m_subTaskArray.append(task);
    platform::Log::debug(kCategory, QStringLiteral("subscribed %1 on %2").arg(topic, where(m_socketUrl)));
    return task->taskIdentifer;
}

void OVRINWebSocketzqv::deliver(const std::shared_ptr<OVRINSubscribeTaskzqv>& task,
                                const platform::StompFrameView& frame, const QPointer<QObject>& alive) {
    // Text forms are made once per message, and only for callers that take text.
    std::optional<std::pair<Headers, QString>> text;
    // A copy, since handlers may subscribe or unsubscribe during the loop. A caller added
    // meanwhile starts with the next message.
    const QList<OVRINSubscribeTaskzqv::Subscriber> subscribers = task->subscribers;
    for (const auto& s : subscribers) {
        // A handler may release its own or another caller's share, or the wrapper.
        if (!alive)
            return;
        if (!task->holds(s.identifier))
            continue;
        if (s.frameHandler) {
            s.frameHandler(this, frame);
        } else if (s.handler) {
            if (!text)
                text.emplace(frame.headerMap(), QString::fromUtf8(frame.body));
            s.handler(this, text->first, text->second);
        }
    }
}

void OVRINWebSocketzqv::unSubscribe(const QString& identifier) {
    if (identifier.isEmpty())
        return;
    // Looked up through the callers still held, so releasing an identifier twice cannot take
    // another caller's share. The local pointer keeps the task alive after its removal from the
    // list.
    const std::shared_ptr<OVRINSubscribeTaskzqv> task = ovrin_subTaskWithTaskIdentifer(identifier);
    if (!task)
        return;
    task->removeSubscriber(identifier);
    task->cancleReference();
    if (task->count <= 0) {
        task->stompSubTask.unsubscribe();
        m_subTaskArray.removeOne(task);
        platform::Log::debug(kCategory, QStringLiteral("unsubscribed %1").arg(task->topic));
    }
}

void OVRINWebSocketzqv::unSubscribeeAll() {
    if (m_subTaskArray.isEmpty())
        return;
    // The member is emptied first, so that code reached from unsubscribe() finds no half-ended
    // tasks.
    const auto tasks = std::exchange(m_subTaskArray, {});
    for (const auto& task : tasks) {
        // Makes holds() fail for the remaining callers if deliver() is in the middle of this task.
        task->subscribers.clear();
        task->stompSubTask.unsubscribe();
    }
}

void OVRINWebSocketzqv::sendTo(const QString& destination, const Headers& headers, const QString& body) {
    if (m_stompClient)
        m_stompClient->send(destination, headers, body.toUtf8());
}

std::shared_ptr<OVRINSubscribeTaskzqv> OVRINWebSocketzqv::ovrin_subTaskWithTopic(const QString& topic) const {
    // Null and empty QStrings compare equal, so a null topic would otherwise match a task with an
    // empty one.
    if (topic.isNull())
        return nullptr;
    for (const auto& task : m_subTaskArray)
        if (task->topic == topic)
            return task;
    return nullptr;
}

std::shared_ptr<OVRINSubscribeTaskzqv> OVRINWebSocketzqv::ovrin_subTaskWithTaskIdentifer(const QString& identifier) const {
    if (identifier.isNull())
        return nullptr;
    // Asks the task's callers rather than comparing taskIdentifer, whose first holder may have
    // left while others remain.
    for (const auto& task : m_subTaskArray)
        if (task->holds(identifier))
            return task;
    return nullptr;
}
