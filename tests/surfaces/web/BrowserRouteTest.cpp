// The router's browser route: web addresses opened through the router reach the in-app
// web page the web folder registers.

#include "services/router/OVRINRouterzqv.h"
#include "surfaces/bases/web/OVRINWebRegistration.h"
#include "surfaces/bases/web/OVRINWebViewControllerzqv.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/Window.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class BrowserRouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Animations::setEnabled(false);
        ovrin_registerWebClasses();
        window = std::make_unique<platform::Window>();
    }
    void TearDown() override {
        window.reset();
        testing_support::spinFor(20);
        platform::Animations::setEnabled(true);
    }
    platform::NavigationController* showNavigationRoot() {
        auto nav = std::make_shared<platform::NavigationController>(std::make_shared<platform::ViewController>());
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        return nav.get();
    }

    std::unique_ptr<platform::Window> window;
};

} // namespace

TEST_F(BrowserRouteTest, WebAddressesOpenTheBrowserRoute) {
    platform::NavigationController* nav = showNavigationRoot();
    OVRINRouterzqv::ovrin_doRegisterAllDefaultConfigRouters();   // the shipped table
    const QString address = "https://help.example.com/faq?a=1&b=two words#top";
    EXPECT_TRUE(OVRINRouterzqv::openURLString(address, nav->topViewController()));

    auto* page = dynamic_cast<OVRINWebViewControllerzqv*>(nav->topViewController());
    ASSERT_NE(page, nullptr);
    // The whole address, query and fragment included, arrives as the one "url" value.
    EXPECT_EQ(page->url().toString(), address);
    EXPECT_TRUE(page->hidesBottomBarWhenPushed());

    // A plain "http" address goes the same way.
    EXPECT_TRUE(OVRINRouterzqv::openURLString("http://example.org/", nav->topViewController()));
    page = dynamic_cast<OVRINWebViewControllerzqv*>(nav->topViewController());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->url().toString(), "http://example.org/");
}
