#include "app/shell/OVRINBannerModelzqv.h"
#include "app/shell/OVRINLoadPageViewzqv.h"
#include "app/shell/OVRINLoadViewControllerzqv.h"
#include "app/shell/OVRINRootViewControllerzqv.h"
#include "app/shell/ShellAppDelegate.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "platform/sdk/AttributionService.h"
#include "platform/sdk/LocalNotifier.h"
#include "platform/sdk/SocialPlatforms.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/controller/TabBarItem.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/testing/ScreenRender.h"
#include "tests/support/SandboxFixture.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class LaunchTest : public ::testing::Test {
protected:
    using Root = OVRINRootViewControllerzqv;
    void SetUp() override {
        platform::Animations::setEnabled(false);
        ASSERT_TRUE(sandbox.start());
        sandbox.useForDeployment();
    }
    void TearDown() override {
        delegate.reset();
        platform::Animations::setEnabled(true);
    }
    Root* rootOf() const { return dynamic_cast<Root*>(delegate->window()->rootViewController().get()); }

    testing_support::SandboxFixture sandbox;
    std::unique_ptr<ShellAppDelegate> delegate = std::make_unique<ShellAppDelegate>();
};

TEST_F(LaunchTest, StartUpRunsItsStepsInOrderAndHandsOverBeforeReturning) {
    ASSERT_TRUE(delegate->didFinishLaunchingWithOptions({}));
    const QStringList expected = {
        "attribution", "customer chat", "skeleton placeholders", "push messaging", "app events",
        "quote settings", "run information", "language", "front configuration", "server switches", "theme",
        "introducer and bonus managers", "window",
        // the launch screen's hand-over, before launching returns
        "root tab bar", "token refresh", "market socket", "quotation manager", "trading-account manager",
        "start report", "customer service", "route table", "notifications", "social sign-in", "floating windows"};
    EXPECT_EQ(delegate->launchSteps(), expected);
    ASSERT_NE(rootOf(), nullptr);
    EXPECT_TRUE(AttributionService::shared().isStarted());
    EXPECT_EQ(AttributionService::shared().environment(), "sandbox");
    ASSERT_FALSE(AttributionService::shared().events().isEmpty());
    EXPECT_EQ(AttributionService::shared().events().first().token, "ujzde8");   // "start"
    EXPECT_EQ(LocalNotifier::shared().authorizationOptions(), 7);
    EXPECT_EQ(SocialPlatforms::shared().facebook().displayName, "Ovrin-iOS-Login");
    EXPECT_TRUE(SocialPlatforms::shared().google().redirectUrl.endsWith(":/oauthredirect"));

    // The server saw the start report.
    EXPECT_TRUE(testing_support::spinUntil([&] {
        return sandbox.control("GET", "api/common").toObject().value("starts").toInt() >= 1;
    }));
    testing_support::spinFor(50);
    EXPECT_TRUE(platform::ScreenRender::savePng(delegate->window(), testing_support::renderPath("shell-after-launch.png")));
}

TEST_F(LaunchTest, LinksBeforeTheTabBarAreHeldAndOnlyTheLatestOpensOnce) {
    delegate->openURL(QUrl("ovrin://qvx/app/main?tab=mine"));
    delegate->openURL(QUrl("ovrin://qvx/app/main?tab=community"));
    delegate->openURL(QUrl("tradix://qvx/app/main?tab=trade"));   // other schemes are not routed
    EXPECT_EQ(delegate->toJumpUrl(), QUrl("ovrin://qvx/app/main?tab=community"));
    ASSERT_TRUE(delegate->didFinishLaunchingWithOptions({}));
    EXPECT_FALSE(delegate->toJumpUrl().isValid());
    ASSERT_NE(rootOf(), nullptr);
    EXPECT_EQ(rootOf()->selectedViewController()->tabBarItem()->tag(), 104);
    // Once the tab bar exists links open at once.
    delegate->openURL(QUrl("ovrin://qvx/app/main?tab=trade"));
    EXPECT_EQ(rootOf()->selectedViewController()->tabBarItem()->tag(), 101);
}

