/*
 * Runs the application's start and answers its system events. Launch installs hooks, registers
 * screen classes, sets up outside services, reads configuration and then brings up the window;
 * later stages use what earlier ones put in place. The launch screen hands over to the tab bar,
 * and the services start once the first frame has been painted and the keychain has answered,
 * whichever comes last. Links from outside and from notifications arrive at handleURL(), which
 * holds the latest one until the services run. Callbacks handed to outside services reach the
 * shell through a guarded pointer, as they can outlive it.
 */
#include "shell/ShellAppDelegate.h"

#include "charts/screens/indicators/OVRINIndicatorRegistration.h"
#include "chat/screens/route/OVRINChatRegistration.h"
#include "messages/screens/route/MessageRegistration.h"
#include "chat/core/service/ChatUserInfoSource.h"
#include "chat/core/socket/OVRINChatReadAckSocketzqv.h"
#include "chat/core/socket/OVRINChatSocketzqv.h"
#include "live/core/chatroom/OVRINChatroomSocketzqv.h"
#include "genius/core/service/GeniusUserInfoSource.h"
#include "live/screens/route/OVRINLiveRegistration.h"
#include "messages/core/center/MessageCentreState.h"
#include "messages/core/center/MessageUserInfoSource.h"
#include "rewards/core/coupons/CouponsUserInfoSource.h"
#include "config/OVRINAnalyticszqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINCommonSwitchManagerzqv.h"
#include "config/OVRINFrontConfigManagerzqv.h"
#include "config/OVRINGeneralConfigSettingzqv.h"
#include "config/OVRINLocalizedzqv.h"
#include "config/OVRINRunInfozqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "config/OVRINUdeskManagerzqv.h"
#include "surfaces/screens/developer/OVRINDeveloperRegistration.h"
#include "surfaces/bases/web/OVRINWebRegistration.h"
#include "services/cache/OVRINCacheManager.h"
#include "services/router/OVRINRouterzqv.h"
#include "market/bases/floating/OVRINFloatingWindowManagerzqv.h"
#include "surfaces/bases/share/OVRINShareRegistration.h"
#include "shell/OVRINAppHandlerzqv.h"
#include "shell/OVRINLoadViewControllerzqv.h"
#include "shell/OVRINLowerLayerHooks.h"
#include "shell/OVRINPushChannel.h"
#include "shell/OVRINRootViewControllerzqv.h"
#include "shell/OVRINShellRegistration.h"
#include "shell/ShellTradeFollower.h"
#include "discover/screens/calendar/OVRINCalendarRegistration.h"
#include "discover/core/events/OVRINFinancialCalendarRemindNotifierzqv.h"
#include "discover/screens/news/OVRINNewsRegistration.h"
#include "foundation/network/OVRINCommonNetService.h"
#include "foundation/network/OVRINNetworkConfig.h"
#include "foundation/util/UUIDManager.h"
#include "funding/screens/activity/OVRINActivityRegistration.h"
#include "funding/screens/savedcards/OVRINCardRegistration.h"
#include "rewards/screens/route/OVRINRewardsRegistration.h"
#include "rewards/screens/referral/OVRINInviteRegistration.h"
#include "funding/screens/usdt/OVRINUSDTRegistration.h"
#include "funding/screens/deposit/OVRINDepositRegistration.h"
#include "funding/screens/kyc/OVRINIdentityRegistration.h"
#include "funding/core/payment/OVRINDepositArrivedPushes.h"
#include "funding/screens/withdrawflow/OVRINWithdrawalRegistration.h"
#include "genius/screens/route/OVRINGeniusRegistration.h"
#include "genius/screens/ranking/OVRINRankingRegistration.h"
#include "market/screens/alerts/OVRINAlertsRegistration.h"
#include "market/screens/quotes/OVRINQuotesRegistration.h"
#include "market/screens/views/OVRINMarketRegistration.h"
#include "rewards/core/bonus/OVRINBonusInfoManagerzqv.h"
#include "rewards/core/bonus/OVRINCommonIntroducerManagerzqv.h"
#include "market/core/manager/OVRINQuotationManagerzqv.h"
#include "market/core/quotesettings/OVRINQuotationSettingManagerzqv.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "market/core/warnings/PriceAlerts.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/bases/order/OVRINOrderRegistration.h"
#include "home/core/service/HomeCaches.h"
#include "home/screens/page/OVRINHomeRegistration.h"
#include "trade/screens/history/OVRINTradeHistoryRegistration.h"
#include "trade/core/account/OVRINTradeAccountHooks.h"
#include "funding/core/payment/FundingOrders.h"
#include "trade/screens/route/OVRINTradeRegistration.h"
#include "foundation/network/OVRINNetworkHooks.h"
#include "platform/core/AppState.h"
#include "platform/core/DeploymentConfig.h"
#include "platform/core/Guarded.h"
#include "platform/core/Log.h"
#include "platform/network/HttpClient.h"
#include "platform/sdk/AttributionService.h"
#include "platform/sdk/CustomerChatWidget.h"
#include "platform/sdk/LocalNotifier.h"
#include "platform/sdk/PushMessagingService.h"
#include "platform/sdk/SocialPlatforms.h"
#include "ui/base/KitHooks.h"
#include "ui/helpers/SkeletonPlaceholder.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "user/screens/route/OVRINUserRegistration.h"
#include "user/screens/customerservice/OVRINLiveChatManagerzqv.h"
#include "user/core/session/OVRINUserManagerzqv.h"
#include "user/core/session/OVRINUserSessionHooks.h"

