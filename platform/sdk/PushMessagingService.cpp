#include "platform/sdk/PushMessagingService.h"

#include "platform/core/DeploymentConfig.h"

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