TEST_F(LaunchTest, ForegroundPushesByKind) {
    ASSERT_TRUE(delegate->didFinishLaunchingWithOptions({}));
    LocalNotifier::shared().clear();
    auto push = [](const QString& link) {
        return QVariantMap{{"aps", QVariantMap{{"link", link}, {"alert", QVariantMap{{"title", "T"}, {"body", "B"}}}}}};
    };
    using P = NotificationPresentation;
    const QVariantMap alarm = push("ovrin://qvx/market/alarm/detail?symbolCode=EURUSD");
    EXPECT_EQ(delegate->willPresentNotification(alarm), P::None);
    ASSERT_EQ(LocalNotifier::shared().requests().size(), 1);
    const auto copy = LocalNotifier::shared().requests().first();
    EXPECT_EQ(copy.identifier, "LOCATION_NOTIFICATION");
    EXPECT_EQ(copy.userInfo.value("isLocal").toString(), "1");
    EXPECT_EQ(copy.title, "T");
    EXPECT_EQ(delegate->willPresentNotification(copy.userInfo), P::AlertAndBadge);

    EXPECT_EQ(delegate->willPresentNotification(push("ovrin://qvx/deposit/arrived")), P::None);
    EXPECT_EQ(delegate->willPresentNotification(push("ovrin://qvx/app/im/chat/detail?id=1")), P::None);
    EXPECT_EQ(LocalNotifier::shared().requests().size(), 1);   // the same identifier replaces
    EXPECT_EQ(delegate->willPresentNotification(push("ovrin://qvx/other")), P::AlertAndBadge);
    EXPECT_EQ(delegate->willPresentNotification({}), P::AlertAndBadge);
}

TEST_F(LaunchTest, LaunchBannerIsCachedWholeAndAFailedPictureKeepsTheOldBanner) {
    auto& defaults = platform::UserDefaults::standard();
    defaults.remove(kLaunchBannerModelKey);
    defaults.remove(kLaunchBannerImageKey);
    OVRINLoadViewControllerzqv::ovrin_requestLatestPage();
    ASSERT_TRUE(testing_support::spinUntil([] { return !OVRINBannerModelzqv::cachedImage().isNull(); }));
    const auto first = OVRINBannerModelzqv::ovrin_cachedLaunchModel();
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(first->img.endsWith("/assets/banner/launch-welcome.png"));
    const QByteArray firstImage = defaults.data(kLaunchBannerImageKey);

    // A new banner whose picture cannot be downloaded leaves the stored one whole.
    ASSERT_TRUE(sandbox.addHttpFault({{"action", "status"}, {"status", 404}, {"path", "/assets/*"}}));
    OVRINBannerModelzqv next{sandbox.frontDomain() + "/assets/banner/gold-week.png", "ovrin://qvx/app/main?tab=trade"};
    bool finished = false, stored = true;
    next.cache([&](bool ok) { finished = true, stored = ok; });
    ASSERT_TRUE(testing_support::spinUntil([&] { return finished; }));
    EXPECT_FALSE(stored);
    EXPECT_EQ(OVRINBannerModelzqv::ovrin_cachedLaunchModel()->link, first->link);
    EXPECT_EQ(OVRINBannerModelzqv::ovrin_cachedLaunchModel()->img, first->img);
    EXPECT_EQ(defaults.data(kLaunchBannerImageKey), firstImage);

    // The next launch lays the cached banner over the tab bar; skip hides it once.
    ASSERT_TRUE(delegate->didFinishLaunchingWithOptions({}));
    auto* ad = delegate->window()->findChild<OVRINLoadPageViewzqv*>();
    ASSERT_NE(ad, nullptr);
    int gone = 0;
    platform::NotificationCenter::defaultCenter().addObserver(ad, kLaunchAdDisappearNotification,
                                                              [&](const platform::Notification&) { ++gone; });
    testing_support::spinFor(20);
    platform::ScreenRender::savePng(delegate->window(), testing_support::renderPath("shell-launch-ad.png"));
    ad->fadeOut();
    ad->fadeOut();
    EXPECT_TRUE(testing_support::spinUntil([&] { return delegate->window()->findChild<OVRINLoadPageViewzqv*>() == nullptr; }));
    EXPECT_EQ(gone, 1);
}

TEST_F(LaunchTest, ABannerWithoutItsPictureShowsNothing) {
    auto& defaults = platform::UserDefaults::standard();
    defaults.set(kLaunchBannerModelKey, QVariantMap{{"img", "http://127.0.0.1:1/x.png"}, {"link", ""}});
    defaults.remove(kLaunchBannerImageKey);
    ASSERT_TRUE(delegate->didFinishLaunchingWithOptions({}));
    EXPECT_EQ(delegate->window()->findChild<OVRINLoadPageViewzqv*>(), nullptr);
}

} // namespace
