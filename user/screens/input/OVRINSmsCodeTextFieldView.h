#pragma once

#include "ui/input/OVRINTextFieldView.h"
#include "user/core/session/OVRINUserNetServicezqv.h"

#include <functional>
#include <memory>

namespace platform {
class Button;
class Timer;
}

// The verification-code input: a number field with a send button on the right. The
// button asks the server to send a code to the destination given with updateDest, then
// counts down a minute ("59 s" ...) before it offers to send again. A refused send (632)
// shows the server's message under the field; other failures show it as a notice. The
// typed code itself is not checked here.
class OVRINSmsCodeTextFieldView : public OVRINTextFieldView {
    Q_OBJECT
public:
    explicit OVRINSmsCodeTextFieldView(QWidget* parent = nullptr);
    ~OVRINSmsCodeTextFieldView() override;

    // Where the code goes: a phone ("code-number") or an e-mail address.
    void updateDest(const QString& dest, AccountKind kind);
    QString dest() const { return m_dest; }
    AccountKind kind() const { return m_kind; }

    // Runs after the server accepted to send a code.
    void setCodeSentBlock(std::function<void()> block) { m_codeSentBlock = std::move(block); }
    // Starts the countdown as if a code had just been sent (a page whose first code was
    // sent before it opened).
    void startCountdown();
    bool isCountingDown() const;

    platform::Button* sendButton() const { return m_sendButton; }

protected:
    void setRightView() override;

private:
    void sendCode();
    void countdownStep();
    void showSendTitle(const QString& title);

    platform::Button* m_sendButton = nullptr;
    QString m_dest;
    AccountKind m_kind = AccountKind::Phone;
    int m_secondsLeft = 0;
    std::unique_ptr<platform::Timer> m_countdown;
    std::function<void()> m_codeSentBlock;
};
