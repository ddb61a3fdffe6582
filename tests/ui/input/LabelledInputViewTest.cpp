/*
 * Puts one labelled input on a fixture screen and checks its layout, length limit, warnings, clear
 * button, return key and error shake. SetUp builds the input for each test and collects its value
 * reports in `reported`. Edits go in by two routes: typeKeys and the driver send key events to the
 * inner line edit, so the input can judge them, while setText on the field puts a text in
 * directly, even one past the limit. The last test leaves that input aside and looks at one held
 * by a table cell.
 */
#include "platform/ui/view/View.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/overlay/Pasteboard.h"
#include "ui/KitScreenFixture.h"
#include "ui/input/OVRINNomalInputViewzqv.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// A screen hearing the input; it answers the return key only when told to.
class ScreenDelegate : public QObject, public QZRNormalInpoutViewDelegate {
public:
    int changesAsked = 0;
    int clearsAsked = 0;
    bool shouldChangeText(platform::TextField&, const platform::TextChange&) override {
        ++changesAsked;
        return true;
    }
    // Would allow the clear if asked; the clear button test expects the count to stay at 0.
    bool shouldClear(platform::TextField&) override {
        ++clearsAsked;
        return true;
    }
};

// Answers no to the return key, which must keep the field editing.
class KeepsKeyboardDelegate : public QObject, public QZRNormalInpoutViewDelegate {
public:
    bool shouldReturn(platform::TextField&) override { return false; }
};

class LabelledInput : public kittest::KitScreenFixture {
protected:
    void SetUp() override {
        KitScreenFixture::SetUp();
        input = new OVRINNomalInputViewzqv;
        screen->view()->addSubview(input);
        input->setGeometry(20, 140, 335, 61);
        input->nameLabel()->setText(QStringLiteral("Full name"));
        input->setValueChangedBlock([this](const QString& text) { reported.append(text); });
        // Geometry is read straight from the parts, so layout has to run before a test body
        // starts.
        input->layoutIfNeeded();
        settle();
    }
    QLineEdit* editor() { return input->textField()->lineEdit(); }
    // Focuses the field and moves the caret to the end, then sends one key per character, with "<"
    // standing for backspace. An empty string sends no key and only places the caret, which the
    // paste check relies on.
    void typeKeys(const QString& keys) {
        input->textField()->becomeFirstResponder();
        input->textField()->setCursorPosition(int(input->textField()->text().size()));
        for (QChar key : keys) {
            if (key == QLatin1Char('<'))
                driver->key(editor(), Qt::Key_Backspace);
            else
                driver->type(editor(), QString(key));
        }
    }

    OVRINNomalInputViewzqv* input = nullptr;
    QStringList reported;
};

TEST_F(LabelledInput, FourStackedPartsAndTheirIdleLook) {
    // The parts stack without gaps below a 5 pixel top margin: 5 + 15 = 20, 20 + 25 = 45, 45 + 15
    // = 60, and the 1 pixel line ends at 61, the height given in SetUp. Hidden labels keep their
    // place.
    EXPECT_EQ(input->nameLabel()->geometry(), QRect(0, 5, 335, 15));
    EXPECT_EQ(input->textField()->geometry(), QRect(0, 20, 335, 25));
    EXPECT_EQ(input->warnMsgLabel()->geometry().top(), 45);
    EXPECT_EQ(input->warnMsgLabel()->geometry().height(), 15);
    EXPECT_EQ(input->lineView()->geometry(), QRect(0, 60, 335, 1));
    EXPECT_TRUE(input->nameLabel()->isHidden());
    EXPECT_TRUE(input->warnMsgLabel()->isHidden());
    EXPECT_EQ(input->lineView()->backgroundColor(), OVRINThemeManagerzqv::sharedManager().separatorColor_new);

    // By default the name shows only during editing.
    input->textField()->becomeFirstResponder();
    EXPECT_FALSE(input->nameLabel()->isHidden());
    input->textField()->resignFirstResponder();
    EXPECT_TRUE(input->nameLabel()->isHidden());

    input->setNameLabelAlwaysShow(true);
    EXPECT_FALSE(input->nameLabel()->isHidden());
    // The always-show setting has to survive reset() as well as a round of gaining and losing
    // focus.
    input->reset();
    input->textField()->becomeFirstResponder();
    input->textField()->resignFirstResponder();
    EXPECT_FALSE(input->nameLabel()->isHidden());

    // The first number moves the label, 5 + 4 = 9. The field moves by both, 20 + 4 + 2 = 26, so
    // the second number widens the gap between them.
    input->ovrin_handleNameLabelOffsetY(4, 2);
    EXPECT_EQ(input->nameLabel()->geometry().top(), 9);
    EXPECT_EQ(input->textField()->geometry().top(), 26);
}

