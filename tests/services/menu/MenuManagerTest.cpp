/*
 * Tests the menu manager against a local sandbox back end: the first load of its three lists,
 * refreshes that fail or are cancelled, and the preset entries in two languages. One sandbox
 * serves the whole suite, while the network hooks and the shared manager are renewed around each
 * test. The lists arrive asynchronously, so the tests spin until a condition holds. Faults added
 * to the sandbox decide how menu calls are answered, and they are cleared between tests because
 * the sandbox outlives them.
 */
#include "services/cache/OVRINCacheManager.h"
#include "services/menu/MenuCaches.h"
#include "services/menu/OVRINCommonMenuManagerzqv.h"
#include "config/OVRINLocalizedzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "foundation/network/OVRINNetworkConfig.h"
#include "foundation/network/OVRINNetworkHooks.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/Animations.h"
#include "support/SandboxFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using testing_support::spinUntil;

// Reduces a list to its codes in their order, so one comparison covers both content and order.
QStringList menuCodes(const QList<OVRINCommonMenuModelzqv>& list) {
    QStringList codes;
    for (const OVRINCommonMenuModelzqv& m : list)
        codes.append(m.menu);
    return codes;
}

// The local back end for the menus, signed out: the menus are nobody's in particular.
class MenuSandboxSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_sandbox = std::make_unique<testing_support::SandboxFixture>(QStringList{QStringLiteral("--no-market")});
        ASSERT_TRUE(s_sandbox->start()) << s_sandbox->errorOutput().toStdString();
    }
    static void TearDownTestSuite() { s_sandbox.reset(); }
    void SetUp() override {
        // A sandbox that did not start, or has stopped since, is reported here instead of as a
        // timeout in the middle of a test.
        ASSERT_TRUE(s_sandbox && s_sandbox->isRunning());
        s_sandbox->useForDeployment();
        platform::Animations::setEnabled(false);
        OVRINLocalizedzqv::sharedInstance().setLanguage(QStringLiteral("en"));
        OVRINNetworkConfig::resetGeneralDeviceInfoHeaderFiled();
        auto& network = OVRINNetworkHooks::shared();
        // Hooks left by an earlier test are dropped first, then the one for localized text is put
        // in.
        network = OVRINNetworkHooks{};
        network.localizedString = [](const QString& key) { return NSLocalizedString(key); };
    }
    void TearDown() override {
        OVRINNetworkHooks::shared() = OVRINNetworkHooks{};
        platform::Animations::setEnabled(true);
    }
    static testing_support::SandboxFixture& sandbox() { return *s_sandbox; }

    // Counts the posts of a notification while it lives.
    struct PostCounter {
        // The observation is registered in the name of owner, which dies with the counter. The
        // callback holds this, so a counter must stay where it was built.
        explicit PostCounter(const QString& name) : owner(std::make_unique<QObject>()) {
            platform::NotificationCenter::defaultCenter().addObserver(owner.get(), name,
                                                                      [this](const platform::Notification&) { ++count; });
        }
        std::unique_ptr<QObject> owner;
        int count = 0;
    };

    static inline std::unique_ptr<testing_support::SandboxFixture> s_sandbox;
};

class MenuManagerTest : public MenuSandboxSuite {
protected:
    // The order counts: deployment and hooks come first and the manager last, so a manager made
    // from here on meets neither the faults of the previous test nor its values held in memory.
    void SetUp() override {
        MenuSandboxSuite::SetUp();
        sandbox().clearHttpFaults();
        OVRINCacheManager::sharedManager().dropHeldValues();
        OVRINCommonMenuManagerzqv::replaceSharedManager();
    }
    // Undoes SetUp in reverse: the manager is replaced while the hooks are still installed, and
    // the base clears those last.
    void TearDown() override {
        OVRINCommonMenuManagerzqv::replaceSharedManager();
        sandbox().clearHttpFaults();
        MenuSandboxSuite::TearDown();
    }
    static OVRINCommonMenuManagerzqv& menus() { return OVRINCommonMenuManagerzqv::sharedManager(); }
    // An empty list counts as not loaded, so waiting on this works only if the back end sends at
    // least one entry for each of the three lists.
    static bool allLoaded() {
        return !menus().indexMenus().isEmpty() && !menus().menus().isEmpty() && !menus().serviceMenus().isEmpty();
    }
};

TEST_F(MenuManagerTest, StartsFromTheCachesThenTakesTheServersLists) {
    OVRINCommonMenuModelzqv cached;
    cached.menu = "OLD";
    OVRINCacheManager::sharedManager().set(kHomeMenuCache, {cached});
    // The 400 ms delay holds back the server's answers, so that the next two checks can see the
    // state before them: the cached entry in one list and nothing in another.
    sandbox().addHttpFault({{"action", "delay"}, {"delayMs", 400}, {"path", "/front/common/menu"}});

    EXPECT_EQ(menuCodes(menus().indexMenus()), QStringList{"OLD"}) << "the cached list at once";
    EXPECT_TRUE(menus().menus().isEmpty());
    ASSERT_TRUE(spinUntil(allLoaded, 10000));
    EXPECT_EQ(menus().indexMenus().first().menu, "DEPOSIT");
    EXPECT_EQ(menuCodes(menus().menus()).first(), "ACCOUNT");
    EXPECT_EQ(menuCodes(menus().serviceMenus()), (QStringList{"SERVICE", "FEEDBACK", "HELP"}));
    EXPECT_EQ(menus().serviceMenus().first().link, "ovrin://qvx/app/service");
    // Only the end of the address is compared, so the host and port in front of it may vary.
    EXPECT_TRUE(menus().serviceMenus().first().icon.endsWith("/assets/menu/service.png"));
}

