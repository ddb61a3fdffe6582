#include "surfaces/bases/web/OVRINWebRegistration.h"
#include "services/router/OVRINRouterzqv.h"
#include "shell/OVRINAppHandlerzqv.h"
#include "shell/OVRINRootViewControllerzqv.h"
#include "shell/OVRINShellPlaceholderViewControllerzqv.h"
#include "shell/OVRINShellRegistration.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINLocalizedzqv.h"
#include "market/screens/quotes/OVRINQuotationViewControllerzqv.h"
#include "market/screens/quotes/OVRINQuotesRegistration.h"
#include "platform/core/UserDefaults.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Resources.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/TabBar.h"
#include "platform/ui/controller/TabBarItem.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/ScreenRender.h"
#include "ui/base/OVRINNavigationControllerzqv.h"
#include "tests/support/TestSupport.h"
#include "user/screens/settings/OVRINLanguageSettingViewControllerzqv.h"

#include <QAbstractButton>
#include <QDir>
#include <gtest/gtest.h>

namespace {

using Root = OVRINRootViewControllerzqv;

class TabBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Animations::setEnabled(false);
        savedState = Root::accountState();
        ovrin_registerWebClasses();
        ovrin_registerShellClasses();
        ovrin_registerQuotesClasses();
        OVRINRouterzqv::ovrin_doRegisterAllDefaultConfigRouters();
        // The Markets tab's first-visit guide would cover the tab bar.
        platform::UserDefaults::standard().set(kQuotationListFirstAppearKey, true);
        window = std::make_unique<platform::Window>();
        root = std::make_shared<Root>();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        testing_support::spinFor(10);
    }
    void TearDown() override {
        window.reset();
        root.reset();
        Root::accountState() = savedState;
        platform::Animations::setEnabled(true);
    }
    Root::AccountState savedState;
    int selectedTag() const { return root->selectedViewController()->tabBarItem()->tag(); }
    platform::NavigationController* nav(int index) const {
        return qobject_cast<platform::NavigationController*>(root->viewControllers()[index].get());
    }
    // The class of a tab's first page; a stand-in names the class it stands for.
    QString rootClass(int index) const { return classOf(root->rootPageAt(index)); }
    static QString classOf(platform::ViewController* page) {
        if (auto* placeholder = qobject_cast<OVRINShellPlaceholderViewControllerzqv*>(page))
            return placeholder->standsInFor();
        return page ? QString::fromLatin1(page->metaObject()->className()) : QString();
    }
    bool open(const QString& link) { return OVRINRouterzqv::openURLString(link, nullptr); }

    std::unique_ptr<platform::Window> window;
    std::shared_ptr<Root> root;
};

TEST_F(TabBarTest, FiveTabsInOrderWithTagsPaddedTitlesAndSignedOutPages) {
    const QList<int> tags = {103, 100, 101, 104, 102};
    ASSERT_EQ(root->viewControllers().size(), 5);
    for (int i = 0; i < 5; ++i) {
        const auto* item = root->viewControllers()[i]->tabBarItem();
        EXPECT_EQ(item->tag(), tags[i]);
        EXPECT_TRUE(item->title().startsWith(' ') && item->title().endsWith(' ')) << item->title().toStdString();
        EXPECT_GT(item->title().trimmed().size(), 0);
    }
    EXPECT_EQ(rootClass(0), "OVRINHomeViewControllerzqv");
    EXPECT_EQ(rootClass(1), "OVRINQuotationViewControllerzqv");
    EXPECT_EQ(rootClass(2), "OVRINTradeUnloginViewControllerzqv");
    EXPECT_EQ(rootClass(3), "OVRINCommunityViewControllerzqv");
    EXPECT_EQ(rootClass(4), "OVRINMineUnloginViewControllerzqv");
    EXPECT_FALSE(root->ovrin_tabBarItemWithTag(102)->showsBadgeDot());
    EXPECT_EQ(root->ovrin_tabBarItemWithTag(105), nullptr);
}

