#pragma once

#include "trade/core/account/OVRINAccountManagerProtocol.h"

#include <QObject>
#include <QString>
#include <memory>

class OVRINWebSocketzqv;

// What the two chat sockets share: one STOMP connection to the market socket address +
// "/webSocket/front" and one subscription to a topic of the signed-in user
// (prefix + account id, with the headers "userId" and "imUserId"). The CONNECT frame
// carries the session token ("Authorization: Bearer ..."); the server gives a user's topics
// to that user only. Nothing is ever sent on the connection.
//
// The socket follows the trading-account manager: every current-account report renews the
// subscription (or connects), so a change of user or IM identity takes effect at the next
// report; after sign-out the report drops the subscription. Lost connections are repaired
// by the wrapper and the topic is subscribed again in the connect callback; a new session
// token ("kUserTokenChangeNotification") opens the connection again with it. Main thread.
class ChatTopicSocket : public QObject, public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    ~ChatTopicSocket() override;

    // Opens a new connection for the signed-in user (replacing the current one); nothing
    // when nobody is signed in.
    void connect();
    // Subscribes again on a live connection of the session, else connects.
    void reconnect();
    // Subscribes the user's topic; nothing when nobody is signed in.
    void ovrin_onSubAction();
    // Gives the subscription back and forgets it.
    void unsubscribe();

    void ovrin_onMTAccountManagerCurrentAccountChanged() override { reconnect(); }

    OVRINWebSocketzqv* webSocket() const { return m_webSocket.get(); }
    QString identifier() const { return m_identifier; }
    bool connected() const;
    // The topic of the signed-in user; empty when nobody is signed in.
    QString topicForSignedInUser() const;

    // The socket path and the header of the session token.
    static inline const QString kSocketPath = QStringLiteral("/webSocket/front");
    static QString socketUrl();

protected:
    explicit ChatTopicSocket(QString topicPrefix);
    // Follows the trading-account manager from now on.
    void followAccountReports();
    // One message of the topic.
    virtual void deliver(const QString& body) = 0;
    // After the topic was subscribed on a fresh connection.
    virtual void didSubscribe() {}

private:
    void onConnectAttempt(const QString& error);

    QString m_topicPrefix;
    std::unique_ptr<OVRINWebSocketzqv> m_webSocket;
    QString m_identifier;
};
