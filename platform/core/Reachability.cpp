#include "platform/core/Reachability.h"

#include "platform/core/AppState.h"
#include "platform/core/NetworkModule.h"
#include "platform/core/NotificationCenter.h"

#include <QUrl>

namespace platform {

namespace {

// Four decimal parts of 0 to 255.
bool isIpv4(QStringView text) {
    const auto parts = text.split(u'.');
    if (parts.size() != 4)
        return false;
    for (QStringView part : parts) {
        bool ok = false;
        if (part.isEmpty() || part.size() > 3 || part.toUInt(&ok) > 255 || !ok)
            return false;
    }
    return true;
}

} // namespace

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

void Reachability::followBeforeOtherThreads() {
    if (m_started && !m_followed)
        followSystem();
}

void Reachability::followSystem() {
    if (m_followed)
        return;
    m_followed = true;
    if (NetworkModule* module = networkModule())
        m_following = module->followReachability([this] { changed(); });
    changed();
}

bool Reachability::systemReachable() const {
    // A loopback-only or site-local machine still reaches the back end it is configured for.
    return !m_following || networkModule()->reachability() != SystemReachability::Disconnected;
}

bool Reachability::isReachable() const {
    if (m_simulated >= 0)
        return m_simulated == 1;
    return systemReachable();
}

bool Reachability::isLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // The address in its usual form, as an address's host reads it back: IPv4 in four
    // decimal parts, IPv6 in lower case with the longest run of zeros left out.
    QUrl url;
    url.setHost(host, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString address = url.host();
    static const QString kMappedIpv4 = QStringLiteral("::ffff:");
    const QStringView ipv4 = address.startsWith(kMappedIpv4) ? QStringView(address).mid(kMappedIpv4.size()) : QStringView(address);
    return address == QLatin1String("::1") || (ipv4.startsWith(QLatin1String("127.")) && isIpv4(ipv4));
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
