// The signed-in user's account pages and the route guards, driven against the local back
// end: binding and changing phone and e-mail, the password page, the boxed code page, and
// guarded routes opened while signed out or without a phone.

#include "platform/ui/view/Button.h"
#include "tests/user/UserScreenSupport.h"
#include "user/screens/contact/OVRINBindMobileOrEmailViewControllerzqv.h"
#include "user/screens/contact/OVRINCommonCodeControllerzqv.h"
#include "user/screens/contact/OVRINEmailEditViewControllerzqv.h"
#include "user/screens/contact/OVRINSetPasswordViewControllerzqv.h"
#include "user/screens/input/OVRINPasswordTextFieldView.h"
#include "user/screens/input/OVRINPhoneTextFieldView.h"
#include "user/screens/input/OVRINSmsCodeTextFieldView.h"
#include "user/screens/input/VerificationCodeBoxes.h"
#include "user/screens/login/OVRINLoginViewControllerzqv.h"
#include "user/screens/login/UserRoutes.h"

#include <QPointer>
#include <QUrl>

namespace {

using usertest::UserScreenSuite;

// The page a guarded test route opens.
class GuardedTestPage : public platform::ViewController {
    Q_OBJECT
};

// The two test routes open the same page and differ in their guards: this one asks for a signed-in
// session, the next one for a bound phone as well. The constants serve both to register and to
// open the routes, so the two uses cannot drift apart.
const QString kSignedInRoute = QStringLiteral("ovrin://qvx/test/signed-in");
const QString kPhoneRoute = QStringLiteral("ovrin://qvx/test/phone-bound");

// Adds two guarded routes to the screen suite and the steps its tests share. A test usually signs
// a fresh user in through the service, opens a page by route or by pushing it, fills the form with
// a code read from the back end, submits, and then checks the navigation stack, the session and
// the logged events.
class AccountPages : public UserScreenSuite {
protected:
    void SetUp() override {
        // Goes first, because it registers the area's classes and the default routes and shows the
        // home page that the tests return to.
        UserScreenSuite::SetUp();
        // A route item names its page by string, so this name must equal the target given below.
        OVRINRouterzqv::registerClass<GuardedTestPage>(QStringLiteral("GuardedTestPage"));
        OVRINRouterItemzqv signedIn;
        signedIn.url = kSignedInRoute;
        signedIn.target = QStringLiteral("GuardedTestPage");
        signedIn.interceptors = {QStringLiteral("OVRINLoginInterceptorzqv")};
        // A copy keeps the target; the address and the guards are then replaced.
        OVRINRouterItemzqv phone = signedIn;
        phone.url = kPhoneRoute;
        // The sign-in guard is listed ahead of the phone guard, whose question makes sense only
        // for a signed-in user.
        phone.interceptors = {QStringLiteral("OVRINLoginInterceptorzqv"), QStringLiteral("OVRINMobileInterceptorzqv")};
        OVRINRouterzqv::ovrin_doRegisterConfigsRouter({signedIn, phone});
    }
    // Fills in the destination, asks for a code and types the one that was sent, leaving the
    // submit to the caller. A phone is split at its dash: "44-7712345678" becomes region 44 and
    // number 7712345678. A failed assertion here ends this helper, not the test that called it.
    void fillAccountAndCode(UserFormPage* page, const QString& dest) {
        if (page->accountKind() == AccountKind::Phone) {
            page->phoneField()->setRegionCode(dest.section(u'-', 0, 0));
            type(page->phoneField(), dest.section(u'-', 1));
        } else {
            type(page->emailField(), dest);
        }
        tap(page->codeField()->sendButton());
        // The countdown is the sign that the code went out. Asking the back end for the last code
        // before that could find none, or an older one.
        ASSERT_TRUE(testing_support::spinUntil([&] { return page->codeField()->isCountingDown(); }));
        type(page->codeField(), lastCode(dest));
    }
    // Polls until the given page is on top, settling on each round so that a pending transition
    // can finish. Answers false when the wait runs out, so callers assert on it.
    bool poppedTo(platform::ViewController* page) {
        return testing_support::spinUntil([&] {
            settle();
            return nav->topViewController() == page;
        });
    }
};

} // namespace