#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace {

// The links here are compared as prefixes, so a push may carry a query after them.
const QString kAlarmLink = QStringLiteral("ovrin://qvx/market/alarm/detail");
const QString kDepositArrivedLink = QStringLiteral("ovrin://qvx/deposit/arrived");
const QString kChatLink = QStringLiteral("ovrin://qvx/app/im/chat/detail");
const QString kLocalIdentifier = QStringLiteral("LOCATION_NOTIFICATION");
constexpr int kLocalDelayMs = 250;
constexpr int kBadgeSoundAlert = 7;
// Bounds two waits: the HTTP client's wait for the first frame, and handOver()'s wait for a window
// that is not painted.
constexpr int kFirstFrameWaitMs = 1000;

// The first shell made is the shared one, and a second does not take its place while it lives.
// Being a QPointer, it turns null when that shell is destroyed.
QPointer<ShellAppDelegate> g_shell;

// Reads aps.link. A missing key gives an empty map and in the end an empty string, so callers can
// test prefixes without checking first.
QString linkOf(const QVariantMap& userInfo) {
    return userInfo.value(QStringLiteral("aps")).toMap().value(QStringLiteral("link")).toString();
}

// The copy keeps the whole payload, aps.link included, so a tap on its banner leads through
// linkOf() to the same link. The added "isLocal" entry sets it apart from the push it came from.
void postLocalCopy(const QVariantMap& userInfo) {
    const QVariantMap alert = userInfo.value(QStringLiteral("aps")).toMap().value(QStringLiteral("alert")).toMap();
    QVariantMap copy = userInfo;
    copy.insert(QStringLiteral("isLocal"), QStringLiteral("1"));
    ShellAppDelegate::ovrin_pushLocalNotificationWithName(alert.value(QStringLiteral("title")).toString(),
                                                          alert.value(QStringLiteral("body")).toString(), copy);
}

QString config(const char* key) {
    return platform::DeploymentConfig::string(QLatin1String(key));
}

} // namespace

ShellAppDelegate::ShellAppDelegate(QObject* parent) : AppDelegate(parent) {
    if (!g_shell)
        g_shell = this;
}