TEST_F(MenuManagerTest, RefreshingAllPostsOnceAndFailuresKeepTheLists) {
    ASSERT_TRUE(spinUntil(allLoaded, 10000));
    const QList<OVRINCommonMenuModelzqv> before = menus().menus();

    // Created after the first load has finished, so a post made by that load is not counted.
    PostCounter updates(kMenusUpdateNotification);
    sandbox().addHttpFault({{"action", "status"}, {"status", 503}, {"path", "/front/common/menu"}});
    bool done = false;
    menus().request([&] { done = true; });
    ASSERT_TRUE(spinUntil([&] { return done; }, 10000));
    // A refresh covers three lists, yet one post is expected for the whole of it, and a failing
    // answer holds back neither the post nor the block.
    EXPECT_EQ(updates.count, 1);
    EXPECT_EQ(menuCodes(menus().menus()), menuCodes(before)) << "a failed call leaves the list";

    // An answer of code 200 without data empties the list.
    sandbox().clearHttpFaults();
    sandbox().addHttpFault({{"action", "body"}, {"path", "/front/common/menu"}, {"body", "{\"code\":200,\"msg\":\"success\"}"}});
    done = false;
    // The fault matches by a path that the menu calls share. Only the service list is asked for
    // here, so only that one is emptied and the menu list checked below keeps its entries.
    menus().ovrin_requestMineServiceMenus([&] { done = true; });
    ASSERT_TRUE(spinUntil([&] { return done; }, 10000));
    EXPECT_TRUE(menus().serviceMenus().isEmpty());
    EXPECT_FALSE(menus().menus().isEmpty());
}

TEST_F(MenuManagerTest, ASecondRefreshCancelsTheFirstOfTheSameListOnly) {
    ASSERT_TRUE(spinUntil(allLoaded, 10000));
    // The next three menu calls are never answered: only a cancel ends them.
    sandbox().addHttpFault({{"action", "drop"}, {"path", "/front/common/menu"}, {"count", 3}});
    PostCounter updates(kMenusUpdateNotification);
    int firstBlocks = 0, secondBlocks = 0, serviceBlocks = 0;
    // One refresh makes three calls, as many as the fault drops, so the service call below and the
    // second refresh can be answered.
    menus().request([&] { ++firstBlocks; });

    // A refresh of the service row cancels the service call of the first refresh only.
    menus().ovrin_requestMineServiceMenus([&] { ++serviceBlocks; });
    ASSERT_TRUE(spinUntil([&] { return serviceBlocks == 1; }, 10000));
    // Gives a first block that ends too early 200 ms to show itself; a check made at once would
    // prove little.
    testing_support::spinFor(200);
    EXPECT_EQ(firstBlocks, 0) << "the grid and the menu list are still waiting";

    // This cancels the grid and menu list calls that still hang. A cancelled call counts as ended,
    // which is what lets firstBlocks reach 1.
    menus().request([&] { ++secondBlocks; });
    ASSERT_TRUE(spinUntil([&] { return firstBlocks == 1 && secondBlocks == 1; }, 10000));
    // The two calls of request make up the 2; the refresh of the service row alone ran its block
    // but adds no post.
    EXPECT_EQ(updates.count, 2) << "once per request, the cancelled one's included";
    EXPECT_TRUE(allLoaded());
}

TEST_F(MenuManagerTest, ThePresetEntriesFollowTheLanguage) {
    OVRINLocalizedzqv::sharedInstance().setLanguage("de");
    // Taken while the language is German and kept as a value, so the last check of this test
    // compares its German name with a fresh English one.
    const OVRINCommonMenuModelzqv setting = OVRINCommonMenuModelzqv::settingModel();
    EXPECT_EQ(setting.menu, "SETTING");
    EXPECT_EQ(setting.menuName, NSLocalizedString("Setting_Title"));
    EXPECT_TRUE(setting.icon.isEmpty());
    const OVRINCommonMenuModelzqv demo = OVRINCommonMenuModelzqv::switchToDemoAccountModel();
    EXPECT_EQ(demo.menuName, NSLocalizedString("Switch_To_Demo_Account"));
    OVRINLocalizedzqv::sharedInstance().setLanguage("en");
    EXPECT_NE(OVRINCommonMenuModelzqv::settingModel().menuName, setting.menuName) << "made anew in each language";
}

} // namespace
