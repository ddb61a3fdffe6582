// The sign-in, registration and forgotten-password pages, driven by a finger against the
// local back end: every flow ends signed in (or back on the sign-in page) as a user would
// see it, with the server's messages on screen.

#include "config/OVRINThemeManagerzqv.h"
#include "platform/sdk/SocialSignIn.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/TextField.h"
#include "tests/user/UserScreenSupport.h"
#include "ui/base/UIViewController+Jump.h"
#include "user/screens/input/OVRINPasswordTextFieldView.h"
#include "user/screens/input/OVRINPhoneTextFieldView.h"
#include "user/screens/input/OVRINSmsCodeTextFieldView.h"
#include "user/screens/login/OVRINForgetPasswordViewControllerzqv.h"
#include "user/screens/login/OVRINLoginViewControllerzqv.h"
#include "user/screens/login/OVRINRegisterViewControllerzqv.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"
#include "user/screens/login/UserRoutes.h"

namespace {

using usertest::UserScreenSuite;

// Fills in and submits the three pages the way a user does, with steps that work on any of them
// through UserFormPage. Codes are read from the local back end, which also keeps accounts and sent
// codes between steps, so several tests delete a code there before asking for another.
class SignInPages : public UserScreenSuite {
protected:
    // Types the phone number (without its calling code) of "44-number".
    void typePhone(UserFormPage* page, const QString& phone) {
        // The calling code is set directly and only the rest is typed: "44-7700900123" sets 44 and
        // types 7700900123.
        page->phoneField()->setRegionCode(phone.section(u'-', 0, 0));
        type(page->phoneField(), phone.section(u'-', 1));
    }
    // Taps the send button of the page's code input and types the code that arrived.
    void requestAndTypeCode(UserFormPage* page, const QString& dest) {
        tap(page->codeField()->sendButton());
        // The countdown starts once the code is sent, so waiting for it keeps lastCode() from
        // reading too early. A failed assertion here leaves only this helper, and the calling test
        // goes on to its next line.
        ASSERT_TRUE(testing_support::spinUntil([&] { return page->codeField()->isCountingDown(); }));
        type(page->codeField(), lastCode(dest));
    }
    // Asks for both the session and the page, because being signed in does not yet mean the pages
    // have closed. Each round settles the screen first so that closing pages can finish. It
    // returns the outcome so that the test itself can assert on it and stop.
    bool backHomeSignedIn() {
        return testing_support::spinUntil([&] {
            settle();
            return session().isLogin() && nav->topViewController() == home.get();
        });
    }
};

} // namespace

TEST_F(SignInPages, RegisterWithACodeThenSignInWithThePasswordAndWithACode) {
    auto* login = open<OVRINLoginViewControllerzqv>(user_routes::kLogin);
    ASSERT_TRUE(login);
    EXPECT_TRUE(showsText("Welcome to Ovrin"));
    // Nothing has been typed yet, so there is nothing to submit.
    EXPECT_FALSE(login->submitButton()->isEnabled());
    render(QStringLiteral("user-login.png"));

    tap(finder().find(platform::WidgetFinder::Role::Button, QStringLiteral("Register")));
    auto* reg = topPage<OVRINRegisterViewControllerzqv>();
    ASSERT_TRUE(reg);
    const QString phone = newPhone();
    typePhone(reg, phone);
    requestAndTypeCode(reg, phone);
    // Only the ending is compared, since the seconds may already have moved on from 60.
    EXPECT_TRUE(reg->codeField()->sendButton()->currentTitle().endsWith(QStringLiteral(" s")));
    EXPECT_FALSE(reg->codeField()->sendButton()->isEnabled());
    type(reg->passwordField(), QStringLiteral("Secret-123"));
    EXPECT_TRUE(reg->submitButton()->isEnabled());
    render(QStringLiteral("user-register.png"));
    tap(reg->submitButton());
    // Registration and sign-in pages both close.
    ASSERT_TRUE(backHomeSignedIn());
    // The session can count as signed in before the user's details have arrived, so they are
    // awaited separately, with the null check first.
    ASSERT_TRUE(testing_support::spinUntil([&] { return session().user() && session().user()->mobile == phone; }));
    // Exactly one event for the whole registration, logged as a sign-up.
    EXPECT_EQ(logged("sign_up").size(), 1);
    EXPECT_EQ(logged("sign_up").value(0).value("method"), "phone");

    // Only the session ends; the account stays at the back end for the two sign-ins that follow.
    session().logout();
    login = open<OVRINLoginViewControllerzqv>(user_routes::kLogin);
    typePhone(login, phone);
    type(login->passwordField(), QStringLiteral("Secret-123"));
    tap(login->submitButton());
    ASSERT_TRUE(backHomeSignedIn());
    // This is the first login event although the user was signed in before: registering was not
    // logged as a login.
    EXPECT_EQ(logged("login").value(0).value("method"), "phone");

    session().logout();
    // The code sent for the registration is less than a minute old and would make the back end
    // refuse another one, so it is removed first.
    sandbox().control("DELETE", "user/code", {{"dest", phone}});
    login = open<OVRINLoginViewControllerzqv>(user_routes::kLogin);
    tap(login->modeButton());
    // The mode button swaps the password input for the code input on the same page; the phone
    // input is used in both modes.
    EXPECT_TRUE(login->usesCode());
    EXPECT_TRUE(login->passwordField()->isHidden());
    EXPECT_FALSE(login->codeField()->isHidden());
    typePhone(login, phone);
    requestAndTypeCode(login, phone);
    render(QStringLiteral("user-login-code.png"));
    tap(login->submitButton());
    ASSERT_TRUE(backHomeSignedIn());
    // A code sign-in names no kind.
    EXPECT_EQ(logged("login").value(1).value("method"), "");
}

