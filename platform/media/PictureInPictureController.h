#pragma once

// Picture-in-picture for a sample-buffer display layer: a small window that floats above
// every other window (the app's too) and keeps showing the layer's pictures while the app
// shows other screens or is in the background. The window has a close button (stops),
// a restore button (asks the delegate to bring the app's screen back, then stops) and a
// play/pause button (reported to the playback delegate, which decides).

#include "platform/media/SampleBufferDisplayLayer.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <chrono>
#include <functional>
#include <limits>

class QWidget;

namespace platform::media {

class PictureInPictureController;

// What the window asks about playback. A live stream answers a range from zero with no end.
class PictureInPictureSampleBufferPlaybackDelegate {
public:
    struct TimeRange {
        double start = 0;
        double duration = std::numeric_limits<double>::infinity();
    };
    virtual ~PictureInPictureSampleBufferPlaybackDelegate() = default;
    virtual void setPlaying(PictureInPictureController& controller, bool playing) = 0;
    virtual TimeRange timeRangeForPlayback(PictureInPictureController& controller) = 0;
    virtual bool isPlaybackPaused(PictureInPictureController& controller) = 0;
    virtual void didTransitionToRenderSize(PictureInPictureController& controller, const QSize& size) = 0;
    virtual void skipByInterval(PictureInPictureController& controller, std::chrono::milliseconds interval,
                                std::function<void()> completion) = 0;
};

class PictureInPictureControllerDelegate {
public:
    virtual ~PictureInPictureControllerDelegate() = default;
    virtual void pictureInPictureControllerWillStart(PictureInPictureController& controller) { Q_UNUSED(controller); }
    virtual void pictureInPictureControllerDidStart(PictureInPictureController& controller) { Q_UNUSED(controller); }
    virtual void pictureInPictureControllerFailedToStart(PictureInPictureController& controller, const QString& error) {
        Q_UNUSED(controller);
        Q_UNUSED(error);
    }
    virtual void pictureInPictureControllerWillStop(PictureInPictureController& controller) { Q_UNUSED(controller); }
    virtual void pictureInPictureControllerDidStop(PictureInPictureController& controller) { Q_UNUSED(controller); }
    // The user asked for the app's screen back; call the completion with whether it was.
    virtual void restoreUserInterfaceForStop(PictureInPictureController& controller,
                                             std::function<void(bool restored)> completion) {
        Q_UNUSED(controller);
        completion(true);
    }
};

class PictureInPictureController : public QObject {
    Q_OBJECT
public:
    // The content: the layer whose pictures the window shows and the playback delegate
    // (not owned; it outlives the controller).
    struct ContentSource {
        QPointer<SampleBufferDisplayLayer> layer;
        PictureInPictureSampleBufferPlaybackDelegate* playbackDelegate = nullptr;
    };

    static bool isPictureInPictureSupported();
    // The window's size.
    static constexpr QSize kWindowSize{144, 256};

    explicit PictureInPictureController(ContentSource contentSource, QObject* parent = nullptr);
    ~PictureInPictureController() override;

    void setDelegate(PictureInPictureControllerDelegate* delegate) { m_delegate = delegate; }
    // Starts by itself when the app goes to the background while the layer shows pictures.
    bool canStartPictureInPictureAutomaticallyFromInline() const { return m_automatic; }
    void setCanStartPictureInPictureAutomaticallyFromInline(bool automatic) { m_automatic = automatic; }

    bool isPictureInPicturePossible() const;
    bool isPictureInPictureActive() const { return m_window != nullptr; }
    void startPictureInPicture();
    void stopPictureInPicture();
    // The restore button's action: asks the delegate, then stops.
    void restoreUserInterface();
    // The play/pause button's action.
    void togglePlaying();

    // A notice the window shows over a darkened picture in place of the playback controls
    // (a live stream that ended); empty shows the picture and the controls again. Kept for
    // a window started later.
    void setNotice(const QString& notice);
    const QString& notice() const { return m_notice; }

    // The floating window while active (for tests to look at).
    QWidget* window() const;

private:
    class Window;
    ContentSource m_source;
    PictureInPictureControllerDelegate* m_delegate = nullptr;
    bool m_automatic = false;
    Window* m_window = nullptr;
    QString m_notice;
};

} // namespace platform::media
