#pragma once

#include "platform/ui/view/Control.h"

#include <QColor>
#include <QPointer>
#include <QString>

namespace platform {

// The kind of keyboard an input asks for. On the desktop the hardware keyboard types;
// the number and phone kinds take only the characters their keyboards have.
enum class KeyboardType {
    Default,
    AsciiCapable,
    NumbersAndPunctuation,
    Url,
    NumberPad,   // digits
    PhonePad,    // digits and + * # ( ) - space
    NamePhonePad,
    EmailAddress,
    DecimalPad,  // digits and the decimal point
    WebSearch,
    AsciiCapableNumberPad,  // digits
};

// The label of the return key (drawn by custom input views that show one).
enum class ReturnKeyType { Default, Go, Next, Search, Send, Done, Continue, Join };

// One edit: the range of the old text replaced and what replaces it (UTF-16 positions).
struct TextChange {
    int start = 0;
    int length = 0;
    QString replacement;
    bool operator==(const TextChange&) const = default;
    // The text after the change.
    QString applied(const QString& text) const;
};

// The edit that turned `before` into `after`, given where the caret ended up: typing and
// pasting leave the caret after the new text, deleting at the start of the gap.
TextChange textChangeBetween(const QString& before, const QString& after, int caretAfter);
// Whether the keyboard kind has every character of the text.
bool keyboardAccepts(KeyboardType type, const QString& text);

// What text fields and text views share: being edited (the first responder), the
// keyboard kind, a custom input view shown in place of the keyboard, the keys a custom
// input view types with, and the colour, alignment and font of the text (the widget
// font, system 17 until set). At most one input is edited at a time; an input begins
// editing only when the one being edited agrees to end and its own delegate agrees to
// begin. Editing ends when the input is hidden or destroyed.
class TextInput : public Control {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    ~TextInput() override;

    QString text() const { return m_text; }
    // Sets the text without asking the delegate or sending EditingChanged.
    virtual void setText(const QString& text) = 0;
    // Types the text at the caret, as a key press would (the change may be refused).
    virtual void insertText(const QString& text) = 0;
    // Deletes the selection, or the character before the caret.
    virtual void deleteBackward() = 0;

    KeyboardType keyboardType() const { return m_keyboard; }
    void setKeyboardType(KeyboardType type);
    ReturnKeyType returnKeyType() const { return m_returnKey; }
    void setReturnKeyType(ReturnKeyType type) { m_returnKey = type; }

    // Shown by the on-screen keyboard at the bottom of the window while this input has
    // the focus, in place of the keyboard; it belongs to the keyboard from then on and
    // goes with this input. Null for the keyboard.
    QWidget* inputView() const;
    void setInputView(QWidget* view);

    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color);
    Qt::Alignment textAlignment() const { return m_alignment; }
    // Only the horizontal part is kept.
    void setTextAlignment(Qt::Alignment alignment);

    bool isEditing() const { return m_editing; }
    // Begins editing; false when refused.
    bool becomeFirstResponder();
    // Ends editing; false when refused.
    bool resignFirstResponder();
    // The input being edited, if any.
    static TextInput* current();
    // Ends the editing of the input being edited when it lies inside the root (anywhere
    // when null); false when it refused.
    static bool endEditing(QWidget* root = nullptr);

protected:
    explicit TextInput(QWidget* parent = nullptr);

    // The Qt widget that holds the caret.
    void attachEditor(QWidget* editor);
    QWidget* editor() const { return m_editor; }
    // What text() gives from now on: the text the editor shows.
    void storeText(const QString& text) { m_text = text; }

    // The delegate's answers and the notices of the subclass.
    virtual bool shouldBeginEditing() { return true; }
    virtual bool shouldEndEditing() { return true; }
    virtual void editingBegan() {}
    virtual void editingEnded() {}
    // Puts the text colour, alignment and font on the editor.
    virtual void applyStyle() = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void endTracking(const QPointF& point, bool inside) override;

private:
    bool begin();
    bool end(bool force);

    QWidget* m_editor = nullptr;
    QString m_text;
    KeyboardType m_keyboard = KeyboardType::Default;
    ReturnKeyType m_returnKey = ReturnKeyType::Default;
    QColor m_textColor = Qt::black;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    bool m_editing = false;
    bool m_changingFocus = false;
};

} // namespace platform
