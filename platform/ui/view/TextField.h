#pragma once

#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/DelegatingTextInput.h"
#include "platform/ui/view/TextInputDelegate.h"

#include <QPointer>

class QLineEdit;

namespace platform {

class Button;
class TextField;

// The questions a text field asks and the notices it gives; every answer defaults to yes.
class TextFieldDelegate : public TextInputDelegate<TextField> {
public:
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
// event then ends editing.
class TextField : public DelegatingTextInput<TextField, TextFieldDelegate> {
    Q_OBJECT
public:
    explicit TextField(QWidget* parent = nullptr);
    ~TextField() override;

    void setText(const QString& text) override;
    void insertText(const QString& text) override;
    void deleteBackward() override;

    QString placeholder() const { return m_placeholder.string(); }
    void setPlaceholder(const QString& placeholder);
    const AttributedString& attributedPlaceholder() const { return m_placeholder; }
    // Drawn with its own font and colour where set, else the field's font in grey.
    void setAttributedPlaceholder(const AttributedString& placeholder);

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

    // The rectangle the text is edited in, for the current bounds.
    QRect editingRect() const;
    QLineEdit* lineEdit() const { return m_editor; }

    QSize intrinsicContentSize() const override;

protected:
    void editingBegan() override;
    void editingEnded() override;
    void applyStyle() override;
    void layoutSubviews() override;
    void drawContent(QPainter& painter) override;
    bool hasContent() const override { return true; }

private:
    void userEdited(const QString& now);
    void returnPressed();
    void clearTapped();
    void revert();
    bool shows(FieldViewMode mode, QWidget* view) const;
    void adopt(QWidget* view);

    QLineEdit* m_editor;
    Button* m_clear;
    AttributedString m_placeholder;
    bool m_secure = false;
    QPointer<QWidget> m_leftView;
    QPointer<QWidget> m_rightView;
    FieldViewMode m_leftMode = FieldViewMode::Never;
    FieldViewMode m_rightMode = FieldViewMode::Never;
    FieldViewMode m_clearMode = FieldViewMode::Never;
    bool m_reverting = false;
    int m_cursor = 0;          // caret and selection before the edit in progress
    int m_selectionStart = -1;
    int m_selectionLength = 0;
};

} // namespace platform
