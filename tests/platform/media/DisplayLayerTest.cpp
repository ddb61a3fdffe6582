// The sample-buffer display layer and the picture-in-picture window built on it.

#include "platform/core/AppState.h"
#include "platform/media/PictureInPictureController.h"
#include "platform/media/SampleBufferDisplayLayer.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/View.h"
#include "support/TestSupport.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace platform::media;

namespace {

QImage solid(const QSize& size, const QColor& colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Writes down the controller's calls.
class PipRecorder : public PictureInPictureControllerDelegate, public PictureInPictureSampleBufferPlaybackDelegate {
public:
    // Both delegate roles write into one list, so a test can check the order of calls across the
    // two. Methods that just answer a question, such as timeRangeForPlayback(), leave no entry,
    // which keeps the expected lists exact.
    void pictureInPictureControllerWillStart(PictureInPictureController&) override { calls << "willStart"; }
    void pictureInPictureControllerDidStart(PictureInPictureController&) override { calls << "didStart"; }
    void pictureInPictureControllerFailedToStart(PictureInPictureController&, const QString&) override { calls << "failed"; }
    void pictureInPictureControllerWillStop(PictureInPictureController&) override { calls << "willStop"; }
    void pictureInPictureControllerDidStop(PictureInPictureController&) override { calls << "didStop"; }
    void restoreUserInterfaceForStop(PictureInPictureController&, std::function<void(bool)> completion) override {
        calls << "restore";
        // Answers at once, so the controller can go on to stop within the same
        // restoreUserInterface() call; the test reads the whole order right after it.
        completion(true);
    }
    void setPlaying(PictureInPictureController&, bool playing) override { calls << (playing ? "play" : "pause"); }
    TimeRange timeRangeForPlayback(PictureInPictureController&) override { return {}; }
    // Says that playback is running, which is why togglePlaying() is expected to ask for a pause.
    bool isPlaybackPaused(PictureInPictureController&) override { return false; }
    void didTransitionToRenderSize(PictureInPictureController&, const QSize&) override { calls << "size"; }
    void skipByInterval(PictureInPictureController&, std::chrono::milliseconds, std::function<void()> done) override { done(); }
    QStringList calls;
};

} // namespace

TEST(SampleBufferDisplayLayer, GravityPlacesThePicture) {
    const QRectF screen(0, 0, 390, 844);
    // The smaller of 390/1280 and 844/720 sets the scale, so the height is 720 × 0.3046875 =
    // 219.375, centred on 844 / 2 = 422. Filling takes the larger scale: 844/640 = 1.31875 makes
    // the 360 wide picture 474.75 wide, past both sides of the screen. Plain Resize ignores the
    // proportions.
    const QRectF fit = SampleBufferDisplayLayer::targetRect(QSizeF(1280, 720), screen, VideoGravity::ResizeAspect);
    EXPECT_DOUBLE_EQ(fit.width(), 390);
    EXPECT_NEAR(fit.height(), 219.375, 1e-9);
    EXPECT_NEAR(fit.center().y(), 422, 1e-9);
    const QRectF fill = SampleBufferDisplayLayer::targetRect(QSizeF(360, 640), screen, VideoGravity::ResizeAspectFill);
    EXPECT_NEAR(fill.height(), 844, 1e-9);
    EXPECT_GE(fill.width(), 390);
    EXPECT_EQ(SampleBufferDisplayLayer::targetRect(QSizeF(1, 1), screen, VideoGravity::Resize), screen);
}

TEST(SampleBufferDisplayLayer, ShowsTheNewestBufferAndFailsOnAnEmptyOneUntilFlushed) {
    platform::View view;
    view.resize(100, 100);
    auto* layer = new SampleBufferDisplayLayer;
    view.addLayer(layer);
    layer->setFrame(QRectF(view.rect()));
    int changes = 0;
    QObject::connect(layer, &SampleBufferDisplayLayer::imageChanged, [&changes] { ++changes; });
    EXPECT_FALSE(makeSampleBuffer(QImage()));
    const SampleBufferPtr red = makeSampleBuffer(solid({8, 8}, Qt::red), std::chrono::steady_clock::now());
    ASSERT_TRUE(red);
    EXPECT_TRUE(red->displayImmediately);
    layer->enqueueSampleBuffer(red);
    EXPECT_EQ(layer->status(), DisplayLayerStatus::Rendering);
    EXPECT_EQ(view.renderToImage().pixelColor(50, 50), QColor(Qt::red));
    EXPECT_EQ(layer->drawnCount(), 1);
    EXPECT_GE(layer->lastDecodeToDrawDelay().count(), 0);

    // makeSampleBuffer() gives null for an empty picture, so the bad buffer is built directly. It
    // puts the layer into Failed, where the red picture stays and new ones are refused until
    // flush() clears the error.
    layer->enqueueSampleBuffer(std::make_shared<SampleBuffer>());
    EXPECT_EQ(layer->status(), DisplayLayerStatus::Failed);
    EXPECT_EQ(layer->error(), SampleBufferDisplayLayer::kErrorInvalidSampleBuffer);
    layer->enqueueSampleBuffer(makeSampleBuffer(solid({8, 8}, Qt::blue)));
    EXPECT_EQ(layer->currentImage().pixelColor(0, 0), QColor(Qt::red)) << "a failed layer takes nothing new";
    layer->flush();
    EXPECT_EQ(layer->error(), 0);
    layer->enqueueSampleBuffer(makeSampleBuffer(solid({8, 8}, Qt::blue)));
    EXPECT_EQ(layer->currentImage().pixelColor(0, 0), QColor(Qt::blue));
    layer->flushAndRemoveImage();
    EXPECT_TRUE(layer->currentImage().isNull());
    // Three changes: red, the blue accepted after the flush, and the removal. The empty buffer,
    // the refused blue and flush() itself do not signal one.
    EXPECT_EQ(changes, 3);
}

TEST(PictureInPicture, AFloatingWindowShowsTheLayerUntilStoppedOrRestored) {
    platform::View view;
    view.resize(100, 100);
    auto* layer = new SampleBufferDisplayLayer;
    view.addLayer(layer);
    layer->enqueueSampleBuffer(makeSampleBuffer(solid({9, 16}, Qt::green)));
    // Declared before the controller, so it is destroyed after it and the pointers handed to the
    // controller stay valid for its whole life.
    PipRecorder recorder;
    PictureInPictureController controller({layer, &recorder});
    controller.setDelegate(&recorder);
    ASSERT_TRUE(PictureInPictureController::isPictureInPictureSupported());
    EXPECT_TRUE(controller.isPictureInPicturePossible());

    controller.startPictureInPicture();
    ASSERT_TRUE(controller.isPictureInPictureActive());
    QWidget* window = controller.window();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window->size(), PictureInPictureController::kWindowSize);
    EXPECT_EQ(window->grab().toImage().pixelColor(72, 200), QColor(Qt::green));
    EXPECT_EQ(recorder.calls, (QStringList{"willStart", "size", "didStart"}));

