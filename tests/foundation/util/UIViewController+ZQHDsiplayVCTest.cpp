/*
 * Builds small trees of navigation, tab bar and plain controllers and checks which controller each
 * finder names. The finders that take a controller work on any tree, while those without an
 * argument start from the key window, so show has to run before them. With animations off, pushes
 * and presentations settle quickly, and the tests still wait for a presentation to be reported
 * before they look at it.
 */
#include "foundation/util/UIViewController+ZQHDsiplayVC.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/controller/TabBarController.h"
#include "platform/ui/controller/Window.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

#include "support/TestSupport.h"

using platform::NavigationController;
using platform::TabBarController;
using platform::ViewController;

namespace {
class ControllerFinding : public ::testing::Test {
protected:
    void SetUp() override {
        // This switch is not tied to the fixture; TearDown turns it on again so that later tests
        // do not run without animations.
        platform::Animations::setEnabled(false);
        window = std::make_unique<platform::Window>();
    }
    void TearDown() override {
        // The window goes first, so that whatever its destruction posts for deletion is handled by
        // the loop below.
        window.reset();
        for (int i = 0; i < 3; ++i) {
            // Outside a running event loop processEvents leaves deferred deletions waiting, so
            // they are sent explicitly. Several rounds are made because one deletion can post
            // another.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        platform::Animations::setEnabled(true);
    }
    void show(const ViewController::Ptr& root) {
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        // The window system reports activation asynchronously, so this spins the event loop for up
        // to two seconds.
        ASSERT_TRUE(testing_support::spinUntil([this] { return window->isActiveWindow(); }, 2000));
    }
    static ViewController::Ptr screen(const char* name) {
        auto s = std::make_shared<ViewController>();
        s->setObjectName(name);
        return s;
    }
    std::unique_ptr<platform::Window> window;
};
} // namespace

TEST_F(ControllerFinding, NavigationControllerOfAScreen) {
    auto home = screen("home");
    auto detail = screen("detail");
    auto nav = std::make_shared<NavigationController>(home);
    nav->pushViewController(detail, false);
    EXPECT_EQ(qj_navigationController(nav.get()), nav.get());
    EXPECT_EQ(qj_navigationController(detail.get()), nav.get());
    auto alone = screen("alone");
    EXPECT_EQ(qj_navigationController(alone.get()), nullptr);
    EXPECT_EQ(qj_navigationController(nullptr), nullptr);

    // Instance narrowing: navigation to its top, tabs to the selected one, others themselves.
    EXPECT_EQ(qj_topViewController(nav.get()), detail.get());
    EXPECT_EQ(qj_topViewController(alone.get()), alone.get());
    auto tabs = std::make_shared<TabBarController>();
    auto other = screen("other");
    tabs->setViewControllers({nav, other});
    tabs->setSelectedIndex(0);
    // Two steps down: from the tabs to the selected stack, and from there to the stack's top
    // screen.
    EXPECT_EQ(qj_topViewController(tabs.get()), detail.get());
    tabs->setSelectedIndex(1);
    EXPECT_EQ(qj_topViewController(tabs.get()), other.get());
}

TEST_F(ControllerFinding, TopVisibleScreenThroughTabsStacksAndPresentations) {
    EXPECT_EQ(qj_topViewController(), nullptr);   // no key window yet
    EXPECT_EQ(qj_appRootViewController(), nullptr);

    auto markets = screen("markets");
    auto symbol = screen("symbol");
    auto marketsNav = std::make_shared<NavigationController>(markets);
    marketsNav->pushViewController(symbol, false);
    auto me = screen("me");
    auto tabs = std::make_shared<TabBarController>();
    tabs->setViewControllers({marketsNav, me});
    tabs->setSelectedIndex(0);
    show(tabs);
    EXPECT_EQ(qj_appRootViewController(), tabs.get());
    EXPECT_EQ(qj_appTabSelectNavController(), marketsNav.get());
    EXPECT_EQ(qj_topViewController(), symbol.get());

    // The selected stack presents a modal stack: its top screen is the visible one.
    auto order = screen("order");
    auto confirm = screen("confirm");
    auto modal = std::make_shared<NavigationController>(order);
    symbol->presentViewController(modal, false);
    ASSERT_TRUE(testing_support::spinUntil([&] { return symbol->presentedViewController() != nullptr; }, 2000));
    modal->pushViewController(confirm, false);
    // The search passes through the tabs, the selected stack, its top screen symbol and the
    // presented stack, and ends at that stack's top screen.
    EXPECT_EQ(qj_topViewController(), confirm.get());
    // A screen presented over that one is on top again.
    auto sheet = screen("sheet");
    confirm->presentViewController(sheet, false);
    ASSERT_TRUE(testing_support::spinUntil([&] { return confirm->presentedViewController() != nullptr; }, 2000));
    EXPECT_EQ(qj_topViewController(), sheet.get());

    // A selected tab that is not a navigation controller.
    tabs->setSelectedIndex(1);
    // The result is null and not the stack of the tab selected before.
    EXPECT_EQ(qj_appTabSelectNavController(), nullptr);
}

TEST_F(ControllerFinding, RootThatIsNoTabBar) {
    auto home = screen("home");
    auto nav = std::make_shared<NavigationController>(home);
    show(nav);
    EXPECT_EQ(qj_appRootViewController(), nav.get());
    // The root is itself a navigation controller, yet this finder looks for a tab bar's selection
    // and so finds none.
    EXPECT_EQ(qj_appTabSelectNavController(), nullptr);
    EXPECT_EQ(qj_topViewController(), home.get());
}
