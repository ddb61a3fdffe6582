#include "app/developer/OVRINDeveloperRegistration.h"
#include "app/developer/OVRINTestViewControllerzqv.h"
#include "app/web/OVRINWebViewControllerzqv.h"
#include "app/web/OVRINWebRegistration.h"
#include "app/router/OVRINRouterzqv.h"
#include "platform/core/DeploymentConfig.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/list/IndexPath.h"
#include "platform/ui/view/TextField.h"
#include "tests/support/TestSupport.h"
#include "ui/base/KitHooks.h"

#include <gtest/gtest.h>

namespace {

class DeveloperPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Animations::setEnabled(false);
        ovrin_registerWebClasses();
        ovrin_registerDeveloperClasses();
        OVRINRouterzqv::ovrin_doRegisterAllDefaultConfigRouters();
        KitHooks::shared().openURL = [](const QString& url, platform::ViewController* from, const QVariantMap& parms) {
            return OVRINRouterzqv::openURLString(url, from, parms);
        };
        window = std::make_unique<platform::Window>();
    }
    void TearDown() override {
        window.reset();
        KitHooks::shared().openURL = nullptr;
        platform::Animations::setEnabled(true);
    }
    std::unique_ptr<platform::Window> window;
};

TEST_F(DeveloperPagesTest, ReachableOnlyInADeveloperBuild) {
    auto nav = std::make_shared<platform::NavigationController>(std::make_shared<platform::ViewController>());
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    OVRINRouterzqv::openURLString("ovrin://qvx/app/developer/test", nav->topViewController());
    OVRINRouterzqv::openURLString("ovrin://qvx/app/developer/uitest", nav->topViewController());
    testing_support::spinFor(5);
#ifdef OVRIN_DEVELOPER_BUILD
    EXPECT_EQ(nav->viewControllers().size(), 3);
#else
    EXPECT_FALSE(platform::TypeRegistry::shared().contains("OVRINTestViewControllerzqv"));
    EXPECT_FALSE(platform::TypeRegistry::shared().contains("OVRINUITestViewControllerzqv"));
    EXPECT_EQ(nav->viewControllers().size(), 1);
#endif
}

TEST_F(DeveloperPagesTest, ConfirmOpensTheEditedAddressNotThePreset) {
    auto page = std::make_shared<OVRINTestViewControllerzqv>();
    auto nav = std::make_shared<platform::NavigationController>(page);
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    testing_support::spinFor(5);
    ASSERT_EQ(page->rows().size(), 2);
    EXPECT_EQ(page->rows()[0].value, platform::DeploymentConfig::string("developerH5TestHost") + "/test/#/index");

    page->didSelectRow(*page->tableView(), platform::IndexPath{0, 1});
    ASSERT_NE(page->addressField(), nullptr);
    EXPECT_EQ(page->addressField()->text(), page->rows()[1].value);
    page->addressField()->setText("http://10.0.0.7:8080/test/#/index?x=1");
    page->confirmAddress();
    ASSERT_TRUE(testing_support::spinUntil([&] { return nav->viewControllers().size() == 2; }));
    auto* web = qobject_cast<OVRINWebViewControllerzqv*>(nav->topViewController());
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->url().toString(), "http://10.0.0.7:8080/test/#/index?x=1");
}

} // namespace