    // The play button asks the playback delegate: a stream that is not paused is asked to
    // pause (a live room then plays on).
    controller.togglePlaying();
    EXPECT_EQ(recorder.calls.last(), QStringLiteral("pause"));
    // Cleared so that the next list holds the restore alone: the delegate is asked to bring its
    // interface back first, and the stop calls follow its answer.
    recorder.calls.clear();
    controller.restoreUserInterface();
    EXPECT_EQ(recorder.calls, (QStringList{"restore", "willStop", "didStop"}));
    EXPECT_FALSE(controller.isPictureInPictureActive());

    // Automatic start when the app goes to the background.
    controller.setCanStartPictureInPictureAutomaticallyFromInline(true);
    // A stopped controller can be used again: the same one starts here without a call to
    // startPictureInPicture().
    platform::AppState::shared().enterBackground();
    EXPECT_TRUE(controller.isPictureInPictureActive());
    platform::AppState::shared().becomeActive();
    controller.stopPictureInPicture();
    EXPECT_FALSE(controller.isPictureInPictureActive());
}

TEST(SampleBufferDisplayLayer, ThePictureDrawnAtTheScreensScaleFollowsNewBuffersSizesAndGravity) {
    platform::View view;
    view.resize(100, 200);
    auto* layer = new SampleBufferDisplayLayer;
    view.addLayer(layer);
    layer->setFrame(QRectF(view.rect()));
    layer->setOpaque(true);
    layer->setVideoGravity(VideoGravity::ResizeAspect);
    // A picture wider than high: bars above and below it.
    QImage halves(40, 20, QImage::Format_RGB32);
    halves.fill(Qt::red);
    // The painter is a temporary, so it ends with this statement and lets go of the image before
    // it is handed on.
    QPainter(&halves).fillRect(20, 0, 20, 20, Qt::blue);
    layer->enqueueSampleBuffer(makeSampleBuffer(halves));
    // The 40 by 20 picture is scaled by 2.5 to 100 by 50 and centred in a height of 200, from y 75
    // to 125. At scale 2 that is rows 150 to 250: row 200 lies in the picture and row 20 in the
    // bar, black as the layer is opaque. The second pass draws with nothing changed and must give
    // the same pixels.
    for (int pass = 0; pass < 2; ++pass) {
        const QImage shot = view.renderToImage(2.0);
        EXPECT_EQ(shot.pixelColor(40, 200), QColor(Qt::red)) << pass;
        EXPECT_EQ(shot.pixelColor(160, 200), QColor(Qt::blue)) << pass;
        EXPECT_EQ(shot.pixelColor(100, 20), QColor(Qt::black)) << "the bar above, pass " << pass;
    }
    // A new picture replaces the one drawn before.
    layer->enqueueSampleBuffer(makeSampleBuffer(solid({40, 20}, Qt::green)));
    EXPECT_EQ(view.renderToImage(2.0).pixelColor(40, 200), QColor(Qt::green));
    // Another size and gravity place it anew.
    view.resize(200, 100);
    layer->setFrame(QRectF(view.rect()));
    layer->setVideoGravity(VideoGravity::ResizeAspectFill);
    // 40 by 20 scaled by 5 covers the 200 by 100 frame exactly, so no bar is left at the corner;
    // scale 2 doubles the shot each way.
    const QImage wide = view.renderToImage(2.0);
    EXPECT_EQ(wide.size(), QSize(400, 200));
    EXPECT_EQ(wide.pixelColor(5, 5), QColor(Qt::green)) << "filled to the corner";
    layer->flushAndRemoveImage();
    EXPECT_EQ(view.renderToImage(2.0).pixelColor(200, 100), QColor(Qt::black));
}