TEST_F(LabelledInput, LengthLimitAcceptsOrRefusesEditsWhole) {
    struct Case {
        const char* name;
        int limit;
        QString initial;
        QString keys;
        QString expected;
    } cases[] = {
        {"no limit", 0, QStringLiteral("abcdefgh"), QStringLiteral("ij"), QStringLiteral("abcdefghij")},
        {"negative limit", -3, QStringLiteral("abcdefgh"), QStringLiteral("i"), QStringLiteral("abcdefghi")},
        {"fifth character", 5, QStringLiteral("abcd"), QStringLiteral("ef"), QStringLiteral("abcde")},
        // A text put in by code past the limit: deleting passes, adding does not.
        {"long text shrinks", 5, QStringLiteral("abcdefgh"), QStringLiteral("<x<"), QStringLiteral("abcdef")},
    };
    // A limit of zero or below means no limit. In the last row, eight characters lose one to "<"
    // (7), "x" would make 8, which is over 5 and longer than before, so it is refused, and the
    // second "<" leaves the 6 of "abcdef".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        input->setTextLengthLimit(c.limit);
        input->textField()->setText(c.initial);
        typeKeys(c.keys);
        EXPECT_EQ(input->textField()->text(), c.expected);
    }

    // A paste is never cut to fit.
    input->setTextLengthLimit(5);
    input->textField()->setText(QStringLiteral("abcd"));
    // Sends nothing, but puts the caret after "abcd" so that the paste would give 4 + 2 = 6
    // characters against a limit of 5.
    typeKeys(QString());
    platform::Pasteboard::general().setString(QStringLiteral("xy"));
    driver->key(editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(input->textField()->text(), QStringLiteral("abcd"));

    // Replacing all of a too-long text with a short one passes.
    input->textField()->setText(QStringLiteral("abcdefgh"));
    // With all eight characters selected, "z" replaces them and the result is one character long.
    // The limit looks at the length after the edit, not at the length before it.
    input->textField()->setSelectedRange(0, 8);
    driver->type(editor(), QStringLiteral("z"));
    EXPECT_EQ(input->textField()->text(), QStringLiteral("z"));
}

TEST_F(LabelledInput, WarningsAndTheClearButton) {
    ScreenDelegate delegate;
    input->setDelegate(&delegate);
    input->showWarnMessage(QString());
    EXPECT_TRUE(input->warnMsgLabel()->text().isEmpty());

    // Focus comes before the warning because focusing clears a warning too; the hiding checked
    // below should come from the typed key.
    input->textField()->becomeFirstResponder();
    input->showWarnMessage(QStringLiteral("Enter your name"));
    EXPECT_FALSE(input->warnMsgLabel()->isHidden());
    typeKeys(QStringLiteral("A"));
    EXPECT_TRUE(input->warnMsgLabel()->isHidden());
    EXPECT_EQ(reported, QStringList{QStringLiteral("A")});
    EXPECT_EQ(delegate.changesAsked, 1);

    auto* clear = qobject_cast<platform::Button*>(input->textField()->rightView());
    ASSERT_NE(clear, nullptr);
    settle();
    ASSERT_TRUE(clear->isVisible());
    driver->tap(clear);
    EXPECT_TRUE(input->textField()->text().isEmpty());
    // Still the one report from typing "A": the clear button empties the field without a value
    // report and without asking the delegate about a change or a clear.
    EXPECT_EQ(reported.size(), 1);
    EXPECT_EQ(delegate.changesAsked, 1);
    EXPECT_EQ(delegate.clearsAsked, 0);
}

