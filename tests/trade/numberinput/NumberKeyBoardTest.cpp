/*
 * Drives the number keypad in two ways: by tapping its buttons while it is the input view of a
 * plain text field, and by calling the key handlers of a stepper's own pad. With the plain field,
 * a key shows up in the field's text, in a count of EditingChanged events, in what a recording
 * delegate was asked, or in callbacks set on the pad. With the stepper, the stepper lets each key
 * in or refuses it, and the tests compare the text that is left.
 */
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/ui/testing/ScreenRender.h"
#include "support/TestSupport.h"
#include "tests/trade/numberinput/InputScreenFixture.h"
#include "trade/bases/numberinput/OVRINDigitalEditViewzqv.h"
#include "platform/ui/view/Button.h"
#include "trade/bases/numberinput/OVRINNumberKeyBoardzqv.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"

#include <QObject>

namespace {

// Answers every question with a set answer and writes them down.
class RecordingKeyBoardDelegate : public QObject, public QZRNumberKeyBoardDelegate {
public:
    // Both answers start as yes, so a fresh delegate records without blocking a key. A test turns
    // one off to see where the keypad stops.
    bool beginAnswer = true;
    bool changeAnswer = true;
    // Holds refused changes as well as accepted ones, in the order asked, since a change is noted
    // before the answer goes back.
    QList<platform::TextChange> asked;
    int beginAsked = 0;

    bool ovrin_numberKeyBoardShouldBeginEditing(OVRINNumberKeyBoardzqv&) override {
        ++beginAsked;
        return beginAnswer;
    }
    bool numberKeyBoard(OVRINNumberKeyBoardzqv&, const platform::TextChange& change) override {
        asked.append(change);
        return changeAnswer;
    }
};

} // namespace

class NumberKeyBoard : public inputtest::InputScreen {
protected:
    void SetUp() override {
        InputScreen::SetUp();
        screen->view()->setBackgroundColor(Qt::white);
        field = place(new OVRINActionDisabledTextFieldzqv, QRect(20, 200, 350, 40));
        keyBoard = OVRINNumberKeyBoardzqv::ovrin_defaultNumberKeyBoard();
        // The pad and the field are tied together in both directions before editing starts: the
        // pad knows which field to edit, and the field already has the pad as its input view when
        // it becomes first responder.
        keyBoard->setInputResponder(field);
        field->setInputView(keyBoard);
        // Text set with setText() does not raise this event, so tests can prepare the field
        // between taps without moving the count.
        field->addAction(platform::ControlEvent::EditingChanged, [this] { ++edits; });
        // A fatal failure in SetUp keeps the test body from running, so no keys are tapped while
        // the field is not being edited.
        ASSERT_TRUE(field->becomeFirstResponder());
        settle();
    }
    // Finds each button by object name and taps it: "7.<" taps key7, keyDot and keyDelete. When a
    // button is missing the ASSERT leaves just this helper, and the calling test runs on.
    void press(const QString& keys) {
        for (const QChar key : keys) {
            const QString name = key == QLatin1Char('.')   ? QStringLiteral("keyDot")
                                 : key == QLatin1Char('<') ? QStringLiteral("keyDelete")
                                                           : QStringLiteral("key") + key;
            QWidget* button = keyBoard->findChild<QWidget*>(name);
            ASSERT_TRUE(button) << name.toStdString();
            driver->tap(button);
            settle();
        }
    }

    OVRINActionDisabledTextFieldzqv* field = nullptr;
    OVRINNumberKeyBoardzqv* keyBoard = nullptr;
    int edits = 0;
};

TEST_F(NumberKeyBoard, WithoutADelegateEveryKeyTypesAndEachIsOneEdit) {
    press(QStringLiteral("00.1.9"));
    EXPECT_EQ(field->text(), "00.1.9") << "the keypad has no rules of its own";
    // One event for each key: six here, then the two deletes take off "9" and "." and bring the
    // count to eight.
    EXPECT_EQ(edits, 6);
    press(QStringLiteral("<<"));
    EXPECT_EQ(field->text(), "00.1");
    EXPECT_EQ(edits, 8);
    EXPECT_EQ(keyBoard->height(), int(ZQHDeviceInfo::safeAreaBottomAdapter(130)));
    // Nine buttons are fewer than the ten digits, so code that needs every digit key can't get
    // them all from this list.
    EXPECT_EQ(keyBoard->numberButtons().size(), 9);
    EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath(QStringLiteral("order-keypad.png"))));
}

TEST_F(NumberKeyBoard, TheDelegateIsAskedAboutTheEndOfTheTextAndItsRefusalIsSilent) {
    RecordingKeyBoardDelegate delegate;
    keyBoard->setDelegate(&delegate);
    field->setText(QStringLiteral("12"));
    press(QStringLiteral("3"));
    ASSERT_EQ(delegate.asked.size(), 1);
    // The 3 would go in at position 2, behind "12", and replace nothing, hence length 0.
    EXPECT_EQ(delegate.asked.first(), (platform::TextChange{2, 0, QStringLiteral("3")}));
    press(QStringLiteral("<"));
    // Delete on "123" is asked as removing one character at index 2 and putting nothing in its
    // place.
    EXPECT_EQ(delegate.asked.last(), (platform::TextChange{2, 1, QString()}));
    EXPECT_EQ(field->text(), "12");

    delegate.changeAnswer = false;
    press(QStringLiteral("9<"));
    EXPECT_EQ(field->text(), "12");
    // Still the accepted 3 and the accepted delete: a refused key raises no event.
    EXPECT_EQ(edits, 2);
    delegate.changeAnswer = true;
    delegate.beginAnswer = false;
    // Taken right before the tap, because refused changes are recorded too and have already made
    // the list longer.
    const qsizetype asked = delegate.asked.size();
    press(QStringLiteral("9"));
    EXPECT_EQ(delegate.asked.size(), asked) << "a refusal to begin stops before the change is asked";
    EXPECT_EQ(field->text(), "12");

    // Delete on an empty field asks nothing and sends nothing.
    delegate.beginAnswer = true;
    field->setText(QString());
    const int beginAsked = delegate.beginAsked;
    press(QStringLiteral("<"));
    EXPECT_EQ(delegate.beginAsked, beginAsked);
    EXPECT_EQ(edits, 2);
}

