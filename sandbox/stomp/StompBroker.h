#pragma once

#include "platform/network/StompFrame.h"

#include <QJsonArray>
#include <QObject>
#include <QSet>
#include <QString>

class QWebSocket;

namespace sandbox {

class StompSession;

// A STOMP 1.2 broker for the WebSocket connections of one socket path: CONNECT with
// heart-beats, SUBSCRIBE with destination patterns, UNSUBSCRIBE, SEND routed to the
// subscribers, MESSAGE, RECEIPT, ERROR and DISCONNECT. Also the faults tests ask for:
// dropping connections, going silent, refusing CONNECT, sending raw (malformed) text.
class StompBroker : public QObject {
    Q_OBJECT
public:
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

    // Sends a MESSAGE to every subscription whose pattern matches the destination; returns
    // how many were sent.
    int publish(const QString& destination, const QByteArray& body,
                const QList<platform::StompHeader>& headers = {});
    bool hasSubscriber(const QString& destination) const;

    // What the broker offers in CONNECTED: how often it can send and wants to receive.
    void setHeartBeat(platform::StompHeartBeat heartBeat) { m_heartBeat = heartBeat; }
    platform::StompHeartBeat heartBeat() const { return m_heartBeat; }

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
    bool watchesFrames() const;

    QString m_path;
    QSet<StompSession*> m_sessions;
    platform::StompHeartBeat m_heartBeat{10000, 10000};
    bool m_silent = false;
    QString m_refusal;
    quint64 m_messageCounter = 0;
    quint64 m_sessionCounter = 0;
    QByteArray m_scratch;
};

} // namespace sandbox
