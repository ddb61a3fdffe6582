/*
 * Drives a text field view on a fixture screen and checks which edits it accepts, which it reports
 * and what it shows during editing. Keys and pastes sent by the driver pass the length limit first
 * and then the delegate, and accepted typing reaches the value block that SetUp installs. setText
 * and the clear button change the text without a report. Each test gets a fresh view, but the
 * pasteboard is shared, so the paste checks fill it just before use.
 */
#include "platform/ui/view/View.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/overlay/Keyboard.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/overlay/Pasteboard.h"
#include "ui/KitScreenFixture.h"
#include "ui/input/OVRINTextFieldView.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// A screen that refuses the end of editing and counts what it is asked.
class FormDelegate : public QObject, public platform::TextFieldDelegate {
public:
    // A test flips this between two attempts to end editing.
    bool allowEnd = true;
    int changesAsked = 0;
    bool shouldEndEditing(platform::TextField&) override { return allowEnd; }
    bool shouldChangeText(platform::TextField&, const platform::TextChange&) override {
        ++changesAsked;
        return true;
    }
};

class TextFieldView : public kittest::KitScreenFixture {
protected:
    void SetUp() override {
        KitScreenFixture::SetUp();
        view = new OVRINTextFieldView;
        screen->view()->addSubview(view);
        view->setGeometry(20, 140, 335, 50);
        view->setValueChangedBlock([this](const QString& text) { reported.append(text); });
        settle();
    }
    // Types the keys at the end of the text ("<" is the delete key).
    void typeKeys(const QString& keys) {
        view->field()->becomeFirstResponder();
        view->field()->setCursorPosition(int(view->text().size()));
        for (QChar key : keys) {
            if (key == QLatin1Char('<'))
                driver->key(view->field()->lineEdit(), Qt::Key_Backspace);
            else
                driver->type(view->field()->lineEdit(), QString(key));
        }
    }

    OVRINTextFieldView* view = nullptr;
    QStringList reported;
};

TEST_F(TextFieldView, EmptyFieldAnswersAnEmptyTextAndCodeChangesAreNotReported) {
    // QString tells null from empty; an untouched field must answer an empty text that is not
    // null.
    EXPECT_FALSE(view->text().isNull());
    EXPECT_TRUE(view->text().isEmpty());
    EXPECT_FALSE(view->isNotEmpty());
    EXPECT_EQ(view->backgroundColor(), OVRINThemeManagerzqv::sharedManager().lightBackgroundColor);
    EXPECT_EQ(view->cornerRadius(), 4);

    view->setText(QStringLiteral("trader@example.com"));
    EXPECT_TRUE(view->isNotEmpty());
    // The value block was installed in SetUp, before this setText, so a report would have been
    // caught here.
    EXPECT_TRUE(reported.isEmpty());

    // The clear button, shown while editing, empties the field without a report.
    view->field()->becomeFirstResponder();
    // Lets the focus change reach the screen before the button's visibility is checked.
    settle();
    auto* clear = qobject_cast<platform::Button*>(view->field()->rightView());
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->size(), QSize(42, 46));
    EXPECT_FALSE(clear->image(platform::ControlState::Normal).value_or(QImage()).isNull());
    ASSERT_TRUE(clear->isVisible());
    driver->tap(clear);
    EXPECT_TRUE(view->text().isEmpty());
    EXPECT_TRUE(reported.isEmpty());

    typeKeys(QStringLiteral("ab"));
    // Each key reports the whole text so far, not the single character. The list holds just these
    // two entries because setText and the clear added none.
    EXPECT_EQ(reported, (QStringList{QStringLiteral("a"), QStringLiteral("ab")}));
}