ShellAppDelegate::~ShellAppDelegate() {
    // Lets go of the root controller while the shell's other members still exist, instead of
    // during their destruction. There is no window if launching never got that far.
    if (m_window)
        m_window->setRootViewController(nullptr);
}

void ShellAppDelegate::applicationWillTerminate() {
    // The sockets end while the application still runs them: left to the end of the
    // process, each would say goodbye to its server after Qt has gone.
    OVRINQuotationSocketzqv::resetSharedInstance();
    OVRINChatSocketzqv::resetSharedInstance();
    OVRINChatReadAckSocketzqv::resetSharedInstance();
    OVRINChatroomSocketzqv::resetSharedInstance();
    OVRINPushChannel::shared().stop();
}

ShellAppDelegate* ShellAppDelegate::sharedShell() {
    return g_shell;
}

void ShellAppDelegate::showAccountRestrictedAlert(const OVRINAccountRestrictedAlertzqv& alert) {
    // Copied because the button may be tapped long after this call has returned and its argument
    // has gone.
    const QString link = alert.serviceLink;
    auto* view = OVRINAlertViewzqv::viewWithTitle(
        alert.title, alert.content,
        {OVRINAlertActionzqv::actionWithTitle(alert.serviceTitle, 1,
                                              [link] { OVRINRouterzqv::openURLString(link, nullptr); }),
         OVRINAlertActionzqv::actionWithTitle(alert.cancelTitle, 0)});
    view->showAlertViewStyleOnParentController(OVRINRouterzqv::currentViewController());
}

// Besides logging, keeps the names in the order they were reached, so the sequence of the launch
// can be read back from m_steps.
void ShellAppDelegate::step(const QString& name) {
    m_steps.append(name);
    platform::Log::debug(QStringLiteral("launch"), name);
}

