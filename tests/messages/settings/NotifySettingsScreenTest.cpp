/*
 * Drives the notification settings screens through a real navigation stack, with the system's
 * permission answer and its settings page replaced by values the tests control. The first test
 * follows the banner above the push settings table through refusal, closing, a return to the page
 * and a later grant. The second opens both rows of the entry page and checks which screen each one
 * leads to. Since the permission status and the settings opener are shared by the process, the
 * fixture puts them back after each test.
 */
#include "config/OVRINBundleExzqv.h"
#include "messages/screens/route/MessageRegistration.h"
#include "messages/screens/settings/OVRINNotifyPushSettingViewControllerzqv.h"
#include "messages/screens/settings/OVRINNotifySettingTipViewzqv.h"
#include "messages/screens/settings/OVRINNotifySettingViewControllerzqv.h"
#include "platform/sdk/LocalNotifier.h"
#include "platform/sdk/SystemSettings.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/view/MarqueeLabel.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Button.h"
#include "tests/chat/ChatScreenSupport.h"
#include "user/core/guards/OVRINBindContactPage.h"
#include "user/screens/route/OVRINUserRegistration.h"

#include <gtest/gtest.h>

using testing_support::spinUntil;

namespace {

class NotifySettings : public chattest::ChatScreenSuite {
protected:
    // Both registrations are needed because the email row leads from a message screen to a user
    // screen. The opener is swapped for a counter, so a tap is counted instead of leaving the app.
    void SetUp() override {
        ChatScreenSuite::SetUp();
        ovrin_registerUserClasses();
        ovrin_registerMessageClasses();
        SystemSettings::setOpener([this] { ++opened; });
    }
    // The opener captured this fixture, so it is cleared before the fixture is destroyed. The
    // status goes back to NotDetermined, or a refusal set here would carry over into the next
    // test.
    void TearDown() override {
        SystemSettings::setOpener({});
        LocalNotifier::shared().setAuthorizationStatus(NotificationAuthorization::NotDetermined);
        ChatScreenSuite::TearDown();
    }
    // Null both when the table has no header and when the header is some other view, so a null
    // result reads as "no banner".
    static OVRINNotifySettingTipViewzqv* tipOf(platform::TableView* table) {
        return qobject_cast<OVRINNotifySettingTipViewzqv*>(table->tableHeaderView());
    }
    // How often the system settings would have been opened in this test.
    int opened = 0;
};

} // namespace

TEST_F(NotifySettings, RefusedNotificationsShowTheBannerEachTimeThePageComesBack) {
    signInChatUser();
    // Set before the page exists, so that its first appearance already finds the refusal.
    LocalNotifier::shared().setAuthorizationStatus(NotificationAuthorization::Denied);
    auto page = std::make_shared<OVRINNotifyPushSettingViewControllerzqv>();
    nav->pushViewController(page, false);
    // The loaded check comes first, so the table is not asked for before the page has built its
    // view.
    ASSERT_TRUE(spinUntil([&] { return page->isViewLoaded() && tipOf(page->tableView()); }));
    OVRINNotifySettingTipViewzqv* tip = tipOf(page->tableView());
    EXPECT_EQ(tip->height(), OVRINNotifySettingTipViewzqv::viewHeight);
    EXPECT_EQ(tip->textL()->text(), NSLocalizedString("System_Notification_Tip"));
    render("notify-settings-banner.png");

    platform::ScreenDriver(window.get()).tap(tip->openB());
    ASSERT_TRUE(spinUntil([&] { return opened == 1; }));
    // From here on `tip` is not used again; later steps look the banner up afresh through tipOf().
    platform::ScreenDriver(window.get()).tap(tip->closeB());
    ASSERT_TRUE(spinUntil([&] { return tipOf(page->tableView()) == nullptr; }));

    // Back on screen, the banner is there again while the system still refuses.
    auto other = std::make_shared<platform::ViewController>();
    // Covering the page and uncovering it makes it appear again, which is what brings the closed
    // banner back.
    nav->pushViewController(other, false);
    settle();
    nav->popViewController(false);
    ASSERT_TRUE(spinUntil([&] { return tipOf(page->tableView()) != nullptr; }));

    // Allowed meanwhile: the open button does nothing, and the next visit shows no banner.
    LocalNotifier::shared().setAuthorizationStatus(NotificationAuthorization::Authorized);
    // Called directly on the banner still showing from before the grant, so the action itself must
    // look at the current status.
    tipOf(page->tableView())->ovrin_openAction();
    settle();
    // Still the one opening from the earlier tap; settle() has given a second one the time to show
    // up.
    EXPECT_EQ(opened, 1);
    nav->pushViewController(other, false);
    settle();
    nav->popViewController(false);
    ASSERT_TRUE(spinUntil([&] { return tipOf(page->tableView()) == nullptr; }));
}

TEST_F(NotifySettings, EntryOpensPushSettingsAndTheBindingForAUserWithoutEmail) {
    signInChatUser();
    ASSERT_TRUE(session().user());
    // The case rests on this: the email row is expected to lead to the binding page for a user who
    // has no address yet.
    ASSERT_TRUE(session().user()->email.isEmpty());
    auto page = std::make_shared<OVRINNotifySettingViewControllerzqv>();
    nav->pushViewController(page, false);
    settle();
    platform::TableView* table = page->tableView();
    ASSERT_EQ(table->numberOfRows(0), 2);
    const QStringList texts = platform::WidgetFinder(window.get()).visibleTexts();
    EXPECT_TRUE(texts.contains(NSLocalizedString("Setting_Notify_Notification")));
    EXPECT_TRUE(texts.contains(NSLocalizedString("Setting_Notify_Email")));
    render("notify-settings-entry.png");

    page->openRow(0);
    ASSERT_TRUE(spinUntil([&] { return dynamic_cast<OVRINNotifyPushSettingViewControllerzqv*>(nav->topViewController()); }));
    // Back to the entry page first, so that the second row is opened from the top of the stack as
    // a user would.
    nav->popViewController(false);
    settle();
    page->openRow(1);
    ASSERT_TRUE(spinUntil([&] { return dynamic_cast<OVRINBindContactPage*>(nav->topViewController()) != nullptr; }));
}
