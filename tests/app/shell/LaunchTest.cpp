/*
 * Launches the app's shell against a local sandbox server and checks the order of the launch
 * steps, the launch screen, the links and pushes handled around it, and the banner stored for the
 * next launch. didFinishLaunchingWithOptions() returns with the launch screen in the window; the
 * tab bar replaces it later, so the tests spin the event loop until rootOf() is no longer null.
 * The router, notifier, defaults, image cache and social layer are shared by the whole process, so
 * a test clears or sets the parts it looks at first. Stored banner data has to be in place before
 * the launch that is to show it.
 */
#include "app/services/router/OVRINRouterzqv.h"
#include "app/services/menu/OVRINBannerModelzqv.h"
#include "app/shell/OVRINLoadPageViewzqv.h"
#include "app/shell/OVRINLoadViewControllerzqv.h"
#include "app/shell/OVRINRootViewControllerzqv.h"
#include "app/shell/ShellAppDelegate.h"
#include "foundation/util/UUIDManager.h"
#include "platform/core/AppState.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "platform/sdk/AttributionService.h"
#include "platform/sdk/LocalNotifier.h"
#include "platform/sdk/SocialPlatforms.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/controller/TabBarItem.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/image/ImageCache.h"
#include "platform/ui/image/ImageLoader.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Label.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/testing/ScreenRender.h"
#include "tests/support/SandboxFixture.h"
#include "tests/support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QSet>
#include <QCoreApplication>
#include <QThreadPool>
#include <gtest/gtest.h>

namespace {

// Gives each test a fresh sandbox and delegate. The delegate is not launched in SetUp(), because
// several tests act on it, or on the defaults, before the launch.
class LaunchTest : public ::testing::Test {
protected:
    using Root = OVRINRootViewControllerzqv;
    void SetUp() override {
        platform::Animations::setEnabled(false);
        ASSERT_TRUE(sandbox.start());
        sandbox.useForDeployment();
    }
    void TearDown() override {
        // The app goes first, while the server still runs, so that no window or controller is left
        // to start new work during the draining below.
        delegate.reset();
        // The launch's banner fetch stores what it got when it ends: it ends here, not
        // inside the next test's fresh defaults.
        sandbox.stop();
        // One kind of work sets off another: an event can start a download, and a finished
        // download is decoded on the thread pool. The second round picks up what the first one
        // started.
        for (int round = 0; round < 2; ++round) {
            QCoreApplication::processEvents();
            testing_support::spinUntil([] { return platform::ImageLoader::shared().pendingDownloads() == 0; });
            QThreadPool::globalInstance()->waitForDone(); // pictures still being decoded
        }
        // Delivers what the last decoding threads posted back to this thread.
        QCoreApplication::processEvents();
        platform::Animations::setEnabled(true);
    }
    // Null while the launch screen is still the root; becoming non-null is the sign that the
    // hand-over has happened.
    Root* rootOf() const { return dynamic_cast<Root*>(delegate->window()->rootViewController().get()); }

