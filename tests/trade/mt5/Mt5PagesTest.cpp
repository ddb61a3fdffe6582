// The MT5 pages of the live account against the local back end: the account page with the
// download link, receiving a new password with the countdown between sends, and changing
// the password with its checks.

#include "config/OVRINBundleExzqv.h"
#include "platform/core/Clock.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/ProgressHUD.h"
#include "platform/ui/view/TextField.h"
#include "tests/trade/TradeScreenSupport.h"
#include "trade/core/account/OVRINTradeAccountNetServicezqv.h"
#include "trade/screens/mt5/OVRINMT5PwdChangeViewController.h"
#include "trade/screens/mt5/OVRINMT5ReceivePwdViewController.h"
#include "trade/screens/mt5/OVRINPwdInputViewzqv.h"
#include "ui/controls/OVRINTransitionButtonzqv.h"
#include "trade/screens/mt5/QZRMT5ViewController.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/state/UIView+Hud.h"

#include <QRegularExpression>

namespace {

// Keeps the helpers the MT5 tests share. They look at both sides: the widgets in the window, and
// what the sandbox back end logged or mailed.
class Mt5Pages : public tradetest::TradeScreenSuite {
protected:
    // The alert group is shared by the process, so an alert that a failed test left open would
    // still be queued in the next one. The alerts go before the suite takes down the rest.
    void TearDown() override {
        for (OVRINBaseAlertSheetViewzqv* view : OVRINBaseAlertGroupzqv::shared().tasks())
            delete view;
        TradeScreenSuite::TearDown();
    }
    // A signed-in user with a live account; answers the account's identifier.
    QString liveUser() {
        // The identity is approved before the live account is opened, and the manager is synced
        // once the account exists. The request log is emptied last, so the tests count their own
        // requests and none from this preparation.
        const QString userId = signInTrader();
        approveIdentity(userId);
        const QString live = openAccountOnServer(QStringLiteral("LIVE"));
        syncManager();
        sandbox().control("DELETE", "api/requests");
        return live;
    }
    // The MT5 password the back end last sent the user.
    static QString lastSentPassword() {
        // Asks the sandbox what it sent, as a user would look in the inbox. An empty list gives an
        // empty string, which callers check before using it as a password.
        const QJsonArray mails = sandbox().control("GET", QStringLiteral("trade/mails?userId=") + session().user()->userId).toArray();
        if (mails.isEmpty())
            return {};
        const QString body = mails.last().toObject().value("body").toString();
        // Takes the unbroken run of characters after "is " at the end of the text: a body ending
        // in "is Ab12cd34" gives Ab12cd34. A body of another form gives an empty string.
        return QRegularExpression(QStringLiteral("is (\\S+)$")).match(body).captured(1);
    }
    // Looks the alert up anew on every call, so the answer turns to null once the alert has left
    // the window. Do not keep the pointer across a tap that closes it.
    OVRINAlertViewzqv* shownAlert() const { return window->findChild<OVRINAlertViewzqv*>(); }
    void tapAlertButton(const char* key) {
        // Finds the button by its localized title, so the key must be that of a button on show.
        // Waiting for the alert to leave keeps a following tap from landing on it.
        tap(finder().find(platform::WidgetFinder::Role::Button, NSLocalizedString(QLatin1String(key))));
        EXPECT_TRUE(testing_support::spinUntil([&] { return shownAlert() == nullptr; }));
    }
    // An empty string means either no HUD or a HUD without text, so tests wait for a text that is
    // not empty.
    static QString hudText(QWidget* view) {
        platform::ProgressHUD* hud = platform::ProgressHUD::forView(view);
        return hud ? hud->label()->text() : QString();
    }
    // Replaces the whole text of the field, so a value left by an earlier case needs no clearing.
    static void type(OVRINPwdInputViewzqv* input, const QString& text) { input->textField()->setText(text); }
};

} // namespace

