#include "platform/device/ProtectedData.h"

#include "platform/core/NotificationCenter.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

namespace platform {
namespace {

const QString kScreenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");

} // namespace

ProtectedData& ProtectedData::shared() {
    static ProtectedData* instance = new ProtectedData;
    return *instance;
}

bool ProtectedData::follow() {
    if (m_following)
        return true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(kScreenSaverService))
        return false;
    m_following = bus.connect(kScreenSaverService, kScreenSaverPath, kScreenSaverService,
                              QStringLiteral("ActiveChanged"), this, SLOT(screenSaverActiveChanged(bool)));
    return m_following;
}

void ProtectedData::screenSaverActiveChanged(bool active) {
    if (active)
        deviceWillLock();
    else
        deviceDidUnlock();
}

void ProtectedData::deviceWillLock() {
    if (!m_available)
        return;
    m_available = false;
    NotificationCenter::defaultCenter().post(kProtectedDataWillBecomeUnavailableNotification, this);
}

void ProtectedData::deviceDidUnlock() {
    if (m_available)
        return;
    m_available = true;
    NotificationCenter::defaultCenter().post(kProtectedDataDidBecomeAvailableNotification, this);
}

} // namespace platform
