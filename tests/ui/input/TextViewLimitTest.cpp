// The free-text boxes keep at most their limit, but leave a word an input method is still
// composing alone until it is committed.

#include "platform/ui/view/TextView.h"
#include "ui/input/TextViewLimit.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

// Sends the event straight to the inner editor, so no real input method is needed. The preedit
// text is displayed but is not yet part of the document.
void composeInTextView(platform::TextView& view, const QString& preedit) {
    QInputMethodEvent event(preedit, {});
    QCoreApplication::sendEvent(view.textEdit(), &event);
}

// The event's preedit is empty, so it ends the composition and inserts the text in one step.
void commitInTextView(platform::TextView& view, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(view.textEdit(), &event);
}

} // namespace

TEST(TextViewLimit, CutsToTheLimitButNotWhileAWordIsBeingComposed) {
    platform::TextView view;
    view.setText(QStringLiteral("abcdef"));
    EXPECT_FALSE(text_limit::isComposing(view));
    // The answer tells whether the limit could be applied, not whether anything was cut: it is
    // true for 10 as well.
    EXPECT_TRUE(text_limit::cutToLength(view, 4));
    EXPECT_EQ(view.text(), QStringLiteral("abcd"));
    EXPECT_TRUE(text_limit::cutToLength(view, 10));
    EXPECT_EQ(view.text(), QStringLiteral("abcd")) << "a shorter text stays as it is";

    // The commit lands at the cursor, so it must stand after "abcd". That gives "abcdxyz", which
    // the last cut shortens to "abcdx".
    view.textEdit()->moveCursor(QTextCursor::End);
    composeInTextView(view, QStringLiteral("xyz"));
    ASSERT_TRUE(text_limit::isComposing(view));
    EXPECT_FALSE(text_limit::cutToLength(view, 2));
    EXPECT_EQ(view.text(), QStringLiteral("abcd"));

    commitInTextView(view, QStringLiteral("xyz"));
    EXPECT_FALSE(text_limit::isComposing(view));
    EXPECT_TRUE(text_limit::cutToLength(view, 5));
    EXPECT_EQ(view.text(), QStringLiteral("abcdx"));
}