bool ShellAppDelegate::didFinishLaunchingWithOptions(const QVariantMap& launchOptions) {
    // Until the tab bar is painted, background work keeps out of its way.
    platform::AppState::shared().awaitFirstFrame();
    // Requests asked for while the first tab is made go out right after the tab bar's first
    // frame, and once the keychain has given what their headers carry.
    platform::HttpClient::holdRequestsUntilFirstFrame(std::chrono::milliseconds(kFirstFrameWaitMs));
    // The release comes from readKeychain(), once both of its reads have answered.
    platform::HttpClient::holdRequestsUntilReleased(OVRINNetworkConfig::refreshHeldRequest);
    // What the network layer needs of the layers above it, before the first request.
    auto& network = OVRINNetworkHooks::shared();
    network.deviceInfoConfig = [] { return OVRINGeneralConfigSettingzqv::ovrin_networkDeviceInfoConfig(); };
    network.localizedString = [](const QString& key) { return NSLocalizedString(key); };
    network.showAccountRestrictedAlert = showAccountRestrictedAlert;
    ovrin_installLowerLayerHooks();
    ovrin_installUserSessionHooks();
    ovrin_installCouponsUserInfoSource();
    ovrin_installChatUserInfoSource();
    ovrin_installMessageUserInfoSource();
    ovrin_installMessageCentreHooks();
    ovrin_installPriceAlertHooks();
    ovrin_installGeniusUserInfoSource();
    ovrin_installTradeHooks();
    ovrin_installFundingOrderHooks();
    ovrin_installTradeHistoryHooks();
    ovrin_installOrderEntryHooks();
    ovrin_installLiveHooks();
    // Screen classes by name, before the tab bar makes its root pages from them.
    ovrin_registerWebClasses();
    // pageOfClass() asks the registry once for each page it makes, so a class registered after the
    // tab bar was built would leave the placeholder standing in its tab.
    ovrin_registerShellClasses();
    ovrin_registerUserClasses();
    ovrin_registerIndicatorClasses();
    ovrin_registerDeveloperClasses();
    ovrin_registerMarketClasses();
    ovrin_registerTradeClasses();
    ovrin_registerQuotesClasses();
    ovrin_registerAlertsClasses();
    ovrin_registerTradeHistoryClasses();
    ovrin_registerChatClasses();
    ovrin_registerCalendarClasses();
    ovrin_registerNewsClasses();
    ovrin_registerDepositClasses();
    ovrin_registerIdentityClasses();
    ovrin_registerActivityClasses();
    ovrin_registerCardClasses();
    ovrin_registerRewardsClasses();
    ovrin_registerInviteClasses();
    ovrin_registerOfflineDepositClasses();
    ovrin_registerGeniusClasses();
    ovrin_registerRankingClasses();
    ovrin_registerLiveClasses();
    ovrin_registerHomeClasses();
    ovrin_registerWithdrawalClasses();
    ovrin_registerMessageClasses();

    // Outside services.
    QPointer<ShellAppDelegate> self(this);
    // The service reports the device id later, through the callback; the launch goes on without
    // it.
    AttributionService::shared().start(config("attributionAppToken"), config("attributionEnvironment"),
                                       [self](const QString& deviceId) {
                                           if (self)
                                               self->attributionChanged(deviceId);
                                       });
    AttributionService::shared().trackLaunch();
    // Set before the first logEvent(), so that the "start" event already has a tracker to go to.
    OVRINAnalyticszqv::setTracker([](const AttributionEvent& event) {
        AttributionService::shared().trackEvent({event.token, event.callbackParameters});
    });
    OVRINAnalyticszqv::logEvent(QStringLiteral("start"));
    step(QStringLiteral("attribution"));

    CustomerChatWidget::shared().setAccountNumber(config("customerChatAccount"));
    // Two things come back from the chat: news that makes the user manager check for unread
    // messages again, and tapped links, which take the same way as links from outside and so wait
    // for the route table.
    CustomerChatWidget::shared().setDelegate(
        [] { OVRINUserManagerzqv::sharedManager().ovrin_checkHasUnReadMessageAndNotice(); },
        [self](const QUrl& url) {
            if (self)
                self->handleURL(url);
        });
    // resolved() follows the rules for relative links: a base path of "/a/" gives
    // "/a/support-chat/", but "/a" gives "/support-chat/", because the part after the last slash
    // is replaced.
    CustomerChatWidget::shared().setChatAddress(QUrl(config("webDomain")).resolved(QUrl(QStringLiteral("support-chat/"))));
    KitHooks::shared().showLiveChat = [](const QString& info) { OVRINLiveChatManagerzqv::show(info); };
    step(QStringLiteral("customer chat"));
    SkeletonPlaceholder::setUp({.animation = SkeletonAnimation::Sweep, .logs = true});
    step(QStringLiteral("skeleton placeholders"));

    PushMessagingService::shared().configure([self](const QString& token) {
        if (self)
            self->pushTokenReceived(token);
    });
    LocalNotifier::shared().setHandlers(
        {.willPresent =
             [self](const QVariantMap& userInfo, NotificationOrigin origin) {
                 // The notifier asks only whether to present, so any value other than None becomes
                 // true. With the shell gone the answer is no.
                 return self && self->willPresentNotification(userInfo, origin) != NotificationPresentation::None;
             },
         .didReceiveResponse =
             [self](const QVariantMap& userInfo, NotificationOrigin origin) {
                 if (self)
                     self->didReceiveNotificationResponse(userInfo, origin);
             },
         .didReceiveRemote =
             [self](const QVariantMap& userInfo) {
                 if (self)
                     self->didReceiveRemoteNotification(userInfo);
             }});
    // The reminders set before the last launch wait again; signing out takes them back.
    OVRINFinancialCalendarRemindNotifierzqv::ovrin_install();
    // Comes after setHandlers(), so a reminder that falls due at once finds its handlers in place.
    LocalNotifier::shared().restorePending();
    step(QStringLiteral("push messaging"));

    SocialPlatforms::shared().appEventsLaunched();
    SocialPlatforms::shared().appEventsActivated();
    SocialPlatforms::shared().setAutoLogAppEvents(true);
    step(QStringLiteral("app events"));

    // Configuration singletons, in this order.
    OVRINQuotationSettingManagerzqv::shared();
    step(QStringLiteral("quote settings"));
    OVRINRunInfozqv::sharedManager().initConfig();
    step(QStringLiteral("run information"));
    OVRINLocalizedzqv::sharedInstance().initLanguage();
    step(QStringLiteral("language"));
    // The bare call is made for its effect: the shared object exists from this point of the
    // sequence on, instead of from some later first use.
    OVRINFrontConfigManagerzqv::sharedManager();
    step(QStringLiteral("front configuration"));
    OVRINCommonSwitchManagerzqv::sharedManager();
    step(QStringLiteral("server switches"));
    OVRINThemeManagerzqv::ovrin_applyDefaultTheme();
    step(QStringLiteral("theme"));
    OVRINCommonIntroducerManagerzqv::shared();
    OVRINBonusInfoManagerzqv::sharedManager();
    step(QStringLiteral("introducer and bonus managers"));
    // Has to run before the window is set up, because the tab roots made in handOver() ask whether
    // the user is signed in.
    readKeychain();

    // The window with the launch screen, which hands over to the tab bar at once.
    m_window = std::make_unique<platform::Window>();
    // Needs the theme applied above; asked earlier, it would not give the default theme's colour.
    m_window->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    step(QStringLiteral("window"));
    // The launch screen keeps this callback and calls it when it is ready to give way; the launch
    // options travel through it to handOver().
    auto launch = OVRINLoadViewControllerzqv::loadViewControllerWithLanuchOptions(
        launchOptions, [self](const QVariantMap& options) {
            if (self)
                self->handOver(options);
        });
    m_window->makeKey();
    m_window->setRootViewController(launch);
    // Loading the launch screen hands over: the window shows the tab bar from its first paint.
    launch->loadViewIfNeeded();
    m_window->makeKeyAndVisible();
    return true;
}

