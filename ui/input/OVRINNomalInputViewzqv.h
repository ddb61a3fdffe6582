#pragma once

#include "platform/core/WeakDelegate.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"
#include "platform/ui/view/View.h"

#include <concepts>
#include <functional>

// What a screen hears from a labelled input: the field's questions and notices. A return
// key the screen does not answer closes the keyboard.
class QZRNormalInpoutViewDelegate : public platform::TextFieldDelegate {
public:
    bool shouldReturn(platform::TextField& field) override {
        field.resignFirstResponder();
        return true;
    }
};

// A single-line input of four stacked parts: a caption shown while editing, the field, a
// one-line warning and an underline that turns red on a validation error while the view
// shakes. The text may be limited in length; user edits are reported through a callback.
// Subclasses extend onInitView() after calling this one.
class OVRINNomalInputViewzqv : public platform::View, public platform::TextFieldDelegate {
    Q_OBJECT
public:
    using ValueChangedBlock = std::function<void(const QString& text)>;

    explicit OVRINNomalInputViewzqv(QWidget* parent = nullptr);

    // Made on first access and kept.
    platform::TextField* textField();
    platform::Label* nameLabel();
    platform::Label* warnMsgLabel();
    platform::View* lineView();

    bool nameLabelAlwaysShow() const { return m_nameLabelAlwaysShow; }
    // True shows the caption at once; false changes nothing on screen.
    void setNameLabelAlwaysShow(bool show);
    bool showBorderWhenEditing() const { return m_showBorderWhenEditing; }
    // A 1 pt border in the theme's title colour while the field is edited.
    void setShowBorderWhenEditing(bool show);
    // In UTF-16 code units; 0 or less: no limit.
    int textLengthLimit() const { return m_textLengthLimit; }
    void setTextLengthLimit(int limit) { m_textLengthLimit = limit; }
    ValueChangedBlock valueChangedBlock() const { return m_valueChangedBlock; }
    void setValueChangedBlock(ValueChangedBlock block) { m_valueChangedBlock = std::move(block); }

    // Not owned; forgotten when its object goes.
    template <class D>
        requires std::derived_from<D, QObject> && std::derived_from<D, QZRNormalInpoutViewDelegate>
    void setDelegate(D* delegate) { m_delegate.set(delegate); }
    QZRNormalInpoutViewDelegate* delegate() const { return m_delegate.get(); }

    void showWarnMessage(const QString& message);
    void ovrin_dismissWarnMessage();
    void ovrin_showRedErrorLineAndShake();
    void ovrin_dismissRedErrorLine();
    void reset();
    void ovrin_onTextFieldBecomeFirstResponder();
    void ovrin_onTextFieldResignFirstResponder();
    // The caption 5 + nameOffsetY below the top, the field fieldOffsetY below the caption;
    // laid out at once.
    void ovrin_handleNameLabelOffsetY(double nameOffsetY, double fieldOffsetY);
    // The eye button of a password input: selected shows the text.
    void ovrin_onChangePwdVisable(platform::Button* button);
    // Runs for every edit the user makes.
    void ovrin_textFieldDidTextValueChanged(platform::TextField* field);

    bool shouldBeginEditing(platform::TextField& field) override;
    void didBeginEditing(platform::TextField& field) override;
    bool shouldEndEditing(platform::TextField& field) override;
    void didEndEditing(platform::TextField& field) override;
    bool shouldChangeText(platform::TextField& field, const platform::TextChange& change) override;
    void didChangeSelection(platform::TextField& field) override;
    bool shouldClear(platform::TextField& field) override;
    bool shouldReturn(platform::TextField& field) override;

protected:
    struct Unbuilt {};
    OVRINNomalInputViewzqv(Unbuilt, QWidget* parent);
    // Builds and lays out the four parts, then reset().
    virtual void onInitView();

private:
    platform::TextField* m_textField = nullptr;
    platform::Label* m_nameLabel = nullptr;
    platform::Label* m_warnMsgLabel = nullptr;
    platform::View* m_lineView = nullptr;
    bool m_nameLabelAlwaysShow = false;
    bool m_showBorderWhenEditing = false;
    int m_textLengthLimit = 0;
    ValueChangedBlock m_valueChangedBlock;
    platform::WeakDelegate<QZRNormalInpoutViewDelegate> m_delegate;
};
