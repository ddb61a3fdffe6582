#include "platform/sdk/PushMessagingService.h"

#include "platform/core/DeploymentConfig.h"
#include "platform/core/Log.h"
#include "platform/sdk/LocalNotifier.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr int kPushFirstRetryMs = 1000;
constexpr int kPushLongestRetryMs = 30000;

} // namespace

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
    m_retryDelayMs = 0;
    open();
}

void PushMessagingService::stopListening(std::function<void()> closed) {
    m_wanted = false;
    m_subscribed = false;
    m_retry.stop();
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
    if (!m_wanted || !m_channel.url.isValid())
        return;
    const platform::StompHeaders headers = m_channel.connectHeaders ? m_channel.connectHeaders() : platform::StompHeaders{};
    m_client = std::make_unique<platform::StompClient>(m_channel.url);
    platform::StompClient* client = m_client.get();
    connect(client, &platform::StompClient::disconnected, this, [this, client](const QString&) {
        if (m_client.get() == client)
            closed();
    });
    client->connectWithHeaders(headers, [this, client](const std::optional<platform::StompFrame>& frame,
                                                       const QString& error) {
        if (m_client.get() != client || !frame || !error.isNull())
            return;
        const platform::StompSubscription subscription =
            client->subscribe(m_channel.destination, [this](const platform::StompFrame& message) { received(message); });
        m_subscribed = subscription.isValid();
        if (m_subscribed)
            m_retryDelayMs = 0;
    });
}

void PushMessagingService::closed() {
    m_subscribed = false;
    if (!m_wanted)
        return;
    m_retryDelayMs = m_retryDelayMs == 0 ? kPushFirstRetryMs : std::min(m_retryDelayMs * 2, kPushLongestRetryMs);
    platform::Log::info(QStringLiteral("push"), QStringLiteral("push channel closed; opening again in %1 ms").arg(m_retryDelayMs));
    m_retry.disconnect();
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, [this] { open(); });
    m_retry.start(m_retryDelayMs);
}

void PushMessagingService::received(const platform::StompFrame& message) {
    const QJsonDocument document = QJsonDocument::fromJson(message.body);
    if (!document.isObject()) {
        platform::Log::warn(QStringLiteral("push"), QStringLiteral("a push that is not a JSON object was dropped"));
        return;
    }
    LocalNotifier::shared().deliverRemote(document.object().toVariantMap());
}
