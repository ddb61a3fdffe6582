/*
 * Runs a text field on a shown screen and checks its text, caret, delegate questions, control
 * events and link with the shared keyboard. Simulated keys, taps and pastes go through a driver to
 * the field, which asks a recording delegate before it takes them and then reports control events
 * that the fixture collects as strings. The expectations compare those two records with the
 * field's state, so refused edits show up as questions without a "changed" event. Editing state is
 * shared between fields through TextInput and Keyboard, and the tests on ending editing check that
 * too. The last test needs no screen and checks how a single edit is worked out from two texts and
 * a caret.
 */
#include "ControllerTestSupport.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/overlay/Keyboard.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/TextField.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

using namespace platform;

namespace platform {
// Edits in failure messages as text.
inline void PrintTo(const TextChange& c, std::ostream* os) {
    *os << "{" << c.start << ", " << c.length << ", \"" << c.replacement.toStdString() << "\"}";
}
} // namespace platform

namespace {

// A delegate that records what it is asked and answers as told.
class FieldRecorder : public QObject, public TextFieldDelegate {
public:
    // Holds the begin, end, clear and return questions and notices in order. Edit questions go to
    // changes instead, so typing does not lengthen this list.
    QStringList calls;
    QList<TextChange> changes;
    int limit = 0;  // refuses edits leaving more characters than this (0: no limit)
    bool allowBegin = true, allowEnd = true, allowReturn = true, allowClear = true;

    bool shouldBeginEditing(TextField&) override {
        calls << "shouldBegin";
        return allowBegin;
    }
    void didBeginEditing(TextField&) override { calls << "didBegin"; }
    bool shouldEndEditing(TextField&) override {
        calls << "shouldEnd";
        return allowEnd;
    }
    void didEndEditing(TextField&) override { calls << "didEnd"; }
    bool shouldChangeText(TextField& field, const TextChange& change) override {
        // Recorded before the answer is worked out, so a refused edit is still the last entry and
        // a test can tell "asked and refused" from "never asked".
        changes << change;
        // The field still holds the old text at this point, so the limit is tested on the text
        // that would result. With a limit of 5, adding "12" to "abXcd" gives 7 characters and is
        // refused, while replacing three of them by "Z" gives 3 and passes.
        return limit <= 0 || change.applied(field.text()).size() <= limit;
    }
    bool shouldClear(TextField&) override {
        calls << "shouldClear";
        return allowClear;
    }
    bool shouldReturn(TextField&) override {
        calls << "shouldReturn";
        return allowReturn;
    }
};

// Fixture with one field on a form page in a shown window. The recorder and the event log are
// attached to that first field only; fields a test adds later through addField stay unobserved.
class TextFieldTest : public uitest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        page = uitest::screen(QStringLiteral("Form"), journal);
        page->view()->setBackgroundColor(Qt::white);
        field = addField(100);
        showRoot(page);
        driver = std::make_unique<ScreenDriver>(window.get());
        // Attached after the screen is up, so the records start empty and hold just what the test
        // itself causes.
        field->setDelegate(&recorder);
        for (const auto& [event, name] : {std::pair{ControlEvent::EditingDidBegin, "begin"},
                                          {ControlEvent::EditingChanged, "changed"},
                                          {ControlEvent::EditingDidEnd, "end"}}) {
            const QString n = QString::fromLatin1(name);
            // The name is captured by value because the loop variable is gone when the event
            // fires.
            field->addAction(event, [this, n] { events << n; });
        }
    }
    TextField* addField(int y) {
        auto* f = new TextField;
        page->view()->addSubview(f);
        f->setFrame(QRect(20, y, 350, 44));
        return f;
    }
    // Types at the caret and starts editing if the field is not yet editing, so tests need not
    // call becomeFirstResponder first.
    void type(const QString& text) { driver->type(field, text); }
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) { driver->key(field, k, m); }

    std::shared_ptr<uitest::LoggingScreen> page;
    TextField* field = nullptr;
    std::unique_ptr<ScreenDriver> driver;
    FieldRecorder recorder;
    QStringList events;
};

} // namespace