    testing_support::SandboxFixture sandbox;
    std::unique_ptr<ShellAppDelegate> delegate = std::make_unique<ShellAppDelegate>();
};

// Looks at the launch twice: right after the call, when only the steps up to "window" have run,
// and again after the hand-over, when the whole list is there.
TEST_F(LaunchTest, StartUpRunsItsStepsInOrderAndHandsOverOnceTheDeviceIdIsKnown) {
    ASSERT_TRUE(delegate->didFinishLaunchingWithOptions({}));
    // The window shows the launch screen at once; the keychain answers later.
    EXPECT_TRUE(delegate->window()->isVisible());
    // No event loop has run since the launch call, so the hand-over cannot have taken place yet.
    EXPECT_NE(dynamic_cast<OVRINLoadViewControllerzqv*>(delegate->window()->rootViewController().get()), nullptr);
    EXPECT_EQ(delegate->launchSteps().last(), "window");
    ASSERT_TRUE(testing_support::spinUntil([&] { return rootOf() != nullptr; }));
    // The list is compared whole, so adding, dropping, renaming or moving a launch step in the
    // delegate means changing it here too.
    const QStringList expected = {
        "attribution", "customer chat", "skeleton placeholders", "push messaging", "app events",
        "quote settings", "run information", "language", "front configuration", "server switches", "theme",
        "introducer and bonus managers", "first tab's caches", "window",
        // the launch screen's hand-over; the tab bar is on the display before the services start
        "root tab bar", "first frame", "token refresh", "market socket", "quotation manager", "trading-account manager",
        "start report", "customer service", "route table", "notifications", "social sign-in", "floating windows"};
    EXPECT_EQ(delegate->launchSteps(), expected);
    EXPECT_TRUE(platform::AppState::shared().hasShownFirstFrame());
    EXPECT_TRUE(AttributionService::shared().isStarted());
    EXPECT_EQ(AttributionService::shared().environment(), "sandbox");
    // Fatal, because first() on an empty list below is not allowed.
    ASSERT_FALSE(AttributionService::shared().events().isEmpty());
    EXPECT_EQ(AttributionService::shared().events().first().token, "ujzde8");   // "start"
    EXPECT_EQ(LocalNotifier::shared().authorizationOptions(), 7);
    EXPECT_EQ(SocialPlatforms::shared().facebook().displayName, "Ovrin-iOS-Login");
    EXPECT_TRUE(SocialPlatforms::shared().google().redirectUrl.endsWith(":/oauthredirect"));

    // The server saw the start report and the banner request, sent after the hand-over
    // with the device id kept in the keychain.
    EXPECT_TRUE(testing_support::spinUntil([&] {
        // The start report is sent on its own time, so the server's counter is polled until it
        // reaches at least one.
        return sandbox.control("GET", "api/common").toObject().value("starts").toInt() >= 1;
    }));
    // Read only after the hand-over, when the launch has settled the id; the same value must turn
    // up in the requests the server recorded.
    const QString deviceId = UUIDManager::UUID();
    EXPECT_FALSE(deviceId.isEmpty());
    QSet<QString> withDeviceId;
    for (const QJsonValue& request : sandbox.control("GET", "api/requests").toArray()) {
        // Only paths whose request carried this id are collected. A start report sent before the
        // id was known would be left out of the set, and the check for its path would fail.
        if (request.toObject().value("device").toObject().value("deviceId").toString() == deviceId)
            withDeviceId << request.toObject().value("path").toString();
    }
    EXPECT_TRUE(withDeviceId.contains("/front/common/start"));
    EXPECT_TRUE(withDeviceId.contains("/front/common/banner"));
    testing_support::spinFor(50);
    EXPECT_TRUE(platform::ScreenRender::savePng(delegate->window(), testing_support::renderPath("shell-after-launch.png")));
}

// Checks the launch screen in the short time it is up: nothing here spins the event loop, so the
// tab bar does not take its place.
TEST_F(LaunchTest, TheLaunchScreenShowsTheAppsIconAndName) {
    ASSERT_TRUE(delegate->didFinishLaunchingWithOptions({}));
    auto* launch = dynamic_cast<OVRINLoadViewControllerzqv*>(delegate->window()->rootViewController().get());
    ASSERT_NE(launch, nullptr);
    platform::View* view = launch->view();
    // Positions are read right away without waiting for the event loop, so the layout is forced
    // first.
    view->layoutIfNeeded();
    // Logo and label are found by object name; the launch screen has to keep these two names.
    auto* logo = view->findChild<platform::ImageView*>(QStringLiteral("launchLogo"));
    auto* name = view->findChild<platform::Label*>(QStringLiteral("launchName"));
    ASSERT_TRUE(logo && name);
    EXPECT_FALSE(logo->image().isNull());
    EXPECT_EQ(name->text(), platform::DeviceProfile::current().appName);
    EXPECT_FALSE(logo->isHidden());
    // The icon a little above the middle, its name centred under it.
    EXPECT_EQ(logo->size(), QSize(96, 96));
    // The tolerance of 1 covers rounding: QRect::center() works in whole pixels. A 96 pixel wide
    // logo at x = 147 in a view 390 wide has its centre at 194, while half the width is 195.
    EXPECT_NEAR(logo->geometry().center().x(), view->width() / 2.0, 1);
    EXPECT_LT(logo->geometry().center().y(), view->height() / 2.0);
    EXPECT_NEAR(name->geometry().center().x(), view->width() / 2.0, 1);
    EXPECT_GT(name->geometry().top(), logo->geometry().bottom());
    // Rendered at scale 1, so a widget position can be used directly as a pixel position in the
    // picture.
    const QImage shot = platform::ScreenRender::render(delegate->window(), 1.0);
    shot.save(testing_support::renderPath(QStringLiteral("launch_screen.png")));
    // Not a blank page: the icon's dark square shows in its middle.
    const QPoint centre = logo->mapTo(delegate->window(), logo->rect().center());
    // The logo's rect centre is at 47, so 42 to the left is column 5 of its 96: just inside the
    // left edge, at half height. Lightness runs from 0 to 255, and an empty bright page would be
    // far above 60.
    EXPECT_LT(QColor(shot.pixel(centre.x() - 42, centre.y())).lightness(), 60);
}

// Follows one pending link through the launch: openURL() before the tab bar only stores it in
// toJumpUrl(), a later routed link replaces it, and the hand-over opens it and empties the store.
TEST_F(LaunchTest, LinksBeforeTheTabBarAreHeldAndOnlyTheLatestOpensOnce) {
    delegate->openURL(QUrl("ovrin://qvx/app/main?tab=mine"));
    delegate->openURL(QUrl("ovrin://qvx/app/main?tab=community"));
    delegate->openURL(QUrl("tradix://qvx/app/main?tab=trade"));   // other schemes are not routed
    EXPECT_EQ(delegate->toJumpUrl(), QUrl("ovrin://qvx/app/main?tab=community"));
    // The social sign-in layer is handed every link, routed or not, with its options.
    SocialPlatforms::shared().clearOpenedLinks();
    // The record was cleared just before, so the size of 1 counts this link alone. It has another
    // scheme and must therefore leave the pending link as it was.
    delegate->openURL(QUrl("fb1234567890123456://authorize?code=x"), {{"sourceApplication", "social"}});
    ASSERT_EQ(SocialPlatforms::shared().openedLinks().size(), 1);
    EXPECT_EQ(SocialPlatforms::shared().openedLinks().first().url, QUrl("fb1234567890123456://authorize?code=x"));
    EXPECT_EQ(SocialPlatforms::shared().openedLinks().first().options.value("sourceApplication"), "social");
    EXPECT_EQ(delegate->toJumpUrl(), QUrl("ovrin://qvx/app/main?tab=community")) << "not routed";
    delegate->openURL(QUrl("ovrin://qvx/app/main?tab=community"));
    // Two since the clearing: the social sign-in link and the routed one sent again.
    EXPECT_EQ(SocialPlatforms::shared().openedLinks().size(), 2);
    ASSERT_TRUE(delegate->didFinishLaunchingWithOptions({}));
    EXPECT_TRUE(delegate->toJumpUrl().isValid());   // still held while the launch screen shows
    ASSERT_TRUE(testing_support::spinUntil([&] { return rootOf() != nullptr; }));
    // Emptied once used, so the same link cannot open a second time.
    EXPECT_FALSE(delegate->toJumpUrl().isValid());
    // Tag 104 is the community tab, which the last routed link asked for; the "mine" link sent
    // before it has no effect.
    EXPECT_EQ(rootOf()->selectedViewController()->tabBarItem()->tag(), 104);
    // Once the tab bar exists links open at once.
    delegate->openURL(QUrl("ovrin://qvx/app/main?tab=trade"));
    EXPECT_EQ(rootOf()->selectedViewController()->tabBarItem()->tag(), 101);
}

// Records the links the route of triggered price alerts receives.
class RecordingAlarmRoute : public QZRRouterOpenInterceptor {
public:
    // Static because the router is given the class, not an object, so the test has no instance to
    // ask. It keeps its content between tests and has to be cleared before use.
    static inline QStringList opened;
    // Letting the link through is what brings it on to the handler below; a refusal here would
    // leave the list empty for the wrong reason.
    bool ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl&, const OVRINRouterItemzqv&) override { return true; }
    void ovrin_customePageOpenHandleWithURL(const QUrl& url, const OVRINRouterItemzqv&) override {
        opened.append(url.toString());
    }
};

