#pragma once

#include <QMarginsF>
#include <QSizeF>
#include <QString>

namespace platform {

// The phone the app believes it runs on: logical screen size in points, scale,
// safe-area insets, model code and the app's own name and version. Configurable so
// that tests and the landscape screen can change it.
struct DeviceProfile {
    QSizeF screenSize{390, 844};
    double scale = 3.0;
    QMarginsF safeArea{0, 47, 0, 34};     // left, top, right, bottom (portrait)
    double statusBarHeight = 47;
    QString modelCode = QStringLiteral("iPhone14,5");
    QString modelName = QStringLiteral("iPhone 13");
    QString systemName = QStringLiteral("iOS");
    QString systemVersion = QStringLiteral("17.5");
    QString appName = QStringLiteral("Ovrin");
    QString appVersion = QStringLiteral(OVRIN_APP_VERSION);
    QString appBuild = QStringLiteral("100");
    QString bundleIdentifier = QStringLiteral("com.ovrin.app");
    bool landscape = false;
    int feedbackSupportLevel = 2;         // haptics: 0 none, 1 basic, 2 impact feedbacks

    bool hasNotch() const { return safeArea.bottom() > 0; }
    // The same device turned on its side: width and height swapped, insets rotated.
    DeviceProfile rotated() const;

    static const DeviceProfile& current();
    static void setCurrent(const DeviceProfile& profile);
};

} // namespace platform