// Only the first call counts. Another one would build a second tab bar and throw away the stacks
// of the first.
void ShellAppDelegate::handOver(const QVariantMap& launchOptions) {
    if (m_started)
        return;
    m_started = true;
    m_launchOptions = launchOptions;
    // The largest of the first tab's caches, its hot symbols with their day of points, and
    // its feed's first page and profit posts are made on threads while the tab bar is set
    // up. Under the launch advertisement the tab builds its first screen after the first
    // frame, and the caches are read then: made before, they would only keep the one core
    // of a phone from that frame.
    platform::AppState& app = platform::AppState::shared();
    if (app.isFirstFrameCovered())
        app.afterFirstFrame(platform::guarded(this, [this] { readFirstTabCachesAhead(); }));
    else
        readFirstTabCachesAhead();
    step(QStringLiteral("root tab bar"));
    auto root = std::make_shared<OVRINRootViewControllerzqv>();
    // The tab bar must be in the window before showFirstFrame(), which finds the window through
    // its own view.
    m_window->setRootViewController(root);
    // True means the frame was painted inside this call, so nothing has to be waited for.
    if (root->showFirstFrame()) {
        firstFramePainted();
        return;
    }
    // The display has not shown the window yet: the services follow the tab bar's first
    // paint, or a while later should the window stay unseen.
    QPointer<ShellAppDelegate> self(this);
    auto painted = [self] {
        if (self)
            self->firstFramePainted();
    };
    platform::AppState::shared().afterFirstFrame(painted);
    // The frame and the timer both lead to firstFramePainted(), whose flag lets only the first one
    // act, so neither has to be cancelled.
    QTimer::singleShot(kFirstFrameWaitMs, this, painted);
}

