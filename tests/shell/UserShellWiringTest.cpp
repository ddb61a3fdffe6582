// The session wired into the shell as the start-up wires it: the Trade and Me roots follow
// sign-in and sign-out, the Me dot follows the unread counters, and a restricted account's
// reply raises the kit's alert.

#include "surfaces/bases/web/OVRINWebRegistration.h"
#include "services/router/OVRINRouterzqv.h"
#include "shell/OVRINRootViewControllerzqv.h"
#include "shell/OVRINShellPlaceholderViewControllerzqv.h"
#include "shell/ShellAppDelegate.h"
#include "platform/sdk/CustomerChatWidget.h"
#include "messages/core/center/OVRINMessageNetServicezqv.h"
#include "rewards/core/coupons/OVRINCouponsNetServicezqv.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/TabBarItem.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/view/Button.h"
#include "user/screens/login/OVRINLoginViewControllerzqv.h"
#include "user/screens/route/OVRINUserRegistration.h"
#include "user/screens/me/OVRINMineUnloginViewControllerzqv.h"
#include "user/screens/me/OVRINMineUnloginViewzqv.h"
#include "user/screens/me/OVRINUserInfoViewzqv.h"
#include "user/screens/me/OVRINUserViewControllerzqv.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "tests/user/UserTestSupport.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Starts the session hooks, the web and user screens, the routers and the root tabs on top of the
// user sandbox. Trade screens are not registered in this set-up, so the tests compare tab names
// through rootClass() and not the page objects directly.
class UserShellWiring : public usertest::UserSandboxSuite {
protected:
    void SetUp() override {
        UserSandboxSuite::SetUp();
        ovrin_installUserSessionHooks();
        OVRINNetworkHooks::shared().showAccountRestrictedAlert = ShellAppDelegate::showAccountRestrictedAlert;
        ovrin_registerWebClasses();
        ovrin_registerUserClasses();
        OVRINRouterzqv::ovrin_doRegisterAllDefaultConfigRouters();
        window = std::make_unique<platform::Window>();
        root = std::make_shared<OVRINRootViewControllerzqv>();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        testing_support::spinFor(10);
    }
    // The window goes first and gives up its share of the root controller, so the second reset can
    // release the controller before the base suite takes the session down.
    void TearDown() override {
        window.reset();
        root.reset();
        UserSandboxSuite::TearDown();
    }
    // The class a root tab shows: its own, or the one a stand-in stands for where that
    // area's screens are not registered in this program.
    QString rootClass(int index) const {
        platform::ViewController* page = root->rootPageAt(index);
        if (auto* standIn = qobject_cast<OVRINShellPlaceholderViewControllerzqv*>(page))
            return standIn->standsInFor();
        return page ? QString::fromLatin1(page->metaObject()->className()) : QString();
    }
    // Matches a whole visible text, not a part of one: "Account" would not find "Account
    // restricted".
    bool showsText(const QString& text) const { return platform::WidgetFinder(window.get()).visibleTexts().contains(text); }

    std::unique_ptr<platform::Window> window;
    std::shared_ptr<OVRINRootViewControllerzqv> root;
};

} // namespace

// There are no waits here, so the test also requires that the roots have been swapped by the time
// signInNewUser() and logout() return.
TEST_F(UserShellWiring, TheTradeAndMeRootsFollowSignInAndSignOut) {
    EXPECT_EQ(rootClass(4), "OVRINMineUnloginViewControllerzqv");
    EXPECT_EQ(rootClass(2), "OVRINTradeUnloginViewControllerzqv");
    signInNewUser(AccountKind::Phone, newPhone());
    EXPECT_EQ(rootClass(4), "OVRINUserViewControllerzqv");
    // No trading account yet.
    EXPECT_EQ(rootClass(2), "OVRINTradeUnloginViewControllerzqv");
    session().logout();
    EXPECT_EQ(rootClass(4), "OVRINMineUnloginViewControllerzqv");
}