TEST_F(NumberKeyBoard, CallbacksTakeThePlaceOfTheKeypadsOwnEdits) {
    QStringList values;
    int removals = 0;
    int dismissals = 0;
    // With callbacks set, the pad hands the keys over and leaves the field alone: "5" survives a
    // digit, a point and a delete, and the dismiss button no longer ends editing. Whoever sets
    // them has to do that work.
    keyBoard->onValueChangeBlock = [&values](const QString& key) { values.append(key); };
    keyBoard->onRemoveBlock = [&removals] { ++removals; };
    keyBoard->onDismissBlock = [&dismissals] { ++dismissals; };
    field->setText(QStringLiteral("5"));
    press(QStringLiteral("7.<"));
    driver->tap(keyBoard->dismissButton());
    settle();
    EXPECT_EQ(values, QStringList({"7", "."}));
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(dismissals, 1);
    EXPECT_EQ(field->text(), "5");
    EXPECT_TRUE(field->isEditing());
}

TEST_F(NumberKeyBoard, HideEndsEditingAndKeepsTheText) {
    press(QStringLiteral("42"));
    // No dismiss callback is set here, so the pad ends editing itself.
    driver->tap(keyBoard->dismissButton());
    settle();
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(field->text(), "42");
}

TEST_F(NumberKeyBoard, AStepperOfTwoDecimalsFiltersTheKeys) {
    auto* stepper = place(new OVRINDigitalEditViewzqv, QRect(20, 300, 200, 30));
    // The arguments are the default value, the step, the decimals, the minimum and the maximum.
    stepper->updateDefault(QStringLiteral("1"), QStringLiteral("0.01"), 2, QStringLiteral("0"), QStringLiteral("1000"));
    OVRINNumberKeyBoardzqv* pad = stepper->keyBoard();
    ASSERT_TRUE(pad);
    QStringList reported;
    stepper->valueChangeBlock = [&reported](const QString& value) { reported.append(value); };
    // A refused key is skipped and the next is judged against the text as it stands. In "7..5" the
    // second point is dropped and the 5 still goes in; in "1.234" the 4 would be a third decimal;
    // in "05" the 5 takes the place of the lone zero.
    const struct {
        const char* keys;
        const char* shown;
    } cases[] = {{"1.234", "1.23"}, {".", ""}, {"05", "5"}, {"00", "0"}, {"7..5", "7.5"}};
    for (const auto& c : cases) {
        stepper->updateTextFiled(QString());
        for (const char key : std::string(c.keys))
            pad->ovrin_onValueChange(QString(QLatin1Char(key)));
        settle();
        EXPECT_EQ(stepper->textField()->text(), QString::fromLatin1(c.shown)) << c.keys;
    }
    EXPECT_FALSE(reported.isEmpty());
    EXPECT_EQ(reported.last(), "7.5");
}

// The keypad asks about the place it edits, the caret or the selection, not the end of the
// text: what the stepper lets in is what the field gets. Lots cleared with delete and typed
// again read as typed, and a point typed with the caret before the digits is refused
// instead of making ".5" (sent as ".50").
TEST_F(NumberKeyBoard, TheStepperIsAskedAboutTheCaretWhereTheKeyGoes) {
    auto* stepper = place(new OVRINDigitalEditViewzqv, QRect(20, 300, 200, 30));
    stepper->updateDefault(QStringLiteral("1"), QStringLiteral("0.01"), 2, QStringLiteral("0"), QStringLiteral("1000"));
    OVRINNumberKeyBoardzqv* pad = stepper->keyBoard();
    ASSERT_TRUE(pad);
    platform::TextField* lots = stepper->textField();
    // The caret counts the characters before it, so 4 in "0.01" is the end: four deletes empty the
    // field and 0.5 is typed afresh.
    const struct {
        const char* text;
        int caret;
        const char* keys; // '<' is delete
        const char* shown;
    } cases[] = {
        {"0.01", 4, "<<<<0.5", "0.5"},
        {"0", 0, ".5", "5"},       // the point before the zero is refused; the 5 takes the lone zero
        {"1.23", 0, "4", "41.23"}, // at the start the decimals stay two
        {"1234", 1, ".", "1234"},  // "1.234" would have three decimals
        {"1234", 2, ".", "12.34"},
        {"12", 1, "<", "2"},       // delete takes the character before the caret
        {"12", 0, "<", "12"},      // and nothing at the start
    };
    for (const auto& c : cases) {
        stepper->updateTextFiled(QString::fromLatin1(c.text));
        // Set after the text, so that the position counts in the new text.
        lots->setCursorPosition(c.caret);
        // Events are settled after the last key and not between keys, so each key has to leave
        // text and caret ready for the next at once.
        for (const char key : std::string(c.keys)) {
            if (key == '<')
                pad->ovrin_onRemoveAction();
            else
                pad->ovrin_onValueChange(QString(QLatin1Char(key)));
        }
        settle();
        EXPECT_EQ(lots->text(), QString::fromLatin1(c.shown)) << c.text << " caret " << c.caret << " keys " << c.keys;
    }
}