// Covers what a push does with the app in front and what a tap does. The first argument is the
// payload and the second its origin; a price alert is held back and posted again as a local copy,
// and it is the copy that shows a banner.
TEST_F(LaunchTest, ForegroundPushesByKind) {
    ASSERT_TRUE(delegate->didFinishLaunchingWithOptions({}));
    ASSERT_TRUE(testing_support::spinUntil([&] { return rootOf() != nullptr; }));
    LocalNotifier::shared().clear();
    // Done after the hand-over, since the route table is set up during the launch.
    OVRINRouterzqv::registerClass<RecordingAlarmRoute>("OVRINQuotationWarningAlertHandlerzqv");
    RecordingAlarmRoute::opened.clear();
    // Builds a payload in the shape the delegate reads: the link and the alert's title and body
    // both sit under "aps".
    auto push = [](const QString& link) {
        return QVariantMap{{"aps", QVariantMap{{"link", link}, {"alert", QVariantMap{{"title", "T"}, {"body", "B"}}}}}};
    };
    using P = NotificationPresentation;
    using O = NotificationOrigin;
    const QString alarmLink = "ovrin://qvx/market/alarm/detail?jsonParam=%7B%7D";
    const QVariantMap alarm = push(alarmLink);
    EXPECT_EQ(delegate->willPresentNotification(alarm, O::Remote), P::None);
    ASSERT_EQ(LocalNotifier::shared().requests().size(), 1);
    // Taken by value, because the copy's payload is used again below as input, both as a local
    // notification and as a remote one.
    const auto copy = LocalNotifier::shared().requests().first();
    EXPECT_EQ(copy.identifier, "LOCATION_NOTIFICATION");
    EXPECT_EQ(copy.userInfo.value("isLocal").toString(), "1");
    EXPECT_EQ(copy.title, "T");
    EXPECT_EQ(delegate->willPresentNotification(copy.userInfo, O::Local), P::AlertAndBadge);
    // Nothing opened by itself.
    EXPECT_TRUE(RecordingAlarmRoute::opened.isEmpty());

    // A remote payload that claims to be the local copy is still a push: it is not shown
    // as a banner of its own and opens nothing.
    EXPECT_EQ(delegate->willPresentNotification(copy.userInfo, O::Remote), P::None);
    // The origin decides, not the "isLocal" mark in the payload, which a remote sender could set
    // as well.
    EXPECT_TRUE(RecordingAlarmRoute::opened.isEmpty());

    // Deposit and chat links are held back in front like the price alert, while an unknown link or
    // an empty payload, tried below, is shown in the ordinary way.
    EXPECT_EQ(delegate->willPresentNotification(push("ovrin://qvx/deposit/arrived"), O::Remote), P::None);
    EXPECT_EQ(delegate->willPresentNotification(push("ovrin://qvx/app/im/chat/detail?id=1"), O::Remote), P::None);
    EXPECT_EQ(LocalNotifier::shared().requests().size(), 1);   // the same identifier replaces
    EXPECT_EQ(delegate->willPresentNotification(push("ovrin://qvx/other"), O::Remote), P::AlertAndBadge);
    EXPECT_EQ(delegate->willPresentNotification({}, O::Remote), P::AlertAndBadge);

    // Tapped: the banner of the copy opens the link itself, a delivered push the symbol page.
    delegate->didReceiveNotificationResponse(copy.userInfo, O::Local);
    delegate->didReceiveNotificationResponse(alarm, O::Remote);
    // The order matches the two taps: the local copy opens the link unchanged, the remote push
    // with "&detailFlag=1" added. Comparing the whole list also shows that nothing was opened
    // before the taps.
    EXPECT_EQ(RecordingAlarmRoute::opened, QStringList({alarmLink, alarmLink + "&detailFlag=1"}));
}