TEST_F(AccountPages, AGuardedRouteOpenedSignedOutShowsTheSignInPageAndOpensOnceSignedIn) {
    EXPECT_TRUE(OVRINRouterzqv::openURLString(kSignedInRoute, home.get()));
    settle();
    auto* login = topPage<OVRINLoginViewControllerzqv>();
    ASSERT_TRUE(login);
    // The home page and the sign-in page: the guarded page was not pushed beneath the form.
    EXPECT_EQ(nav->viewControllers().size(), 2);

    const QString phone = newPhone();
    // Creates the account without giving its token to the session, so the user is still signed out
    // and has to go through the form. The password typed below is this helper's default.
    registerAccount(AccountKind::Phone, phone);
    login->phoneField()->setRegionCode(QStringLiteral("44"));
    type(login->phoneField(), phone.section(u'-', 1));
    type(login->passwordField(), QStringLiteral("Secret-123"));
    tap(login->submitButton());
    // Signing in leads back to the home page, not on to the guarded one, so the route is opened a
    // second time below.
    ASSERT_TRUE(poppedTo(home.get()));
    ASSERT_TRUE(session().isLogin());

    OVRINRouterzqv::openURLString(kSignedInRoute, home.get());
    settle();
    EXPECT_TRUE(topPage<GuardedTestPage>());
}

TEST_F(AccountPages, ThePhoneGuardsAlertLeadsToBindingAndTheRouteOpensAfterwards) {
    // An account made by e-mail has no phone, so it passes the sign-in guard and is stopped by the
    // phone guard.
    signInNewUser(AccountKind::Email, newEmail());
    // Created after the sign-in, so that the count covers the binding and not the posts made
    // before it.
    PostCounter info(kUserInfoChangeNotification);
    OVRINRouterzqv::openURLString(kPhoneRoute, home.get());
    settle();
    // The guard asks in an alert over the home page; the stack must not change until the user
    // confirms.
    EXPECT_EQ(nav->topViewController(), home.get());
    ASSERT_TRUE(testing_support::spinUntil([&] { return showsText(QStringLiteral("Bind a phone number")); }));
    EXPECT_TRUE(showsText(QStringLiteral("Please bind a phone number before you continue.")));
    render(QStringLiteral("user-bind-alert.png"));
    tap(finder().find(platform::WidgetFinder::Role::Button, QStringLiteral("Confirm")));
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settle();
        return topPage<OVRINBindMobileOrEmailViewControllerzqv>() != nullptr;
    }));
    auto* bind = topPage<OVRINBindMobileOrEmailViewControllerzqv>();
    EXPECT_EQ(bind->pageKind(), AccountKind::Phone);
    EXPECT_TRUE(showsText(QStringLiteral("Bind your phone number")));

    const QString phone = newPhone();
    fillAccountAndCode(bind, phone);
    render(QStringLiteral("user-bind-phone.png"));
    tap(bind->submitButton());
    ASSERT_TRUE(poppedTo(home.get()));
    EXPECT_EQ(session().user()->mobile, phone);
    // At least one, as the session may announce its information more than once after a binding.
    EXPECT_GE(info.count, 1);
    EXPECT_EQ(logged("bind_mobile_success").size(), 1);
    // Binding a phone logs two events, the binding and the edit of the user. Changing a bound
    // e-mail, tested further down, logs the edit without the binding.
    EXPECT_EQ(logged("edit_user_mobile").size(), 1);

    OVRINRouterzqv::openURLString(kPhoneRoute, home.get());
    settle();
    EXPECT_TRUE(topPage<GuardedTestPage>());
}