TEST_F(TabBarTest, TappingTabsSwitchesAndEachTabIsRendered) {
    platform::ScreenDriver driver(window.get());
    testing_support::spinFor(20);
    EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath("shell-launch.png")));
    const char* names[] = {"home", "markets", "trade", "community", "me"};
    for (int i = 4; i >= 0; --i) {
        driver.tap(root->tabBar()->buttonAt(i));
        testing_support::spinFor(20);
        EXPECT_EQ(root->selectedIndex(), i);
        EXPECT_TRUE(platform::ScreenRender::savePng(window.get(),
                                                    testing_support::renderPath(QStringLiteral("shell-tab-%1.png").arg(names[i]))));
    }
}

TEST_F(TabBarTest, TabTitlesComeOutWholeInEveryLanguage) {
    const QString before = OVRINLocalizedzqv::sharedInstance().currentLanguage();
    const char* keys[] = {"Tab_Home", "Tab_Markets", "Tab_Trade_For_Ovrin", "Tab_Community_For_Ovrin", "Tab_Me"};
    for (const QVariantMap& language : OVRINLocalizedzqv::languages()) {
        const QString code = language.value("code").toString();
        SCOPED_TRACE(code.toStdString());
        OVRINLocalizedzqv::sharedInstance().setLanguage(code);
        auto fresh = std::make_shared<Root>();
        window->setRootViewController(fresh);
        testing_support::spinFor(10);
        platform::TabBar* bar = fresh->tabBar();
        const QImage image = platform::ScreenRender::render(bar, 1.0);
        const QRgb background = bar->appearance().backgroundColor.rgb();
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(fresh->viewControllers()[i]->tabBarItem()->title().trimmed(), NSLocalizedString(keys[i]));
            // Below the icon, the tab's bottom row and its side columns hold nothing of the
            // title: no glyph runs into an edge.
            const QRect tab = bar->buttonAt(i)->geometry();
            int inkOnEdges = 0, inkBelowIcon = 0;
            for (int y = 34; y <= tab.bottom(); ++y) {
                for (int x = tab.left(); x <= tab.right(); ++x) {
                    const bool ink = image.pixel(x, y) != background;
                    inkBelowIcon += ink;
                    inkOnEdges += ink && (y == tab.bottom() || x == tab.left() || x == tab.right());
                }
            }
            EXPECT_GT(inkBelowIcon, 20) << "tab " << i;
            EXPECT_EQ(inkOnEdges, 0) << "tab " << i;
        }
        EXPECT_TRUE(platform::ScreenRender::savePng(bar, testing_support::renderPath(QStringLiteral("shell-tabbar-%1.png").arg(code)), 3.0));
    }
    OVRINLocalizedzqv::sharedInstance().setLanguage(before.isEmpty() ? QStringLiteral("en") : before);
}

TEST_F(TabBarTest, TagSelectionAndBadges) {
    root->ovrin_selectWithTabItemTag(104);
    EXPECT_EQ(root->selectedIndex(), 3);
    root->ovrin_selectWithTabItemTag(105);
    EXPECT_EQ(root->selectedIndex(), 3);

    const struct { qint64 sum; bool dot; } unread[] = {{0, false}, {1, true}, {7, true}, {0, false}};
    for (const auto& c : unread) {
        root->ovrin_userManagerOnUnReadMessageCountChanged(c.sum);
        EXPECT_EQ(root->ovrin_tabBarItemWithTag(102)->showsBadgeDot(), c.dot) << c.sum;
    }
    platform::NotificationCenter::defaultCenter().post(kClosePositionChangedNotification, nullptr, {{"hasUnread", true}});
    EXPECT_TRUE(root->ovrin_tabBarItemWithTag(101)->showsBadgeDot());
    EXPECT_EQ(root->ovrin_tabBarItemWithTag(101)->badgeDotSize(), 8);
    platform::NotificationCenter::defaultCenter().post(kClosePositionChangedNotification, nullptr, {{"hasUnread", false}});
    EXPECT_FALSE(root->ovrin_tabBarItemWithTag(101)->showsBadgeDot());
}

