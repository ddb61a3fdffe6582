#pragma once

#include "surfaces/bases/verifycode/OVRINSendCodeButton.h"
#include "funding/core/withdraw/OVRINDrawAuthInputCellModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <functional>

namespace platform {
class Button;
class Label;
class TextField;
class View;
} // namespace platform

// One row of a beneficiary form, built once from its row model and keeping what the user
// typed: a title over a boxed input (typed, or a picker that opens on a tap), the row's
// tip under it; the information tip; the gender choice (nothing chosen until the user
// chooses); the phone, a calling-code button ("+44") before the number; the SMS code with
// its send button. Changes go to the row's action, or to the form's callbacks for the rows
// the form handles itself (phone, gender, code, pickers). The code row's send button is the
// shared OVRINSendCodeButton, its warnings under the field, the previous one cleared as a
// send goes out.
class OVRINDrawAuthInputCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINDrawAuthInputCellzqv(Style style = Style::Default, const QString& reuseIdentifier = QString());
    ~OVRINDrawAuthInputCellzqv() override;

    struct Callbacks {
        std::function<void(unsigned rowType)> pick;
        // The phone as calling code, "-", number, after every change of either.
        std::function<void(const QString& value)> phone;
        // The calling-code button was tapped.
        std::function<void()> callingCode;
        std::function<void(const QString& value)> code;
        // After every change the user makes to the row's text.
        std::function<void(unsigned rowType)> edited;
    };
    // Builds the row's views; only the first call builds.
    void configure(const OVRINDrawAuthInputCellModelPtr& row, const QString& value, const Callbacks& callbacks);
    // Shows a picked value (pickers) or a value set by the form.
    void showValue(const QString& value);
    // The phone row: the calling code picked (without "+"), reported with the number.
    void setCallingCode(const QString& code);
    QString callingCode() const { return m_callingCode; }
    // Shows a warning under the input (empty hides it); the row takes the height it needs.
    void showWarning(const QString& message);
    // The code row: where its send button has the code sent, a phone ("44-7700900123").
    void updateDest(const QString& dest);
    QString dest() const { return m_dest; }
    // The send button's action (OVRINSendCodeButton::sendCode).
    void sendCode();
    // The code row after a code was sent: the send button counts a minute down ("59 s" ...)
    // and then offers to send again.
    void startCountdown();
    bool isCountingDown() const;

    OVRINDrawAuthInputCellModelPtr row() const { return m_row; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* warningLabel() const { return m_warnLabel; }
    platform::TextField* textField() const { return m_field; }
    platform::Button* pickerButton() const { return m_picker; }
    OVRINSendCodeButton* sendButton() const { return m_send; }
    platform::Button* callingCodeButton() const { return m_callingCodeButton; }

private:
    void layOut(QWidget* input, double height);
    void buildCallingCode(const QString& phone);
    void reportPhone();

    OVRINDrawAuthInputCellModelPtr m_row;
    Callbacks m_callbacks;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_tipLabel = nullptr;
    platform::Label* m_warnLabel = nullptr;
    platform::TextField* m_field = nullptr;
    platform::Button* m_picker = nullptr;
    OVRINSendCodeButton* m_send = nullptr;
    platform::Button* m_callingCodeButton = nullptr;
    QString m_callingCode;
    // Where the send button sends (kept for a button built later).
    QString m_dest;
};