TEST_F(Mt5Pages, ThePasswordRuleWantsEightToSixteenCharactersOfTwoKinds) {
    // The lengths 7 and 17 fall just outside the range, and 8 and 16 just inside. Upper and lower
    // case count as two kinds, which is why ABCDEFGh passes. The doubled backslash is one
    // character in the password: it does not count as a second kind beside letters, yet it is
    // accepted once a digit supplies that kind.
    const std::pair<const char*, bool> cases[] = {
        {"abcdefgh", false},          {"abcdefg1", true},          {"12345678", false},
        {"1234567!", true},           {"ABCDEFGh", true},          {"abc1234", false},
        {"abcdefgh12345678", true},   {"abcdefgh123456789", false}, {"abcd efgh", false},
        {"abcd\\efgh", false},        {"abcd\\efg1", true},        {"ABCDEFGH", false},
    };
    for (const auto& [password, valid] : cases)
        EXPECT_EQ(OVRINMT5PwdChangeViewController::ovrin_checkIsVaildPwdFormat(QLatin1String(password)), valid) << password;
}

TEST_F(Mt5Pages, TheAccountPageShowsTheNumberAndMailsTheDownloadLinkAfterConfirming) {
    liveUser();
    auto page = show(std::make_shared<QZRMT5ViewController>());
    ASSERT_EQ(page->rows().size(), 4);
    EXPECT_EQ(page->rows().first().second, manager().liveAccount()->mtId);
    // Without this, the comparison above would also hold for two empty numbers.
    EXPECT_FALSE(manager().liveAccount()->mtId.isEmpty());
    EXPECT_FALSE(page->tableView()->isScrollEnabled());
    auto* numberRow = page->tableView()->cellForRow(platform::IndexPath(0, 0));
    auto* linkRow = page->tableView()->cellForRow(platform::IndexPath(0, 3));
    ASSERT_TRUE(numberRow && linkRow);
    EXPECT_EQ(numberRow->accessoryType(), platform::TableViewCell::AccessoryType::None);
    EXPECT_EQ(linkRow->accessoryType(), platform::TableViewCell::AccessoryType::DisclosureIndicator);
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("MT5_Bottom_Tips"))));
    render("trade-mt5-account.png");

    // The two password rows open their pages.
    tap(page->tableView()->cellForRow(platform::IndexPath(0, 1)));
    EXPECT_EQ(topPageClass(), "OVRINMT5ReceivePwdViewController");
    nav->popViewController(false);
    settleScreens();
    tap(page->tableView()->cellForRow(platform::IndexPath(0, 2)));
    EXPECT_EQ(topPageClass(), "OVRINMT5PwdChangeViewController");
    nav->popViewController(false);
    settleScreens();

    // The cell is fetched again, since the table may have rebuilt its rows while the other pages
    // were on top.
    linkRow = page->tableView()->cellForRow(platform::IndexPath(0, 3));
    tap(linkRow);
    ASSERT_NE(shownAlert(), nullptr);
    tapAlertButton("Btn_Cancel");
    // Gives a request sent by mistake the time to reach the log; an immediate look could find it
    // empty too early.
    settle();
    EXPECT_TRUE(requestsTo("/trade/account/mt5/download/email").isEmpty());
    tap(page->tableView()->cellForRow(platform::IndexPath(0, 3)));
    tapAlertButton("Btn_Send");
    ASSERT_TRUE(testing_support::spinUntil([&] { return !requestsTo("/trade/account/mt5/download/email").isEmpty(); }, 10000));
    // The wait ends at the first request, and this line makes sure that one tap on Send did not
    // cause two.
    EXPECT_EQ(requestsTo("/trade/account/mt5/download/email").size(), 1);
    // The server's answer is what the user reads.
    EXPECT_TRUE(testing_support::spinUntil([&] { return !hudText(page->view()).isEmpty(); }, 10000));

}