TEST_F(TextFieldTest, TypingEditsTheTextAndReportsEachEdit) {
    type(QStringLiteral("EUR"));
    EXPECT_TRUE(field->isEditing());
    EXPECT_EQ(TextInput::current(), field);
    EXPECT_EQ(field->text(), QStringLiteral("EUR"));
    // Editing begins once, on the first character, and the three characters arrive as three
    // separate edits.
    EXPECT_EQ(events, (QStringList{"begin", "changed", "changed", "changed"}));
    EXPECT_EQ(recorder.calls, (QStringList{"shouldBegin", "didBegin"}));
    ASSERT_EQ(recorder.changes.size(), 3);
    // An edit is a start, a number of characters removed and their replacement: the third letter
    // goes in at 2 and removes nothing.
    EXPECT_EQ(recorder.changes[2], (TextChange{2, 0, QStringLiteral("R")}));

    key(Qt::Key_Backspace);
    EXPECT_EQ(field->text(), QStringLiteral("EU"));
    // The caret stood at 3, so backspace removes the one character that starts at 2 and puts
    // nothing in its place.
    EXPECT_EQ(recorder.changes.last(), (TextChange{2, 1, QString()}));
    EXPECT_EQ(WidgetFinder::textOf(field), QStringLiteral("EU"));
}

TEST_F(TextFieldTest, TextSetByCodeAsksNothingAndReportsNothing) {
    field->setText(QStringLiteral("100.5"));
    EXPECT_EQ(field->text(), QStringLiteral("100.5"));
    // The inner line edit has to follow the field's text, or the user would see and edit a stale
    // value.
    EXPECT_EQ(field->lineEdit()->text(), QStringLiteral("100.5"));
    EXPECT_TRUE(recorder.changes.isEmpty());
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(TextFieldTest, ARefusedEditLeavesTextAndCaretAsTheyWere) {
    // A limit of five: the fifth character goes in, a paste of two does not.
    recorder.limit = 5;
    type(QStringLiteral("abcd"));
    // Moves the caret off the end, so that a field which put it back to the end after a refusal
    // would fail the caret check below.
    field->setCursorPosition(2);
    type(QStringLiteral("X"));
    EXPECT_EQ(field->text(), QStringLiteral("abXcd"));
    EXPECT_EQ(field->cursorPosition(), 3);
    // Drops the events of the typing, so that the check after the paste sees only what the paste
    // caused.
    events.clear();

    QApplication::clipboard()->setText(QStringLiteral("12"));
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QStringLiteral("abXcd"));
    EXPECT_EQ(field->lineEdit()->text(), QStringLiteral("abXcd"));
    EXPECT_EQ(field->cursorPosition(), 3);
    // Shows that the paste reached the delegate as one edit of two characters and was refused
    // there, not lost on the way.
    EXPECT_EQ(recorder.changes.last(), (TextChange{3, 0, QStringLiteral("12")}));
    EXPECT_TRUE(events.isEmpty());

    // Replacing a selection by something shorter is fine.
    field->setSelectedRange(1, 3);
    // The selection covers "bXc", so the edit removes three characters from 1 and leaves "aZd".
    type(QStringLiteral("Z"));
    EXPECT_EQ(field->text(), QStringLiteral("aZd"));
    EXPECT_EQ(recorder.changes.last(), (TextChange{1, 3, QStringLiteral("Z")}));
}

TEST_F(TextFieldTest, AnOverlongTextSetByCodeRefusesEditsThatKeepItOverlong) {
    recorder.limit = 3;
    field->setText(QStringLiteral("123456"));
    ASSERT_TRUE(field->becomeFirstResponder());
    // Deleting one character would still leave five, above the limit of three, so even an edit
    // that shortens the text is refused.
    key(Qt::Key_Backspace);
    EXPECT_EQ(field->text(), QStringLiteral("123456"));
    // Replacing all six characters leaves one, which is the way out of an overlong text.
    field->setSelectedRange(0, 6);
    type(QStringLiteral("7"));
    EXPECT_EQ(field->text(), QStringLiteral("7"));
}