TEST_F(SignInPages, WrongPasswordsAndWrongCodesShowTheServersMessage) {
    const QString email = newEmail();
    registerAccount(AccountKind::Email, email);
    auto* login = open<OVRINLoginViewControllerzqv>(user_routes::kLogin);
    // The tabs choose which kind of account is typed; on the e-mail tab the phone input gives way
    // to the address.
    tap(login->kindTab(AccountKind::Email));
    EXPECT_TRUE(login->phoneField()->isHidden());
    type(login->emailField(), email);
    type(login->passwordField(), QStringLiteral("Not-the-one-1"));
    tap(login->submitButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return showsText("Wrong account or password"); }));
    EXPECT_FALSE(session().isLogin());
    // A refused sign-in leaves the user on the same page, ready to try again.
    EXPECT_EQ(nav->topViewController(), login);
    // The message holds the page for a moment.
    ASSERT_TRUE(testing_support::spinUntil([&] { return !showsText("Wrong account or password"); }));

    // Codes already kept for this address are dropped, so that the one asked for below is not
    // refused for coming within the minute.
    sandbox().control("DELETE", "user/code", {{"dest", email}});
    tap(login->modeButton());
    tap(login->codeField()->sendButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return login->codeField()->isCountingDown(); }));
    // Picks a code that is certain to be wrong: "0000", or "1111" in the rare case that "0000" is
    // the one that was sent.
    type(login->codeField(), lastCode(email) == "0000" ? "1111" : "0000");
    tap(login->submitButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return showsText("The verification code is wrong"); }));
    EXPECT_FALSE(session().isLogin());
    // Neither the wrong password nor the wrong code may count as a login.
    EXPECT_TRUE(logged("login").isEmpty());
}

