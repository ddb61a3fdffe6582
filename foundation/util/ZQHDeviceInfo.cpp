#include "foundation/util/ZQHDeviceInfo.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/UserDefaults.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>

namespace {
using platform::DeviceProfile;

std::function<void(ZQHDeviceInfo::Feedback)>& feedbackHandler() {
    static std::function<void(ZQHDeviceInfo::Feedback)> handler;
    return handler;
}

void emitFeedback(ZQHDeviceInfo::Feedback feedback) {
    if (feedbackHandler())
        feedbackHandler()(feedback);
}

const QString kNetworkManager = QStringLiteral("org.freedesktop.NetworkManager");
constexpr int kWifiDeviceType = 2;
constexpr int kBusTimeoutMs = 1000;

// One property of an object of the NetworkManager service; invalid when unreadable.
QVariant busProperty(const QDBusConnection& bus, const QString& path, const QString& interface, const QString& name) {
    QDBusInterface properties(kNetworkManager, path, QStringLiteral("org.freedesktop.DBus.Properties"), bus);
    properties.setTimeout(kBusTimeoutMs);
    const QDBusReply<QDBusVariant> reply = properties.call(QStringLiteral("Get"), interface, name);
    return reply.isValid() ? reply.value().variant() : QVariant();
}

QString objectPathOf(const QVariant& value) {
    if (value.canConvert<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    return QString();
}
} // namespace

bool ZQHDeviceInfo::hasSafeArea() { return DeviceProfile::current().safeArea.bottom() > 0; }

double ZQHDeviceInfo::iPhoneXOffStatusBarPadding() {
    return hasSafeArea() ? DeviceProfile::current().safeArea.top() - 20 : 0;
}

double ZQHDeviceInfo::iPhoneXOffBottomPadding() { return hasSafeArea() ? DeviceProfile::current().safeArea.bottom() : 0; }

double ZQHDeviceInfo::safeAreaTopAdapter(double value) { return value + iPhoneXOffStatusBarPadding(); }
double ZQHDeviceInfo::safeAreaBottomAdapter(double value) { return value + iPhoneXOffBottomPadding(); }

void ZQHDeviceInfo::trigger3ShortUIFeedBackGenerator() { emitFeedback(Feedback::ShortVibration); }

void ZQHDeviceInfo::triggerUIImpactFeedbackGenerator() {
    const DeviceProfile& device = DeviceProfile::current();
    if (device.systemVersion.toDouble() < 10 || device.feedbackSupportLevel < 2)
        return;
    emitFeedback(Feedback::HeavyImpact);
}

void ZQHDeviceInfo::setFeedbackHandler(std::function<void(Feedback)> handler) { feedbackHandler() = std::move(handler); }

std::optional<QString> ZQHDeviceInfo::GetCurrentWifiHotSpotName() {
    return currentWifiHotSpotName(QDBusConnection::systemBus());
}

std::optional<QString> ZQHDeviceInfo::currentWifiHotSpotName(const QDBusConnection& bus) {
    if (!bus.isConnected())
        return std::nullopt;
    QDBusInterface manager(kNetworkManager, QStringLiteral("/org/freedesktop/NetworkManager"), kNetworkManager, bus);
    manager.setTimeout(kBusTimeoutMs);
    const QDBusReply<QList<QDBusObjectPath>> devices = manager.call(QStringLiteral("GetDevices"));
    if (!devices.isValid())
        return std::nullopt;
    std::optional<QString> ssid;
    for (const QDBusObjectPath& device : devices.value()) {
        const QVariant type = busProperty(bus, device.path(), kNetworkManager + QStringLiteral(".Device"),
                                          QStringLiteral("DeviceType"));
        if (type.toInt() != kWifiDeviceType)
            continue;
        const QString accessPoint = objectPathOf(busProperty(
            bus, device.path(), kNetworkManager + QStringLiteral(".Device.Wireless"), QStringLiteral("ActiveAccessPoint")));
        if (accessPoint.isEmpty() || accessPoint == QLatin1String("/"))
            continue;
        const QByteArray name = busProperty(bus, accessPoint, kNetworkManager + QStringLiteral(".AccessPoint"),
                                            QStringLiteral("Ssid"))
                                    .toByteArray();
        if (!name.isEmpty())
            ssid = QString::fromUtf8(name);
    }
    return ssid;
}

QString ZQHDeviceInfo::appBundleName() { return DeviceProfile::current().appName; }
QString ZQHDeviceInfo::appBundleID() { return DeviceProfile::current().bundleIdentifier; }
QString ZQHDeviceInfo::appVersion() { return DeviceProfile::current().appVersion; }
QString ZQHDeviceInfo::appBuildVersion() { return DeviceProfile::current().appBuild; }

QString ZQHDeviceInfo::phoneModel() {
    const QString model = DeviceProfile::current().modelCode;
    return model.isNull() ? QStringLiteral("") : model;
}

bool ZQHDeviceInfo::isFirstLaunch() {
    auto& defaults = platform::UserDefaults::standard();
    const QString identifier = appBundleID();
    if (defaults.string(identifier) == identifier)
        return false;
    defaults.set(identifier, identifier);
    defaults.synchronize();
    return true;
}
