#include "sandbox/desks/push/PushGateway.h"

#include "sandbox/desks/user/ApiSessions.h"
#include "sandbox/desks/user/SessionAuthenticator.h"
#include "sandbox/transport/stomp/StompBroker.h"

#include <QJsonDocument>

namespace sandbox {
namespace {

constexpr int kPushesKept = 200;

} // namespace

PushGateway::PushGateway(StompBroker& broker, ApiSessions& sessions, QObject* parent)
    : QObject(parent), m_broker(broker) {
    // Only signed-in connections, each on its own queue.
    m_broker.setAccessControl(
        sessionAuthenticator(sessions, false),
        [](const QString& userId, const QString& destination) {
            return !userId.isEmpty() && destination == destinationFor(userId);
        });
}

QString PushGateway::destinationFor(const QString& userId) { return QStringLiteral("/queue/push_") + userId; }

QJsonObject PushGateway::payload(const QString& title, const QString& body, const QString& link) {
    return QJsonObject{{QStringLiteral("aps"),
                        QJsonObject{{QStringLiteral("alert"),
                                     QJsonObject{{QStringLiteral("title"), title}, {QStringLiteral("body"), body}}},
                                    {QStringLiteral("link"), link}}}};
}

int PushGateway::send(const QString& userId, const QJsonObject& payload) {
    const int delivered = m_broker.publish(destinationFor(userId), QJsonDocument(payload).toJson(QJsonDocument::Compact),
                                           {{"content-type", "application/json"}});
    m_sent.append(QJsonObject{{QStringLiteral("userId"), userId},
                              {QStringLiteral("delivered"), delivered},
                              {QStringLiteral("payload"), payload}});
    while (m_sent.size() > kPushesKept)
        m_sent.removeFirst();
    return delivered;
}

QJsonArray PushGateway::sent(const QString& userId) const {
    if (userId.isEmpty())
        return m_sent;
    QJsonArray mine;
    for (const QJsonValue& entry : m_sent)
        if (entry.toObject().value(QStringLiteral("userId")).toString() == userId)
            mine.append(entry);
    return mine;
}

} // namespace sandbox