TEST_F(TextFieldTest, NumberKeyboardsTakeOnlyTheirCharacters) {
    const struct {
        KeyboardType type;
        const char* typed;
        const char* kept;
    } cases[] = {
        {KeyboardType::NumberPad, "a1.2-3", "123"},
        {KeyboardType::DecimalPad, "a1.2-3", "1.23"},
        {KeyboardType::PhonePad, "+86 (1)x-2#", "+86 (1)-2#"},
        {KeyboardType::EmailAddress, "a@b.c", "a@b.c"},
    };
    for (const auto& c : cases) {
        // Starts from an empty field, otherwise the characters kept in the previous case would
        // stand before the new ones.
        field->setText(QString());
        field->setKeyboardType(c.type);
        type(QString::fromLatin1(c.typed));
        EXPECT_EQ(field->text(), QString::fromLatin1(c.kept)) << c.typed;
    }
    // Code and the input view's keys are not filtered.
    field->setKeyboardType(KeyboardType::NumberPad);
    field->setText(QString());
    // insertText passes by the keyboard type's filter but not the delegate; the input view test
    // shows that the limit still stops it.
    field->insertText(QStringLiteral("x"));
    EXPECT_EQ(field->text(), QStringLiteral("x"));
}

TEST_F(TextFieldTest, SecureEntryHidesTheCharactersAndKeepsTheText) {
    field->setSecureTextEntry(true);
    type(QStringLiteral("pa55"));
    EXPECT_EQ(field->text(), QStringLiteral("pa55"));
    EXPECT_EQ(field->lineEdit()->echoMode(), QLineEdit::Password);
    // Only what is displayed is masked; text() goes on returning the real characters.
    EXPECT_NE(field->lineEdit()->displayText(), QStringLiteral("pa55"));
    field->setSecureTextEntry(false);
    EXPECT_EQ(field->lineEdit()->displayText(), QStringLiteral("pa55"));
}

TEST_F(TextFieldTest, BeginningAndEndingAskTheDelegate) {
    recorder.allowBegin = false;
    EXPECT_FALSE(field->becomeFirstResponder());
    EXPECT_FALSE(field->isEditing());
    // A tap must ask the same question as the direct call above, so neither way gets round the
    // refusal.
    driver->tap(field);
    EXPECT_FALSE(field->isEditing());
    EXPECT_TRUE(events.isEmpty());

    recorder.allowBegin = true;
    driver->tap(field);
    EXPECT_TRUE(field->isEditing());
    EXPECT_TRUE(field->lineEdit()->hasFocus());

    // Refusing to end keeps the field editing, also when another field wants to begin.
    recorder.allowEnd = false;
    TextField* other = addField(200);
    EXPECT_FALSE(field->resignFirstResponder());
    // The other field has no delegate of its own, so it is the current field's refusal to end that
    // keeps it from beginning.
    EXPECT_FALSE(other->becomeFirstResponder());
    EXPECT_TRUE(field->isEditing());
    EXPECT_FALSE(other->isEditing());

    recorder.allowEnd = true;
    EXPECT_TRUE(other->becomeFirstResponder());
    EXPECT_FALSE(field->isEditing());
    EXPECT_TRUE(other->isEditing());
    // The refused attempts left no events: across the whole test the first field began once and
    // ended once.
    EXPECT_EQ(events, (QStringList{"begin", "end"}));
    EXPECT_EQ(recorder.calls.mid(recorder.calls.size() - 2), (QStringList{"shouldEnd", "didEnd"}));

    // Ending editing anywhere inside the screen.
    EXPECT_TRUE(TextInput::endEditing(page->view()));
    EXPECT_FALSE(other->isEditing());
    EXPECT_EQ(TextInput::current(), nullptr);
}

