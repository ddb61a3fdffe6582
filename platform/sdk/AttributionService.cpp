#include "platform/sdk/AttributionService.h"

#include "platform/core/Log.h"

#include <QUuid>

AttributionService& AttributionService::shared() {
    static AttributionService service;
    return service;
}

void AttributionService::start(const QString& appToken, const QString& environment,
                               std::function<void(const QString& deviceId)> onAttributionChanged) {
    m_appToken = appToken;
    m_environment = environment;
    if (m_deviceId.isEmpty())
        m_deviceId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_started = true;
    platform::Log::info(QStringLiteral("attribution"), QStringLiteral("started (%1)").arg(environment));
    if (onAttributionChanged)
        onAttributionChanged(m_deviceId);
}

void AttributionService::trackLaunch() {
    if (m_started)
        ++m_launches;
}

void AttributionService::trackEvent(const Event& event) {
    if (!m_started || event.token.isEmpty())
        return;
    m_events.append(event);
    platform::Log::debug(QStringLiteral("attribution"), QStringLiteral("event %1").arg(event.token));
}