TEST_F(SignInPages, InputsAreCheckedBeforeAnythingIsSent) {
    auto* login = open<OVRINLoginViewControllerzqv>(user_routes::kLogin);
    // The request log is emptied after the page has opened, so that whatever opening it asked for
    // is not mistaken for a submit.
    sandbox().control("DELETE", "api/requests");
    // A phone shorter than the built-in length, and an address without a domain.
    type(login->phoneField(), QStringLiteral("12"));
    type(login->passwordField(), QStringLiteral("whatever"));
    tap(login->submitButton());
    // Read without waiting, as the page refuses the number by itself and no answer is involved.
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Login_Msg_Phone_InValid"))));
    tap(login->codeField()->sendButton());   // hidden: nothing happens
    tap(login->kindTab(AccountKind::Email));
    type(login->emailField(), QStringLiteral("kai@example"));
    tap(login->submitButton());
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Login_Msg_Email_InValid"))));
    ASSERT_TRUE(testing_support::answersIn());
    // Looked at only after answersIn() holds, so that a request still under way could not slip
    // past the check.
    EXPECT_TRUE(sandbox().control("GET", "api/requests").toArray().isEmpty());

    // The code input's own check: a phone too short sends nothing.
    tap(login->kindTab(AccountKind::Phone));
    tap(login->modeButton());
    tap(login->codeField()->sendButton());
    // No countdown means that no code went out, and the message appears under the input instead.
    EXPECT_FALSE(login->codeField()->isCountingDown());
    EXPECT_TRUE(login->codeField()->errorMsgLabel()->isVisible());

    // Registration holds passwords to the rules.
    auto* reg = open<OVRINRegisterViewControllerzqv>(user_routes::kRegister);
    const QString phone = newPhone();
    typePhone(reg, phone);
    // No code was asked for. Any four digits do, because the password has to stop the submit
    // before a code matters.
    type(reg->codeField(), QStringLiteral("1234"));
    type(reg->passwordField(), QStringLiteral("short"));
    tap(reg->submitButton());
    // The rule line under the input turns red; nothing is written over the typed password.
    const QString rule = NSLocalizedString(QStringLiteral("Login_Msg_Pwd_Rule"));
    // The rule line is found by its text. The password input's own error label could carry the
    // same words, so it is left out of the search.
    platform::Label* ruleLine = nullptr;
    for (platform::Label* label : reg->view()->findChildren<platform::Label*>())
        if (label->text() == rule && label != reg->passwordField()->errorMsgLabel())
            ruleLine = label;
    ASSERT_TRUE(ruleLine);
    // Compared with the theme's own colour, so the check keeps working when the theme's red is
    // changed.
    EXPECT_EQ(ruleLine->textColor(), OVRINThemeManagerzqv::sharedManager().redColor);
    // Both points are brought into the page's coordinates before they are compared: the top of the
    // rule line against the bottom edge of the password input.
    EXPECT_GT(ruleLine->mapTo(reg->view(), QPoint(0, 0)).y(),
              reg->passwordField()->mapTo(reg->view(), QPoint(0, reg->passwordField()->height())).y())
        << "under the input, not inside it";
    // The input's own error label would lie over the typed password, so it has to stay hidden.
    EXPECT_FALSE(reg->passwordField()->errorMsgLabel()->isVisible());
    EXPECT_FALSE(session().isLogin());
    // Typing again turns it back to a tip.
    type(reg->passwordField(), QStringLiteral("short-er"));
    EXPECT_EQ(ruleLine->textColor(), OVRINThemeManagerzqv::sharedManager().lightTitleColor);
}

TEST_F(SignInPages, ASecondCodeWithinTheMinuteIsRefusedUnderTheInput) {
    auto* reg = open<OVRINRegisterViewControllerzqv>(user_routes::kRegister);
    const QString phone = newPhone();
    // This code is asked for past the page, so the page knows nothing of it: its button is still
    // enabled, and the tap below becomes the second request within the minute.
    sendCode(phone, AccountKind::Phone);
    typePhone(reg, phone);
    tap(reg->codeField()->sendButton());
    // The refusal comes from the back end, so the label is awaited and not read right after the
    // tap.
    ASSERT_TRUE(testing_support::spinUntil([&] { return reg->codeField()->errorMsgLabel()->isVisible(); }));
    EXPECT_TRUE(reg->codeField()->errorMsgLabel()->text().startsWith(QStringLiteral("Please wait")));
    // Nothing was sent, so the user can tap again instead of sitting out a countdown that belongs
    // to no code.
    EXPECT_TRUE(reg->codeField()->sendButton()->isEnabled());
    EXPECT_FALSE(reg->codeField()->isCountingDown());
}