TEST_F(TabBarTest, SignInSwapsTabRootsAndKeepsPushedPages) {
    bool signedIn = false, account = false;
    Root::accountState().signedIn = [&] { return signedIn; };
    Root::accountState().hasTradeAccount = [&] { return account; };
    root->ovrin_selectWithTabItemTag(102);
    auto pushed = std::make_shared<platform::ViewController>();
    nav(4)->pushViewController(pushed, false);

    signedIn = true;
    platform::NotificationCenter::defaultCenter().post(kUserLoginStateChangeNotification);
    EXPECT_EQ(rootClass(4), "OVRINUserViewControllerzqv");
    EXPECT_EQ(rootClass(2), "OVRINTradeUnloginViewControllerzqv");   // no account yet
    ASSERT_EQ(nav(4)->viewControllers().size(), 2);
    EXPECT_EQ(nav(4)->topViewController(), pushed.get());

    account = true;
    root->ovrin_handleAccountStatusChanged();
    EXPECT_EQ(rootClass(2), "OVRINTradeViewControllerzqv");

    signedIn = false;
    platform::NotificationCenter::defaultCenter().post(kUserLoginStateChangeNotification);
    EXPECT_EQ(rootClass(4), "OVRINMineUnloginViewControllerzqv");
    EXPECT_EQ(nav(4)->topViewController(), pushed.get());
}

TEST_F(TabBarTest, AppMainLinksSelectTabsByName) {
    const struct { const char* link; int tag; } cases[] = {
        {"ovrin://qvx/app/main?tab=trade", 101},
        {"ovrin://qvx/app/main?tab=mine", 102},
        {"ovrin://qvx/app/main?tab=home", 103},
        {"ovrin://qvx/app/main?tab=community", 104},
        {"ovrin://qvx/app/main?tab=nonsense", 100},
        {"ovrin://qvx/app/main?tab=mine", 102},
        {"ovrin://qvx/app/main", 100},
        {"tradix://qvx/app/main?tab=trade&type=hold", 101},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(open(QString::fromLatin1(c.link))) << c.link;
        testing_support::spinFor(5);
        EXPECT_EQ(selectedTag(), c.tag) << c.link;
    }
}

TEST_F(TabBarTest, SameTabPopsToRootAndPresentedPageIsDismissed) {
    root->ovrin_selectWithTabItemTag(101);
    nav(2)->pushViewController(std::make_shared<platform::ViewController>(), false);
    nav(2)->pushViewController(std::make_shared<platform::ViewController>(), false);
    ASSERT_TRUE(open("ovrin://qvx/app/main?tab=trade"));
    EXPECT_TRUE(testing_support::spinUntil([&] { return nav(2)->viewControllers().size() == 1; }));

    auto presented = std::make_shared<platform::NavigationController>(std::make_shared<platform::ViewController>());
    nav(2)->topViewController()->presentViewController(presented, false);
    testing_support::spinFor(5);
    ASSERT_NE(nav(2)->topViewController()->presentedViewController(), nullptr);
    ASSERT_TRUE(open("ovrin://qvx/app/main?tab=mine"));
    testing_support::spinFor(5);
    EXPECT_EQ(nav(2)->topViewController()->presentedViewController(), nullptr);
    EXPECT_EQ(selectedTag(), 102);
}

TEST_F(TabBarTest, TabsUseTheKitsNavigationSoAnAnimatedPopToRootBringsTheTabBarBack) {
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(qobject_cast<OVRINNavigationControllerzqv*>(nav(i)), nullptr) << i;
    root->ovrin_selectWithTabItemTag(100);
    auto detail = std::make_shared<platform::ViewController>();
    detail->setHidesBottomBarWhenPushed(true);
    nav(1)->pushViewController(detail, false);
    nav(1)->pushViewController(std::make_shared<platform::ViewController>(), false);
    auto top = nav(1)->topViewController()->sharedFromThis();
    top->setHidesBottomBarWhenPushed(true);
    ASSERT_TRUE(root->isTabBarHidden());
    // Without animation the top screen keeps its wish.
    nav(1)->popToRootViewController(false);
    EXPECT_TRUE(top->hidesBottomBarWhenPushed());
    EXPECT_FALSE(root->isTabBarHidden());

    nav(1)->pushViewController(top, false);
    ASSERT_TRUE(root->isTabBarHidden());
    platform::Animations::setEnabled(true);
    nav(1)->popToRootViewController(true);
    EXPECT_FALSE(top->hidesBottomBarWhenPushed());
    ASSERT_TRUE(testing_support::spinUntil([&] { return !nav(1)->isTransitioning(); }));
    EXPECT_FALSE(root->isTabBarHidden());
    EXPECT_TRUE(root->tabBar()->isVisible());
}

