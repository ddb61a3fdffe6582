#pragma once

#include "platform/ui/view/DelegatingTextInput.h"
#include "platform/ui/view/TextInputDelegate.h"

#include <QMarginsF>

class QPlainTextEdit;

namespace platform {

class TextView;

// The questions a text view asks and the notices it gives; every answer defaults to yes.
// The return key types "\n", asked about as any other edit.
class TextViewDelegate : public TextInputDelegate<TextView> {
public:
    // After each accepted user edit.
    virtual void didChange(TextView& view) { Q_UNUSED(view); }
};

// Text of several lines, scrolled when it is taller than the view; editable or only
// selectable. Events as for a text field: EditingDidBegin, EditingChanged (user edits
// only), EditingDidEnd. The text sits textContainerInset inside the bounds.
class TextView : public DelegatingTextInput<TextView, TextViewDelegate> {
    Q_OBJECT
public:
    explicit TextView(QWidget* parent = nullptr);
    ~TextView() override;

    void setText(const QString& text) override;
    void insertText(const QString& text) override;
    void deleteBackward() override;

    QString placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString& placeholder);
    QColor placeholderColor() const { return m_placeholderColor; }
    void setPlaceholderColor(const QColor& color);
    bool isEditable() const { return m_editable; }
    void setEditable(bool editable);
    QMarginsF textContainerInset() const { return m_inset; }
    void setTextContainerInset(const QMarginsF& inset);

    QPair<int, int> selectedRange() const;
    void setSelectedRange(int start, int length);

    // The height the text needs at the view's width (insets included).
    int contentHeight() const;
    int contentHeightForWidth(int width) const;

    QPlainTextEdit* textEdit() const { return m_editor; }
    QSize sizeThatFits(const QSize& size) const override;

protected:
    bool shouldBeginEditing() override;
    void applyStyle() override;
    void layoutSubviews() override;

private:
    void documentChanged();
    void revert();

    QPlainTextEdit* m_editor;
    QString m_placeholder;
    QColor m_placeholderColor{60, 60, 67, 77};
    bool m_editable = true;
    QMarginsF m_inset{5, 8, 5, 8};
    bool m_reverting = false;
    int m_cursor = 0;
    int m_anchor = 0;
};

} // namespace platform