TEST_F(LabelledInput, ReturnKeyClosesTheKeyboardUnlessTheScreenAnswers) {
    input->textField()->becomeFirstResponder();
    driver->key(editor(), Qt::Key_Return);
    EXPECT_FALSE(input->textField()->isEditing());

    // This delegate leaves shouldReturn to its base class, and the outcome must be the same as
    // with no delegate at all.
    ScreenDelegate silent;
    input->setDelegate(&silent);
    input->textField()->becomeFirstResponder();
    driver->key(editor(), Qt::Key_Return);
    EXPECT_FALSE(input->textField()->isEditing());

    KeepsKeyboardDelegate keeps;
    input->setDelegate(&keeps);
    input->textField()->becomeFirstResponder();
    driver->key(editor(), Qt::Key_Return);
    EXPECT_TRUE(input->textField()->isEditing());
}

TEST_F(LabelledInput, ErrorTurnsTheLineRedShakesAndFocusClearsIt) {
    input->showWarnMessage(QStringLiteral("Required"));
    // Animations are on just for the shake and go off again before the focus checks.
    platform::Animations::setEnabled(true);
    input->ovrin_showRedErrorLineAndShake();
    EXPECT_EQ(input->lineView()->backgroundColor(), QColor(Qt::red));
    double right = 0, left = 0;
    QElapsedTimer clock;
    clock.start();
    // Samples the sideways offset for at most 3 seconds and keeps the extremes. An identity
    // transform ends the loop only after 300 ms, since it can also be seen before the first
    // movement or while the shake crosses the middle.
    while (clock.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double dx = input->transform().dx();
        right = std::max(right, dx);
        left = std::min(left, dx);
        if (clock.elapsed() > 300 && input->transform().isIdentity())
            break;
    }
    platform::Animations::setEnabled(false);
    // The bounds leave room for samples that miss a peak: the shake must pass 5 pixels both ways,
    // and must not pass 10 to the right.
    EXPECT_GT(right, 5);
    EXPECT_LE(right, 10);
    EXPECT_LT(left, -5);
    EXPECT_TRUE(input->transform().isIdentity());

    // Typing would leave the red line; focusing the field clears it and the warning.
    input->textField()->becomeFirstResponder();
    EXPECT_EQ(input->lineView()->backgroundColor(), OVRINThemeManagerzqv::sharedManager().separatorColor_new);
    EXPECT_TRUE(input->warnMsgLabel()->isHidden());
}

} // namespace

#include "config/OVRINBundleExzqv.h"
#include "ui/input/OVRINNomalInputTableViewCellzqv.h"

namespace {

TEST_F(LabelledInput, TableRowHoldsTheInputInsetWithTheCurrentPasswordPlaceholder) {
    auto* cell = OVRINBaseTableViewCellzqv::make<OVRINNomalInputTableViewCellzqv>();
    screen->view()->addSubview(cell);
    cell->setGeometry(0, 400, 375, 61);
    cell->layoutIfNeeded();
    settle();
    // The input is a child of the content view, so that view needs its own layout pass before the
    // row's geometry is read.
    cell->contentView()->layoutIfNeeded();
    OVRINNomalInputViewzqv* row = cell->normalInputView();
    EXPECT_EQ(row->parentWidget(), cell->contentView());
    EXPECT_EQ(row->geometry().left(), 20);
    // QRect::right() is left + width - 1, so adding 1 gives the real edge, 20 pixels short of the
    // content view's width.
    EXPECT_EQ(row->geometry().right() + 1, cell->contentView()->width() - 20);
    EXPECT_EQ(cell->selectionStyle(), platform::TableViewCell::SelectionStyle::None);
    const QString placeholder = NSLocalizedString(QStringLiteral("Pwd_Edit_Old_PlaceHolder"));
    // If the lookup merely gave back its key, the next check could pass with an untranslated
    // placeholder.
    EXPECT_NE(placeholder, QStringLiteral("Pwd_Edit_Old_PlaceHolder"));
    EXPECT_EQ(row->textField()->attributedPlaceholder().string(), placeholder);
    EXPECT_EQ(row->textField()->attributedPlaceholder().attributesAt(0).foregroundColor,
              OVRINThemeManagerzqv::sharedManager().subTitleColor);
}

} // namespace
