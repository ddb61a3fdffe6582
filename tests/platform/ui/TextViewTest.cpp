/*
 * Types, presses keys and taps on a multi-line text view and checks what reaches its text, its
 * delegate and its EditingChanged action. The fixture puts a new view on a shown screen for each
 * test and makes the recorder its delegate, which logs callbacks in order and can refuse line
 * breaks. Some tests also read the inner QPlainTextEdit, because the view's own text and the
 * widget's text have to agree after a refusal or a change by code.
 */
#include "ControllerTestSupport.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/TextField.h"
#include "platform/ui/view/TextView.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;

namespace {

class TextViewRecorder : public QObject, public TextViewDelegate {
public:
    QStringList calls;
    QList<TextChange> changes;
    bool refuseNewLines = false;
    bool allowBegin = true;

    bool shouldBeginEditing(TextView&) override {
        calls << "shouldBegin";
        return allowBegin;
    }
    void didBeginEditing(TextView&) override { calls << "didBegin"; }
    void didEndEditing(TextView&) override { calls << "didEnd"; }
    bool shouldChangeText(TextView&, const TextChange& change) override {
        // The change is stored before the verdict, so a refused edit is listed here as well.
        changes << change;
        return !(refuseNewLines && change.replacement.contains(QLatin1Char('\n')));
    }
    void didChange(TextView& view) override { calls << "didChange:" + view.text(); }
};

class TextViewTest : public uitest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        page = uitest::screen(QStringLiteral("Chat"), journal);
        view = new TextView;
        view->setFont(Fonts::named(QStringLiteral("Roboto-Regular"), 16));
        page->view()->addSubview(view);
        view->setFrame(QRect(10, 600, 300, 120));
        view->setDelegate(&recorder);
        // A second channel beside the delegate: it is expected to rise once per accepted edit and
        // to stay still for text set by code.
        view->addAction(ControlEvent::EditingChanged, [this] { ++changed; });
        showRoot(page);
        driver = std::make_unique<ScreenDriver>(window.get());
    }

    std::shared_ptr<uitest::LoggingScreen> page;
    TextView* view = nullptr;
    std::unique_ptr<ScreenDriver> driver;
    TextViewRecorder recorder;
    int changed = 0;
};

} // namespace

TEST_F(TextViewTest, TypingLinesEditsTheTextAndReportsEachEdit) {
    driver->type(view, QStringLiteral("Hi"));
    driver->key(view, Qt::Key_Return);
    driver->type(view, QStringLiteral("there"));
    EXPECT_TRUE(view->isEditing());
    EXPECT_EQ(view->text(), QStringLiteral("Hi\nthere"));
    // Two letters, one Return and five letters: 2 + 1 + 5 = 8, one event per key.
    EXPECT_EQ(changed, 8);
    EXPECT_EQ(recorder.calls.mid(0, 3), (QStringList{"shouldBegin", "didBegin", "didChange:H"}));
    // Index 2 is the Return, after H and i. It goes in at position 2 and replaces nothing.
    EXPECT_EQ(recorder.changes.at(2), (TextChange{2, 0, QStringLiteral("\n")}));
}

TEST_F(TextViewTest, ARefusedEditIsUndoneWhole) {
    recorder.refuseNewLines = true;
    driver->type(view, QStringLiteral("ok"));
    driver->key(view, Qt::Key_Return);
    EXPECT_EQ(view->text(), QStringLiteral("ok"));
    EXPECT_EQ(view->textEdit()->toPlainText(), QStringLiteral("ok"));
    // The cursor has to come back behind "ok" too, or the next character would land in the wrong
    // place.
    EXPECT_EQ(view->textEdit()->textCursor().position(), 2);
    EXPECT_EQ(changed, 2);
    // Typing goes on where it was.
    driver->type(view, QStringLiteral("!"));
    EXPECT_EQ(view->text(), QStringLiteral("ok!"));
}

TEST_F(TextViewTest, TextSetByCodeIsNotReported) {
    view->setText(QStringLiteral("line one\nline two"));
    EXPECT_EQ(view->textEdit()->toPlainText(), QStringLiteral("line one\nline two"));
    EXPECT_TRUE(recorder.changes.isEmpty());
    EXPECT_EQ(changed, 0);
}

TEST_F(TextViewTest, ContentHeightGrowsWithTheLines) {
    // The empty view gives the height of one line plus the insets, the unit for the comparison
    // below.
    const int empty = view->contentHeight();
    EXPECT_GT(empty, 16);  // one line and the insets
    view->setText(QStringLiteral("one\ntwo\nthree"));
    const int three = view->contentHeight();
    // The insets occur once however many lines there are, so they come off both sides before three
    // lines are compared with three times one line. The 3 pixels leave room for rounding.
    EXPECT_NEAR(three - view->textContainerInset().top() - view->textContainerInset().bottom(),
                3 * (empty - view->textContainerInset().top() - view->textContainerInset().bottom()), 3);
    // One word of 200 letters has no space to wrap at, so the narrow width is only taller if the
    // view also breaks inside a word.
    view->setText(QString(200, QLatin1Char('w')));
    EXPECT_GT(view->contentHeightForWidth(100), view->contentHeightForWidth(300));
    EXPECT_EQ(view->sizeThatFits(QSize(300, 0)).height(), view->contentHeightForWidth(300));
}

TEST_F(TextViewTest, ATextThatCannotBeEditedIsNeverEdited) {
    view->setText(QStringLiteral("terms"));
    view->setEditable(false);
    EXPECT_FALSE(view->becomeFirstResponder());
    driver->tap(view);
    EXPECT_FALSE(view->isEditing());
    // Text inserted by a direct call is refused as well, not just focus and taps.
    view->insertText(QStringLiteral("x"));
    EXPECT_EQ(view->text(), QStringLiteral("terms"));
}

TEST_F(TextViewTest, MovingToAFieldEndsTheViewsEditing) {
    auto* field = new TextField;
    page->view()->addSubview(field);
    field->setFrame(QRect(10, 100, 300, 40));
    ASSERT_TRUE(view->becomeFirstResponder());
    driver->tap(field);
    EXPECT_TRUE(field->isEditing());
    EXPECT_FALSE(view->isEditing());
    EXPECT_EQ(recorder.calls.last(), QStringLiteral("didEnd"));
}
