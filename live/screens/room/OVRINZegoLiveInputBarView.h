#pragma once

// The text entry of the real-time room: a rounded field with the text input and an emoji
// button that switches between the system keyboard and the app's expression keyboard. It
// decides what may be typed: the host, and everybody while the room's ban status is set,
// ASCII text (letters, digits, blanks, punctuation, no emoji); any other viewer emoji
// only. The Send key hands the text to the room; what becomes of it is the room's business.

#include "platform/ui/view/TextField.h"
#include "platform/ui/view/View.h"

#include <QPointer>
#include <functional>

namespace platform {
class Button;
}
class OVRINActionDisabledTextFieldzqv;

class OVRINZegoLiveInputBarView : public platform::View, public platform::TextFieldDelegate {
    Q_OBJECT
public:
    // The shared expression keyboard of the app (the room chat's), when it is installed:
    // an input view that types into the responder it is given and sends through the
    // callback it is given.
    struct ExpressionKeyboard {
        std::function<QWidget*()> keyboard;
        std::function<void(QWidget* keyboard, platform::TextField* responder)> setInputResponder;
        std::function<void(QWidget* keyboard, std::function<void(const QString&)> send)> setMessageBlock;
    };
    static ExpressionKeyboard& expressionKeyboardSource();

    OVRINZegoLiveInputBarView();

    // Also becomes the expression keyboard's send callback.
    void setSendBlock(std::function<void(const QString& text)> block);
    const std::function<void(const QString&)>& sendBlock() const { return m_sendBlock; }

    bool isHoster() const { return m_isHoster; }
    void setIsHoster(bool hoster) { m_isHoster = hoster; }
    bool banStatus() const { return m_banStatus; }
    void setBanStatus(bool banStatus) { m_banStatus = banStatus; }
    bool isExpressionKeyboard() const { return m_isExpressionKeyboard; }

    void changeToExpressionKeyboard();
    void changeToDefaultKeyboard();

    OVRINActionDisabledTextFieldzqv* input() const { return m_input; }
    platform::Button* emojiButton() const { return m_emojiButton; }

    // Whether the replacement may go in, for a host or ban status (text) or else (emoji).
    static bool acceptsReplacement(const QString& replacement, bool textAllowed);

    bool shouldChangeText(platform::TextField& field, const platform::TextChange& change) override;
    bool shouldReturn(platform::TextField& field) override;

protected:
    void layoutSubviews() override;

private:
    void setupViews();

    OVRINActionDisabledTextFieldzqv* m_input = nullptr;
    platform::View* m_fieldBackground = nullptr;
    platform::Button* m_emojiButton = nullptr;
    QPointer<QWidget> m_expressionKeyboard;
    std::function<void(const QString&)> m_sendBlock;
    bool m_isExpressionKeyboard = false;
    bool m_isHoster = false;
    bool m_banStatus = false;
};
