#pragma once

#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <functional>
#include <memory>

namespace platform {
class Button;
class Label;
class Timer;
}
class VerificationCodeBoxes;

// The verification-code page of the account-deletion and account-manager feedback forms:
// a list page whose header says where the code went and holds the boxed code input, a
// resend button (a minute after the page opens) and the submit button, enabled while the
// code has all its digits. The caller sends the first code before opening the page; the
// submit button hands the code and the channel ("PHONE" while the user has a phone, else
// "EMAIL") to submitBlock.
class OVRINCommonCodeControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    enum class Form { AccountDeletion = 0, AgentFeedback = 1 };
    using SubmitBlock = std::function<void(const QString& code, const QString& channelType)>;

    OVRINCommonCodeControllerzqv();
    ~OVRINCommonCodeControllerzqv() override;

    Form type = Form::AccountDeletion;
    SubmitBlock submitBlock;

    VerificationCodeBoxes* codeBoxes() const { return m_boxes; }
    platform::Button* resendButton() const { return m_resend; }
    platform::Button* submitButton() const { return m_submit; }
    platform::Label* destLabel() const { return m_destLabel; }

protected:
    void viewDidLoad() override;

private:
    void buildHeader();
    void startCountdown(int seconds);
    void countdownStep();
    void resend();

    VerificationCodeBoxes* m_boxes = nullptr;
    platform::Button* m_resend = nullptr;
    platform::Button* m_submit = nullptr;
    platform::Label* m_destLabel = nullptr;
    int m_secondsLeft = 0;
    std::unique_ptr<platform::Timer> m_countdown;
};