TEST_F(TabBarTest, WithoutATabBarTheHandlerInstallsANewOne) {
    window->setRootViewController(std::make_shared<platform::ViewController>());
    ASSERT_TRUE(open("ovrin://qvx/app/main?tab=community"));
    auto* fresh = dynamic_cast<Root*>(window->rootViewController().get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->selectedViewController()->tabBarItem()->tag(), 104);
}

TEST_F(TabBarTest, RebuildsLandOnMarketsOrOnTheSettingsPageOverMe) {
    const struct { const char* what; bool fromMarkets; int tag; int depth; } cases[] = {
        {"colour from markets", true, 100, 1},
        {"colour elsewhere", false, 102, 2},
        {"language", false, 102, 2},
    };
    for (const auto& c : cases) {
        platform::ViewController* old = window->rootViewController().get();
        if (QLatin1String(c.what) == QLatin1String("language"))
            OVRINAppHandlerzqv::ovrin_onChangeAppLanguage();
        else
            OVRINAppHandlerzqv::ovrin_onChangeAppRiseFallColor(c.fromMarkets);
        // The old tab bar stays while the loading overlay shows.
        testing_support::spinFor(300); // a while into the overlay: the time is the subject
        EXPECT_EQ(window->rootViewController().get(), old) << c.what;
        ASSERT_TRUE(testing_support::spinUntil([&] { return window->rootViewController().get() != old; }, 3000)) << c.what;
        auto* fresh = dynamic_cast<Root*>(window->rootViewController().get());
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(fresh->selectedViewController()->tabBarItem()->tag(), c.tag) << c.what;
        auto* stack = qobject_cast<platform::NavigationController*>(fresh->selectedViewController());
        ASSERT_EQ(stack->viewControllers().size(), c.depth) << c.what;
        if (c.depth == 2) {
            EXPECT_EQ(classOf(stack->topViewController()), "OVRINSettingViewControllerzqv") << c.what;
        }
    }
}

TEST_F(TabBarTest, SavingALanguageRelabelsEveryTabAndShowsTheSettingsPageAgain) {
    OVRINAppHandlerzqv::followLanguageChanges();
    platform::ViewController* old = window->rootViewController().get();
    OVRINLocalizedzqv::sharedInstance().setLanguage(QStringLiteral("de"));
    platform::NotificationCenter::defaultCenter().post(kAppLanguageChangedNotification);
    ASSERT_TRUE(testing_support::spinUntil([&] { return window->rootViewController().get() != old; }, 5000));
    auto* fresh = dynamic_cast<Root*>(window->rootViewController().get());
    ASSERT_NE(fresh, nullptr);
    const char* keys[] = {"Tab_Home", "Tab_Markets", "Tab_Trade_For_Ovrin", "Tab_Community_For_Ovrin", "Tab_Me"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(fresh->viewControllers()[i]->tabBarItem()->title().trimmed(), NSLocalizedString(keys[i]));
    EXPECT_EQ(fresh->viewControllers()[1]->tabBarItem()->title().trimmed(), QStringLiteral("Märkte"));
    auto* stack = qobject_cast<platform::NavigationController*>(fresh->selectedViewController());
    ASSERT_TRUE(stack);
    EXPECT_EQ(classOf(stack->topViewController()), "OVRINSettingViewControllerzqv");
    OVRINLocalizedzqv::sharedInstance().setLanguage(QStringLiteral("en"));
}

} // namespace
