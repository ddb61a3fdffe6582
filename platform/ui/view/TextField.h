#pragma once

#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/TextInput.h"

#include <QPointer>
#include <concepts>

class QLineEdit;

namespace platform {

class Button;
class TextField;

// The questions a text field asks and the notices it gives; every answer defaults to yes.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool shouldBeginEditing(TextField& field) { Q_UNUSED(field); return true; }
    virtual void didBeginEditing(TextField& field) { Q_UNUSED(field); }
    virtual bool shouldEndEditing(TextField& field) { Q_UNUSED(field); return true; }
    virtual void didEndEditing(TextField& field) { Q_UNUSED(field); }
    // Asked before a user edit (typing, deleting, pasting, the input view's keys) is
    // made; no refuses it whole. Text set by code is not asked about.
    virtual bool shouldChangeText(TextField& field, const TextChange& change) {
        Q_UNUSED(field);
        Q_UNUSED(change);
        return true;
    }
    virtual void didChangeSelection(TextField& field) { Q_UNUSED(field); }
    virtual bool shouldClear(TextField& field) { Q_UNUSED(field); return true; }
    virtual bool shouldReturn(TextField& field) { Q_UNUSED(field); return true; }
};

// When a view beside the text shows.
enum class FieldViewMode { Never, WhileEditing, UnlessEditing, Always };

// A one-line text input: placeholder, secure entry, keyboard kinds, views left and right
// of the text and a clear button.
//
// Events: EditingDidBegin and EditingDidEnd as editing begins and ends, EditingChanged
// after each accepted user edit (never for text set by code), EditingDidEndOnExit when
// the return key is pressed and the delegate agrees; a field that has actions for that
// event then ends editing. The font is the widget font (system 17 until set).
class TextField : public TextInput {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit TextField(QWidget* parent = nullptr);
    ~TextField() override;

    QString text() const override { return m_text; }
    // Sets the text without asking the delegate or sending EditingChanged.
    void setText(const QString& text);
    void insertText(const QString& text) override;
    void deleteBackward() override;

    QString placeholder() const { return m_placeholder.string(); }
    void setPlaceholder(const QString& placeholder);
    const AttributedString& attributedPlaceholder() const { return m_placeholder; }
    // Drawn with its own font and colour where set, else the field's font in grey.
    void setAttributedPlaceholder(const AttributedString& placeholder);

    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color);
    Qt::Alignment textAlignment() const { return m_alignment; }
    void setTextAlignment(Qt::Alignment alignment);
    bool isSecureTextEntry() const { return m_secure; }
    // Shows bullets in place of the characters; the text is kept.
    void setSecureTextEntry(bool secure);

    int cursorPosition() const;
    void setCursorPosition(int position);
    // The selected range (length 0 for a caret).
    QPair<int, int> selectedRange() const;
    void setSelectedRange(int start, int length);

    // Views beside the text; the field owns them. Their frame size is kept (their
    // sizeHint when they have none) and they are centred vertically.
    QWidget* leftView() const { return m_leftView; }
    void setLeftView(QWidget* view);
    FieldViewMode leftViewMode() const { return m_leftMode; }
    void setLeftViewMode(FieldViewMode mode);
    QWidget* rightView() const { return m_rightView; }
    void setRightView(QWidget* view);
    FieldViewMode rightViewMode() const { return m_rightMode; }
    void setRightViewMode(FieldViewMode mode);
    // Shown at the right when there is text and no right view is showing.
    FieldViewMode clearButtonMode() const { return m_clearMode; }
    void setClearButtonMode(FieldViewMode mode);
    Button* clearButton() const { return m_clear; }

    // The delegate is not owned; it is forgotten when its object is destroyed.
    template <class D>
        requires std::derived_from<D, QObject> && std::derived_from<D, TextFieldDelegate>
    void setDelegate(D* delegate) {
        m_delegate = delegate;
        m_delegateObject = delegate;
    }
    void setDelegate(std::nullptr_t) {
        m_delegate = nullptr;
        m_delegateObject = nullptr;
    }
    TextFieldDelegate* delegate() const { return m_delegateObject ? m_delegate : nullptr; }

    // The rectangle the text is edited in, for the current bounds.
    QRect editingRect() const;
    QLineEdit* lineEdit() const { return m_editor; }

    QSize intrinsicContentSize() const override;

protected:
    bool shouldBeginEditing() override;
    bool shouldEndEditing() override;
    void editingBegan() override;
    void editingEnded() override;
    void layoutSubviews() override;
    void drawContent(QPainter& painter) override;
    bool hasContent() const override { return true; }
    void changeEvent(QEvent* event) override;

private:
    void userEdited(const QString& now);
    void returnPressed();
    void clearTapped();
    void revert();
    void applyPalette();
    bool shows(FieldViewMode mode, QWidget* view) const;
    void adopt(QWidget* view);

    QLineEdit* m_editor;
    Button* m_clear;
    QString m_text;
    AttributedString m_placeholder;
    QColor m_textColor = Qt::black;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    bool m_secure = false;
    QPointer<QWidget> m_leftView;
    QPointer<QWidget> m_rightView;
    FieldViewMode m_leftMode = FieldViewMode::Never;
    FieldViewMode m_rightMode = FieldViewMode::Never;
    FieldViewMode m_clearMode = FieldViewMode::Never;
    TextFieldDelegate* m_delegate = nullptr;
    QPointer<QObject> m_delegateObject;
    bool m_reverting = false;
    int m_cursor = 0;          // caret and selection before the edit in progress
    int m_selectionStart = -1;
    int m_selectionLength = 0;
};

} // namespace platform
