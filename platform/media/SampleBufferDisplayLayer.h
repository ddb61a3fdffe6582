#pragma once

// A layer that shows decoded video: sample buffers are enqueued as they come and the
// newest one is drawn over the layer's frame with the layer's video gravity. The layer
// belongs to the view it was added to; picture-in-picture windows show the same pictures.

#include "platform/ui/view/Layer.h"

#include <QImage>
#include <chrono>
#include <memory>

namespace platform::media {

// One decoded picture and how to show it.
struct SampleBuffer {
    QImage pixelBuffer;
    // Shown as soon as it is enqueued, with no timing of its own.
    bool displayImmediately = false;
    // When the picture left the decoder (steady clock); for measuring the way to the screen.
    std::chrono::steady_clock::time_point decodedAt{};
};
using SampleBufferPtr = std::shared_ptr<SampleBuffer>;

// A sample buffer wrapping the pixel buffer (not copied), marked for immediate display;
// none for a null pixel buffer.
SampleBufferPtr makeSampleBuffer(const QImage& pixelBuffer, std::chrono::steady_clock::time_point decodedAt = {});

enum class VideoGravity {
    ResizeAspect,     // the whole picture, with bars where the proportions differ
    ResizeAspectFill, // the frame filled, the picture cut where the proportions differ
    Resize,           // stretched to the frame
};

enum class DisplayLayerStatus { Unknown, Rendering, Failed };

class SampleBufferDisplayLayer : public Layer {
    Q_OBJECT
public:
    // Failure codes.
    static constexpr int kErrorInvalidSampleBuffer = -11800;
    static constexpr int kErrorOperationInterrupted = -11847;

    explicit SampleBufferDisplayLayer(QObject* parent = nullptr);

    void enqueueSampleBuffer(const SampleBufferPtr& buffer);
    // Drops what waits and clears a failure; the picture shown stays.
    void flush();
    // The same, and the picture shown goes too.
    void flushAndRemoveImage();

    DisplayLayerStatus status() const { return m_status; }
    // 0 unless failed.
    int error() const { return m_error; }
    // Fails the layer (the system interrupting it, for one); it draws nothing new until flushed.
    void fail(int error);

    VideoGravity videoGravity() const { return m_gravity; }
    void setVideoGravity(VideoGravity gravity);
    // Opaque, the layer fills its frame: black where the picture leaves bars.
    bool isOpaque() const override { return m_opaque; }
    void setOpaque(bool opaque);

    // The picture shown now (null when none).
    QImage currentImage() const { return m_current ? m_current->pixelBuffer : QImage(); }
    SampleBufferPtr currentBuffer() const { return m_current; }
    qint64 enqueuedCount() const { return m_enqueued; }
    qint64 drawnCount() const { return m_drawn; }
    // Pictures replaced by a newer one before they were drawn.
    qint64 droppedCount() const { return m_dropped; }
    // Decoder to screen of the last picture drawn (zero before the first).
    std::chrono::microseconds lastDecodeToDrawDelay() const { return m_lastDelay; }

    // Where the picture lands inside `bounds` for the gravity.
    static QRectF targetRect(const QSizeF& picture, const QRectF& bounds, VideoGravity gravity);
    // Draws the buffer's picture into the rectangle with the gravity, clipped to it.
    static void drawPicture(QPainter& painter, const QImage& picture, const QRectF& bounds, VideoGravity gravity);

    void draw(QPainter& painter) const override;

signals:
    // A new picture is shown (or the picture went).
    void imageChanged();

private:
    SampleBufferPtr m_current;
    DisplayLayerStatus m_status = DisplayLayerStatus::Unknown;
    int m_error = 0;
    VideoGravity m_gravity = VideoGravity::ResizeAspect;
    bool m_opaque = false;
    // Pictures are told apart by their number in the queue (the enqueued count when each
    // came): a buffer's address may come back for a later one.
    qint64 m_enqueued = 0;
    qint64 m_dropped = 0;
    mutable qint64 m_drawn = 0;
    mutable qint64 m_lastDrawn = 0;
    mutable std::chrono::microseconds m_lastDelay{0};
    // The picture shown, scaled once to the device pixels it covers: the screen is drawn
    // more often than the stream brings pictures (hearts rise at the screen's rate).
    struct Scaled {
        qint64 picture = 0;
        QSize pixels;
        QImage image;
    };
    mutable Scaled m_scaled;
};

} // namespace platform::media
