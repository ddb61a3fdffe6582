#pragma once

#include "chat/core/media/QZRRecordManagerDelegate.h"
#include "platform/ui/view/View.h"

#include <QString>

class QTimer;
namespace platform {
class Button;
class ImageView;
class Label;
class ProgressBar;
} // namespace platform

// The full-page player of a sound file of the file preview: icon, name, a play and pause
// button, the progress, and under it the time played and the duration. It plays through the voice manager, so it stops a
// voice message playing in the conversation and one sound plays at a time. WAV files and
// the compressed kinds the media engine decodes (MP3, AAC, Ogg) play as they are, an AMR
// file as the WAV it is turned into; a sound the manager cannot play leaves the button as
// it is.
class OVRINChatAudioViewzqv : public platform::View, public QZRRecordManagerDelegate {
    Q_OBJECT
public:
    explicit OVRINChatAudioViewzqv(const QRect& frame);
    ~OVRINChatAudioViewzqv() override;

    void setAudioName(const QString& name);
    QString audioName() const { return m_audioName; }
    // Keeps the path and shows the file's duration.
    void setAudioPath(const QString& path);
    QString audioPath() const { return m_audioPath; }

    // The play button: play, pause or resume.
    void beginPlay();
    void playProgress();
    void ovrin_voiceDidPlayFinished() override;
    void releaseTimer();
    bool isTimerRunning() const;

    platform::Button* playBtn() const { return m_playBtn; }
    platform::ProgressBar* progressV() const { return m_progressV; }
    platform::Label* nameLabel() const { return m_nameLabel; }
    platform::Label* endTimeLabel() const { return m_endTimeLabel; }
    // The time played so far, in whole seconds.
    platform::Label* playedTimeLabel() const { return m_playedTimeLabel; }

private:
    void setSubView(const QRect& frame);
    QString playablePath() const;

    QString m_audioName;
    QString m_audioPath;
    platform::ImageView* m_icon = nullptr;
    platform::Label* m_nameLabel = nullptr;
    platform::Button* m_playBtn = nullptr;
    platform::ProgressBar* m_progressV = nullptr;
    platform::Label* m_endTimeLabel = nullptr;
    platform::Label* m_playedTimeLabel = nullptr;
    QTimer* m_timer = nullptr;
    bool m_playing = false;
};
