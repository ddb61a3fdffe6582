#include "platform/sdk/SystemSettings.h"

#include "platform/sdk/LocalNotifier.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/Switch.h"

namespace {

constexpr int kSettingsRowTop = 24, kSettingsRowHeight = 52, kSettingsSide = 16, kSettingsFont = 17;

std::function<void()>& settingsOpener() {
    static std::function<void()> opener;
    return opener;
}

// The app's notification settings, as the phone's Settings app shows them.
class AppNotificationSettingsPage : public platform::ViewController {
public:
    AppNotificationSettingsPage() { setTitle(QStringLiteral("Notifications")); }

protected:
    void viewDidLoad() override {
        platform::ViewController::viewDidLoad();
        view()->setBackgroundColor(QColor(242, 242, 247));
        auto* row = new platform::View(view());
        row->setObjectName(QStringLiteral("allowNotificationsRow"));
        row->setBackgroundColor(Qt::white);
        row->setGeometry(0, kSettingsRowTop, view()->width(), kSettingsRowHeight);
        auto* label = new platform::Label(QStringLiteral("Allow Notifications"), row);
        label->setFont(platform::Fonts::system(kSettingsFont));
        label->setGeometry(kSettingsSide, 0, view()->width() / 2, kSettingsRowHeight);
        auto* toggle = new platform::Switch(row);
        toggle->setObjectName(QStringLiteral("allowNotifications"));
        const NotificationAuthorization status = LocalNotifier::shared().authorizationStatus();
        toggle->setOn(status == NotificationAuthorization::Authorized || status == NotificationAuthorization::Provisional);
        const QSize size = toggle->sizeHint();
        toggle->setGeometry(view()->width() - kSettingsSide - size.width(), (kSettingsRowHeight - size.height()) / 2,
                            size.width(), size.height());
        toggle->addAction(platform::ControlEvent::ValueChanged, [toggle] {
            LocalNotifier::shared().setAuthorizationStatus(toggle->isOn() ? NotificationAuthorization::Authorized
                                                                          : NotificationAuthorization::Denied);
        });
        navigationItem()->setRightBarButtonItem(
            new platform::BarButtonItem(QStringLiteral("Done"), [this] { dismissViewController(true); }));
    }
};

platform::ViewController* topScreen() {
    platform::Window* window = platform::Window::keyWindow();
    platform::ViewController* top = window ? window->rootViewController().get() : nullptr;
    while (top && top->presentedViewController())
        top = top->presentedViewController();
    return top;
}

} // namespace

bool SystemSettings::canOpenAppSettings() { return settingsOpener() || topScreen() != nullptr; }

void SystemSettings::openAppSettings() {
    if (settingsOpener()) {
        settingsOpener()();
        return;
    }
    platform::ViewController* top = topScreen();
    if (!top)
        return;
    auto page = std::make_shared<AppNotificationSettingsPage>();
    top->presentViewController(std::make_shared<platform::NavigationController>(page), true);
}

void SystemSettings::setOpener(std::function<void()> opener) { settingsOpener() = std::move(opener); }
