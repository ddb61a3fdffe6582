#pragma once

#include "platform/network/StompFrame.h"
#include "platform/network/StompParser.h"
#include "sandbox/transport/stomp/DestinationPattern.h"
#include "sandbox/transport/stomp/OwnedTopics.h"
#include "sandbox/transport/stomp/StompLimits.h"

#include <QJsonArray>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QWebSocket;

namespace sandbox {

class StompSession;

// A STOMP 1.2 broker for the WebSocket connections of one socket path: CONNECT with
// heart-beats, SUBSCRIBE with destination patterns, UNSUBSCRIBE, SEND routed to the
// subscribers, MESSAGE, RECEIPT, ERROR and DISCONNECT. Frames go out as text messages, or
// as binary ones when their bytes are not UTF-8. Each connection is held to the limits:
// subscriptions, frame size, bytes waiting for a slow client. Clients SEND only to the
// destinations opened to them, never to one the server publishes itself. Also the faults
// tests ask for: dropping connections, going silent, refusing CONNECT, sending raw
// (malformed) text.
//
// Access: the authenticator reads each CONNECT and names whom the connection acts for (a
// user id, or empty for an anonymous one) or refuses it ("not authorised"). Subscriptions
// are held to the path's owned topics (see OwnedTopics: a user's topics reach that user
// only) and then to the subscribe guard, when one is set; a refused one is answered with
// an ERROR "not allowed" naming the reason.
class StompBroker : public QObject {
    Q_OBJECT
public:
    // Reads a CONNECT frame and answers whom the connection acts for (empty: nobody in
    // particular); none refuses it.
    using ConnectAuthenticator = std::function<std::optional<QString>(const platform::StompFrameView& connect)>;
    // Whether that principal may subscribe to the destination.
    using SubscribeGuard = std::function<bool(const QString& principal, const QString& destination)>;

    enum class DropMode {
        Abort, // the TCP connection is cut, no closing handshake
        Close, // a WebSocket close
        Error, // an ERROR frame, then a WebSocket close
    };

    explicit StompBroker(QString path, QObject* parent = nullptr);
    ~StompBroker() override;

    const QString& path() const { return m_path; }

    // Takes over a connected WebSocket.
    void accept(QWebSocket* socket);

    // Sends a MESSAGE to every subscription whose pattern matches the destination, when the
    // release lets it go (see setRelease); returns how many subscriptions it goes to.
    int publish(const QString& destination, const QByteArray& body,
                const QList<platform::StompHeader>& headers = {});
    // When a message goes: the release is handed the sending and runs it now, later, or
    // never (the server's runs it once the database keeps what the message tells of, and
    // drops it with a change undone). Without one a message goes at once.
    using Release = std::function<void(std::function<void()> send)>;
    void setRelease(Release release) { m_release = std::move(release); }
    bool hasSubscriber(const QString& destination) const;

    // What the broker offers in CONNECTED: how often it can send and wants to receive.
    void setHeartBeat(platform::StompHeartBeat heartBeat) { m_heartBeat = heartBeat; }
    platform::StompHeartBeat heartBeat() const { return m_heartBeat; }

    // Frame sizes and the CONNECT time-out hold for connections made from now on, the
    // rest at once.
    void setLimits(const StompLimits& limits) { m_limits = limits; }
    const StompLimits& limits() const { return m_limits; }
    // Whether another connection is taken (maxSessions).
    bool acceptsSession() const { return m_sessions.size() < m_limits.maxSessions; }

    // Which destinations a client's SEND may reach: one matching a pattern opened to clients
    // and none of the server's own (those the server publishes, whatever is opened).
    void setServerDestinations(const QStringList& patterns);
    void setClientDestinations(const QStringList& patterns);
    QStringList clientDestinations() const;
    bool acceptsClientSend(const QString& destination) const;

    // Who may connect and where a connection may subscribe besides the owned topics.
    // Without them (the default) every connection is taken as anonymous and every
    // subscription the owned topics allow. Set before connections are accepted.
    void setAccessControl(ConnectAuthenticator authenticator, SubscribeGuard guard);
    void setAuthenticator(ConnectAuthenticator authenticator) { m_authenticator = std::move(authenticator); }
    const ConnectAuthenticator& authenticator() const { return m_authenticator; }
    const SubscribeGuard& subscribeGuard() const { return m_subscribeGuard; }

    // The topics of this path that belong to one user each: a row such as
    // "/topic/login_{userId}" (see OwnedTopics). False for a row that is not valid.
    bool addOwnedTopic(const QString& row) { return m_ownedTopics.add(row); }
    const OwnedTopics& ownedTopics() const { return m_ownedTopics; }
    // Whether a connection acting for the principal may subscribe to the destination
    // pattern: the owned topics, then the guard. When not, why.
    bool allowsSubscription(const QString& principal, const QString& destination, QString* why = nullptr) const;

    // Ends the connections the predicate picks: an ERROR with the message, then the close;
    // they receive nothing more. Answers how many were ended.
    int endSessions(const std::function<bool(const StompSession& session)>& ended, const QByteArray& message);

    // Faults.
    void dropAll(DropMode mode, const QString& message = {});
    void setSilent(bool silent) { m_silent = silent; }
    bool isSilent() const { return m_silent; }
    // A refusing broker answers CONNECT with an ERROR carrying this message and closes.
    void setRefusal(const QString& message) { m_refusal = message; }
    const QString& refusal() const { return m_refusal; }
    // Sends the text as it is, as one WebSocket text message, to every connection.
    int sendRaw(const QString& text);

    int sessionCount() const { return int(m_sessions.size()); }
    int connectedCount() const;
    // The sessions with their subscriptions, for tests to look at.
    QJsonArray describe() const;

    QByteArray nextMessageId() { return QByteArray::number(++m_messageCounter); }

signals:
    // A frame arrived from a client; tests and extensions look at them.
    void frameReceived(const QString& sessionId, const platform::StompFrame& frame);
    void sessionClosed(const QString& sessionId);

private:
    friend class StompSession;
    void remove(StompSession* session);
    // The subscriptions the destination reaches now.
    int subscriptionsOf(const QString& destination) const;
    void send(const QString& destination, const QByteArray& body, const QList<platform::StompHeader>& headers);
    bool watchesFrames() const;

    QString m_path;
    QSet<StompSession*> m_sessions;
    StompLimits m_limits;
    std::vector<DestinationPattern> m_serverDestinations;
    std::vector<DestinationPattern> m_clientDestinations;
    platform::StompHeartBeat m_heartBeat{10000, 10000};
    bool m_silent = false;
    QString m_refusal;
    ConnectAuthenticator m_authenticator;
    SubscribeGuard m_subscribeGuard;
    OwnedTopics m_ownedTopics;
    quint64 m_messageCounter = 0;
    quint64 m_sessionCounter = 0;
    QByteArray m_scratch;
    Release m_release;
};

} // namespace sandbox