TEST_F(SignInPages, AForgottenPasswordIsResetAndTheUserSignsInWithTheNewOne) {
    const QString phone = newPhone();
    registerAccount(AccountKind::Phone, phone, QStringLiteral("Old-pass-1"));
    // Removes any code left from setting up the account; the page could not get a new one within
    // the minute otherwise.
    sandbox().control("DELETE", "user/code", {{"dest", phone}});
    auto* login = open<OVRINLoginViewControllerzqv>(user_routes::kLogin);
    tap(login->forgetButton());
    auto* forget = topPage<OVRINForgetPasswordViewControllerzqv>();
    ASSERT_TRUE(forget);
    typePhone(forget, phone);
    requestAndTypeCode(forget, phone);
    type(forget->passwordField(), QStringLiteral("New-pass-2"));
    // Differs from the password above in its last character only, and both would pass the rules
    // alone, so the message can only come from comparing the two.
    type(forget->confirmField(), QStringLiteral("New-pass-3"));
    tap(forget->submitButton());
    EXPECT_EQ(forget->confirmField()->errorMsgLabel()->text(), NSLocalizedString(QStringLiteral("Password_Msg_Not_Same")));
    // Typing here replaces what the input held. Added to the earlier "New-pass-3", the text would
    // still differ and the submit would be refused again.
    type(forget->confirmField(), QStringLiteral("New-pass-2"));
    render(QStringLiteral("user-forget-password.png"));
    tap(forget->submitButton());
    // Back on the sign-in page, still signed out.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settle();
        return nav->topViewController() == login;
    }));
    // Resetting a password does not sign the user in; that takes the new password on the page
    // below.
    EXPECT_FALSE(session().isLogin());

    // The sign-in page stayed on the stack beneath the other one, so the pointer from the start of
    // the test still holds.
    typePhone(login, phone);
    type(login->passwordField(), QStringLiteral("New-pass-2"));
    tap(login->submitButton());
    ASSERT_TRUE(backHomeSignedIn());
}

TEST_F(SignInPages, SignInWithAnOutsideAccountGoesThroughTheServicesSheet) {
    auto* login = open<OVRINLoginViewControllerzqv>(user_routes::kLogin);
    tap(login->socialButton(ThirdPlatform::Google));
    // The sheet belongs to the shared sign-in service and not to the login page, so it is fetched
    // there and searched by a finder of its own.
    platform::View* sheet = SocialSignIn::shared().sheet();
    ASSERT_TRUE(sheet);
    const platform::WidgetFinder inSheet(sheet);
    EXPECT_TRUE(inSheet.visibleTexts().contains(QStringLiteral("Sign in with Google")));
    auto* email = inSheet.findByName<platform::TextField>(QStringLiteral("socialEmailField"));
    auto* name = inSheet.findByName<platform::TextField>(QStringLiteral("socialNameField"));
    // Both fields are needed below, so the test stops here if either is not found by its name.
    ASSERT_TRUE(email && name);
    driver->type(email, QStringLiteral("not an address"));
    tap(inSheet.findByName(QStringLiteral("socialContinueButton")));
    // The service keeps its sheet and says why.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        return platform::WidgetFinder(sheet).visibleTexts().contains(QStringLiteral("Please enter a valid e-mail address"));
    }));
    // Until the sheet is accepted, the app has no account to sign in with.
    EXPECT_FALSE(session().isLogin());

    const QString address = newEmail();
    // The refused text is cleared first, so that the new address stands alone in the field.
    email->setText(QString());
    driver->type(email, address);
    driver->type(name, QStringLiteral("Kai Mori"));
    render(QStringLiteral("user-login-google.png"));
    tap(inSheet.findByName(QStringLiteral("socialContinueButton")));
    ASSERT_TRUE(backHomeSignedIn());
    // The address and name checked next come with the user's details, which may arrive after the
    // pages have closed.
    ASSERT_TRUE(testing_support::spinUntil([&] { return session().user() != nullptr; }));
    EXPECT_EQ(session().user()->email, address);
    EXPECT_EQ(session().user()->nickname, "Kai Mori");
    EXPECT_EQ(logged("login").value(0).value("method"), "google");
    // The sheet has to be gone as well; left open it would cover the page the user returns to.
    EXPECT_FALSE(SocialSignIn::shared().sheet());
}

TEST_F(SignInPages, TheKitsLoginJumpRunsItsBlockOnceThePageIsGone) {
    int closed = 0;
    // The block counts its runs in a local variable, which stays alive because each run is awaited
    // before the test ends.
    ovrin_jumpToLoginControllerAndCloseBlock(home.get(), [&] { ++closed; });
    settle();
    auto* login = topPage<OVRINLoginViewControllerzqv>();
    ASSERT_TRUE(login);
    const QString phone = newPhone();
    registerAccount(AccountKind::Phone, phone);
    typePhone(login, phone);
    type(login->passwordField(), QStringLiteral("Secret-123"));
    // Typing on the open page must not set off the block; it waits for the page to go.
    EXPECT_EQ(closed, 0);
    tap(login->submitButton());
    ASSERT_TRUE(backHomeSignedIn());
    // Awaited, as the block may run a little after the home page is back on top.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settle();
        return closed == 1;
    }));
    // Leaving without signing in runs it too.
    session().logout();
    ovrin_jumpToLoginControllerAndCloseBlock(home.get(), [&] { ++closed; });
    settle();
    // Drops the page without animation, as a user who turns back would, with no sign-in to report.
    nav->popViewController(false);
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settle();
        // The count goes from 1 to 2, so the second jump ran its own block once.
        return closed == 2;
    }));
}