TEST(SampleBufferDisplayLayer, EveryPictureEnqueuedIsNewEvenAtAnAddressSeenBefore) {
    platform::View view;
    view.resize(100, 200);
    auto* layer = new SampleBufferDisplayLayer;
    view.addLayer(layer);
    layer->setFrame(QRectF(view.rect()));
    // One buffer object carrying a new picture the second time, as a freed buffer's
    // memory may come back for the next one.
    const SampleBufferPtr buffer = makeSampleBuffer(solid({40, 80}, Qt::red));
    layer->enqueueSampleBuffer(buffer);
    EXPECT_EQ(view.renderToImage(2.0).pixelColor(100, 200), QColor(Qt::red));
    // The buffer keeps its address while its picture changes, so a layer that told pictures apart
    // by the buffer pointer would show red again. Red was drawn before the swap, so both count as
    // drawn.
    buffer->pixelBuffer = solid({40, 80}, Qt::green);
    layer->enqueueSampleBuffer(buffer);
    EXPECT_EQ(view.renderToImage(2.0).pixelColor(100, 200), QColor(Qt::green)) << "not the picture scaled before";
    EXPECT_EQ(layer->drawnCount(), 2);
    EXPECT_EQ(layer->droppedCount(), 0);

    // A picture replaced before any draw is counted as dropped; drawing again is no new picture.
    layer->enqueueSampleBuffer(makeSampleBuffer(solid({40, 80}, Qt::blue)));
    layer->enqueueSampleBuffer(makeSampleBuffer(solid({40, 80}, Qt::yellow)));
    EXPECT_EQ(view.renderToImage(2.0).pixelColor(100, 200), QColor(Qt::yellow));
    view.renderToImage(2.0);
    // Red, green and yellow were drawn; blue was replaced before a draw. 3 drawn and 1 dropped
    // make the 4 enqueued, and the second render adds nothing.
    EXPECT_EQ(layer->drawnCount(), 3);
    EXPECT_EQ(layer->droppedCount(), 1);
    EXPECT_EQ(layer->enqueuedCount(), 4);
}
