/*
 * A multi-line text field built around a QPlainTextEdit that draws no frame, scroll bars or
 * background of its own. Two copies of the text are kept in step: the stored one behind text() and
 * the editor's document. Program changes store first and then fill the editor with m_reverting
 * set, so the editor's signals are ignored. Other changes start in the editor, reach
 * documentChanged, and are either accepted by takeEdit or undone by revert from the stored copy.
 */
#include "platform/ui/view/TextView.h"

#include "platform/ui/view/TextLayout.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <cmath>

namespace platform {

TextView::TextView(QWidget* parent) : DelegatingTextInput(parent), m_editor(new QPlainTextEdit(this)) {
    m_editor->setFrameShape(QFrame::NoFrame);
    m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With no scroll bars and a document margin of 0, the text wraps at the editor's full width,
    // which is the width contentHeightForWidth measures with.
    m_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_editor->document()->setDocumentMargin(0);
    m_editor->viewport()->setAutoFillBackground(false);
    applyStyle();
    attachEditor(m_editor);
    connect(m_editor, &QPlainTextEdit::textChanged, this, &TextView::documentChanged);
    connect(m_editor, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        // setPlainText moves the caret on its way; taking that position would overwrite the
        // selection that revert is about to restore.
        if (m_reverting)
            return;
        const QTextCursor c = m_editor->textCursor();
        m_cursor = c.position();
        m_anchor = c.anchor();
        selectionChanged();
    });
}

TextView::~TextView() = default;

