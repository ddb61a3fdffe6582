#pragma once

// A centred alert asking for one line of text: a title, a grey field box with a clear
// icon, and Cancel and Confirm side by side. Confirm closes the alert and then hands the
// field's text (as it stands, maybe empty) to the caller; Cancel and a tap on the backdrop
// only close it. Lifted above the keyboard while the field is being typed into. Built
// once, when made.

#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <functional>

namespace platform {
class Button;
class Label;
class TextField;
} // namespace platform

class OVRINTextFieldAlertViewzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    // The phone's back closes the view as its close button does, whatever the backdrop does.
    void cancelOnBack() override { doDismissAlertAndSheetView(); }
    using ConfirmBlock = std::function<void(const QString& text)>;

    static OVRINTextFieldAlertViewzqv* viewWithTitle(const QString& title, const QString& text,
                                                     const QString& placeholder, ConfirmBlock confirmBlock);
    OVRINTextFieldAlertViewzqv(const QString& title, const QString& text, const QString& placeholder,
                               ConfirmBlock confirmBlock);

    // The alert is 60 points narrower than the screen's shorter side.
    double widthAdaptePercent() const override;

    QString title() const { return m_title; }
    QString text() const { return m_text; }
    QString placeholder() const { return m_placeholder; }
    ConfirmBlock confirmBlock() const { return m_confirmBlock; }

    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::View* textFieldContainer() const { return m_textFieldContainer; }
    platform::TextField* textField() const { return m_textField; }
    // The clear icon at the field's right.
    platform::View* clearView() const { return m_clearView; }
    platform::Button* cancelButton() const { return m_cancelButton; }
    platform::Button* confirmButton() const { return m_confirmButton; }

private:
    void ovrin_setupViews();

    QString m_title;
    QString m_text;
    QString m_placeholder;
    ConfirmBlock m_confirmBlock;
    platform::Label* m_titleLabel = nullptr;
    platform::View* m_textFieldContainer = nullptr;
    platform::TextField* m_textField = nullptr;
    platform::View* m_clearView = nullptr;
    platform::Button* m_cancelButton = nullptr;
    platform::Button* m_confirmButton = nullptr;
};
