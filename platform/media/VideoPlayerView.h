#pragma once

// A video player view: plays a recording from its address through the media engine
// (Qt Multimedia), draws the current picture aspect-fit on black, and carries a
// title and a tool bar (play/pause, a seek bar, the time). A touch on the bar or a drag
// of its knob takes the recording there when the finger lifts, playing or paused. In its
// small style the controls are hidden and the picture ignores touches, as for the floating
// window.

#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/View.h"

#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <QTimer>
#include <memory>

namespace platform {
class Button;
class MediaPlayback;
class Label;
class Slider;
} // namespace platform

namespace platform {

class VideoPlayerView : public View {
    Q_OBJECT
public:
    explicit VideoPlayerView(const QRect& frame, QWidget* parent = nullptr);
    ~VideoPlayerView() override;

    void setTitle(const platform::AttributedString& title);
    platform::AttributedString title() const { return m_title; }
    // The address being played; empty when none (also after stop with clearing).
    QString videoUrl() const { return m_videoUrl; }
    void setVideoUrl(const QString& url);

    void play();
    void pause();
    // Stops playback; the address stays unless cleared with setVideoUrl("").
    void stop();
    void seekTo(qint64 positionMs);

    bool isPlaying() const;
    // The media could not be loaded (the address failed or answered no media) and is not
    // being loaded again; play() loads it again.
    bool hasFailed() const { return m_loadFailed && !isRetrying(); }
    // A failed load is tried again on its own a few times, each after a longer pause.
    bool isRetrying() const;
    qint64 position() const;
    qint64 duration() const;
    // The picture shown last; null before the first.
    QImage currentFrame() const { return m_frame; }
    qint64 framesShown() const { return m_framesShown; }

    // Small: controls hidden, touches ignored; normal: both back.
    void setSmallStyle(bool small);
    bool isSmallStyle() const { return m_small; }

    platform::Button* playButton() const { return m_playButton; }
    platform::Slider* slider() const { return m_slider; }
    platform::Label* titleLabel() const { return m_titleLabel; }

signals:
    void frameShown();
    void positionChanged(qint64 positionMs);
    void playingChanged(bool playing);
    // The recording played to its end.
    void ended();
    void failed(const QString& reason);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // At the end of its media the player stops and plays or seeks no more from there: the
    // media is loaded again, to start at the position given once it is ready.
    bool reloadIfEnded(qint64 positionMs);
    // Loads the address again, playing when play was asked for last.
    void reload();
    void loadFailed();
    // Makes the player on first use; false when the media engine cannot be loaded.
    bool ensurePlayer();

    void layoutControls();
    // The knob (unless a finger holds it) and the time at the position.
    void showPosition(qint64 positionMs);
    void updateTime();

    // Made with the first address; none before, or when the media engine cannot be loaded.
    std::unique_ptr<MediaPlayback> m_player;
    QString m_videoUrl;
    qint64 m_pendingPosition = -1; // where a reloaded media starts
    qint64 m_seekTarget = -1;      // the position asked for last, until the player is there
    QElapsedTimer m_seekClock;     // since that seek
    bool m_playWanted = false;     // play was asked for last, not pause or stop
    bool m_loadFailed = false;
    int m_retries = 0;             // automatic loads since the last that worked
    QTimer* m_retryTimer = nullptr;
    platform::AttributedString m_title;
    QImage m_frame;
    qint64 m_framesShown = 0;
    bool m_small = false;
    platform::View* m_toolBar = nullptr;
    platform::Button* m_playButton = nullptr;
    platform::Slider* m_slider = nullptr;
    platform::Label* m_timeLabel = nullptr;
    platform::Label* m_titleLabel = nullptr;
};

} // namespace platform
