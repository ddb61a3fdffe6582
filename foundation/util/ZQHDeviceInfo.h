#pragma once

// Questions about the device and the app: safe-area adapters for layout values, the app's
// name, identifier, version and build, the model code, the first-launch flag, the current
// Wi-Fi network and two haptic feedbacks. The device is the one of
// platform::DeviceProfile::current().

#include <QString>
#include <functional>
#include <optional>

class QDBusConnection;

class ZQHDeviceInfo {
public:
    // True when the device has a notch and a home indicator (a bottom safe-area inset).
    static bool hasSafeArea();
    // The top inset beyond the 20 points of a plain status bar; 0 without a safe area.
    static double iPhoneXOffStatusBarPadding();
    // The bottom inset; 0 without a safe area.
    static double iPhoneXOffBottomPadding();
    // Top and bottom layout values grown by the two paddings above.
    static double safeAreaTopAdapter(double value);
    static double safeAreaBottomAdapter(double value);

    // The short vibration of a key press, and one heavy impact (only on devices whose
    // haptic support level is 2 or more, from system version 10 on).
    static void trigger3ShortUIFeedBackGenerator();
    static void triggerUIImpactFeedbackGenerator();
    enum class Feedback { ShortVibration, HeavyImpact };
    // Where feedbacks go. A desktop has no haptic engine: without a handler they are
    // dropped.
    static void setFeedbackHandler(std::function<void(Feedback)> handler);

    // The name of the current Wi-Fi network as NetworkManager reports it on the system
    // bus; none when there is none or no NetworkManager answers. When several wireless
    // devices are connected, the last one wins.
    static std::optional<QString> GetCurrentWifiHotSpotName();
    // The same asked of the NetworkManager service on the given bus.
    static std::optional<QString> currentWifiHotSpotName(const QDBusConnection& bus);

    static QString appBundleName();
    static QString appBundleID();
    static QString appVersion();
    static QString appBuildVersion();
    // The hardware model code ("iPhone14,5"), never a marketing name; "" when unknown.
    static QString phoneModel();
    // True on the first call ever made on this installation, false on every later call.
    static bool isFirstLaunch();
};
