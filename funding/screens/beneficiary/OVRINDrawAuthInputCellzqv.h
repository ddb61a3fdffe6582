#pragma once

#include "funding/core/withdraw/OVRINDrawAuthInputCellModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <functional>
#include <memory>

namespace platform {
class Button;
class Label;
class TextField;
class Timer;
class View;
} // namespace platform

// One row of a beneficiary form, built once from its row model and keeping what the user
// typed: a title over a boxed input (typed, or a picker that opens on a tap), the row's
// tip under it; the information tip; the gender choice (nothing chosen until the user
// chooses); the SMS code with its send button. Changes go to the row's action, or to the
// form's callbacks for the rows the form handles itself (phone, gender, code, pickers).
class OVRINDrawAuthInputCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    ~OVRINDrawAuthInputCellzqv() override;

    struct Callbacks {
        std::function<void(unsigned rowType)> pick;
        std::function<void(const QString& value)> phone;
        std::function<void(const QString& value)> code;
        std::function<void()> sendCode;
    };
    // Builds the row's views; only the first call builds.
    void configure(const OVRINDrawAuthInputCellModelPtr& row, const QString& value, const Callbacks& callbacks);
    // Shows a picked value (pickers) or a value set by the form.
    void showValue(const QString& value);
    // Shows a warning under the input (empty hides it).
    void showWarning(const QString& message);
    // The code row after a code was sent: the send button counts a minute down ("59 s" ...)
    // and then offers to send again.
    void startCountdown();
    bool isCountingDown() const;

    OVRINDrawAuthInputCellModelPtr row() const { return m_row; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::TextField* textField() const { return m_field; }
    platform::Button* pickerButton() const { return m_picker; }
    platform::Button* sendButton() const { return m_send; }

private:
    void layOut(QWidget* input, double height);
    void countdownStep();
    void showSendTitle(const QString& title);

    OVRINDrawAuthInputCellModelPtr m_row;
    Callbacks m_callbacks;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_tipLabel = nullptr;
    platform::Label* m_warnLabel = nullptr;
    platform::TextField* m_field = nullptr;
    platform::Button* m_picker = nullptr;
    platform::Button* m_send = nullptr;
    int m_secondsLeft = 0;
    std::unique_ptr<platform::Timer> m_countdown;
};
