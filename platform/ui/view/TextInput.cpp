/*
 * Runs the editing state that text inputs share and ties it to the Qt focus of the editor widget
 * inside them. Editing starts in begin() and stops in end(), whether code, a tap, a focus change
 * or hiding asks for it, so the editing flag, the current input and the editor's focus move
 * together. The event filter turns the editor's focus events into those same calls and drops keys
 * that the keyboard kind lacks. attachEditor() has to come first, because begin() refuses without
 * an editor.
 */
#include "platform/ui/view/TextInput.h"

#include "platform/ui/overlay/Keyboard.h"
#include "platform/ui/view/Font.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

namespace platform {

namespace {

// One pointer for the whole process, which is what keeps editing to one input at a time. As a
// QPointer it turns null by itself when the input is destroyed.
QPointer<TextInput>& currentRef() {
    static QPointer<TextInput> current;
    return current;
}

bool ignoredFocusOut(Qt::FocusReason reason) {
    // The window losing the focus, or a menu opening, ends no editing.
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

} // namespace

QString TextChange::applied(const QString& text) const {
    QString out = text;
    out.replace(start, length, replacement);
    return out;
}

// Measures the common start and the common end of the two texts; what lies between them is the
// edit. The two can overlap, so one is cut back before the range is taken. For "aa" -> "aaa" with
// the caret at 1 both are 2 at first, the suffix stays 2 and the prefix drops to 0: an "a"
// inserted at 0. With the caret at 3 the suffix drops to 0 and the insertion is at 2.
TextChange textChangeBetween(const QString& before, const QString& after, int caretAfter) {
    const int n = int(before.size()), m = int(after.size()), shorter = std::min(n, m);
    int prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    int suffix = 0;
    while (suffix < shorter && before[n - 1 - suffix] == after[m - 1 - suffix])
        ++suffix;
    // Where the same edit could have happened at several places ("aa" -> "aaa"), the
    // caret tells: the new text ends where the caret is.
    if (caretAfter >= 0 && caretAfter <= m) {
        suffix = std::min(suffix, m - caretAfter);
        // Prefix and suffix together must not exceed the shorter text, or the length below would
        // turn negative.
        prefix = std::min(prefix, shorter - suffix);
    } else {
        suffix = std::min(suffix, shorter - prefix);
    }
    TextChange change;
    change.start = prefix;
    change.length = n - prefix - suffix;
    change.replacement = after.mid(prefix, m - prefix - suffix);
    return change;
}

bool keyboardAccepts(KeyboardType type, const QString& text) {
    auto all = [&text](auto allowed) {
        return std::all_of(text.begin(), text.end(), [&](QChar c) { return allowed(c); });
    };
    switch (type) {
    case KeyboardType::NumberPad:
    case KeyboardType::AsciiCapableNumberPad:
        return all([](QChar c) { return c >= u'0' && c <= u'9'; });
    case KeyboardType::DecimalPad:
        return all([](QChar c) { return (c >= u'0' && c <= u'9') || c == u'.'; });
    case KeyboardType::PhonePad:
        return all([](QChar c) { return (c >= u'0' && c <= u'9') || QStringLiteral("+*#()- ").contains(c); });
    default:
        return true;
    }
}

TextInput::TextInput(QWidget* parent) : Control(parent) {
    QWidget::setFont(Fonts::system(17));
}

TextInput::~TextInput() {
    if (currentRef() == this)
        currentRef() = nullptr;
}

void TextInput::setKeyboardType(KeyboardType type) {
    m_keyboard = type;
    if (!m_editor)
        return;
    Qt::InputMethodHints hints = Qt::ImhNone;
    switch (type) {
    case KeyboardType::NumberPad:
    case KeyboardType::AsciiCapableNumberPad: hints = Qt::ImhDigitsOnly; break;
    case KeyboardType::DecimalPad: hints = Qt::ImhFormattedNumbersOnly; break;
    case KeyboardType::PhonePad: hints = Qt::ImhDialableCharactersOnly; break;
    case KeyboardType::EmailAddress: hints = Qt::ImhEmailCharactersOnly; break;
    case KeyboardType::Url: hints = Qt::ImhUrlCharactersOnly; break;
    default: break;
    }
    m_editor->setInputMethodHints(hints);
}

void TextInput::setTextColor(const QColor& color) {
    m_textColor = color;
    applyStyle();
}

void TextInput::setTextAlignment(Qt::Alignment alignment) {
    m_alignment = alignment & Qt::AlignHorizontal_Mask;
    applyStyle();
    update();
}

QWidget* TextInput::inputView() const {
    return m_editor ? Keyboard::shared().inputViewOf(m_editor) : nullptr;
}

void TextInput::setInputView(QWidget* view) {
    if (m_editor)
        Keyboard::shared().setInputView(m_editor, view);
}

void TextInput::attachEditor(QWidget* editor) {
    m_editor = editor;
    setFocusProxy(editor);
    editor->installEventFilter(this);
    setKeyboardType(m_keyboard);
}

TextInput* TextInput::current() {
    return currentRef();
}

bool TextInput::endEditing(QWidget* root) {
    TextInput* input = currentRef();
    if (!input)
        return true;
    // isAncestorOf() is false for the widget itself, so an input passed as its own root is tested
    // apart.
    if (root && input != root && !root->isAncestorOf(input))
        return true;
    return input->resignFirstResponder();
}

bool TextInput::becomeFirstResponder() {
    return begin();
}

bool TextInput::resignFirstResponder() {
    return end(false);
}

bool TextInput::begin() {
    if (m_editing)
        return true;
    if (!isEnabled() || !m_editor)
        return false;
    // The old input is asked before this one's delegate. If the delegate then refuses, the old
    // input has already ended.
    TextInput* previous = currentRef();
    if (previous && previous != this && !previous->resignFirstResponder())
        return false;
    if (!shouldBeginEditing())
        return false;
    // Set before the focus moves, so that the FocusIn this causes finds editing under way and does
    // not begin it again.
    m_editing = true;
    currentRef() = this;
    if (!m_editor->hasFocus()) {
        m_changingFocus = true;
        m_editor->setFocus(Qt::OtherFocusReason);
        m_changingFocus = false;
    }
    editingBegan();
    update();
    return true;
}

// Forcing skips the question but not the notice: editingEnded() still runs.
bool TextInput::end(bool force) {
    if (!m_editing)
        return true;
    if (!force && !shouldEndEditing())
        return false;
    m_editing = false;
    if (currentRef() == this)
        currentRef() = nullptr;
    if (m_editor && m_editor->hasFocus()) {
        m_changingFocus = true;
        m_editor->clearFocus();
        m_changingFocus = false;
    }
    editingEnded();
    update();
    return true;
}

bool TextInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_editor)
        return Control::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn: {
        // Nothing to do for focus moved by begin(), nor for an input still being edited, as when
        // its window becomes active again after a focus-out that was ignored.
        if (m_changingFocus || m_editing)
            break;
        // Qt hands the focus to the first field of a window as it becomes active; a field
        // is edited only when tapped or asked to, so that focus is given back.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || !begin()) {
            m_changingFocus = true;
            m_editor->clearFocus();
            m_changingFocus = false;
            return true;
        }
        break;
    }
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (!m_changingFocus && m_editing && !ignoredFocusOut(reason) && !end(false)) {
            // Refused: keep the caret.
            QTimer::singleShot(0, m_editor, [editor = QPointer<QWidget>(m_editor), this] {
                if (editor && m_editing)
                    editor->setFocus(Qt::OtherFocusReason);
            });
        }
        break;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        // Backspace, Return and the arrow keys carry a control character or no text, so they pass
        // the filter, as do Ctrl and Meta shortcuts.
        const bool printable = !typed.isEmpty() && typed.at(0).isPrint();
        if (printable && !(key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
            && !keyboardAccepts(m_keyboard, typed))
            return true;
        break;
    }
    default:
        break;
    }
    return Control::eventFilter(watched, event);
}

void TextInput::hideEvent(QHideEvent* event) {
    // Forced, so that a delegate cannot keep a hidden input in editing.
    end(true);
    Control::hideEvent(event);
}

void TextInput::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange && m_editor) {
        m_editor->setFont(font());
        invalidateIntrinsicContentSize();
        update();
    }
    Control::changeEvent(event);
}

void TextInput::endTracking(const QPointF& point, bool inside) {
    Control::endTracking(point, inside);
    if (inside && isEnabled())
        becomeFirstResponder();
}

} // namespace platform