TEST_F(Mt5Pages, ASentPasswordStartsACountdownBeforeTheNextSend) {
    liveUser();
    // The page writes the user's phone number into its first row, so the open info has to be there
    // before the page is built.
    manager().ovrin_getMTOpenUserInfoOnCompletionBlock();
    ASSERT_TRUE(testing_support::spinUntil([] { return manager().openInfo() != nullptr; }, 10000));
    auto page = show(std::make_shared<OVRINMT5ReceivePwdViewController>());
    auto* sms = qobject_cast<OVRINMT5ReceivePwdCell*>(page->tableView()->cellForRow(platform::IndexPath(0, 0)));
    auto* mail = qobject_cast<OVRINMT5ReceivePwdCell*>(page->tableView()->cellForRow(platform::IndexPath(0, 1)));
    ASSERT_TRUE(sms && mail);
    // The localized text holds %@ where the number goes. The test fills it in the same way and
    // compares the whole line.
    EXPECT_EQ(sms->descLabel()->text(),
              NSLocalizedString(QStringLiteral("MT5_Send_To")).replace(QStringLiteral("%@"), manager().openInfo()->mobile));
    render("trade-mt5-receive-password.png");

    // A tap outside the confirmation sends nothing.
    tap(sms->getButton());
    ASSERT_NE(shownAlert(), nullptr);
    // Four points from the left edge at half height is beside the alert, on the area around it.
    driver->tap(QPointF(4, window->height() / 2.0));
    ASSERT_TRUE(testing_support::spinUntil([&] { return shownAlert() == nullptr; }));
    EXPECT_TRUE(requestsTo("/trade/account/password/sendSms").isEmpty());

    tap(sms->getButton());
    tapAlertButton("Btn_Confirm");
    // The countdown starts once the send has been answered, so it is awaited here and its exact
    // value is checked afterwards.
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->secondsUntilNextSend() > 0; }, 10000));
    EXPECT_EQ(requestsTo("/trade/account/password/sendSms").size(), 1);
    EXPECT_FALSE(lastSentPassword().isEmpty());
    EXPECT_EQ(page->secondsUntilNextSend(), 60);
    // The text message was sent from the other row, yet this button is held back too: both ways of
    // sending share one countdown.
    EXPECT_FALSE(mail->getButton()->isEnabled());
    EXPECT_EQ(mail->getButton()->currentTitle(), "60s");
    // The button is disabled, so a tap must not even bring up the confirmation.
    tap(mail->getButton());
    EXPECT_EQ(shownAlert(), nullptr);

    // A minute later both buttons send again.
    platform::Clock::advance(60 * 1000);
    // The clock was moved on by 60 * 1000 ms, the whole countdown, without sleeping. The 3000 ms
    // here merely leave the button time to follow.
    ASSERT_TRUE(testing_support::spinUntil([&] { return mail->getButton()->isEnabled(); }, 3000));
    EXPECT_EQ(mail->getButton()->currentTitle(), NSLocalizedString(QStringLiteral("Btn_Send")));
    EXPECT_EQ(page->secondsUntilNextSend(), 0);
}