void TextView::applyStyle() {
    QPalette p = m_editor->palette();
    p.setColor(QPalette::Base, Qt::transparent);
    p.setColor(QPalette::Window, Qt::transparent);
    p.setColor(QPalette::Text, textColor());
    p.setColor(QPalette::PlaceholderText, m_placeholderColor);
    m_editor->setPalette(p);
    m_editor->setFont(font());
    m_editor->setPlaceholderText(m_placeholder);
    // The current option is read back first so that only the alignment changes and its other
    // settings stay.
    QTextOption option = m_editor->document()->defaultTextOption();
    option.setAlignment(textAlignment());
    m_editor->document()->setDefaultTextOption(option);
    m_editor->setReadOnly(!m_editable);
    // A text that cannot be edited is still selected with the mouse, without a caret.
    m_editor->setFocusPolicy(m_editable ? Qt::StrongFocus : Qt::NoFocus);
    // setReadOnly replaces the interaction flags in Qt, so these must come after it, or selecting
    // by keyboard would be lost in a view that cannot be edited.
    m_editor->setTextInteractionFlags(m_editable ? Qt::TextEditorInteraction
                                                 : Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TextView::setText(const QString& text) {
    if (this->text() == text && m_editor->toPlainText() == text)
        return;
    storeText(text);
    m_reverting = true;
    m_editor->setPlainText(text);
    m_editor->moveCursor(QTextCursor::End);
    m_reverting = false;
    // The cursor handler was muted above, so the remembered selection is set by hand to the
    // caret's place at the end.
    m_cursor = m_anchor = int(text.size());
    invalidateIntrinsicContentSize();
}

// Runs through the editor, replacing any selection, so the resulting textChanged puts the text to
// takeEdit just like typing.
void TextView::insertText(const QString& text) {
    if (m_editable)
        m_editor->insertPlainText(text);
}

void TextView::deleteBackward() {
    if (!m_editable)
        return;
    QTextCursor c = m_editor->textCursor();
    if (c.hasSelection())
        c.removeSelectedText();
    else
        c.deletePreviousChar();
    // textCursor() hands out a copy, so the moved caret has to be given back to the editor.
    m_editor->setTextCursor(c);
}

void TextView::documentChanged() {
    if (m_reverting)
        return;
    const QString now = m_editor->toPlainText();
    // textChanged can also arrive when the characters are the same, for instance after a change of
    // format; that is no edit and gives no notice.
    if (now == text())
        return;
    if (!takeEdit(now, m_editor->textCursor().position())) {
        revert();
        return;
    }
    const QTextCursor c = m_editor->textCursor();
    m_cursor = c.position();
    m_anchor = c.anchor();
    invalidateIntrinsicContentSize();
    notify(&TextViewDelegate::didChange, ControlEvent::EditingChanged);
}

// Refills the editor from the stored text and puts the remembered selection back. The anchor is
// set before the position, so a selection made backwards keeps its direction. Both are clamped
// because they may lie past the end of the stored text: position 6 in a text of 5 becomes 5.
void TextView::revert() {
    m_reverting = true;
    m_editor->setPlainText(text());
    QTextCursor c(m_editor->document());
    const int size = int(text().size());
    c.setPosition(std::clamp(m_anchor, 0, size));
    c.setPosition(std::clamp(m_cursor, 0, size), QTextCursor::KeepAnchor);
    m_editor->setTextCursor(c);
    m_reverting = false;
}

void TextView::setPlaceholder(const QString& placeholder) {
    m_placeholder = placeholder;
    m_editor->setPlaceholderText(placeholder);
}

void TextView::setPlaceholderColor(const QColor& color) {
    m_placeholderColor = color;
    applyStyle();
}

void TextView::setEditable(bool editable) {
    m_editable = editable;
    applyStyle();
    if (!editable)
        resignFirstResponder();
}

void TextView::setTextContainerInset(const QMarginsF& inset) {
    m_inset = inset;
    setNeedsLayout();
    invalidateIntrinsicContentSize();
}

QPair<int, int> TextView::selectedRange() const {
    const QTextCursor c = m_editor->textCursor();
    return {c.selectionStart(), c.selectionEnd() - c.selectionStart()};
}

void TextView::setSelectedRange(int start, int length) {
    const int size = int(text().size());
    // The start is clamped first because the room left for the length depends on it: in a text of
    // 10, start 8 with length 5 selects 8 to 10.
    start = std::clamp(start, 0, size);
    length = std::clamp(length, 0, size - start);
    QTextCursor c(m_editor->document());
    c.setPosition(start);
    c.setPosition(start + length, QTextCursor::KeepAnchor);
    m_editor->setTextCursor(c);
}

int TextView::contentHeightForWidth(int width) const {
    TextStyle style;
    style.font = font();
    style.maxLines = 0;
    style.lineBreakMode = LineBreakMode::WordWrap;
    // At least 1, because TextLayout takes a width of 0 or less as no limit and would measure
    // unwrapped lines in a view narrower than its insets.
    const double room = std::max(1.0, width - m_inset.left() - m_inset.right());
    // An empty view is one line high, as the caret is.
    const QString current = text();
    // The added space gives the last, still empty line something to measure: "ab" followed by a
    // newline counts as two lines.
    const QString measured =
        current.isEmpty() || current.endsWith(QLatin1Char('\n')) ? current + QLatin1Char(' ') : current;
    const QSizeF size = TextLayout::measure(AttributedString(measured), style, room);
    // The small subtraction keeps floating-point noise from adding a point: 40.0000001 gives 40,
    // while 40.3 still gives 41.
    return int(std::ceil(size.height() + m_inset.top() + m_inset.bottom() - 0.001));
}

int TextView::contentHeight() const {
    return contentHeightForWidth(width());
}

QSize TextView::sizeThatFits(const QSize& size) const {
    // A missing width, or the QWIDGETSIZE_MAX that View::sizeToFit passes, means no limit; the
    // text is then measured at the present width.
    const int width = size.width() > 0 && size.width() < QWIDGETSIZE_MAX ? size.width() : this->width();
    return QSize(width, contentHeightForWidth(width));
}

void TextView::layoutSubviews() {
    TextInput::layoutSubviews();
    // The rectangle is rounded outwards to whole points. With the default insets a 200 by 100 view
    // gives the editor 190 by 84 at (5, 8).
    m_editor->setGeometry(QRectF(rect()).marginsRemoved(m_inset).toAlignedRect());
}

// A view that cannot be edited is not asked about.
bool TextView::shouldBeginEditing() {
    return m_editable && DelegatingTextInput::shouldBeginEditing();
}

} // namespace platform
