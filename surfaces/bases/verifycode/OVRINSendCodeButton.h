#pragma once

#include "platform/ui/view/Button.h"
#include "user/core/session/OVRINUserNetServicezqv.h"

#include <QColor>
#include <QFont>
#include <functional>
#include <memory>

namespace platform {
class Timer;
}

// The send button beside a verification-code input. A tap asks the server to send a code
// to the destination given with updateDest; a phone ("code-number") shorter than the
// region's length is said to be invalid and nothing is sent. While the answer comes the
// button waits under the page's spinner; a code sent, it counts a minute down ("59 s" ...)
// and then offers to send again. A send the server refuses for its destination (632) is said
// where the input says its warnings; another failure over the page. The typed code itself is
// not checked here. A new destination ends the countdown of the old one: its code can be
// asked for at once.
class OVRINSendCodeButton : public platform::Button {
    Q_OBJECT
public:
    // The title before the first code, its colour and font; made and destroyed where the
    // timer's type is known.
    OVRINSendCodeButton(const QString& title, const QColor& titleColor, const QFont& font, QWidget* parent = nullptr);
    ~OVRINSendCodeButton() override;

    // Where the code goes: a phone ("code-number") or an e-mail address.
    void updateDest(const QString& dest, AccountKind kind = AccountKind::Phone);
    QString dest() const { return m_dest; }
    AccountKind kind() const { return m_kind; }

    // Where a warning about the destination is said (under the input).
    void setWarningBlock(std::function<void(const QString& message)> block) { m_warningBlock = std::move(block); }
    // Asked before a send: false sends nothing (the page has said why at its field).
    void setDestinationCheck(std::function<bool()> check) { m_destinationCheck = std::move(check); }
    // Runs when a send goes out, after the destination was found sound.
    void setSendingBlock(std::function<void()> block) { m_sendingBlock = std::move(block); }
    // Runs after the server accepted to send a code.
    void setCodeSentBlock(std::function<void()> block) { m_codeSentBlock = std::move(block); }

    // What a tap does.
    void sendCode();
    // Starts the countdown as if a code had just been sent (a page whose first code was sent
    // before it opened).
    void startCountdown();
    bool isCountingDown() const;
    // The width that holds each of its titles (the first, "Resend", the countdown) whole in
    // its font, and at least `least`: a language's longer title widens the button instead
    // of being cut.
    int fittingWidth(int least) const;

private:
    void countdownStep();
    void showSendTitle(const QString& title);
    void warn(const QString& message);

    QString m_firstTitle;
    QString m_dest;
    AccountKind m_kind = AccountKind::Phone;
    int m_secondsLeft = 0;
    std::unique_ptr<platform::Timer> m_countdown;
    std::function<void(const QString&)> m_warningBlock;
    std::function<bool()> m_destinationCheck;
    std::function<void()> m_sendingBlock;
    std::function<void()> m_codeSentBlock;
};
