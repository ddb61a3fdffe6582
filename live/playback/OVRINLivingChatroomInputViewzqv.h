#pragma once

// The playback room's bottom bar: the message field (Send on return), the quiz button and
// the like button with its count. It sends nothing itself: the host gets the text, each
// like and each quiz tap through its callbacks.

#include "platform/ui/view/View.h"

#include <functional>

namespace platform {
class Button;
class Label;
class TextField;
} // namespace platform

class OVRINLivingChatroomInputViewzqv : public platform::View {
    Q_OBJECT
public:
    static constexpr int kHeight = 76;

    explicit OVRINLivingChatroomInputViewzqv(QWidget* parent = nullptr);

    std::function<void(const QString& text)> messageBlock;
    std::function<void()> answerBlock;
    std::function<void()> likeBlock;

    bool banStatus = false;
    void setBanStatus(bool ban) { banStatus = ban; }
    qint64 repeatableSupportCount() const { return m_repeatableSupportCount; }
    void setRepeatableSupportCount(qint64 count);

    platform::TextField* input() const { return m_input; }
    platform::Button* answerB() const { return m_answerB; }
    platform::Button* likeB() const { return m_likeB; }
    platform::Label* likeNumL() const { return m_likeNumL; }

    void send();
    void like();

private:
    platform::TextField* m_input = nullptr;
    platform::Button* m_answerB = nullptr;
    platform::Button* m_likeB = nullptr;
    platform::Label* m_likeNumL = nullptr;
    qint64 m_repeatableSupportCount = -1;
};