TEST_F(AccountPages, TheBindPageChoosesItsKindByFlagAndStaysWhenTheCallerFinishes) {
    // A user with a phone but no e-mail, which is what makes the choosing flag settle on e-mail in
    // the first case.
    signInNewUser(AccountKind::Phone, newPhone());
    const struct {
        qint64 flag;
        AccountKind kind;
    } cases[] = {
        {OVRINBindMobileOrEmailViewControllerzqv::kChoose, AccountKind::Email},   // no e-mail yet
        {OVRINBindMobileOrEmailViewControllerzqv::kForceEmail, AccountKind::Email},
        {OVRINBindMobileOrEmailViewControllerzqv::kForcePhone, AccountKind::Phone},
    };
    for (const auto& c : cases) {
        auto page = std::make_shared<OVRINBindMobileOrEmailViewControllerzqv>();
        // The flag goes in before the view loads, and the kind is read after it.
        page->flag = c.flag;
        page->loadViewIfNeeded();
        EXPECT_EQ(page->pageKind(), c.kind) << c.flag;
    }

    // With a finish block the page stays and the block runs once.
    auto page = std::make_shared<OVRINBindMobileOrEmailViewControllerzqv>();
    int finished = 0;
    page->finishBlock = [&] { ++finished; };
    nav->pushViewController(page, false);
    settle();
    const QString email = newEmail();
    fillAccountAndCode(page.get(), email);
    tap(page->submitButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return finished == 1; }));
    // The finish block takes the place of the usual return: without one, the same submit pops back
    // to the page below.
    EXPECT_EQ(nav->topViewController(), page.get());
    EXPECT_EQ(session().user()->email, email);
    EXPECT_EQ(logged("bind_email_send_code").size(), 1);
    EXPECT_EQ(logged("bind_email_success").size(), 1);

    // With an e-mail bound, the page of flag 0 binds a phone, and a bound phone is refused.
    auto again = std::make_shared<OVRINBindMobileOrEmailViewControllerzqv>();
    again->loadViewIfNeeded();
    EXPECT_EQ(again->pageKind(), AccountKind::Phone);
    EXPECT_TRUE(again->changesBoundAccount());
}

// The address's form is checked at the field before a code goes out; an address of another
// account is told as such once its code is proven, in the back end's words, and nothing is
// bound. A new address ends the countdown of the old one, so its own code can be asked for
// at once.
TEST_F(AccountPages, BindingAnEmailChecksTheAddressBeforeAnyCodeAndANewAddressEndsTheOldCountdown) {
    const QString taken = newEmail();
    registerAccount(AccountKind::Email, taken);
    // Forgets the code sent at registration, which would otherwise make the next request for this
    // address wait out its minute.
    sandbox().control("DELETE", QStringLiteral("user/code?dest=") + QString::fromLatin1(QUrl::toPercentEncoding(taken)));
    signInNewUser(AccountKind::Phone, newPhone());
    auto page = std::make_shared<OVRINBindMobileOrEmailViewControllerzqv>();
    page->flag = OVRINBindMobileOrEmailViewControllerzqv::kForceEmail;
    nav->pushViewController(page, false);
    settle();
    ASSERT_EQ(page->pageKind(), AccountKind::Email);
    OVRINSendCodeButton* send = page->codeField()->sendButton();

    // Has an @ but no dot in its domain, so the field itself must turn it down and no countdown
    // may start.
    type(page->emailField(), QStringLiteral("trader@example"));
    tap(send);
    EXPECT_EQ(page->emailField()->errorMsgLabel()->text(), NSLocalizedString(QStringLiteral("Login_Msg_Email_InValid")));
    EXPECT_FALSE(page->codeField()->isCountingDown());
    EXPECT_EQ(page->emailField()->text(), QStringLiteral("trader@example")) << "the typed address stays";

    type(page->emailField(), taken);
    tap(send);
    // The code goes out even though the address is taken; the user learns of that at the submit,
    // once the code has been proven.
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->codeField()->isCountingDown(); }));
    type(page->codeField(), lastCode(taken));
    tap(page->submitButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return showsText(QStringLiteral("This e-mail address belongs to another account")); }));
    render(QStringLiteral("user-bind-email-taken.png"));
    EXPECT_TRUE(session().user()->email.isEmpty()) << "nothing was bound";
    EXPECT_EQ(nav->topViewController(), page.get());
    // The message holds the page for a moment.
    ASSERT_TRUE(testing_support::spinUntil([&] { return !showsText(QStringLiteral("This e-mail address belongs to another account")); }));

    const QString first = newEmail();
    type(page->emailField(), first);
    tap(send);
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->codeField()->isCountingDown(); }));
    const QString firstCode = lastCode(first);
    ASSERT_FALSE(firstCode.isEmpty());
    const QString second = newEmail();
    type(page->emailField(), second);
    EXPECT_FALSE(page->codeField()->isCountingDown()) << "the countdown of the old address goes on";
    // Ending the countdown has to free the button too, or the new address would still have to wait
    // for its code.
    EXPECT_TRUE(send->isEnabled());
    tap(send);
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->codeField()->isCountingDown(); }));
    const QString secondCode = lastCode(second);
    ASSERT_FALSE(secondCode.isEmpty());
    // The codes are short, so two of them can be equal by chance. The old code would then rightly
    // be accepted, and this step is skipped.
    if (firstCode != secondCode) {
        // The old address's code does not bind the new one.
        type(page->codeField(), firstCode);
        tap(page->submitButton());
        ASSERT_TRUE(testing_support::spinUntil([&] { return showsText(QStringLiteral("The verification code is wrong")); }));
        // The next submit has to wait until the message has left the page.
        ASSERT_TRUE(testing_support::spinUntil([&] { return !showsText(QStringLiteral("The verification code is wrong")); }));
    }
    type(page->codeField(), secondCode);
    tap(page->submitButton());
    // Waits on the session and not on the page, since the bound address there is what counts; on
    // failure the visible texts say what the page showed instead.
    ASSERT_TRUE(testing_support::spinUntil([&] { return session().user()->email == second; }))
        << shownTexts().join(QStringLiteral(" | ")).toStdString();
}

