#pragma once

#include "platform/ui/view/TextInput.h"

#include <QMarginsF>
#include <QPointer>
#include <concepts>

class QPlainTextEdit;

namespace platform {

class TextView;

// The questions a text view asks and the notices it gives; every answer defaults to yes.
class TextViewDelegate {
public:
    virtual ~TextViewDelegate() = default;
    virtual bool shouldBeginEditing(TextView& view) { Q_UNUSED(view); return true; }
    virtual void didBeginEditing(TextView& view) { Q_UNUSED(view); }
    virtual bool shouldEndEditing(TextView& view) { Q_UNUSED(view); return true; }
    virtual void didEndEditing(TextView& view) { Q_UNUSED(view); }
    // Asked before a user edit is made (the return key types "\n"); no refuses it whole.
    virtual bool shouldChangeText(TextView& view, const TextChange& change) {
        Q_UNUSED(view);
        Q_UNUSED(change);
        return true;
    }
    // After each accepted user edit.
    virtual void didChange(TextView& view) { Q_UNUSED(view); }
    virtual void didChangeSelection(TextView& view) { Q_UNUSED(view); }
};

// Text of several lines, scrolled when it is taller than the view; editable or only
// selectable. Events as for a text field: EditingDidBegin, EditingChanged (user edits
// only), EditingDidEnd. The font is the widget font (system 17 until set); the text
// sits textContainerInset inside the bounds.
class TextView : public TextInput {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit TextView(QWidget* parent = nullptr);
    ~TextView() override;

    QString text() const override { return m_text; }
    // Sets the text without asking the delegate or sending EditingChanged.
    void setText(const QString& text);
    void insertText(const QString& text) override;
    void deleteBackward() override;

    QString placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString& placeholder);
    QColor placeholderColor() const { return m_placeholderColor; }
    void setPlaceholderColor(const QColor& color);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color);
    Qt::Alignment textAlignment() const { return m_alignment; }
    void setTextAlignment(Qt::Alignment alignment);
    bool isEditable() const { return m_editable; }
    void setEditable(bool editable);
    QMarginsF textContainerInset() const { return m_inset; }
    void setTextContainerInset(const QMarginsF& inset);

    QPair<int, int> selectedRange() const;
    void setSelectedRange(int start, int length);

    // The height the text needs at the view's width (insets included).
    int contentHeight() const;
    int contentHeightForWidth(int width) const;

    template <class D>
        requires std::derived_from<D, QObject> && std::derived_from<D, TextViewDelegate>
    void setDelegate(D* delegate) {
        m_delegate = delegate;
        m_delegateObject = delegate;
    }
    void setDelegate(std::nullptr_t) {
        m_delegate = nullptr;
        m_delegateObject = nullptr;
    }
    TextViewDelegate* delegate() const { return m_delegateObject ? m_delegate : nullptr; }

    QPlainTextEdit* textEdit() const { return m_editor; }
    QSize sizeThatFits(const QSize& size) const override;

protected:
    bool shouldBeginEditing() override;
    bool shouldEndEditing() override;
    void editingBegan() override;
    void editingEnded() override;
    void layoutSubviews() override;
    void changeEvent(QEvent* event) override;

private:
    void documentChanged();
    void revert();
    void applyStyle();

    QPlainTextEdit* m_editor;
    QString m_text;
    QString m_placeholder;
    QColor m_placeholderColor{60, 60, 67, 77};
    QColor m_textColor = Qt::black;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    bool m_editable = true;
    QMarginsF m_inset{5, 8, 5, 8};
    TextViewDelegate* m_delegate = nullptr;
    QPointer<QObject> m_delegateObject;
    bool m_reverting = false;
    int m_cursor = 0;
    int m_anchor = 0;
};

} // namespace platform
