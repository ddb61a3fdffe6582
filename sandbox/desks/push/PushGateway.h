#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

namespace sandbox {

class ApiSessions;
class StompBroker;

// The push service of the sandbox: the app's push stand-in keeps a STOMP connection to
// its socket path, signed in with the user's bearer token ("Authorization" of CONNECT),
// and subscribes to its user's queue, "/queue/push_<userId>"; no other queue is open to
// it. A push is {"aps": {"alert": {"title", "body"}, "link"}}, as the phone delivers it.
// Pushes sent while the user has no connection are not kept for later.
class PushGateway : public QObject {
    Q_OBJECT
public:
    PushGateway(StompBroker& broker, ApiSessions& sessions, QObject* parent = nullptr);

    static QString destinationFor(const QString& userId);
    static QJsonObject payload(const QString& title, const QString& body, const QString& link);

    // Sends the push to the user's connections; answers how many received it.
    int send(const QString& userId, const QJsonObject& payload);
    // The pushes sent to the user (every user for an empty id), oldest first:
    // {userId, delivered, payload}.
    QJsonArray sent(const QString& userId) const;

private:
    StompBroker& m_broker;
    QJsonArray m_sent;
};

} // namespace sandbox