TEST_F(AccountPages, ABindPageWhoseCallerMovesOnIsNotShownAgainByBack) {
    signInNewUser(AccountKind::Email, newEmail());
    // The caller goes on to its next step above the page, as the identity check and the
    // deposit do once the phone is bound.
    auto next = std::make_shared<GuardedTestPage>();
    auto bind = std::make_shared<OVRINBindMobileOrEmailViewControllerzqv>();
    bind->flag = OVRINBindMobileOrEmailViewControllerzqv::kForcePhone;
    // Watches the form without keeping it alive, so it turns null once the form is destroyed.
    QPointer<OVRINBindMobileOrEmailViewControllerzqv> used(bind.get());
    // The block holds the next page by value, which keeps that page alive until it is pushed. It
    // does not hold the form itself, which would then never be released.
    bind->finishBlock = [this, next] { nav->pushViewController(next, true); };
    nav->pushViewController(bind, false);
    settle();
    // Gives up the test's own reference; otherwise the check at the end could not see the form go.
    bind.reset();
    const QString phone = newPhone();
    fillAccountAndCode(used, phone);
    tap(used->submitButton());
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settle();
        return nav->topViewController() == next.get();
    }));
    EXPECT_EQ(session().user()->mobile, phone);
    // Back from the next step leads to where the binding was asked for, not to the used form.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settle();
        // Home and the next step. The used form is taken out from between them after the push, so
        // the count may be 3 for a while, which is why it is polled.
        return nav->viewControllers().size() == 2;
    })) << nav->viewControllers().size();
    nav->popViewController(true);
    ASSERT_TRUE(poppedTo(home.get()));
    EXPECT_FALSE(showsText(QStringLiteral("Bind your phone number")));
    settle();
    EXPECT_FALSE(used) << "the used form is gone";
}

TEST_F(AccountPages, ChangingTheEmailNeedsTheNewAddressesCodeAndTellsTheSession) {
    const QString old = newEmail();
    signInNewUser(AccountKind::Email, old);
    auto page = std::make_shared<OVRINEmailEditViewControllerzqv>();
    nav->pushViewController(page, false);
    settle();
    EXPECT_TRUE(page->changesBoundAccount());
    EXPECT_TRUE(showsText(QStringLiteral("Current: ") + old));
    const QString fresh = newEmail();
    fillAccountAndCode(page.get(), fresh);
    // A code of another destination is no proof.
    type(page->codeField(), lastCode(fresh) == "0000" ? "1111" : "0000");
    tap(page->submitButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return showsText(QStringLiteral("The verification code is wrong")); }));
    ASSERT_TRUE(testing_support::spinUntil([&] { return !showsText(QStringLiteral("The verification code is wrong")); }));
    // The wrong try must not use up the code that was sent: the same one is accepted now.
    type(page->codeField(), lastCode(fresh));
    tap(page->submitButton());
    ASSERT_TRUE(poppedTo(home.get()));
    EXPECT_EQ(session().user()->email, fresh);
    EXPECT_EQ(logged("edit_user_email").size(), 1);
    // An e-mail was bound already, so this counts as an edit and not as a first binding.
    EXPECT_TRUE(logged("bind_email_success").isEmpty());
}

