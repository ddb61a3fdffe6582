#include "sandbox/push/PushGateway.h"

#include "sandbox/api/ApiSessions.h"
#include "sandbox/stomp/StompBroker.h"

#include <QJsonDocument>

namespace sandbox {
namespace {

constexpr int kPushesKept = 200;

// The bearer token of an "Authorization" header; empty when it is not one.
QString pushBearerToken(QByteArrayView header) {
    const QString text = QString::fromUtf8(header).trimmed();
    const QString prefix = QStringLiteral("Bearer ");
    return text.startsWith(prefix) ? text.mid(prefix.size()).trimmed() : QString();
}

} // namespace

PushGateway::PushGateway(StompBroker& broker, ApiSessions& sessions, QObject* parent)
    : QObject(parent), m_broker(broker) {
    ApiSessions* known = &sessions;
    m_broker.setAccessControl(
        [known](const platform::StompFrameView& connect) -> std::optional<QString> {
            const QString token = pushBearerToken(connect.header("Authorization"));
            if (token.isEmpty())
                return std::nullopt;
            const std::optional<ApiSessions::Session> session = known->find(token);
            if (!session)
                return std::nullopt;
            return session->userId;
        },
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
