/*
 * Checks ZQHDeviceInfo by installing a made-up DeviceProfile as the current one and reading the
 * answers back through static methods. The feedback checks add a handler that records what is
 * played. The Wi-Fi checks go another way: a fixture publishes a small tree of objects on the
 * session bus under NetworkManager's name, and the lookup walks it through the connection it is
 * given. Profile and handler are set through static calls, so each test sets the values it depends
 * on.
 */
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/AppPaths.h"
#include "platform/core/DeviceProfile.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <gtest/gtest.h>

using platform::DeviceProfile;

namespace {
// Starts from a default-constructed profile, so a field the change leaves alone does not carry
// over from an earlier call. The profile stays current until the next call replaces it.
void useDevice(const std::function<void(DeviceProfile&)>& change) {
    DeviceProfile device;
    change(device);
    DeviceProfile::setCurrent(device);
}
} // namespace

TEST(DeviceInfo, SafeAreaAdapters) {
    struct Case {
        const char* device;
        // Margins are in the order left, top, right, bottom, so 47/34 is written {0, 47, 0, 34}.
        QMarginsF safeArea;
        double top, bottom;   // what 10 becomes
    };
    const Case cases[] = {
        {"notch 47/34", {0, 47, 0, 34}, 37, 44},
        {"notch 59/34", {0, 59, 0, 34}, 49, 44},
        {"no notch", {0, 20, 0, 0}, 10, 10},
        {"top inset only", {0, 44, 0, 0}, 10, 10},   // no home indicator: no safe area
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        useDevice([&](DeviceProfile& d) { d.safeArea = c.safeArea; });
        EXPECT_EQ(ZQHDeviceInfo::hasSafeArea(), c.safeArea.bottom() > 0);
        // The expected top grows by the inset less 20: 47 gives 10 + 27 = 37 and 59 gives 10 + 39
        // = 49. The bottom grows by its whole inset, 10 + 34 = 44.
        EXPECT_DOUBLE_EQ(ZQHDeviceInfo::safeAreaTopAdapter(10), c.top);
        EXPECT_DOUBLE_EQ(ZQHDeviceInfo::safeAreaBottomAdapter(10), c.bottom);
        EXPECT_DOUBLE_EQ(ZQHDeviceInfo::iPhoneXOffStatusBarPadding(), c.top - 10);
        EXPECT_DOUBLE_EQ(ZQHDeviceInfo::iPhoneXOffBottomPadding(), c.bottom - 10);
    }
}

TEST(DeviceInfo, AppAndModel) {
    useDevice([](DeviceProfile& d) {
        d.appName = "Ovrin Demo";
        d.bundleIdentifier = "com.ovrin.demo";
        d.appVersion = "2.4.1";
        d.appBuild = "241";
        d.modelCode = "iPhone15,2";
        d.modelName = "iPhone 14 Pro";
    });
    EXPECT_EQ(ZQHDeviceInfo::appBundleName(), "Ovrin Demo");
    EXPECT_EQ(ZQHDeviceInfo::appBundleID(), "com.ovrin.demo");
    EXPECT_EQ(ZQHDeviceInfo::appVersion(), "2.4.1");
    EXPECT_EQ(ZQHDeviceInfo::appBuildVersion(), "241");
    EXPECT_EQ(ZQHDeviceInfo::phoneModel(), "iPhone15,2");   // the model code, never the display name

    useDevice([](DeviceProfile& d) { d.modelCode = QString(); });
    EXPECT_EQ(ZQHDeviceInfo::phoneModel(), "");
    // A null QString also compares equal to "", so the check above cannot tell the two apart.
    EXPECT_FALSE(ZQHDeviceInfo::phoneModel().isNull());
}

TEST(DeviceInfo, FirstLaunchOnceAcrossRestarts) {
    // Asking also leaves the mark, so the order of these calls matters. The mark goes with the
    // bundle identifier, which is why changing it below gives true again.
    EXPECT_TRUE(ZQHDeviceInfo::isFirstLaunch());
    EXPECT_FALSE(ZQHDeviceInfo::isFirstLaunch());
    platform::AppPaths::setDataDir(platform::AppPaths::dataDir());   // the defaults read again from disk
    EXPECT_FALSE(ZQHDeviceInfo::isFirstLaunch());
    // Another app on the same device has its own first launch.
    useDevice([](DeviceProfile& d) { d.bundleIdentifier = "com.ovrin.other"; });
    EXPECT_TRUE(ZQHDeviceInfo::isFirstLaunch());
}

TEST(DeviceInfo, Feedbacks) {
    QList<ZQHDeviceInfo::Feedback> played;
    ZQHDeviceInfo::setFeedbackHandler([&](ZQHDeviceInfo::Feedback f) { played << f; });
    struct Case {
        int level;
        const char* system;
        bool impact;
    };
    // An impact needs both level 2 and a recent enough system; the last row fails on the system
    // alone, the second on the level alone.
    const Case cases[] = {{2, "17.5", true}, {1, "17.5", false}, {0, "17.5", false}, {2, "9.3", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.system);
        useDevice([&](DeviceProfile& d) {
            d.feedbackSupportLevel = c.level;
            d.systemVersion = c.system;
        });
        played.clear();
        ZQHDeviceInfo::triggerUIImpactFeedbackGenerator();
        EXPECT_EQ(played.size(), c.impact ? 1 : 0);
        ZQHDeviceInfo::trigger3ShortUIFeedBackGenerator();
        // Expected in every row, unlike the impact. last() needs a non-empty list, so at least one
        // feedback must have been played by the time the trigger returns.
        EXPECT_EQ(played.last(), ZQHDeviceInfo::Feedback::ShortVibration);
    }
    // The handler refers to the local list and must be removed before the list goes out of scope.
    ZQHDeviceInfo::setFeedbackHandler(nullptr);
    ZQHDeviceInfo::trigger3ShortUIFeedBackGenerator();   // dropped without a handler
}

