#pragma once

#include "platform/network/StompParser.h"
#include "sandbox/transport/stomp/DestinationPattern.h"

#include <QJsonObject>
#include <QObject>
#include <QTimer>
#include <initializer_list>
#include <vector>

class QWebSocket;

namespace sandbox {

class StompBroker;

// One client connection of a broker: reads its frames, answers them, delivers the
// messages of its subscriptions and keeps the heart-beats in both directions. It holds the
// client to the broker's limits: CONNECT in time, frame size, subscriptions, the bytes
// waiting for it; a closing connection that does not finish in time is cut.
class StompSession : public QObject {
    Q_OBJECT
public:
    struct Subscription {
        QByteArray id;
        DestinationPattern pattern;
        QByteArray ack;
    };

    StompSession(QWebSocket* socket, StompBroker* broker, QByteArray id);
    ~StompSession() override;

    const QByteArray& id() const { return m_id; }
    bool isConnected() const { return m_connected; }
    // Whom the connection acts for, as the broker's authenticator answered (null without one).
    const QString& principal() const { return m_principal; }
    // The "Authorization" header its CONNECT carried (empty without one).
    const QByteArray& credential() const { return m_credential; }
    const std::vector<Subscription>& subscriptions() const { return m_subscriptions; }
    // Bytes written to the client that it has not taken yet.
    qint64 waitingBytes() const;
    QJsonObject describe() const;

    // A MESSAGE for the subscription; the body and extra headers as given.
    void deliver(const Subscription& subscription, const QString& destination, const QByteArray& body,
                 const QList<platform::StompHeader>& headers, QByteArray& scratch);
    void sendRaw(const QByteArray& text);
    // An ERROR frame (unless the broker is silent), then the WebSocket is closed.
    void fail(const QByteArray& message, const QByteArray& detail = {}, const QByteArray& receiptId = {});
    void abort();
    void close();

private:
    void onBytes(QByteArrayView bytes);
    void handle(const platform::StompFrameView& frame);
    void onConnect(const platform::StompFrameView& frame);
    void onSubscribe(const platform::StompFrameView& frame);
    void onUnsubscribe(const platform::StompFrameView& frame);
    void onSend(const platform::StompFrameView& frame);
    // Whether the headers' values are within maxNameBytes; fails the session when not.
    bool namesFit(const platform::StompFrameView& frame, std::initializer_list<QByteArrayView> headers);
    void receipt(const platform::StompFrameView& frame);
    void send(const platform::StompFrame& frame);
    void sendBytes(const QByteArray& bytes);
    // Writes one message; a client that has fallen too far behind is cut off.
    void write(const QByteArray& bytes);

    QWebSocket* m_socket;
    StompBroker* m_broker;
    QByteArray m_id;
    platform::StompParser m_parser;
    bool m_connected = false;
    bool m_closing = false;
    QString m_principal;
    QByteArray m_credential;
    std::vector<Subscription> m_subscriptions;
    QTimer m_heartBeatTimer; // our heart-beats to the client
    QTimer m_silenceTimer;   // fires when the client has been silent too long
    QTimer m_deadline;       // CONNECT not come, or closing not finished, in time
};

} // namespace sandbox