TEST_F(TextFieldView, LengthLimitRefusesLongerEditsWholeButLetsLongTextsShrink) {
    struct Case {
        const char* name;
        QString initial;
        QString keys;
        QString expected;
    } cases[] = {
        {"25th character refused", QString(23, QLatin1Char('a')), QStringLiteral("bc"),
         QString(23, QLatin1Char('a')) + QStringLiteral("b")},
        {"deleting under the limit", QString(24, QLatin1Char('a')), QStringLiteral("<x"),
         QString(23, QLatin1Char('a')) + QStringLiteral("x")},
        // A text put in by code past the limit: deletions pass, additions do not.
        {"long text shrinks", QString(30, QLatin1Char('a')), QStringLiteral("<<z"), QString(28, QLatin1Char('a'))},
        {"emoji counts two units", QString(23, QLatin1Char('a')), QString::fromUtf8("\xF0\x9F\x98\x80"),
         QString(23, QLatin1Char('a'))},
    };
    view->setTextLengthLimit(24);
    // Deleting always shortens, so it passes even above the limit. In "long text shrinks", 30
    // characters drop to 29 and 28, and "z" would give 29, still over 24, so it is refused. In the
    // second row 24 drops to 23, which leaves room for "x" to reach exactly 24.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->setText(c.initial);
        typeKeys(c.keys);
        EXPECT_EQ(view->text(), c.expected);
    }

    // A paste that would pass the limit is refused whole.
    view->setText(QString(20, QLatin1Char('a')));
    // Only puts the caret at the end. The first paste would give 20 + 6 = 26 and nothing of it
    // goes in; the second gives 20 + 4 = 24, which just fits.
    typeKeys(QString());
    platform::Pasteboard::general().setString(QStringLiteral("123456"));
    driver->key(view->field()->lineEdit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(view->text(), QString(20, QLatin1Char('a')));
    platform::Pasteboard::general().setString(QStringLiteral("1234"));
    driver->key(view->field()->lineEdit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(view->text(), QString(20, QLatin1Char('a')) + QStringLiteral("1234"));
}

TEST_F(TextFieldView, EditingBorderErrorLineAndDelegate) {
    FormDelegate delegate;
    view->setDelegate(&delegate);
    view->setTextLengthLimit(3);
    view->setPlaceholder(QStringLiteral("Email"));
    EXPECT_EQ(view->placeholder(), QStringLiteral("Email"));

    // Shown before focus on purpose: taking focus must both draw the border and hide this message.
    view->showWarnMessage(QStringLiteral("Wrong format"));
    EXPECT_FALSE(view->errorMsgLabel()->isHidden());
    EXPECT_EQ(view->errorMsgLabel()->text(), QStringLiteral("Wrong format"));

    view->field()->becomeFirstResponder();
    EXPECT_EQ(view->borderWidth(), 1);
    EXPECT_TRUE(view->errorMsgLabel()->isHidden());

    // Refused by the limit without asking the screen; allowed edits are asked.
    typeKeys(QStringLiteral("abcd"));
    EXPECT_EQ(view->text(), QStringLiteral("abc"));
    // Three questions for four keys: "a", "b" and "c" were put to the delegate, while "d" would
    // have made 4 characters against a limit of 3 and was dropped before it was asked.
    EXPECT_EQ(delegate.changesAsked, 3);

    // The screen keeps the edit going, yet the border goes.
    delegate.allowEnd = false;
    view->field()->resignFirstResponder();
    // The border goes when the end of editing is asked for, not when it is granted, so here the
    // field is still editing without one.
    EXPECT_EQ(view->borderWidth(), 0);
    EXPECT_TRUE(view->field()->isEditing());

    delegate.allowEnd = true;
    EXPECT_TRUE(platform::Keyboard::shared().resignsOnTouchOutside());
    // The same call as before, now allowed, really ends the edit. The old warning must not come
    // back with it.
    view->field()->resignFirstResponder();
    EXPECT_FALSE(view->field()->isEditing());
    EXPECT_TRUE(view->errorMsgLabel()->isHidden());
}

} // namespace