void ShellAppDelegate::readFirstTabCachesAhead() {
    OVRINCacheManager::sharedManager().readAhead(kHomeHotTradesCache);
    OVRINCacheManager::sharedManager().readAhead(kHomeFollowListCache);
    OVRINCacheManager::sharedManager().readAhead(kHomeProfitPostCache);
    step(QStringLiteral("first tab's caches"));
}

void ShellAppDelegate::readKeychain() {
    // The session counts as signed in from here when a token is kept, so the tab bar's
    // first frame shows the right state; the keychain itself answers after that frame.
    QPointer<ShellAppDelegate> self(this);
    // One count shared by both reads: the first answer takes it from 2 to 1 and returns, the
    // second takes it to 0 and goes on. Either read may come first, and since the count is set
    // before both start, an answer given within the call cannot finish too early. It is a plain
    // int, so both answers must arrive on the same thread.
    auto pending = std::make_shared<int>(2);
    auto oneKnown = [self, pending] {
        if (--*pending > 0)
            return;
        // A device header built before the id was known is built again, and the requests
        // held for the id and the token go out with both (also should the shell be gone).
        OVRINNetworkConfig::resetGeneralDeviceInfoHeaderFiled();
        platform::HttpClient::releaseHeldRequests();
        if (self)
            self->keychainAnswered();
    };
    UUIDManager::loadUUID([oneKnown](const QString&) { oneKnown(); });
    OVRINUserManagerzqv::restoreSession(oneKnown);
}

// Reached straight from handOver(), from the first-frame callback or from the timer, so it must
// bear being called more than once.
void ShellAppDelegate::firstFramePainted() {
    if (m_firstFramePainted)
        return;
    m_firstFramePainted = true;
    step(QStringLiteral("first frame"));
    startServicesWhenReady();
}

// May run before handOver(). Only the flag is kept then; the launch options are stored by the time
// a painted frame lets the services start.
void ShellAppDelegate::keychainAnswered() {
    m_keychainAnswered = true;
    step(QStringLiteral("keychain"));
    startServicesWhenReady();
}

// Called after each of the two events, and the later one passes the test: a frame at 200 ms and a
// keychain answer at 350 ms start the services at 350 ms.
void ShellAppDelegate::startServicesWhenReady() {
    if (m_firstFramePainted && m_keychainAnswered)
        startServices(m_launchOptions);
}

// The flag also switches handleURL() from holding links to opening them. A link held until now is
// opened last, after onStartService() has loaded the route table.
void ShellAppDelegate::startServices(const QVariantMap& launchOptions) {
    if (m_servicesStarted)
        return;
    m_servicesStarted = true;
    onStartService(launchOptions);
    OVRINFloatingWindowManagerzqv::sharedManager();
    step(QStringLiteral("floating windows"));
    if (m_toJumpUrl.isValid()) {
        // The encoded form keeps "%20" as it is, where the default form would put a bare space
        // into the text the router parses.
        const QString text = m_toJumpUrl.toString(QUrl::FullyEncoded);
        // Cleared before the link is opened, so that it is opened once.
        m_toJumpUrl = QUrl();
        OVRINRouterzqv::openURLString(text, nullptr);
    }
}

