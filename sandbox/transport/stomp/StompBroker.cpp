/*
 * Keeps the STOMP sessions of one path and carries published messages to the subscriptions whose
 * patterns match. accept() adds a session and remove() takes it out; in between, publish() sends
 * at once or through m_release, and the access rules and destination lists decide what clients may
 * subscribe and send to. Loops that write to sessions walk a copy of the set, and remove() delays
 * deletion, so the copied pointers outlast a session that closes during the loop.
 */
#include "sandbox/transport/stomp/StompBroker.h"

#include "sandbox/transport/stomp/StompSession.h"

#include <QMetaMethod>
#include <QPointer>
#include <QWebSocket>
#include <algorithm>

namespace sandbox {

StompBroker::StompBroker(QString path, QObject* parent) : QObject(parent), m_path(std::move(path)) {}

StompBroker::~StompBroker() {
    // The set is emptied and the signals cut first, so a remove() call during the deletions finds
    // nothing and emits no sessionClosed.
    const QSet<StompSession*> sessions = m_sessions;
    m_sessions.clear();
    for (StompSession* session : sessions) {
        session->disconnect(this);
        delete session;
    }
}

void StompBroker::setAccessControl(ConnectAuthenticator authenticator, SubscribeGuard guard) {
    m_authenticator = std::move(authenticator);
    m_subscribeGuard = std::move(guard);
}

// The owned topics come first and the guard can only narrow what they allow. Without a guard their
// answer stands.
bool StompBroker::allowsSubscription(const QString& principal, const QString& destination, QString* why) const {
    if (!m_ownedTopics.allows(principal, destination, why))
        return false;
    if (m_subscribeGuard && !m_subscribeGuard(principal, destination)) {
        if (why)
            *why = destination;
        return false;
    }
    return true;
}

void StompBroker::accept(QWebSocket* socket) {
    auto* session = new StompSession(socket, this, "s-" + QByteArray::number(++m_sessionCounter));
    m_sessions.insert(session);
}

void StompBroker::remove(StompSession* session) {
    // Only the call that really takes the session out goes on, so a repeated one neither emits nor
    // deletes twice. deleteLater() lets a session that is still running its own code finish.
    if (m_sessions.remove(session)) {
        emit sessionClosed(QString::fromUtf8(session->id()));
        session->deleteLater();
    }
}

bool StompBroker::watchesFrames() const {
    static const QMetaMethod signal = QMetaMethod::fromSignal(&StompBroker::frameReceived);
    return isSignalConnected(signal);
}

int StompBroker::publish(const QString& destination, const QByteArray& body,
                         const QList<platform::StompHeader>& headers) {
    // Counted at the time of the call. With m_release set, send() matches again when the closure
    // runs, so the sessions reached then may differ from this number.
    const int reached = subscriptionsOf(destination);
    if (!m_release) {
        send(destination, body, headers);
        return reached;
    }
    // The closure may run after the broker is gone, hence the QPointer; the message is captured by
    // value because the caller's references may no longer hold.
    m_release([broker = QPointer<StompBroker>(this), destination, body, headers] {
        if (broker)
            broker->send(destination, body, headers);
    });
    return reached;
}

int StompBroker::subscriptionsOf(const QString& destination) const {
    int count = 0;
    for (const StompSession* session : m_sessions)
        if (session->isConnected())
            for (const StompSession::Subscription& sub : session->subscriptions())
                count += sub.pattern.matches(destination) ? 1 : 0;
    return count;
}

void StompBroker::send(const QString& destination, const QByteArray& body, const QList<platform::StompHeader>& headers) {
    const QSet<StompSession*> sessions = m_sessions; // a session may close while we write
    for (StompSession* session : sessions) {
        if (!session->isConnected())
            continue;
        for (const StompSession::Subscription& sub : session->subscriptions())
            if (sub.pattern.matches(destination))
                session->deliver(sub, destination, body, headers, m_scratch);
    }
}

bool StompBroker::hasSubscriber(const QString& destination) const {
    for (const StompSession* session : m_sessions)
        for (const StompSession::Subscription& sub : session->subscriptions())
            if (session->isConnected() && sub.pattern.matches(destination))
                return true;
    return false;
}

int StompBroker::endSessions(const std::function<bool(const StompSession& session)>& ended, const QByteArray& message) {
    int count = 0;
    const QSet<StompSession*> sessions = m_sessions;
    for (StompSession* session : sessions) {
        // Sessions that are not connected are passed over without asking the predicate, and are
        // not counted.
        if (!session->isConnected() || !ended(*session))
            continue;
        session->fail(message);
        ++count;
    }
    return count;
}

// Unlike endSessions(), this takes in sessions that are not connected as well.
void StompBroker::dropAll(DropMode mode, const QString& message) {
    const QSet<StompSession*> sessions = m_sessions;
    for (StompSession* session : sessions) {
        switch (mode) {
        case DropMode::Abort: session->abort(); break;
        case DropMode::Close: session->close(); break;
        case DropMode::Error:
            session->fail(message.isEmpty() ? QByteArrayLiteral("connection dropped") : message.toUtf8());
            break;
        }
    }
}

namespace {

std::vector<DestinationPattern> destinationPatternsOf(const QStringList& texts) {
    std::vector<DestinationPattern> patterns;
    patterns.reserve(size_t(texts.size()));
    for (const QString& text : texts)
        patterns.emplace_back(text);
    return patterns;
}

bool anyDestinationPatternMatches(const std::vector<DestinationPattern>& patterns, const QString& destination) {
    return std::any_of(patterns.cbegin(), patterns.cend(),
                       [&](const DestinationPattern& p) { return p.matches(destination); });
}

} // namespace

// Replaces the whole list; nothing is added to the former one.
void StompBroker::setServerDestinations(const QStringList& patterns) {
    m_serverDestinations = destinationPatternsOf(patterns);
}

void StompBroker::setClientDestinations(const QStringList& patterns) {
    m_clientDestinations = destinationPatternsOf(patterns);
}

QStringList StompBroker::clientDestinations() const {
    QStringList texts;
    for (const DestinationPattern& pattern : m_clientDestinations)
        texts.append(pattern.text());
    return texts;
}

bool StompBroker::acceptsClientSend(const QString& destination) const {
    return anyDestinationPatternMatches(m_clientDestinations, destination)
           && !anyDestinationPatternMatches(m_serverDestinations, destination);
}

int StompBroker::sendRaw(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    const QSet<StompSession*> sessions = m_sessions;
    for (StompSession* session : sessions)
        session->sendRaw(bytes);
    // The number of sessions held after the writes, connected or not.
    return int(m_sessions.size());
}

int StompBroker::connectedCount() const {
    int count = 0;
    for (const StompSession* session : m_sessions)
        count += session->isConnected() ? 1 : 0;
    return count;
}

// The sessions come in the order of the QSet, which is not fixed, so callers cannot rely on
// positions.
QJsonArray StompBroker::describe() const {
    QJsonArray sessions;
    for (const StompSession* session : m_sessions)
        sessions.append(session->describe());
    return sessions;
}

} // namespace sandbox
