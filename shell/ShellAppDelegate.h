#pragma once

#include "foundation/network/OVRINAccountRestrictedAlertzqv.h"
#include "foundation/util/AppDelegate.h"
#include "platform/sdk/LocalNotifier.h"
#include "platform/ui/controller/Window.h"

#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <memory>

// What the system shows of a notification that arrives while the app is in front.
enum class NotificationPresentation { None = 0, AlertAndBadge = 5 };

// The application delegate of the shell: starts the outside services, creates the
// configuration singletons in order, shows the launch screen, which hands over to the root
// tab bar at once, and runs the start services once the tab bar is painted and the keychain
// has given the device id and the session's token. Push notifications and outside links
// become router opens; a link that arrives before the start services is held until then.
class ShellAppDelegate : public AppDelegate {
    Q_OBJECT
public:
    explicit ShellAppDelegate(QObject* parent = nullptr);
    ~ShellAppDelegate() override;
    static ShellAppDelegate* sharedShell();

    bool didFinishLaunchingWithOptions(const QVariantMap& launchOptions);
    void onStartService(const QVariantMap& launchOptions);
    void ovrin_registeNotifications();

    platform::Window* window() const { return m_window.get(); }
    QUrl toJumpUrl() const { return m_toJumpUrl; }

    // Push handling. The payload is the notification's user info; whether a notification
    // is the app's own local copy is known from its origin, never from the payload.
    // A push arriving in front opens nothing by itself: the banner of its local copy
    // opens its link when tapped (a price alert's sheet); a tapped price-alert push that
    // arrived behind opens the symbol's detail page.
    void didReceiveRemoteNotification(const QVariantMap& userInfo);
    NotificationPresentation willPresentNotification(const QVariantMap& userInfo, NotificationOrigin origin);
    void didReceiveNotificationResponse(const QVariantMap& userInfo, NotificationOrigin origin);
    void pushTokenReceived(const QString& token);
    // Posts a local notification (see LocalNotifier).
    static void ovrin_pushLocalNotificationWithName(const QString& title, const QString& content,
                                                    const QVariantMap& userInfo);

    // Outside links: "ovrin://" ones are routed; every one, whatever its scheme, goes to
    // the social network's app-events client too (its sign-ins and shares end in one).
    bool openURL(const QUrl& url, const QVariantMap& options = {});
    bool continueWebBrowsingActivity(const QUrl& webpageUrl);
    void ovrin_handleWithURLString(const QString& text);
    void handleURL(const QUrl& url);

    void applicationDidBecomeActive();
    // The app ends: its sockets close.
    void applicationWillTerminate();
    void ovrin_onMTAccountManagerCurrentAccountChanged();

    // The one app-wide alert of a restricted account (the network layer's code 540), over
    // the top page: customer service, or cancel.
    static void showAccountRestrictedAlert(const OVRINAccountRestrictedAlertzqv& alert);

    // Running: the tab bar is installed and the start services have run.
    bool isRunning() const { return m_servicesStarted; }

    // The steps of start-up as they ran, for diagnostics.
    QStringList launchSteps() const { return m_steps; }

private:
    void step(const QString& name);
    void handOver(const QVariantMap& launchOptions);
    // The first tab's largest caches, made on threads from their stored texts.
    void readFirstTabCachesAhead();
    // Reads the device id and the session's token from the keychain; requests wait for both.
    void readKeychain();
    void firstFramePainted();
    void keychainAnswered();
    // The hand-over's rest once the tab bar is on the display and the keychain has answered:
    // the start services, the floating windows and a link that came first. Once.
    void startServicesWhenReady();
    void startServices(const QVariantMap& launchOptions);

    std::unique_ptr<platform::Window> m_window;
    QUrl m_toJumpUrl;
    QStringList m_steps;
    QVariantMap m_launchOptions;
    bool m_started = false;
    bool m_firstFramePainted = false;
    bool m_keychainAnswered = false;
    bool m_servicesStarted = false;
};
