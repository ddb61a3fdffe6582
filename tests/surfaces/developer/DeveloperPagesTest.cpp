/*
 * Drives the developer screens inside a real window, by router address, by row selection and by
 * the confirm step, and reads the outcome from the navigation stack or the presented sheet. The
 * fixture sets process-wide state first: animations, the class registrations, the router's table
 * and the hook that opens addresses. A page is put under a navigation controller that becomes the
 * window's root, and the event loop is spun before its rows are read. What follows a selection or
 * a confirmation is waited for, since it need not be there when the call returns.
 */
#include "surfaces/screens/developer/OVRINDeveloperRegistration.h"
#include "surfaces/screens/developer/OVRINTestViewControllerzqv.h"
#include "surfaces/bases/web/OVRINWebViewControllerzqv.h"
#include "surfaces/bases/web/OVRINWebRegistration.h"
#include "services/router/OVRINRouterzqv.h"
#include "platform/core/DeploymentConfig.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/list/IndexPath.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/image/ImageLoader.h"
#include "platform/ui/overlay/AlertPresentationController.h"
#include "platform/ui/overlay/AlertView.h"
#include "platform/ui/view/TextField.h"
#include "tests/support/TestSupport.h"
#include "ui/base/KitHooks.h"

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

class DeveloperPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Animations::setEnabled(false);
        ovrin_registerWebClasses();
        ovrin_registerDeveloperClasses();
        OVRINRouterzqv::ovrin_doRegisterAllDefaultConfigRouters();
        // Addresses opened through the hook go to the router with the same controller and
        // parameters, so they take the path that the first test calls directly.
        KitHooks::shared().openURL = [](const QString& url, platform::ViewController* from, const QVariantMap& parms) {
            return OVRINRouterzqv::openURLString(url, from, parms);
        };
        window = std::make_unique<platform::Window>();
    }
    void TearDown() override {
        // The window lets go of its root controller while the hook is still set and animations are
        // still off; only then are both put back for the next test.
        window.reset();
        KitHooks::shared().openURL = nullptr;
        platform::Animations::setEnabled(true);
    }
    std::unique_ptr<platform::Window> window;
};

// Each address is opened from whatever page is on top at that moment. In a developer build the
// root and two pushed pages make 3; otherwise neither class name is registered and the stack stays
// at the root alone, 1.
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
    ASSERT_EQ(page->rows().size(), 3);
    // The host setting and the path are joined as they stand, so a setting that ended in "/" would
    // give "//test/#/index".
    EXPECT_EQ(page->rows()[0].value, platform::DeploymentConfig::string("developerH5TestHost") + "/test/#/index");

    // Section 0, row 1 is the entry rows()[1], whose value must turn up in the address field
    // before the test overwrites it.
    page->didSelectRow(*page->tableView(), platform::IndexPath{0, 1});
    ASSERT_NE(page->addressField(), nullptr);
    EXPECT_EQ(page->addressField()->text(), page->rows()[1].value);
    page->addressField()->setText("http://10.0.0.7:8080/test/#/index?x=1");
    page->confirmAddress();
    // Root page plus web page make 2. Without the wait, the top controller could still be the
    // developer page and the cast below would give null.
    ASSERT_TRUE(testing_support::spinUntil([&] { return nav->viewControllers().size() == 2; }));
    auto* web = qobject_cast<OVRINWebViewControllerzqv*>(nav->topViewController());
    ASSERT_NE(web, nullptr);
    // The "?x=1" stands behind the "#", so it belongs to the fragment and must survive the trip
    // through the router with it.
    EXPECT_EQ(web->url().toString(), "http://10.0.0.7:8080/test/#/index?x=1");
}

// The share row tries the system share sheet with the sample title, picture and link.
TEST_F(DeveloperPagesTest, TheShareRowShowsTheShareSheetWithTheSampleTitlePictureAndLink) {
    auto page = std::make_shared<OVRINTestViewControllerzqv>();
    auto nav = std::make_shared<platform::NavigationController>(page);
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    testing_support::spinFor(5);
    ASSERT_EQ(page->rows().size(), 3);
    EXPECT_EQ(page->rows()[2].type, 3);
    EXPECT_EQ(page->rows()[2].title, "测试分享");
    EXPECT_EQ(page->rows()[2].value, "");
    auto* cell = page->tableView()->cellForRow(platform::IndexPath{0, 2});
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->textLabel()->text(), "测试分享");
    // The sample picture, as if downloaded already.
    const QUrl picture(platform::DeploymentConfig::string("developerShareImage"));
    // The picture is stored under this address, so a missing setting has to stop the test here
    // rather than leave the sample under an unusable key.
    ASSERT_TRUE(picture.isValid() && !picture.isEmpty());
    QImage sample(8, 8, QImage::Format_ARGB32);
    sample.fill(Qt::red);
    platform::ImageLoader::shared().store(picture, sample);

    page->didSelectRow(*page->tableView(), platform::IndexPath{0, 2});
    platform::AlertView* sheet = nullptr;
    // The result is set afresh on each pass: nothing presented, or a controller of another class,
    // leaves it null and the wait goes on.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        auto* shown = dynamic_cast<platform::AlertPresentationController*>(page->presentedViewController());
        sheet = shown ? qobject_cast<platform::AlertView*>(shown->alertView()) : nullptr;
        return sheet != nullptr;
    }));
    EXPECT_EQ(sheet->title(), "这个是标题");
    EXPECT_EQ(sheet->message(), platform::DeploymentConfig::string("developerShareLink"));
    EXPECT_TRUE(sheet->message().startsWith("http"));
    QStringList actions;
    for (const QAbstractButton* button : sheet->buttons())
        actions.append(button->text());
    // The button that saves the picture is there only because a picture reached the sheet; without
    // one, two would be left.
    EXPECT_EQ(actions.size(), 3) << "copy, save the picture, cancel: " << actions.join(", ").toStdString();
}

} // namespace