TEST_F(AccountPages, ThePasswordPageSendsTheCodeToTheUsersOwnPhoneAndSetsTheNewPassword) {
    const QString phone = newPhone();
    signInNewUser(AccountKind::Phone, phone);
    // Clears the code of the registration, so that the page can ask for its own at once.
    sandbox().control("DELETE", "user/code", {{"dest", phone}});
    auto* page = open<OVRINSetPasswordViewControllerzqv>(user_routes::kSetPassword);
    ASSERT_TRUE(page);
    const QString number = phone.section(u'-', 1);
    // The number is masked to its first three and last four digits, with four stars between them
    // whatever its length: 44-7712345678 reads "+44 771****5678".
    EXPECT_TRUE(showsText(QStringLiteral("The code will be sent to +44 %1****%2").arg(number.left(3), number.right(4))));
    tap(page->codeField()->sendButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->codeField()->isCountingDown(); }));
    type(page->codeField(), lastCode(phone));
    type(page->passwordField(), QStringLiteral("Fresh-pass-9"));
    type(page->confirmField(), QStringLiteral("Fresh-pass-9"));
    render(QStringLiteral("user-set-password.png"));
    tap(page->submitButton());
    ASSERT_TRUE(poppedTo(home.get()));
    EXPECT_EQ(logged("user_set_pwd").size(), 1);
    EXPECT_TRUE(session().isLogin());
    // Signs in through the service with the new password, which proves that the back end took it;
    // the session staying signed in would not show that.
    const OVRINResponseResultzqv signIn = await([&](auto done) {
        OVRINUserNetServicezqv::ovrin_loginWithPassword(AccountKind::Phone, phone, QStringLiteral("Fresh-pass-9"), done);
    });
    EXPECT_EQ(signIn.responseCode, 200);
}

TEST_F(AccountPages, TheCodePageEnablesSubmitOnlyWithAllFourDigits) {
    const QString email = newEmail();
    signInNewUser(AccountKind::Email, email);
    auto page = std::make_shared<OVRINCommonCodeControllerzqv>();
    QStringList submitted;
    // Code and channel go into one flat list, so a second run of the block would show as four
    // entries instead of two.
    page->submitBlock = [&](const QString& code, const QString& channel) { submitted << code << channel; };
    nav->pushViewController(page, false);
    settle();
    EXPECT_EQ(page->title(), QStringLiteral("Delete account"));
    EXPECT_TRUE(page->destLabel()->text().endsWith(email));
    // Resending is locked from the start, with the countdown at 60 although nothing was tapped.
    EXPECT_FALSE(page->resendButton()->isEnabled());
    EXPECT_EQ(page->resendButton()->currentTitle(), QStringLiteral("60 s"));
    EXPECT_FALSE(page->submitButton()->isEnabled());

    // The letter is dropped, leaving 123, one digit short of a full code.
    driver->type(page->codeBoxes()->field(), QStringLiteral("12a3"));
    settle();
    EXPECT_EQ(page->codeBoxes()->code(), QStringLiteral("123"));
    EXPECT_FALSE(page->submitButton()->isEnabled());
    // The 4 fills the last box and the 5 is dropped, so the code reads 1234 and not 2345.
    driver->type(page->codeBoxes()->field(), QStringLiteral("45"));
    settle();
    EXPECT_EQ(page->codeBoxes()->code(), QStringLiteral("1234"));
    EXPECT_TRUE(page->submitButton()->isEnabled());
    render(QStringLiteral("user-common-code.png"));
    tap(page->submitButton());
    // Checked right after the tap with no wait, so the block has to run during the tap. The
    // channel is EMAIL for this user, who has an e-mail and no phone.
    EXPECT_EQ(submitted, QStringList({"1234", "EMAIL"}));
    // No test clock here: the wait lets a real second pass, to show that the countdown runs.
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->resendButton()->currentTitle() == QStringLiteral("59 s"); }));
}

#include "AccountPagesTest.moc"
