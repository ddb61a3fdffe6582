#include "platform/sdk/PushMessagingService.h"

#include "platform/core/DeploymentConfig.h"
#include "platform/core/Log.h"
#include "platform/sdk/LocalNotifier.h"

#include <QJsonDocument>
#include <QJsonObject>

PushMessagingService& PushMessagingService::shared() {
    static PushMessagingService service;
    return service;
}

void PushMessagingService::configure(std::function<void(const QString& token)> onToken) {
    m_onToken = std::move(onToken);
    m_configured = true;
}

void PushMessagingService::registerForRemoteNotifications() {
    m_registered = true;
    const QString token = platform::DeploymentConfig::string(QStringLiteral("pushToken"));
    if (m_configured && m_onToken && !token.isEmpty())
        m_onToken(token);
}

void PushMessagingService::listen(Channel channel) {
    stopListening();
    m_channel = std::move(channel);
    m_wanted = true;
    m_schedule = std::make_unique<platform::ReconnectSchedule>(
        m_channel.url.host(), [this] { open(); }, [this] { return m_wanted && !m_subscribed && !m_opening; });
    open();
}

void PushMessagingService::stopListening(std::function<void()> closed) {
    m_wanted = false;
    m_subscribed = false;
    m_opening = false;
    m_schedule.reset();
    if (m_client) {
        // Drop the client after the current turn: its own callbacks may be running.
        platform::StompClient* old = m_client.release();
        old->disconnect(this);
        old->disconnectFromServer([old, closed = std::move(closed)] {
            old->deleteLater();
            if (closed)
                closed();
        });
    } else if (closed) {
        closed();
    }
}

void PushMessagingService::open() {
    if (!m_wanted || !m_channel.url.isValid() || m_opening || m_subscribed)
        return;
    // The client of the attempt before is closed by now.
    if (m_client) {
        platform::StompClient* old = m_client.release();
        old->disconnect(this);
        old->deleteLater();
    }
    m_opening = true;
    const platform::StompHeaders headers = m_channel.connectHeaders ? m_channel.connectHeaders() : platform::StompHeaders{};
    m_client = std::make_unique<platform::StompClient>(m_channel.url);
    platform::StompClient* client = m_client.get();
    connect(client, &platform::StompClient::disconnected, this, [this, client](const QString&) {
        if (m_client.get() == client)
            closed();
    });
    client->connectWithHeaders(headers, [this, client](const std::optional<platform::StompFrame>& frame,
                                                       const QString& error) {
        if (m_client.get() != client)
            return;
        m_opening = false;
        if (!frame || !error.isNull())
            return;
        const platform::StompSubscription subscription =
            client->subscribe(m_channel.destination, [this](const platform::StompFrame& message) { received(message); });
        m_subscribed = subscription.isValid();
        if (m_subscribed && m_schedule)
            m_schedule->reset();
    });
}

void PushMessagingService::closed() {
    m_subscribed = false;
    m_opening = false;
    if (!m_wanted || !m_schedule)
        return;
    const double wait = m_schedule->retryLater();
    platform::Log::info(QStringLiteral("push"), QStringLiteral("push channel closed; opening again in %1 ms")
                                                    .arg(qint64(wait * double(m_schedule->unit().count()))));
}

void PushMessagingService::received(const platform::StompFrame& message) {
    const QJsonDocument document = QJsonDocument::fromJson(message.body);
    if (!document.isObject()) {
        platform::Log::warn(QStringLiteral("push"), QStringLiteral("a push that is not a JSON object was dropped"));
        return;
    }
    LocalNotifier::shared().deliverRemote(document.object().toVariantMap());
}