TEST_F(LaunchTest, LaunchBannerIsCachedWholeAndAFailedPictureKeepsTheOldBanner) {
    auto& defaults = platform::UserDefaults::standard();
    // The defaults are shared, and a banner left there would end the wait below before the new one
    // had arrived.
    defaults.remove(kLaunchBannerModelKey);
    defaults.remove(kLaunchBannerImageKey);
    OVRINLoadViewControllerzqv::ovrin_requestLatestPage();
    // cachedImage() stays null until the picture has been downloaded and stored, so this waits for
    // the whole banner and not just its model.
    ASSERT_TRUE(testing_support::spinUntil([] { return !OVRINBannerModelzqv::cachedImage().isNull(); }));
    const auto first = OVRINBannerModelzqv::ovrin_cachedLaunchModel();
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(first->img.endsWith("/assets/banner/launch-welcome.png"));
    // The defaults hold the picture's address; its bytes are a file of the image cache.
    const QString firstImage = defaults.string(kLaunchBannerImageKey);
    EXPECT_EQ(firstImage, first->img);
    const QImage picture = OVRINBannerModelzqv::cachedImage();
    // Decodes the cached file again and compares the pixels. If the file is missing, value_or()
    // gives empty bytes and so a null image, which cannot equal the picture.
    EXPECT_EQ(QImage::fromData(platform::ImageCache::shared().diskData(firstImage).value_or(QByteArray())), picture);
    // Writes pending values to the file first; otherwise the size read next could be that of an
    // older state.
    defaults.synchronize();
    EXPECT_LT(QFileInfo(defaults.filePath()).size(), 4096);

    // A new banner whose picture cannot be downloaded leaves the stored one whole.
    ASSERT_TRUE(sandbox.addHttpFault({{"action", "status"}, {"status", 404}, {"path", "/assets/*"}}));
    OVRINBannerModelzqv next{sandbox.frontDomain() + "/assets/banner/gold-week.png", "ovrin://qvx/app/main?tab=trade"};
    // stored starts as true, so the check below passes only if the callback really reported a
    // failure.
    bool finished = false, stored = true;
    next.cache([&](bool ok) { finished = true, stored = ok; });
    ASSERT_TRUE(testing_support::spinUntil([&] { return finished; }));
    EXPECT_FALSE(stored);
    // Link, address, image key and picture are checked one by one, because a mix of the new
    // banner's model with the old banner's picture would be as wrong as losing both.
    EXPECT_EQ(OVRINBannerModelzqv::ovrin_cachedLaunchModel()->link, first->link);
    EXPECT_EQ(OVRINBannerModelzqv::ovrin_cachedLaunchModel()->img, first->img);
    EXPECT_EQ(defaults.string(kLaunchBannerImageKey), firstImage);
    EXPECT_EQ(OVRINBannerModelzqv::cachedImage(), picture);

    // The next launch lays the cached banner over the tab bar, as soon as its picture has
    // decoded; skip hides it once.
    ASSERT_TRUE(delegate->didFinishLaunchingWithOptions({}));
    ASSERT_TRUE(testing_support::spinUntil([&] { return rootOf() != nullptr; }));
    ASSERT_TRUE(testing_support::spinUntil([&] { return delegate->window()->findChild<OVRINLoadPageViewzqv*>() != nullptr; }));
    auto* ad = delegate->window()->findChild<OVRINLoadPageViewzqv*>();
    EXPECT_EQ(ad->findChild<platform::ImageView*>()->image(), picture) << "the cached picture, whole";
    // Counts the notifications instead of setting a flag, so that a second one would be noticed.
    int gone = 0;
    platform::NotificationCenter::defaultCenter().addObserver(ad, kLaunchAdDisappearNotification,
                                                              [&](const platform::Notification&) { ++gone; });
    testing_support::spinFor(20);
    platform::ScreenRender::savePng(delegate->window(), testing_support::renderPath("shell-launch-ad.png"));
    ad->hiddenPage();
    // The second call stands for a repeated skip, or a skip that meets another way of closing; the
    // count must stay at one.
    ad->hiddenPage();
    EXPECT_TRUE(testing_support::spinUntil([&] { return delegate->window()->findChild<OVRINLoadPageViewzqv*>() == nullptr; }));
    EXPECT_EQ(gone, 1);
}

