// The room's video surface and picture-in-picture.

#include "live/core/engine/OVRINZegoLiveManager.h"
#include "live/screens/room/OVRINLiveViewController.h"
#include "platform/core/Log.h"
#include "platform/ui/controller/NavigationController.h"

using platform::media::PictureInPictureController;

// Runs once at load and again on layout passes. The first call that finds m_playerView builds the
// layer; later ones only refit it to the view's current bounds.
void OVRINLiveViewController::setupPlayerLayer() {
    if (!m_playerView)
        return;
    const QRectF bounds(view()->rect());
    // The layer is kept for reuse because the picture-in-picture content source and the live
    // manager are both handed this pointer; a new layer here would leave them with the old one.
    if (!m_playerLayer) {
        m_playerLayer = new platform::media::SampleBufferDisplayLayer;
        m_playerLayer->setVideoGravity(platform::media::VideoGravity::ResizeAspectFill);
        m_playerLayer->setOpaque(true);
        m_playerView->insertLayer(m_playerLayer, 0);
    }
    m_playerLayer->setFrame(bounds);
}

void OVRINLiveViewController::setupPipViewController() {
    // The content source needs the layer, so setupPlayerLayer() has to run first, as it does in
    // viewDidLoad().
    if (!PictureInPictureController::isPictureInPictureSupported() || !m_playerLayer)
        return;
    m_pipViewController = std::make_unique<PictureInPictureController>(
        PictureInPictureController::ContentSource{m_playerLayer, this});
    m_pipViewController->setDelegate(this);
    m_pipViewController->setCanStartPictureInPictureAutomaticallyFromInline(true);
}

// A toggle: the same call opens the window or closes it, depending on whether it is active. It
// does nothing where the controller was not created.
void OVRINLiveViewController::pictureInPicture() {
    if (!m_pipViewController)
        return;
    if (m_pipViewController->isPictureInPictureActive())
        m_pipViewController->stopPictureInPicture();
    else
        m_pipViewController->startPictureInPicture();
}

// Multitasking goes on before the window opens, and pictureInPictureControllerWillStop() turns it
// off again.
void OVRINLiveViewController::pictureInPictureControllerWillStart(PictureInPictureController&) {
    if (m_liveManager)
        m_liveManager->enableMultiTaskForZegoSDK(true);
}

void OVRINLiveViewController::pictureInPictureControllerDidStart(PictureInPictureController&) {
    platform::Log::debug(QStringLiteral("live"), QStringLiteral("picture-in-picture started"));
}

void OVRINLiveViewController::pictureInPictureControllerFailedToStart(PictureInPictureController&,
                                                                      const QString& error) {
    platform::Log::debug(QStringLiteral("live"), QStringLiteral("picture-in-picture failed: %1").arg(error));
}

void OVRINLiveViewController::pictureInPictureControllerWillStop(PictureInPictureController&) {
    if (m_liveManager)
        m_liveManager->enableMultiTaskForZegoSDK(false);
}

void OVRINLiveViewController::pictureInPictureControllerDidStop(PictureInPictureController&) {
    platform::Log::debug(QStringLiteral("live"), QStringLiteral("picture-in-picture stopped"));
}

void OVRINLiveViewController::restoreUserInterfaceForStop(PictureInPictureController&,
                                                          std::function<void(bool)> completion) {
    // The room is still in the navigation stack, under the screens opened over it: those
    // go, and the room is on top again.
    platform::NavigationController* nav = navigationController();
    // The top is tested first so that a room already in front pops nothing. With a stack of home,
    // room, gifts, popping to the room returns the gifts screen, the list is not empty, and
    // restored is true.
    const bool restored = nav && nav->topViewController() != this && !nav->popToViewController(this, false).isEmpty();
    // A room that was already on top also counts as restored. Without a navigation controller the
    // answer is false.
    completion(restored || (nav && nav->topViewController() == this));
}

// The request is only logged, and isPlaybackPaused() goes on answering false whatever was asked.
void OVRINLiveViewController::setPlaying(PictureInPictureController&, bool playing) {
    platform::Log::debug(QStringLiteral("live"), QStringLiteral("picture-in-picture asks to %1; a live room plays on")
                                                     .arg(playing ? QStringLiteral("play") : QStringLiteral("pause")));
}

OVRINLiveViewController::TimeRange OVRINLiveViewController::timeRangeForPlayback(PictureInPictureController&) {
    return TimeRange{};
}

bool OVRINLiveViewController::isPlaybackPaused(PictureInPictureController&) { return false; }

void OVRINLiveViewController::didTransitionToRenderSize(PictureInPictureController&, const QSize& size) {
    platform::Log::debug(QStringLiteral("live"),
                         QStringLiteral("picture-in-picture at %1 x %2").arg(size.width()).arg(size.height()));
}

// The interval is ignored, but completion is still called at once so that the skip request is
// finished. An empty std::function would throw when called, hence the test.
void OVRINLiveViewController::skipByInterval(PictureInPictureController&, std::chrono::milliseconds,
                                             std::function<void()> completion) {
    if (completion)
        completion();
}
