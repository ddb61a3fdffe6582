#include "foundation/network/OVRINNetworkHooks.h"

#include "platform/core/DeploymentConfig.h"
#include "platform/core/Log.h"

OVRINNetworkHooks& OVRINNetworkHooks::shared() {
    static OVRINNetworkHooks hooks;
    return hooks;
}

QVariantMap OVRINNetworkHooks::currentDeviceInfoConfig() {
    const auto& h = shared();
    return h.deviceInfoConfig ? h.deviceInfoConfig() : QVariantMap{};
}

QString OVRINNetworkHooks::currentFrontDomain() {
    const auto& h = shared();
    return h.frontDomain ? h.frontDomain() : platform::DeploymentConfig::string(QStringLiteral("frontDomain"));
}

QString OVRINNetworkHooks::currentToken() {
    const auto& h = shared();
    return h.token ? h.token() : QString();
}

QString OVRINNetworkHooks::currentAccountIdentifier() {
    const auto& h = shared();
    return h.currentAccountId ? h.currentAccountId() : QString();
}

QString OVRINNetworkHooks::localized(const QString& key) {
    const auto& h = shared();
    return h.localizedString ? h.localizedString(key) : key;
}

void OVRINNetworkHooks::presentAccountRestrictedAlert(const OVRINAccountRestrictedAlertzqv& alert) {
    const auto& h = shared();
    if (h.showAccountRestrictedAlert)
        h.showAccountRestrictedAlert(alert);
    else
        platform::Log::warn(QStringLiteral("network"), alert.title + QStringLiteral(": ") + alert.content);
}

void OVRINNetworkHooks::reportSessionRejected(const QString& token, const QString& reason) {
    const auto& h = shared();
    if (h.sessionRejected)
        h.sessionRejected(token, reason);
}