TEST_F(LaunchTest, APictureKeptInsideTheDefaultsIsDroppedAndAMissingFileShowsNothing) {
    auto& defaults = platform::UserDefaults::standard();
    // A valid picture that would decode without trouble, so it is the way it is stored, and not
    // damaged bytes, that gets it dropped.
    QImage old(40, 80, QImage::Format_RGB32);
    old.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    old.save(&buffer, "PNG");
    // As an earlier version stored it: the picture's bytes inside the defaults.
    defaults.set(kLaunchBannerModelKey, QVariantMap{{"img", "http://127.0.0.1:1/old.png"}, {"link", ""}});
    defaults.set(kLaunchBannerImageKey, bytes);
    // Reading does the cleaning up: this call finds bytes where an address belongs, returns a null
    // image and removes the key, which the next line checks. The two lines cannot be swapped.
    EXPECT_TRUE(OVRINBannerModelzqv::cachedImage().isNull());
    EXPECT_FALSE(defaults.contains(kLaunchBannerImageKey));

    // An address whose file the image cache no longer has.
    defaults.set(kLaunchBannerImageKey, QStringLiteral("http://127.0.0.1:1/old.png"));
    // Here the value has the right form but no file behind it, and the result is again a null
    // image.
    EXPECT_TRUE(OVRINBannerModelzqv::cachedImage().isNull());
    ASSERT_TRUE(delegate->didFinishLaunchingWithOptions({}));
    ASSERT_TRUE(testing_support::spinUntil([&] { return rootOf() != nullptr; }));
    // The model is still in the defaults, so it is the missing picture alone that keeps the
    // advertisement away.
    EXPECT_EQ(delegate->window()->findChild<OVRINLoadPageViewzqv*>(), nullptr);
}

TEST_F(LaunchTest, ABannerWithoutItsPictureShowsNothing) {
    auto& defaults = platform::UserDefaults::standard();
    // The reverse of a complete banner: the model is stored but the picture's key is absent. Both
    // are needed before the launch lays anything over the tab bar.
    defaults.set(kLaunchBannerModelKey, QVariantMap{{"img", "http://127.0.0.1:1/x.png"}, {"link", ""}});
    defaults.remove(kLaunchBannerImageKey);
    ASSERT_TRUE(delegate->didFinishLaunchingWithOptions({}));
    ASSERT_TRUE(testing_support::spinUntil([&] { return rootOf() != nullptr; }));
    EXPECT_EQ(delegate->window()->findChild<OVRINLoadPageViewzqv*>(), nullptr);
}

} // namespace
