// The phone, password and code inputs of the sign-in area on their own.

#include "surfaces/bases/verifycode/OVRINSendCodeButton.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINLocalizedzqv.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/TextField.h"
#include "support/TestSupport.h"
#include "tests/support/ScreenFixture.h"
#include "user/screens/input/OVRINPasswordTextFieldView.h"
#include "user/screens/input/OVRINPhoneTextFieldView.h"
#include "user/screens/input/OVRINSmsCodeTextFieldView.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// Shows a single input alone on an otherwise empty page, so what a test sees comes from the input
// and not from a form around it. The language is shared by the whole process; setting English here
// keeps titles predictable whatever an earlier test chose.
class SignInInputs : public testing_support::ScreenFixture<> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        OVRINLocalizedzqv::sharedInstance().setLanguage(QStringLiteral("en"));
        page = std::make_shared<platform::ViewController>();
        showRoot(page);
    }
    // Puts a new input on the page at a fixed 350 by 50 and settles before handing it over, so its
    // sizes and titles can be read at once.
    template <class Input>
    Input* place() {
        auto* input = new Input;
        page->view()->addSubview(input);
        input->setGeometry(20, 120, 350, 50);
        settle();
        return input;
    }

    platform::ViewController::Ptr page;
};

} // namespace

TEST_F(SignInInputs, ThePhoneInputSplitsAndComposesCodeAndNumber) {
    auto* phone = place<OVRINPhoneTextFieldView>();
    QStringList reported;
    phone->setInputValueChangeBlock([&](const QString& text, const QString& code, const QString& number) {
        reported << text + '|' + code + '|' + number;
    });
    // The rows build on each other in one input: the last two expect "81" because the second row
    // set it. Placed before that row they would find another code.
    const struct {
        const char* given;
        const char* code;
        const char* number;
    } cases[] = {
        {"44-7700900123", "44", "7700900123"},
        {"+81-9012345678", "81", "9012345678"},
        {"7700900123", "81", ""},   // not two parts: the number empties, the code stays
        {"1-2-3", "81", ""},
    };
    for (const auto& c : cases) {
        phone->setRegionPhone(QString::fromLatin1(c.given));
        EXPECT_EQ(phone->regionCode(), c.code) << c.given;
        EXPECT_EQ(phone->number(), c.number) << c.given;
        EXPECT_EQ(phone->regionButton()->currentTitle(), QStringLiteral("+") + c.code) << c.given;
    }
    EXPECT_TRUE(reported.isEmpty());   // nothing set by code is reported

    driver->type(phone->field(), QStringLiteral("12ab3"));
    settle();
    EXPECT_EQ(phone->number(), "123");   // a number pad types digits only
    // The letters are dropped, so "12ab3" leaves 123 behind the 81 still held from the table
    // above. Only the last report is compared, as there may be one for each key.
    EXPECT_EQ(reported.last(), "81-123|81|123");
}

TEST_F(SignInInputs, ThePasswordInputHidesItsTextUntilTheEyeIsTappedAndHoldsTheLongestPassword) {
    auto* password = place<OVRINPasswordTextFieldView>();
    EXPECT_TRUE(password->field()->isSecureTextEntry());
    EXPECT_EQ(password->textLengthLimit(), 24);
    // Thirty letters against a limit of 24, so six of them must not get in.
    driver->type(password->field(), QString(30, u'a'));
    settle();
    EXPECT_EQ(password->text().size(), 24);
    driver->tap(password->eyeButton());
    EXPECT_TRUE(password->isTextShown());
    EXPECT_FALSE(password->field()->isSecureTextEntry());
    driver->tap(password->eyeButton());
    EXPECT_TRUE(password->field()->isSecureTextEntry());
}

TEST_F(SignInInputs, TheCodeInputChecksAPhoneDestinationBeforeSending) {
    auto* code = place<OVRINSmsCodeTextFieldView>();
    EXPECT_EQ(code->sendButton()->currentTitle(), NSLocalizedString(QStringLiteral("Login_Send_Code")));
    // One destination without a calling code, one with too short a number, and one whose number is
    // empty.
    const char* refused[] = {"7700900123", "44-77", "44-"};
    for (const char* dest : refused) {
        code->updateDest(QString::fromLatin1(dest), AccountKind::Phone);
        // Hidden again before each tap; otherwise the label left visible by the previous
        // destination would satisfy the check below.
        code->errorMsgLabel()->setHidden(true);
        driver->tap(code->sendButton());
        EXPECT_TRUE(code->errorMsgLabel()->isVisible()) << dest;
        EXPECT_EQ(code->errorMsgLabel()->text(), NSLocalizedString(QStringLiteral("Login_Msg_Phone_InValid"))) << dest;
        // A refusal must not start the countdown, which would disable the button.
        EXPECT_TRUE(code->sendButton()->isEnabled()) << dest;
    }
    // The countdown as a page starts it for a code sent before it opened.
    code->startCountdown();
    EXPECT_FALSE(code->sendButton()->isEnabled());
    EXPECT_EQ(code->sendButton()->currentTitle(), "60 s");
    // The first tick is due after about a second; three seconds leave room for a slow machine.
    ASSERT_TRUE(testing_support::spinUntil([&] { return code->sendButton()->currentTitle() == "59 s"; }, 3000));
}

// In every language the code input's button holds each of its titles whole (the first, and
// "Resend" after a countdown), and the code keeps room for its six digits beside it.
TEST_F(SignInInputs, TheSendCodeButtonHoldsItsTitlesWholeInEveryLanguage) {
    OVRINLocalizedzqv& localized = OVRINLocalizedzqv::sharedInstance();
    for (const QVariantMap& language : OVRINLocalizedzqv::languages()) {
        const QString code = language.value(QStringLiteral("code")).toString();
        SCOPED_TRACE(code.toStdString());
        // The language has to change before the input is made and before the titles are looked up,
        // since both take their words from it.
        localized.setLanguage(code);
        auto* input = place<OVRINSmsCodeTextFieldView>();
        OVRINSendCodeButton* button = input->sendButton();
        for (const QString& title : {NSLocalizedString(QStringLiteral("Login_Send_Code")),
                                     NSLocalizedString(QStringLiteral("Btn_ReSend")), QStringLiteral("60 s")}) {
            button->setTitle(title);
            // The half point allows for rounding between the measured text and the space laid out
            // for it.
            EXPECT_LE(button->titleSize().width(), button->titleRect().width() + 0.5) << title.toStdString();
        }
        const QFontMetrics digits(input->field()->font());
        // The button takes its width out of the field's, so what remains must hold six digits in
        // the field's own font.
        EXPECT_GE(input->field()->width() - button->width(), digits.horizontalAdvance(QStringLiteral("000000")));
        button->setTitle(NSLocalizedString(QStringLiteral("Login_Send_Code")));
        if (code == QLatin1String("de"))
            render(QStringLiteral("sign-in-code-input-de.png"));
        // Each input is placed at the same spot; without this the next language would be drawn
        // over the previous one.
        delete input;
    }
    // The setting outlives this test, so English is put back for those that do not choose a
    // language themselves.
    localized.setLanguage(QStringLiteral("en"));
}