TEST_F(TextFieldTest, ReturnAsksTheDelegateAndEndsEditingForFieldsThatActOnIt) {
    int returns = 0;
    type(QStringLiteral("x"));
    // Return asks the delegate even with no action attached, but then editing goes on.
    key(Qt::Key_Return);
    EXPECT_TRUE(recorder.calls.contains("shouldReturn"));
    EXPECT_TRUE(field->isEditing());  // nothing acts on the return key

    field->addAction(ControlEvent::EditingDidEndOnExit, [&] { ++returns; });
    recorder.allowReturn = false;
    // With an action attached, the delegate's refusal still keeps it from running.
    key(Qt::Key_Return);
    EXPECT_EQ(returns, 0);
    recorder.allowReturn = true;
    key(Qt::Key_Return);
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(field->isEditing());
}

TEST_F(TextFieldTest, PlaceholderShowsWhileTheFieldIsEmpty) {
    AttributedString hint(QStringLiteral("WWWWWWWW"), TextAttributes().withColor(QColor(255, 0, 0)));
    field->setAttributedPlaceholder(hint);
    // Counts strongly red pixels. The low green bound keeps white out, which is just as high in
    // red, so the count comes from the hint's glyphs.
    auto redPixels = [&] {
        const QImage image = field->renderToImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 80;
        return n;
    };
    EXPECT_GT(redPixels(), 20);
    field->setText(QStringLiteral("1"));
    // The text hides the placeholder without discarding it, as the check of placeholder() below
    // shows.
    EXPECT_EQ(redPixels(), 0);
    EXPECT_EQ(field->placeholder(), QStringLiteral("WWWWWWWW"));
}

TEST_F(TextFieldTest, SideViewsShowByTheirModesAndNarrowTheText) {
    auto* region = new View;
    region->resize(60, 30);
    auto* eye = new Button;
    eye->resize(40, 40);
    field->setLeftView(region);
    field->setLeftViewMode(FieldViewMode::Always);
    field->setRightView(eye);
    field->setRightViewMode(FieldViewMode::WhileEditing);
    // Frames and visibility of the side views are settled in layout, so it is forced before they
    // are read, and again once editing changes them.
    field->layoutIfNeeded();
    EXPECT_TRUE(region->isVisible());
    EXPECT_FALSE(eye->isVisible());
    // Centred in the height of 44: (44 - 30) / 2 = 7. The text then starts at 60 and keeps 350 -
    // 60 = 290.
    EXPECT_EQ(region->geometry(), QRect(0, 7, 60, 30));
    EXPECT_EQ(field->editingRect(), QRect(60, 0, 290, 44));

    ASSERT_TRUE(field->becomeFirstResponder());
    field->layoutIfNeeded();
    EXPECT_TRUE(eye->isVisible());
    // Placed against the right edge: 350 - 40 = 310 across and (44 - 40) / 2 = 2 down. The text
    // loses another 40 and is left with 250.
    EXPECT_EQ(eye->geometry(), QRect(310, 2, 40, 40));
    EXPECT_EQ(field->editingRect(), QRect(60, 0, 250, 44));
    EXPECT_EQ(field->lineEdit()->geometry(), field->editingRect());
}

TEST_F(TextFieldTest, TheClearButtonEmptiesTheFieldWhenTheDelegateAgrees) {
    field->setClearButtonMode(FieldViewMode::WhileEditing);
    type(QStringLiteral("abc"));
    field->layoutIfNeeded();
    Button* clear = field->clearButton();
    ASSERT_TRUE(clear->isVisible());
    recorder.allowClear = false;
    // The delegate's refusal must keep the text although the button was tapped.
    driver->tap(clear);
    EXPECT_EQ(field->text(), QStringLiteral("abc"));
    recorder.allowClear = true;
    events.clear();
    driver->tap(clear);
    EXPECT_EQ(field->text(), QString());
    // One change and no "end": clearing leaves the field editing, so the button goes away below
    // because the field is empty.
    EXPECT_EQ(events, (QStringList{"changed"}));
    field->layoutIfNeeded();
    EXPECT_FALSE(clear->isVisible());
}

