#pragma once

// The device's protected data: unavailable while the device is locked. Posted through the
// notification centre under these names. On a desktop the screen saver's lock stands for
// the device's: follow() watches the session's screen saver over D-Bus.

#include <QObject>
#include <QString>

namespace platform {

inline const QString kProtectedDataWillBecomeUnavailableNotification =
    QStringLiteral("UIApplicationProtectedDataWillBecomeUnavailable");
inline const QString kProtectedDataDidBecomeAvailableNotification =
    QStringLiteral("UIApplicationProtectedDataDidBecomeAvailable");

class ProtectedData : public QObject {
    Q_OBJECT
public:
    static ProtectedData& shared();

    bool isProtectedDataAvailable() const { return m_available; }
    // Watches the desktop session's screen saver (once; later calls do nothing). False when
    // there is no session bus or no screen saver on it.
    bool follow();
    // The device locks (posts "will become unavailable") and unlocks ("did become
    // available"); a call that changes nothing posts nothing.
    void deviceWillLock();
    void deviceDidUnlock();

private:
    ProtectedData() = default;
    Q_SLOT void screenSaverActiveChanged(bool active);

    bool m_available = true;
    bool m_following = false;
};

} // namespace platform