TEST_F(SignInPages, TheRegistrationPageNamesTheVoucherARegistrationEarns) {
    auto* reg = open<OVRINRegisterViewControllerzqv>(user_routes::kRegister);
    ASSERT_TRUE(reg);
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settle();
        // The label is shown only once the voucher's details have come from the back end, so being
        // visible is the sign that its text can be read.
        return platform::WidgetFinder::isShown(reg->welcomeBonusLabel());
    })) << "the welcome-bonus information arrives";
    const QString line = reg->welcomeBonusLabel()->text();
    EXPECT_TRUE(line.contains(QStringLiteral("10 USD"))) << line.toStdString();
    // The translated sentence holds "%@" where the amount goes. Only the part before it can be
    // compared: of "Earn %@ today" that would be "Earn ".
    EXPECT_TRUE(line.startsWith(NSLocalizedString(QStringLiteral("Register_Welcome_Bonus")).section(QStringLiteral("%@"), 0, 0)));
    render(QStringLiteral("user-register-welcome-bonus.png"));
}

// Leaving the registration page while a voucher is on offer asks first, naming it: Continue
// stays, Give up leaves.
TEST_F(SignInPages, LeavingTheRegistrationPageAsksFirstNamingTheVoucher) {
    auto* reg = open<OVRINRegisterViewControllerzqv>(user_routes::kRegister);
    ASSERT_TRUE(reg);
    // The page asks before leaving only while it has a voucher to name, so the details must be in
    // before the back button is used.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settle();
        return platform::WidgetFinder::isShown(reg->welcomeBonusLabel());
    })) << "the welcome-bonus information arrives";
    // Finds the open alert among the queued ones by its object name, or gives null when there is
    // none. It looks afresh on every call, so it serves both to wait for the alert and to see it
    // gone.
    const auto quitAlert = [] {
        for (OVRINBaseAlertSheetViewzqv* view : OVRINBaseAlertGroupzqv::shared().tasks())
            if (auto* alert = qobject_cast<OVRINAlertViewzqv*>(view); alert && alert->objectName() == "registerQuitAlert")
                return alert;
        // The cast gives this return the same type as the one above; a bare nullptr would leave
        // the lambda with two different return types.
        return static_cast<OVRINAlertViewzqv*>(nullptr);
    };
    // Goes through the bar's own button, which lets the page object. Popping the page directly
    // would skip the question.
    nav->backButtonTapped();
    OVRINAlertViewzqv* alert = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settle();
        // Keeps the alert it finds, so the checks after the wait work on the very one that ended
        // it.
        return (alert = quitAlert()) != nullptr;
    }));
    EXPECT_EQ(topPage<OVRINRegisterViewControllerzqv>(), reg) << "the page stays while the alert asks";
    EXPECT_TRUE(alert->content().contains(QStringLiteral("10 USD"))) << alert->content().toStdString();
    ASSERT_EQ(alert->actions().size(), 2);
    render(QStringLiteral("user-register-quit-alert.png"));

    // Continue: the page stays.
    QList<platform::Button*> buttons = alert->buttons();
    platform::Button* stay = nullptr;
    platform::Button* leave = nullptr;
    // Buttons and actions come in the same order, so the title of action i names button i.
    // Whatever is not Continue is taken as the leaving one, which the count of two above makes
    // unambiguous.
    for (int i = 0; i < buttons.size(); ++i)
        (alert->actions().at(i).title == NSLocalizedString(QStringLiteral("Btn_Continue")) ? stay : leave) = buttons.at(i);
    ASSERT_TRUE(stay && leave);
    tap(stay);
    // The first alert has to leave the queue before the page is asked again, or the next search
    // would find the old one.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settle();
        return quitAlert() == nullptr;
    }));
    EXPECT_EQ(topPage<OVRINRegisterViewControllerzqv>(), reg);

    // Asked again, Give up leaves.
    EXPECT_FALSE(reg->navigationShouldBeginBackSwipe()) << "a back swipe asks too";
    // The refused swipe above raises the alert by itself, so nothing else is tapped before this
    // wait.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settle();
        return (alert = quitAlert()) != nullptr;
    }));
    for (int i = 0; i < alert->buttons().size(); ++i)
        if (alert->actions().at(i).title == NSLocalizedString(QStringLiteral("Btn_Giveup")))
            tap(alert->buttons().at(i));
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settle();
        // topPage() gives null when the top page is of another type, which here means the
        // registration page is gone.
        return topPage<OVRINRegisterViewControllerzqv>() == nullptr;
    }));
}