void ShellAppDelegate::onStartService(const QVariantMap&) {
    // Without a session there is no token to renew, so a signed-out start skips this.
    if (OVRINUserManagerzqv::sharedManager().isLogin())
        OVRINUserManagerzqv::refreshToken();
    step(QStringLiteral("token refresh"));
    OVRINQuotationSocketzqv::sharedInstance().connect();
    step(QStringLiteral("market socket"));
    OVRINQuotationManagerzqv::sharedInstance().config();
    step(QStringLiteral("quotation manager"));
    ovrin_configTradeAccountManager();
    step(QStringLiteral("trading-account manager"));
    // The answer is only logged; no later step depends on it.
    OVRINCommonNetService::startAppWithModelClass(OVRINModelClass{}, [](const OVRINResponseResultzqv& result) {
        platform::Log::debug(QStringLiteral("launch"), QStringLiteral("start report answered %1").arg(result.responseCode));
    });
    step(QStringLiteral("start report"));
    OVRINUdeskManagerzqv::configUdesk();
    step(QStringLiteral("customer service"));

    // Links are held until the services start because the router needs this table to find their
    // pages.
    OVRINRouterzqv::ovrin_doRegisterAllDefaultConfigRouters();
    // The UI kit opens links through this function, which lets it reach the router without
    // including it.
    KitHooks::shared().openURL = [](const QString& url, platform::ViewController* from, const QVariantMap& parms) {
        return OVRINRouterzqv::openURLString(url, from, parms);
    };
    ovrin_installShareHooks();
    step(QStringLiteral("route table"));

    ovrin_registeNotifications();
    OVRINAppHandlerzqv::followRiseFallColorChanges();
    OVRINAppHandlerzqv::followLanguageChanges();
    step(QStringLiteral("notifications"));

    SocialPlatforms::Facebook facebook;
    facebook.appId = config("facebookAppId");
    facebook.appSecret = platform::DeploymentConfig::secret(QStringLiteral("facebookAppSecret"));
    facebook.displayName = QStringLiteral("Ovrin-iOS-Login");
    SocialPlatforms::shared().registerFacebook(facebook);
    SocialPlatforms::Google google;
    google.clientId = config("googleClientId");
    // Google's redirect for installed apps uses the client id with its dotted parts reversed as
    // the URL scheme: "a.b.c" gives "c.b.a:/oauthredirect".
    const QStringList reversed = [&] {
        QStringList parts = google.clientId.split(QLatin1Char('.'));
        std::reverse(parts.begin(), parts.end());
        return parts;
    }();
    google.redirectUrl = reversed.join(QLatin1Char('.')) + QStringLiteral(":/oauthredirect");
    SocialPlatforms::shared().registerGoogle(google);
    step(QStringLiteral("social sign-in"));
}

// follow() listens at once when a user is signed in, so it belongs after the session has been
// restored. Being called from onStartService(), it runs after the keychain has answered.
void ShellAppDelegate::ovrin_registeNotifications() {
    LocalNotifier::shared().requestAuthorization(kBadgeSoundAlert);
    PushMessagingService::shared().registerForRemoteNotifications();
    OVRINPushChannel::shared().follow();
}

// A failed upload is logged with its code and message and is not repeated here; the next token
// reported brings the next upload.
void ShellAppDelegate::pushTokenReceived(const QString& token) {
    OVRINCommonNetService::updateFCMToken(token, [](const OVRINResponseResultzqv& result) {
        if (result.isSuccess())
            platform::Log::debug(QStringLiteral("push"), QStringLiteral("push token uploaded"));
        else
            platform::Log::info(QStringLiteral("push"), QStringLiteral("push token upload failed (%1 %2)")
                                                           .arg(result.responseCode)
                                                           .arg(result.responseMessage));
    });
}

// Static, so a notice can be posted without a shell at hand. It falls due 250 ms after the call,
// and each notice posted here carries the same identifier.
void ShellAppDelegate::ovrin_pushLocalNotificationWithName(const QString& title, const QString& content,
                                                           const QVariantMap& userInfo) {
    LocalNotifier::shared().add({kLocalIdentifier, title, content, userInfo, kLocalDelayMs});
}

// Deals with a push as it arrives, before any tap. For a deposit-arrived link the order is taken
// from the query, so "?orderNo=A1" reports a change of order A1 to the funding orders. A push
// without a link passes through with an empty string and matches neither test.
void ShellAppDelegate::didReceiveRemoteNotification(const QVariantMap& userInfo) {
    const QString link = linkOf(userInfo);
    // Only a deposit-arrived link a push brought opens the arrival alert, with its amounts.
    OVRINDepositArrivedPushes::shared().admit(link);
    // A deposit arrived: the screens showing it follow, whichever socket tells them first.
    if (OVRINDepositArrivedPushes::isArrivalLink(QUrl(link)))
        FundingOrders::shared().serverChanged(QUrlQuery(QUrl(link)).queryItemValue(QStringLiteral("orderNo")));
    // A chat link goes on to handleURL(), so before the services have started it is held like any
    // other.
    if (link.startsWith(kChatLink))
        ovrin_handleWithURLString(link);
}

