#pragma once

#include "surfaces/bases/verifycode/OVRINSendCodeButton.h"
#include "ui/input/OVRINTextFieldView.h"
#include "user/core/session/OVRINUserNetServicezqv.h"

#include <functional>

// The verification-code input: a number field with the code send button on the right
// (OVRINSendCodeButton), whose warnings show under the field.
class OVRINSmsCodeTextFieldView : public OVRINTextFieldView {
    Q_OBJECT
public:
    explicit OVRINSmsCodeTextFieldView(QWidget* parent = nullptr);
    ~OVRINSmsCodeTextFieldView() override;

    // Where the code goes: a phone ("code-number") or an e-mail address.
    void updateDest(const QString& dest, AccountKind kind) { m_sendButton->updateDest(dest, kind); }
    QString dest() const { return m_sendButton->dest(); }
    AccountKind kind() const { return m_sendButton->kind(); }

    // Runs after the server accepted to send a code.
    void setCodeSentBlock(std::function<void()> block) { m_sendButton->setCodeSentBlock(std::move(block)); }
    // Starts the countdown as if a code had just been sent (a page whose first code was
    // sent before it opened).
    void startCountdown() { m_sendButton->startCountdown(); }
    bool isCountingDown() const { return m_sendButton->isCountingDown(); }

    OVRINSendCodeButton* sendButton() const { return m_sendButton; }

protected:
    void setRightView() override;

private:
    OVRINSendCodeButton* m_sendButton = nullptr;
};
