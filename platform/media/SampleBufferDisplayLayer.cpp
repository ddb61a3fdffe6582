#include "platform/media/SampleBufferDisplayLayer.h"

#include <QPainter>

namespace platform::media {

SampleBufferPtr makeSampleBuffer(const QImage& pixelBuffer, std::chrono::steady_clock::time_point decodedAt) {
    if (pixelBuffer.isNull())
        return nullptr;
    auto buffer = std::make_shared<SampleBuffer>();
    buffer->pixelBuffer = pixelBuffer;
    buffer->displayImmediately = true;
    buffer->decodedAt = decodedAt;
    return buffer;
}

SampleBufferDisplayLayer::SampleBufferDisplayLayer(QObject* parent) : Layer(parent) {}

void SampleBufferDisplayLayer::enqueueSampleBuffer(const SampleBufferPtr& buffer) {
    if (m_status == DisplayLayerStatus::Failed)
        return;
    if (!buffer || buffer->pixelBuffer.isNull()) {
        fail(kErrorInvalidSampleBuffer);
        return;
    }
    ++m_enqueued;
    m_current = buffer;
    m_status = DisplayLayerStatus::Rendering;
    setNeedsDisplay();
    emit imageChanged();
}

void SampleBufferDisplayLayer::flush() {
    m_status = m_current ? DisplayLayerStatus::Rendering : DisplayLayerStatus::Unknown;
    m_error = 0;
}

void SampleBufferDisplayLayer::flushAndRemoveImage() {
    m_current.reset();
    m_lastDrawn = nullptr;
    flush();
    setNeedsDisplay();
    emit imageChanged();
}

void SampleBufferDisplayLayer::fail(int error) {
    m_status = DisplayLayerStatus::Failed;
    m_error = error;
}

void SampleBufferDisplayLayer::setVideoGravity(VideoGravity gravity) {
    if (gravity == m_gravity)
        return;
    m_gravity = gravity;
    setNeedsDisplay();
}

void SampleBufferDisplayLayer::setOpaque(bool opaque) {
    m_opaque = opaque;
    setNeedsDisplay();
}

QRectF SampleBufferDisplayLayer::targetRect(const QSizeF& picture, const QRectF& bounds, VideoGravity gravity) {
    if (picture.isEmpty() || bounds.isEmpty() || gravity == VideoGravity::Resize)
        return bounds;
    const QSizeF scaled = picture.scaled(bounds.size(), gravity == VideoGravity::ResizeAspect
                                                            ? Qt::KeepAspectRatio
                                                            : Qt::KeepAspectRatioByExpanding);
    return QRectF(bounds.center().x() - scaled.width() / 2, bounds.center().y() - scaled.height() / 2, scaled.width(),
                  scaled.height());
}

void SampleBufferDisplayLayer::drawPicture(QPainter& painter, const QImage& picture, const QRectF& bounds,
                                           VideoGravity gravity) {
    if (picture.isNull())
        return;
    painter.save();
    painter.setClipRect(bounds);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(targetRect(picture.size(), bounds, gravity), picture);
    painter.restore();
}

void SampleBufferDisplayLayer::draw(QPainter& painter) const {
    const QRectF bounds(QPointF(0, 0), frame().size());
    if (m_opaque)
        painter.fillRect(bounds, Qt::black);
    if (!m_current)
        return;
    drawPicture(painter, m_current->pixelBuffer, bounds, m_gravity);
    if (m_lastDrawn != m_current.get()) {
        m_lastDrawn = m_current.get();
        ++m_drawn;
        if (m_current->decodedAt != std::chrono::steady_clock::time_point{})
            m_lastDelay = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now()
                                                                               - m_current->decodedAt);
    }
}

} // namespace platform::media
