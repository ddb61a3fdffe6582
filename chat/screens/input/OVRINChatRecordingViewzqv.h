#pragma once

#include "platform/ui/view/View.h"

#include <QPointer>
#include <QTimer>

namespace platform {
class Button;
class ImageView;
class Label;
}
class OVRINChatBoxzqv;

// Covers the input row while a voice message is recorded: delete, a seconds counter, a
// recording picture and send. It records nothing itself: it tells the bar's delegate of
// start, cancel and stop, and stops by itself 60 seconds after the start.
class OVRINChatRecordingViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINChatRecordingViewzqv();

    void setChatBox(OVRINChatBoxzqv* box) { m_chatBox = box; }
    OVRINChatBoxzqv* chatBox() const { return m_chatBox; }

    void start();
    void ovrin_deleteAction();
    void ovrin_sendAction();
    void ovrin_resetTimer();
    // One second of recording (run by the timer; tests call it for a second that passed).
    void tick();

    qint64 count() const { return m_count; }
    bool isTicking() const { return m_timer.isActive(); }
    platform::Button* deleteButton() const { return m_deleteButton; }
    platform::Button* sendButton() const { return m_sendButton; }
    platform::Label* timeLabel() const { return m_timeLabel; }

protected:
    void layoutSubviews() override;

private:
    QPointer<OVRINChatBoxzqv> m_chatBox;
    platform::Button* m_deleteButton = nullptr;
    platform::Button* m_sendButton = nullptr;
    platform::Label* m_timeLabel = nullptr;
    platform::ImageView* m_voiceImageView = nullptr;
    QTimer m_timer;
    qint64 m_count = 0;
};