TEST_F(Mt5Pages, TheChangePageChecksItsFieldsInOrderAndTheServerMarksTheWrongOne) {
    liveUser();
    // A password the user knows, sent by the back end.
    ASSERT_EQ(await([](auto done) {
                  OVRINTradeAccountNetServicezqv::getMTAccountPwdByPhoneWithAccountID(manager().liveAccount()->accountId,
                                                                                      OVRINModelClass{}, done);
              }).responseCode,
              200);
    // Has to be read after the send above has succeeded, as it is the newest mail that counts. It
    // is used as the right current password at the end.
    const QString current = lastSentPassword();
    ASSERT_FALSE(current.isEmpty());
    // Puts a plain page at the bottom of the navigation stack, so the router has something to open
    // the change page on and closing it has somewhere to return to.
    show(std::make_shared<platform::ViewController>());
    ASSERT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("tradix://qvx/app/mt5/setpwd"), nullptr));
    settleScreens();
    auto* page = qobject_cast<OVRINMT5PwdChangeViewController*>(nav->topViewController());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->originInputView() && page->pwdNewInputView() && page->confirmInputView());
    EXPECT_EQ(page->originInputView()->textLengthLimit(), 16);
    EXPECT_EQ(page->pwdNewInputView()->textLengthLimit(), 0);
    render("trade-mt5-change-password.png");

    // One attempt: what is typed in the three fields, which of them must complain, and the key of
    // its message.
    struct Case {
        const char* current;
        const char* next;
        const char* confirm;
        int field;  // 0 current, 1 new, 2 confirmation
        const char* message;
    };
    // A case passes the checks before its own and fails the next one, which pins down their order.
    // In the first, abc1234 has 7 characters and is reported although the new password is empty as
    // well. In the last, the confirmation differs in case alone.
    const Case cases[] = {
        {"abc1234", "", "", 0, "Login_Msg_PwdLength_Min"},
        {"abcd1234", "abcdefgh", "abcdefgh", 1, "MT5_pwd_format_error"},
        {"abcd1234", "abcdefg1", "", 2, "Login_Msg_Pwd_Null"},
        {"abcd1234", "abcdefg1", "ABCDEFG1", 2, "Pwd_Msg_NotSame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        type(page->originInputView(), QLatin1String(c.current));
        type(page->pwdNewInputView(), QLatin1String(c.next));
        type(page->confirmInputView(), QLatin1String(c.confirm));
        tap(page->nextButton());
        // Lies in the order of the case's field number, so c.field can be used as the index.
        OVRINPwdInputViewzqv* fields[] = {page->originInputView(), page->pwdNewInputView(), page->confirmInputView()};
        EXPECT_EQ(fields[c.field]->warnMsgLabel()->text(), NSLocalizedString(QLatin1String(c.message)));
        // Clears the warnings of all three fields, so the next case cannot pass on a message left
        // over from this one.
        for (OVRINPwdInputViewzqv* field : fields)
            field->ovrin_dismissWarnMessage();
    }
    // The four attempts must be stopped on the page itself; settling first lets a stray request
    // show up in the log.
    settle();
    EXPECT_TRUE(requestsTo("/trade/account/password/change").isEmpty());

    // A wrong current password: the server refuses and the current field turns red.
    type(page->originInputView(), QStringLiteral("wrong-pass1"));
    type(page->pwdNewInputView(), QStringLiteral("Better-pass1"));
    type(page->confirmInputView(), QStringLiteral("Better-pass1"));
    tap(page->nextButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return !hudText(page->view()).isEmpty(); }, 10000));
    // The colour tells the user which field the server refused, so the new password's line is
    // checked to have kept its own.
    EXPECT_EQ(page->originInputView()->lineView()->backgroundColor(), QColor(Qt::red));
    EXPECT_NE(page->pwdNewInputView()->lineView()->backgroundColor(), QColor(Qt::red));
    EXPECT_EQ(nav->topViewController(), page);
    dismissHUDLoading(page->view());  // the message has been read

    // The right one: the change is sent once and the page closes.
    type(page->originInputView(), current);
    // The other two fields still hold Better-pass1 from the refused attempt, so correcting the
    // current password is enough.
    tap(page->nextButton());
    // Compares the class name of the top page and does not use the page pointer, which may no
    // longer be valid once the page has closed.
    ASSERT_TRUE(testing_support::spinUntil([&] { return topPageClass() != "OVRINMT5PwdChangeViewController"; }, 10000));
    const QList<QJsonObject> changes = requestsTo("/trade/account/password/change");
    // The log holds the refused change and the accepted one. The attempts stopped on the page
    // added none.
    ASSERT_EQ(changes.size(), 2);
    // The back end keeps the new password: it is now the current one.
    EXPECT_EQ(await([](auto done) {
                  OVRINTradeAccountNetServicezqv::changeMTAccountPwdWithAccountID(
                      manager().liveAccount()->accountId, QStringLiteral("Better-pass1"), QStringLiteral("Other-pass2"),
                      OVRINModelClass{}, done);
              }).responseCode,
              200);
}

// Uses the input view alone, with no page around it, and sends the button's action directly
// instead of tapping. Two presses must lead back to the hidden text the view starts with.
TEST_F(Mt5Pages, TheEyeButtonShowsAndHidesThePassword) {
    OVRINPwdInputViewzqv input;
    EXPECT_TRUE(input.textField()->isSecureTextEntry());
    EXPECT_FALSE(input.eyeButton()->isSelected());
    input.eyeButton()->sendActions(platform::ControlEvent::TouchUpInside);
    EXPECT_FALSE(input.textField()->isSecureTextEntry());
    input.eyeButton()->sendActions(platform::ControlEvent::TouchUpInside);
    EXPECT_TRUE(input.textField()->isSecureTextEntry());
}