TEST_F(UserShellWiring, TheMeDotFollowsTheUnreadCounters) {
    signInNewUser(AccountKind::Email, newEmail());
    // Clears the chat's own unread state first, so that the dot seen next can come only from the
    // server's counters.
    CustomerChatWidget::shared().markAllRead();
    // A new user's welcome cashback waits to be claimed: the dot says so; claimed, it goes.
    session().ovrin_checkHasUnReadMessageAndNotice();
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return root->ovrin_tabBarItemWithTag(OVRINRootViewControllerzqv::kTagMe)->showsBadgeDot(); }));
    // await() turns the callback style of the service into a returned value: the lambda passes on
    // the callback, and the result it receives comes back here.
    const OVRINResponseResultzqv coupons = await([](auto done) {
        OVRINCouponsNetServicezqv::ovrin_requestCouponsWithType(OVRINCouponsNetServicezqv::CouponList::Available, 1, 20,
                                                               OVRINModelClass{}, done);
    });
    // The service hands the page's list as it is.
    const QJsonValue answered = coupons.responseJson();
    // Accepts a bare array or an object with the array under "list". Anything else ends up as an
    // empty array, which the next check reports.
    const QJsonArray list = answered.isArray() ? answered.toArray() : answered.toObject().value(QStringLiteral("list")).toArray();
    ASSERT_FALSE(list.isEmpty());
    // Claims only the coupons still waiting to be claimed. Each claim is awaited and must answer
    // 200, so all of them are done before the counters are asked for again.
    for (const QJsonValue& coupon : list)
        if (coupon.toObject().value(QStringLiteral("status")).toString() == QLatin1String("CAN_RECEIVE")) {
            const QString id = coupon.toObject().value(QStringLiteral("id")).toString();
            EXPECT_EQ(await([&](auto done) { OVRINCouponsNetServicezqv::ovrin_getRedPacketWithId(id, done); }).responseCode, 200);
        }
    // The claim's Bonus message, read.
    EXPECT_EQ(await([](auto done) {
                  OVRINMessageNetServicezqv::getMessageListWithType(QStringLiteral("BONUS"), 1, 20, OVRINModelClass{}, done);
              }).responseCode,
              200);
    session().ovrin_checkHasUnReadMessageAndNotice();
    // The dot follows a recount, not the reading itself, so every change in this test is followed
    // by a new check and then a wait.
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return !root->ovrin_tabBarItemWithTag(OVRINRootViewControllerzqv::kTagMe)->showsBadgeDot(); }));
    CustomerChatWidget::shared().deliverMessage();
    session().ovrin_checkHasUnReadMessageAndNotice();
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return root->ovrin_tabBarItemWithTag(OVRINRootViewControllerzqv::kTagMe)->showsBadgeDot(); }));
    // The chat read, the next recount clears the dot.
    CustomerChatWidget::shared().markAllRead();
    session().ovrin_checkHasUnReadMessageAndNotice();
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return !root->ovrin_tabBarItemWithTag(OVRINRootViewControllerzqv::kTagMe)->showsBadgeDot(); }));
}

// Gets a restricted session straight from the sandbox's control interface and hands its token to
// the session, without going through the sign-in page. Any ordinary request then draws the
// restricted reply.
TEST_F(UserShellWiring, ARestrictedAccountsReplyRaisesTheKitsAlert) {
    const QString token = sandbox()
                              .control("POST", "api/session", {{"userId", "restricted-user"}, {"restricted", true}})
                              .toObject()
                              .value("token")
                              .toString();
    session().onUpdateToken(token);
    const OVRINResponseResultzqv tag = await([](auto done) { OVRINUserNetServicezqv::ovrin_getUserTagWithModelClass({}, done); });
    // The caller still receives the 540 reply; the alert comes in addition to it and may show a
    // little later, hence the wait.
    EXPECT_EQ(tag.responseCode, 540);
    ASSERT_TRUE(testing_support::spinUntil([&] { return showsText(QStringLiteral("Account restricted")); }));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Setting_Service_Title"))));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Btn_Cancel"))));
    // A restricted account is still signed in.
    EXPECT_TRUE(session().isLogin());
}

// Uses one tab in both states. The signed-out page is replaced on sign-in, so the page is fetched
// again afterwards and the earlier pointer is not used any more.
TEST_F(UserShellWiring, TheSignedOutMeTabOpensTheSignInPageAndTheSignedInOneShowsTheUser) {
    root->ovrin_selectWithTabItemTag(OVRINRootViewControllerzqv::kTagMe);
    testing_support::spinFor(20);
    platform::ScreenDriver driver(window.get());
    auto* me = qobject_cast<OVRINMineUnloginViewControllerzqv*>(root->rootPageAt(4));
    ASSERT_TRUE(me && me->unloginView());
    // The button must be visible before the tap, since the driver taps at a place on the screen.
    ASSERT_TRUE(testing_support::spinUntil([&] { return me->unloginView()->loginButton()->isVisible(); }));
    driver.tap(me->unloginView()->loginButton());
    auto* nav = qobject_cast<platform::NavigationController*>(root->viewControllers()[4].get());
    ASSERT_TRUE(nav);
    EXPECT_TRUE(testing_support::spinUntil([&] { return qobject_cast<OVRINLoginViewControllerzqv*>(nav->topViewController()); }));

    signInNewUser(AccountKind::Phone, newPhone());
    // Sign-in is done by the helper and not through the page just opened, so that page may still
    // be on the stack; popping it brings the Me root back to the front.
    nav->popToRootViewController(false);
    testing_support::spinFor(20);
    auto* signedIn = qobject_cast<OVRINUserViewControllerzqv*>(root->rootPageAt(4));
    ASSERT_TRUE(signedIn && signedIn->userView());
    // The label is polled against the session's nickname because the page can exist before the
    // user's details have filled it.
    ASSERT_TRUE(testing_support::spinUntil([&] { return signedIn->userView()->nameLabel()->text() == session().user()->nickname; }));
    session().logout();
    EXPECT_EQ(rootClass(4), "OVRINMineUnloginViewControllerzqv");
}