// The back end's limit of codes for one device is told under the input, in its own words,
// and nothing is counted down.
TEST_F(SignInPages, TheLimitOfCodesForADeviceIsToldUnderTheInput) {
    QStringList asked;
    // Five fresh numbers use up what one device may ask for, without touching the page, so the
    // page's own request is the sixth.
    for (int i = 0; i < 5; ++i) {
        asked.append(newPhone());
        sendCode(asked.last(), AccountKind::Phone);
    }
    auto* reg = open<OVRINRegisterViewControllerzqv>(user_routes::kRegister);
    // Another new number, so the refusal cannot come from a code already sent to it within the
    // minute.
    typePhone(reg, newPhone());
    tap(reg->codeField()->sendButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return reg->codeField()->errorMsgLabel()->isVisible(); }));
    const QString told = reg->codeField()->errorMsgLabel()->text();
    EXPECT_TRUE(told.startsWith(QStringLiteral("At most 5 unused codes an hour per device"))) << told.toStdString();
    // A countdown would tell the user that a code is on its way, and none is.
    EXPECT_FALSE(reg->codeField()->isCountingDown());
    EXPECT_TRUE(reg->codeField()->sendButton()->isEnabled());
    // The words fit the page: the label ends inside the input it belongs to.
    settle();
    platform::Label* label = reg->codeField()->errorMsgLabel();
    // The right edges of label and input are compared in page coordinates, as the two have
    // different parents' positions to add.
    EXPECT_LE(label->mapTo(reg->view(), QPoint(label->width(), 0)).x(),
              reg->codeField()->mapTo(reg->view(), QPoint(reg->codeField()->width(), 0)).x());
    // Only a single line has to fit at its full length. A label that wraps may hold a text longer
    // than its own width.
    if (label->numberOfLines() == 1)
        EXPECT_LE(label->fontMetrics().horizontalAdvance(told), label->width()) << "cut";
    render(QStringLiteral("user-register-code-limit.png"));
    // The codes asked for here are not left to count against the other pages' device.
    for (const QString& phone : asked)
        sandbox().control("DELETE", QStringLiteral("user/code?dest=") + QString::fromLatin1(QUrl::toPercentEncoding(phone)));
}

// A registered number is told only once its code is proven: the page shows the back end's
// words and stays, signed out.
TEST_F(SignInPages, ARegisteredNumberIsToldOnceItsCodeIsProven) {
    const QString phone = newPhone();
    registerAccount(AccountKind::Phone, phone);
    // Clears the code for this number so the page can ask for its own. The number is
    // percent-encoded because it travels inside the query.
    sandbox().control("DELETE", QStringLiteral("user/code?dest=") + QString::fromLatin1(QUrl::toPercentEncoding(phone)));
    // The registration page is for somebody who is signed out, and the last check of this test
    // relies on starting that way.
    session().logout();
    auto* reg = open<OVRINRegisterViewControllerzqv>(user_routes::kRegister);
    typePhone(reg, phone);
    requestAndTypeCode(reg, phone);
    // A password that meets the rules, so that only the taken number is left to be refused.
    type(reg->passwordField(), QStringLiteral("Secret-123"));
    tap(reg->submitButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return showsText(QStringLiteral("This phone number is already registered")); }));
    render(QStringLiteral("user-register-taken.png"));
    EXPECT_FALSE(session().isLogin());
    EXPECT_EQ(nav->topViewController(), reg);
}
