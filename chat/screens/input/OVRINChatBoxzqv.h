#pragma once

#include "chat/core/emoji/OVRINEmotionzqv.h"
#include "chat/screens/input/QZRChatBoxDelegate.h"
#include "platform/ui/view/TextView.h"
#include "platform/ui/view/View.h"

#include <QPointer>

namespace platform {
class Button;
}
class OVRINChatRecordingViewzqv;

// The input row at the bottom of a conversation: voice button (or, while editing an own
// message, a close button), text view, emoji button and picture-or-send button. It keeps
// the input status and the quote and edit modes, and hands every action to its delegate;
// it knows neither the network nor the conversation. The emoji panel of the same
// conversation reaches it directly (insertEmotion, deleteBackward, sendMessage).
class OVRINChatBoxzqv : public platform::View, public platform::TextViewDelegate {
    Q_OBJECT
public:
    OVRINChatBoxzqv();

    // 80 on phones with a bottom safe area, else 62; 62 above an open panel.
    static double boxHeight();
    static double boxPopupHeight();

    template <class D>
        requires std::derived_from<D, QObject> && std::derived_from<D, QZRChatBoxDelegate>
    void setDelegate(D* delegate) {
        m_delegateObject = delegate;
        m_delegate = delegate;
    }
    QZRChatBoxDelegate* delegate() const { return m_delegateObject ? m_delegate : nullptr; }

    OVRINChatBoxStatus status() const { return m_status; }
    void setStatus(OVRINChatBoxStatus status) { m_status = status; }
    bool quoteFlag() const { return m_quoteFlag; }
    bool isEditing() const;

    void startQuote();
    void endQuote();
    void ovrin_startEditWithContent(const QString& content);
    // Ends editing of the text (the keyboard goes).
    void resignTextInput();
    void setBanned(const QString& placeholder);

    // The emoji panel's three actions.
    void emotionDidSelected(const OVRINEmotionzqv& emotion);
    void ovrin_deleteBtnClicked();
    void sendMessage();

    // The controls.
    void voiceButtonDown();
    void faceButtonDown();
    void moreButtonDown();
    void closeButtonDown();

    platform::TextView* textView() const { return m_textView; }
    platform::View* container() const { return m_container; }
    platform::Button* voiceButton() const { return m_voiceButton; }
    platform::Button* closeButton() const { return m_closeButton; }
    platform::Button* faceButton() const { return m_faceButton; }
    platform::Button* moreButton() const { return m_moreButton; }
    OVRINChatRecordingViewzqv* recordingView() const { return m_recordingView; }

    // TextViewDelegate.
    bool shouldBeginEditing(platform::TextView& view) override;
    void didBeginEditing(platform::TextView& view) override;
    void didChange(platform::TextView& view) override;
    bool shouldChangeText(platform::TextView& view, const platform::TextChange& change) override;

protected:
    void layoutSubviews() override;

private:
    void sendSequence();
    void textDidChange();
    void updateCorners();

    OVRINChatBoxStatus m_status = OVRINChatBoxStatus::Normal;
    bool m_quoteFlag = false;
    QPointer<QObject> m_delegateObject;
    QZRChatBoxDelegate* m_delegate = nullptr;
    platform::View* m_container = nullptr;
    platform::TextView* m_textView = nullptr;
    platform::Button* m_voiceButton = nullptr;
    platform::Button* m_closeButton = nullptr;
    platform::Button* m_faceButton = nullptr;
    platform::Button* m_moreButton = nullptr;
    OVRINChatRecordingViewzqv* m_recordingView = nullptr;
    bool m_changing = false;
};
