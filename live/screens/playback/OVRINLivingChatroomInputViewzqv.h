#pragma once

// The playback room's bottom bar: the message field with the expression-keyboard button,
// the quiz button and the like button with its count. It sends nothing itself: the host
// gets the text, each like and each quiz tap through its callbacks.
//
// Who may type what: the room's hosts, and everybody while the record's ban status is on,
// type ASCII text on the system keyboard; any other viewer types through the expression
// keyboard and only emoji go in. The emoji button brings the expression keyboard up (and
// down again) in both modes; it types into the visible field. The field offers no paste.

#include "platform/ui/view/TextField.h"
#include "platform/ui/view/View.h"

#include <QPointer>
#include <functional>

namespace platform {
class Button;
class Label;
class ViewController;
} // namespace platform
class OVRINActionDisabledTextFieldzqv;

class OVRINLivingChatroomInputViewzqv : public platform::View, public platform::TextFieldDelegate {
    Q_OBJECT
public:
    static constexpr int kHeight = 76;

    explicit OVRINLivingChatroomInputViewzqv(QWidget* parent = nullptr);

    // Also the expression keyboard's send callback.
    void setMessageBlock(std::function<void(const QString& text)> block);
    std::function<void()> answerBlock;
    std::function<void()> likeBlock;
    // The tips show on this controller's view.
    void setWeakSuperVC(platform::ViewController* controller) { m_weakSuperVC = controller; }

    bool isHoster() const { return m_isHoster; }
    void setIsHoster(bool hoster);
    bool banStatus() const { return m_banStatus; }
    void setBanStatus(bool ban);
    // True while the field types through the expression keyboard.
    bool usesExpressionKeyboard() const;

    qint64 repeatableSupportCount() const { return m_repeatableSupportCount; }
    void setRepeatableSupportCount(qint64 count);
    // Plays one rising heart per like on the room page; the room sets it.
    std::function<void()> likeAnimationBlock;

    platform::TextField* input() const;
    platform::TextField* hiddenInput() const { return m_hiddenInput; }
    platform::Button* emojiB() const { return m_emojiB; }
    platform::Button* answerB() const { return m_answerB; }
    platform::Button* likeB() const { return m_likeB; }
    platform::Label* likeNumL() const { return m_likeNumL; }

    // The return key: the field's text to the host, as it stands.
    void send();
    void like();
    // The emoji button.
    void toggleExpressionKeyboard();

    // Whether a replacement may go in: ASCII text when text is allowed, else emoji only.
    static bool acceptsReplacement(const QString& replacement, bool textAllowed);

    bool shouldChangeText(platform::TextField& field, const platform::TextChange& change) override;
    bool shouldReturn(platform::TextField& field) override;

private:
    void chooseKeyboard();
    // The shared keyboard, bound to type into the visible field.
    QWidget* expressionKeyboard();

    OVRINActionDisabledTextFieldzqv* m_input = nullptr;
    platform::TextField* m_hiddenInput = nullptr;
    platform::Button* m_emojiB = nullptr;
    platform::Button* m_answerB = nullptr;
    platform::Button* m_likeB = nullptr;
    platform::Label* m_likeNumL = nullptr;
    QPointer<platform::ViewController> m_weakSuperVC;
    std::function<void(const QString&)> m_messageBlock;
    bool m_isHoster = false;
    bool m_banStatus = false;
    qint64 m_repeatableSupportCount = -1;
};
