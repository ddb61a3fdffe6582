#pragma once

#include "platform/core/WeakDelegate.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"
#include "platform/ui/view/View.h"

#include <concepts>
#include <functional>

// The boxed text input of the sign-in pages: a light grey box with 4 pt corners around one
// field, a thin dark border while editing, a red error line inside the box under the text,
// a clear button at the right edge while editing, an optional length limit and a callback
// for every edit the user makes. Subclasses replace or extend the three building steps.
class OVRINTextFieldView : public platform::View, public platform::TextFieldDelegate {
    Q_OBJECT
public:
    using ValueChangedBlock = std::function<void(const QString& text)>;

    explicit OVRINTextFieldView(QWidget* parent = nullptr);

    platform::TextField* field() const { return m_field; }
    platform::Label* errorMsgLabel() const { return m_errorMsgLabel; }

    // The field's text, empty when it has none; setting it reports no edit.
    QString text() const;
    void setText(const QString& text);
    bool isNotEmpty() const { return !text().isEmpty(); }
    QString placeholder() const { return m_placeholder; }
    // Shown in the theme's light title colour, in the field's font.
    void setPlaceholder(const QString& placeholder);
    // In UTF-16 code units; 0 or less: no limit.
    int textLengthLimit() const { return m_textLengthLimit; }
    void setTextLengthLimit(int limit) { m_textLengthLimit = limit; }
    ValueChangedBlock valueChangedBlock() const { return m_valueChangedBlock; }
    void setValueChangedBlock(ValueChangedBlock block) { m_valueChangedBlock = std::move(block); }

    // Asked before the view's own answers are given; not owned.
    template <class D>
        requires std::derived_from<D, QObject> && std::derived_from<D, platform::TextFieldDelegate>
    void setDelegate(D* delegate) { m_delegate.set(delegate); }
    platform::TextFieldDelegate* delegate() const { return m_delegate.get(); }

    // Puts the text into the error line and shows it.
    void showWarnMessage(const QString& message);

    // Field questions, answered for the view and passed on to the delegate.
    bool shouldBeginEditing(platform::TextField& field) override;
    bool shouldEndEditing(platform::TextField& field) override;
    bool shouldChangeText(platform::TextField& field, const platform::TextChange& change) override;
    bool shouldClear(platform::TextField& field) override;
    bool shouldReturn(platform::TextField& field) override;

protected:
    // For kinds of field that replace building steps: nothing is built until the
    // constructor of the final class calls build().
    struct Unbuilt {};
    OVRINTextFieldView(Unbuilt, QWidget* parent);
    // setupViews, setLeftView and setRightView, once.
    void build();

    // Box look, field and error line.
    virtual void setupViews();
    // The 15 pt inset before the text, and the error line in line with it.
    virtual void setLeftView();
    // The clear button, shown while editing.
    virtual void setRightView();
    // Runs for every edit the user makes.
    virtual void editChanged(platform::TextField* field);

private:
    platform::TextField* m_field = nullptr;
    platform::Label* m_errorMsgLabel = nullptr;
    QString m_placeholder;
    int m_textLengthLimit = 0;
    ValueChangedBlock m_valueChangedBlock;
    platform::WeakDelegate<platform::TextFieldDelegate> m_delegate;
    bool m_built = false;
};
