/*
 * Opens registered routes by URL and checks where the new screen lands: on the source's navigation
 * stack, or presented inside a navigation controller of its own. A test first sets the window's
 * root, then registers a route, opens it and reads the controllers back. The source is either
 * passed to openURLString or left out, in which case the router's current screen decides.
 * Presentations are read after settle(), once pending UI work has run. The last test takes the
 * window away, so a route can succeed with nothing shown.
 */
#include "RouterTestSupport.h"

#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/TabBarController.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/WidgetFinder.h"

using namespace routertest;

namespace {

using TransitionTest = RouterTest;

// The screen the route made: the one PlainScreen other than the navigation root.
platform::ViewController* onlyNewScreen(platform::NavigationController* nav) {
    // Null unless the stack holds exactly two screens, so a push that never came and a doubled
    // push both fail the caller's check. The pointer is borrowed from the stack.
    return nav->viewControllers().size() == 2 ? nav->viewControllers().last().get() : nullptr;
}

TEST_F(TransitionTest, PushesOrPresentsByTheRouteTransition) {
    struct Case {
        qint64 transition;
        bool presents;
    };
    // Only 1 and 2 present; 0, 3 and the out-of-range -1 and 7 push.
    const Case cases[] = {{0, false}, {3, false}, {-1, false}, {7, false}, {1, true}, {2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transition);
        // A fresh root for each case brings the stack back to one screen, which the size checks
        // below count from.
        platform::NavigationController* nav = showNavigationRoot();
        platform::ViewController* root = nav->topViewController();
        // Adding 10 keeps a minus sign out of the path and gives each case its own route: -1
        // becomes /test/transition9, 7 becomes /test/transition17.
        const QString path = QStringLiteral("/test/transition%1").arg(c.transition + 10);
        addRoute(path, "TestPlainScreen", {}, c.transition);
        ASSERT_TRUE(OVRINRouterzqv::openURLString("ovrin://qvx" + path, root));
        settle();

        if (!c.presents) {
            platform::ViewController* pushed = onlyNewScreen(nav);
            ASSERT_NE(pushed, nullptr);
            EXPECT_TRUE(pushed->hidesBottomBarWhenPushed());
            EXPECT_EQ(nav->presentedViewController(), nullptr);
            continue;
        }
        // Presenting leaves the source's stack at its one root screen.
        EXPECT_EQ(nav->viewControllers().size(), 1);
        auto* presented = qobject_cast<platform::NavigationController*>(root->presentedViewController());
        ASSERT_NE(presented, nullptr);
        ASSERT_EQ(presented->viewControllers().size(), 1);
        platform::ViewController* screen = presented->topViewController();
        EXPECT_NE(dynamic_cast<PlainScreen*>(screen), nullptr);
        // The page is reached through the root screen, yet its presenter is the navigation
        // controller around that screen.
        EXPECT_EQ(presented->presentingViewController(), nav);
        EXPECT_TRUE(screen->isVisible());
    }
}

TEST_F(TransitionTest, PushWithoutNavigationPresentsWithACloseButton) {
    auto bare = std::make_shared<PlainScreen>();
    showRoot(bare);
    addRoute("/test/pushed", "TestPlainScreen");
    // No source given: the top screen of the window is the source.
    ASSERT_TRUE(OVRINRouterzqv::openURLString("ovrin://qvx/test/pushed"));
    settle();

    // The route's transition is the default 0, a push, but the bare root has no navigation stack
    // to take it.
    auto* presented = qobject_cast<platform::NavigationController*>(bare->presentedViewController());
    ASSERT_NE(presented, nullptr);
    platform::ViewController* screen = presented->topViewController();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->navigationItem()->leftBarButtonItem(), nullptr);

    platform::WidgetFinder finder(window.get());
    QWidget* done = finder.find(platform::WidgetFinder::Role::Button, "Done");
    ASSERT_NE(done, nullptr);
    platform::ScreenDriver(window.get()).tap(done);
    settle();
    EXPECT_EQ(bare->presentedViewController(), nullptr);
    EXPECT_TRUE(bare->isVisible());
}

TEST_F(TransitionTest, WithoutASourceTheTopVisibleScreenIsUsed) {
    auto first = std::make_shared<platform::NavigationController>(std::make_shared<PlainScreen>());
    auto second = std::make_shared<platform::NavigationController>(std::make_shared<PlainScreen>());
    auto tabs = std::make_shared<platform::TabBarController>();
    tabs->setViewControllers({first, second});
    // With the second tab selected, a router that took the first tab's screen would fail the
    // checks below.
    tabs->setSelectedIndex(1);
    showRoot(tabs);
    addRoute("/test/pushed", "TestPlainScreen");
    addRoute("/test/presented", "TestPlainScreen", {}, 1);

    EXPECT_EQ(OVRINRouterzqv::currentViewController(), second->topViewController());
    ASSERT_TRUE(OVRINRouterzqv::openURLString("ovrin://qvx/test/pushed"));
    EXPECT_EQ(first->viewControllers().size(), 1);
    ASSERT_EQ(second->viewControllers().size(), 2);
    EXPECT_EQ(OVRINRouterzqv::currentViewController(), second->topViewController());

    // A page presented over the tabs is the top screen; a push from it has no stack to
    // go on, so it is presented over it with a close button.
    ASSERT_TRUE(OVRINRouterzqv::openURLString("ovrin://qvx/test/presented"));
    settle();
    auto* modal = qobject_cast<platform::NavigationController*>(second->presentedViewController());
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(OVRINRouterzqv::currentViewController(), modal->topViewController());
    ASSERT_TRUE(OVRINRouterzqv::openURLString("ovrin://qvx/test/pushed"));
    settle();
    // The modal's own stack takes this push and grows from 1 to 2, while the tab's stack stays at
    // the 2 it had from the first push.
    EXPECT_EQ(modal->viewControllers().size(), 2);
    EXPECT_EQ(second->viewControllers().size(), 2);
}

TEST_F(TransitionTest, NoWindowNoScreenAndNothingShown) {
    window.reset();
    addRoute("/test/pushed", "TestPlainScreen");
    EXPECT_EQ(OVRINRouterzqv::currentViewController(), nullptr);
    // The counter is static and keeps counting across tests, so it starts from zero here.
    PlainScreen::made = 0;
    EXPECT_TRUE(OVRINRouterzqv::openURLString("ovrin://qvx/test/pushed"));
    EXPECT_EQ(PlainScreen::made, 1);   // made, then let go: there is nowhere to show it
}

} // namespace