NotificationPresentation ShellAppDelegate::willPresentNotification(const QVariantMap& userInfo,
                                                                  NotificationOrigin origin) {
    // This test must come first. The copies posted below carry the same link and come back here as
    // local notices; without it each copy would post another.
    if (origin == NotificationOrigin::Local)
        return NotificationPresentation::AlertAndBadge;
    const QString link = linkOf(userInfo);
    if (link.startsWith(kAlarmLink) || link.startsWith(kChatLink) || link.startsWith(kDepositArrivedLink)) {
        // Nothing opens by itself: the copy's banner opens the link when tapped.
        postLocalCopy(userInfo);
        // The push's own banner is held back because the local copy shows one; otherwise the user
        // would see two.
        return NotificationPresentation::None;
    }
    return NotificationPresentation::AlertAndBadge;
}

void ShellAppDelegate::didReceiveNotificationResponse(const QVariantMap& userInfo, NotificationOrigin origin) {
    // The banner of a local copy leads here with the link unchanged, while a tapped remote alarm
    // push gets the flag added: "detail?id=5" becomes "detail?id=5&detailFlag=1". The flag is
    // joined with "&", so the link must already have a query.
    QString link = linkOf(userInfo);
    // A tapped push that arrived behind the app opens the symbol's page; the banner of one
    // that arrived in front opens the alert's sheet.
    if (link.startsWith(kAlarmLink) && origin == NotificationOrigin::Remote)
        link += QStringLiteral("&detailFlag=1");
    ovrin_handleWithURLString(link);
}

bool ShellAppDelegate::openURL(const QUrl& url, const QVariantMap& options) {
    if (url.toString(QUrl::FullyEncoded).startsWith(QStringLiteral("ovrin://")))
        handleURL(url);
    SocialPlatforms::shared().appEventsOpenURL(url, options);
    return true;
}

// Unlike openURL(), this tests no scheme: the web address goes on as it is, and the router decides
// where it leads.
bool ShellAppDelegate::continueWebBrowsingActivity(const QUrl& webpageUrl) {
    ovrin_handleWithURLString(webpageUrl.toString(QUrl::FullyEncoded));
    return true;
}

// QUrl parses tolerantly, so a stray space in the text is encoded and not refused. Text it cannot
// parse gives an invalid URL, which startServices() does not open if it was held.
void ShellAppDelegate::ovrin_handleWithURLString(const QString& text) {
    handleURL(QUrl(text));
}

// Holds one link only: a second one that arrives before the services start takes the place of the
// first.
void ShellAppDelegate::handleURL(const QUrl& url) {
    // Links open once the tab bar's services (the route table among them) have started.
    if (m_servicesStarted)
        OVRINRouterzqv::openURLString(url.toString(QUrl::FullyEncoded), nullptr);
    else
        m_toJumpUrl = url;
}

// Runs at each return to the front and not just at launch, so the brightness setting is applied
// again after the user has been elsewhere.
void ShellAppDelegate::applicationDidBecomeActive() {
    requestTracking();
    if (OVRINGeneralConfigSettingzqv::ovrin_enableScreenBright())
        OVRINGeneralConfigSettingzqv::ovrin_updateScreenBright(true);
}

// Reads the group at the moment of the call, so the account manager must have switched accounts
// before it reports the change.
void ShellAppDelegate::ovrin_onMTAccountManagerCurrentAccountChanged() {
    OVRINQuotationSocketzqv::sharedInstance().updateGroup(OVRINTradeAccountManagerzqv::shardManager().currentQuoteGroup());
}