TEST_F(TextFieldTest, AnInputViewTypesInPlaceOfTheKeyboard) {
    auto* pad = new View;
    pad->resize(390, 216);
    pad->setBackgroundColor(Qt::lightGray);
    auto* seven = new Button(QStringLiteral("7"), pad);
    seven->setGeometry(10, 10, 100, 50);
    seven->addAction(ControlEvent::TouchUpInside, [this] { field->insertText(QStringLiteral("7")); });
    auto* back = new Button(QStringLiteral("<"), pad);
    back->setGeometry(120, 10, 100, 50);
    back->addAction(ControlEvent::TouchUpInside, [this] { field->deleteBackward(); });
    field->setInputView(pad);
    EXPECT_EQ(field->inputView(), pad);

    QRect shownAt;
    // Has to be registered before editing begins, since the notification is sent as the keyboard
    // comes up.
    NotificationCenter::defaultCenter().addObserver(window.get(), kKeyboardWillShowNotification,
                                                    [&](const Notification& n) {
                                                        shownAt = n.userInfo.value(kKeyboardFrameEndUserInfoKey).toRect();
                                                    });
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_TRUE(Keyboard::shared().isShown());
    EXPECT_EQ(Keyboard::shared().currentInputView(), pad);
    // The input view's own height sets the keyboard frame: in a window 844 high its top is at 844
    // - 216 = 628.
    EXPECT_EQ(shownAt, QRect(0, 844 - 216, 390, 216));

    driver->tap(seven);
    driver->tap(seven);
    driver->tap(back);
    driver->tap(seven);
    EXPECT_EQ(field->text(), QStringLiteral("77"));
    EXPECT_TRUE(field->isEditing());
    // The text goes "7", "77", "7", "77", and each of the four steps reports a change, the
    // deletion included.
    EXPECT_EQ(events.count("changed"), 4);

    // The limit holds for the input view's keys too.
    recorder.limit = 2;
    // A third digit would make three characters against a limit of two, so the delegate refuses
    // it.
    driver->tap(seven);
    EXPECT_EQ(field->text(), QStringLiteral("77"));

    ASSERT_TRUE(field->resignFirstResponder());
    EXPECT_FALSE(Keyboard::shared().isShown());
}

TEST_F(TextFieldTest, HidingTheFieldEndsItsEditing) {
    ASSERT_TRUE(field->becomeFirstResponder());
    field->hide();
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(TextInput::current(), nullptr);
    // Hiding ends editing with the usual "end" event although nobody asked the field to resign.
    EXPECT_EQ(events, (QStringList{"begin", "end"}));
}

// The two texts alone can leave the place of an edit open: "aa" to "aaa" fits an insertion at 0, 1
// or 2. The caret after the edit settles it, giving start 0 for caret 1 and start 2 for caret 3.
// In "hello" to "hippo" the shared "h" and "o" stay out, so "ell" is replaced by "ipp".
TEST(TextChangeBetween, FindsTheEditNextToTheCaret) {
    const struct {
        const char* before;
        const char* after;
        int caret;
        TextChange change;
    } cases[] = {
        {"", "a", 1, {0, 0, "a"}},
        {"aa", "aaa", 1, {0, 0, "a"}},   // typed at the start of a run of equal letters
        {"aa", "aaa", 3, {2, 0, "a"}},   // at its end
        {"abc", "ac", 1, {1, 1, ""}},    // backspace
        {"aaa", "aa", 1, {1, 1, ""}},
        {"hello", "hippo", 4, {1, 3, "ipp"}},
        {"abc", "", 0, {0, 3, ""}},
    };
    for (const auto& c : cases) {
        const TextChange change = textChangeBetween(QString::fromLatin1(c.before), QString::fromLatin1(c.after), c.caret);
        EXPECT_EQ(change, c.change) << c.before << " -> " << c.after;
        // Whatever place is chosen, applying the edit to the old text must give the new one.
        EXPECT_EQ(change.applied(QString::fromLatin1(c.before)), QString::fromLatin1(c.after));
    }
}
