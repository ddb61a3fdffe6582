#include "platform/core/AppState.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/Reachability.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ovrin"));
    QApplication::setOrganizationName(QStringLiteral("ovrin"));

    platform::AppState::shared().followApplicationState();
    platform::Reachability::shared().start();

    const auto& device = platform::DeviceProfile::current();
    QWidget window;
    window.setWindowTitle(device.appName);
    window.setFixedSize(device.screenSize.toSize());
    window.show();

    platform::AppState::shared().finishLaunching();
    return app.exec();
}
