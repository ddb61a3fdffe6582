#include "platform/core/Reachability.h"

#include "platform/core/AppState.h"
#include "platform/core/NotificationCenter.h"

#include <QHostAddress>
#include <QNetworkInformation>

namespace platform {

Reachability& Reachability::shared() {
    static Reachability* r = new Reachability;
    return *r;
}

void Reachability::start() {
    if (m_started)
        return;
    m_started = true;
    m_last = isReachable();
    AppState::shared().afterFirstFrame([this] { followSystem(); });
}

void Reachability::followSystem() {
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this,
                [this] { changed(); });
    }
    changed();
}

bool Reachability::systemReachable() const {
    auto* info = QNetworkInformation::instance();
    if (!info || info->reachability() == QNetworkInformation::Reachability::Unknown)
        return true;
    // A loopback-only or site-local machine still reaches the back end it is configured for.
    return info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

bool Reachability::isReachable() const {
    if (m_simulated >= 0)
        return m_simulated == 1;
    return systemReachable();
}

bool Reachability::isLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool Reachability::reaches(const QString& host) const { return isLoopbackHost(host) || isReachable(); }

void Reachability::simulate(bool reachable) {
    m_simulated = reachable ? 1 : 0;
    changed();
}

void Reachability::clearSimulation() {
    m_simulated = -1;
    changed();
}

void Reachability::changed() {
    const bool now = isReachable();
    if (now == m_last)
        return;
    m_last = now;
    NotificationCenter::defaultCenter().post(kReachabilityChangedNotification, this,
                                             {{QStringLiteral("reachable"), now}});
}

} // namespace platform