// ---- Wi-Fi name from a NetworkManager on the session bus -----------------------------

namespace {
class FakeManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager")
public:
    QList<QDBusObjectPath> devices;
public slots:
    // Has to be a slot, since ExportAllSlots publishes it. It answers with the list as it is at
    // the call, so devices added between two lookups are seen by the second.
    QList<QDBusObjectPath> GetDevices() { return devices; }
};

// A bus object can offer several interfaces; each needs an adaptor of its own, whose properties
// are published by ExportAdaptors.
class DeviceAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager.Device")
    Q_PROPERTY(uint DeviceType READ deviceType)
public:
    DeviceAdaptor(QObject* parent, uint type) : QDBusAbstractAdaptor(parent), m_type(type) {}
    uint deviceType() const { return m_type; }

private:
    uint m_type;
};

class WirelessAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager.Device.Wireless")
    Q_PROPERTY(QDBusObjectPath ActiveAccessPoint READ activeAccessPoint)
public:
    WirelessAdaptor(QObject* parent, const QString& ap) : QDBusAbstractAdaptor(parent), m_ap(ap) {}
    QDBusObjectPath activeAccessPoint() const { return QDBusObjectPath(m_ap); }

private:
    QString m_ap;
};

class AccessPointAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager.AccessPoint")
    Q_PROPERTY(QByteArray Ssid READ ssid)
public:
    AccessPointAdaptor(QObject* parent, const QByteArray& ssid) : QDBusAbstractAdaptor(parent), m_ssid(ssid) {}
    // An SSID travels as raw bytes, which leaves the decoding to the code under test.
    QByteArray ssid() const { return m_ssid; }

private:
    QByteArray m_ssid;
};

class WifiName : public ::testing::Test {
protected:
    void SetUp() override {
        bus = std::make_unique<QDBusConnection>(QDBusConnection::sessionBus());
        if (!bus->isConnected())
            GTEST_SKIP() << "no session bus (the test run provides one)";
        ASSERT_TRUE(bus->registerService("org.freedesktop.NetworkManager"));
        ASSERT_TRUE(bus->registerObject("/org/freedesktop/NetworkManager", &manager, QDBusConnection::ExportAllSlots));
    }
    void TearDown() override {
        // GoogleTest runs TearDown even when SetUp has skipped the test, so arriving here without
        // a connection is normal.
        if (!bus || !bus->isConnected())
            return;
        for (const QString& path : paths)
            bus->unregisterObject(path);
        bus->unregisterObject("/org/freedesktop/NetworkManager");
        bus->unregisterService("org.freedesktop.NetworkManager");
    }
    void addObject(const QString& path, QObject* object) {
        // Ownership is taken before the registration is checked, so the object is freed even if
        // that fails.
        objects.emplace_back(object);
        paths << path;
        ASSERT_TRUE(bus->registerObject(path, object, QDBusConnection::ExportAdaptors));
    }
    void addDevice(int n, uint type, const QString& accessPoint, const QByteArray& ssid) {
        const QString path = QStringLiteral("/org/freedesktop/NetworkManager/Devices/%1").arg(n);
        auto* device = new QObject;
        // An adaptor is a child of the object it serves and is deleted with it. Ethernet devices
        // get the wireless interface too, so DeviceType alone tells the kinds apart.
        new DeviceAdaptor(device, type);
        new WirelessAdaptor(device, accessPoint);
        addObject(path, device);
        manager.devices << QDBusObjectPath(path);
        // The path "/" stands for no access point, so there is no object to publish.
        if (accessPoint != "/") {
            auto* ap = new QObject;
            new AccessPointAdaptor(ap, ssid);
            addObject(accessPoint, ap);
        }
    }

    std::unique_ptr<QDBusConnection> bus;
    FakeManager manager;
    std::vector<std::unique_ptr<QObject>> objects;
    QStringList paths;
};
} // namespace

TEST_F(WifiName, NoWirelessDeviceGivesNone) {
    addDevice(1, 1, "/", {});   // ethernet
    EXPECT_FALSE(ZQHDeviceInfo::currentWifiHotSpotName(*bus).has_value());
}

TEST_F(WifiName, ConnectedWirelessDevicesTheLastWins) {
    addDevice(1, 2, "/org/freedesktop/NetworkManager/AccessPoint/7", QByteArray("Office 5G"));
    EXPECT_EQ(ZQHDeviceInfo::currentWifiHotSpotName(*bus).value_or("-"), "Office 5G");
    // Stands between two connected adapters, so the walk must pass over it and still reach the
    // third.
    addDevice(2, 2, "/", {});   // a second adapter, not connected
    addDevice(3, 2, "/org/freedesktop/NetworkManager/AccessPoint/9", QByteArray("Caf\xc3\xa9"));
    EXPECT_EQ(ZQHDeviceInfo::currentWifiHotSpotName(*bus).value_or("-"), QString::fromUtf8("Café"));
}

TEST(DeviceInfo, NoNetworkManagerGivesNone) {
    QDBusConnection none = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), "none");
    EXPECT_FALSE(ZQHDeviceInfo::currentWifiHotSpotName(none).has_value());
    // Qt keeps a named connection until it is disconnected by that name.
    QDBusConnection::disconnectFromBus("none");
}

#include "ZQHDeviceInfoTest.moc"
