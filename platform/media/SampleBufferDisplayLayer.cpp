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
    if (m_current && m_lastDrawn != m_enqueued)
        ++m_dropped;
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
    m_scaled = {};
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
    // The black goes only where no picture covers it (a picture that fills the frame
    // leaves none).
    const bool covered = m_current && !m_current->pixelBuffer.hasAlphaChannel()
                         && targetRect(m_current->pixelBuffer.size(), bounds, m_gravity).contains(bounds);
    if (m_opaque && !covered)
        painter.fillRect(bounds, Qt::black);
    if (!m_current)
        return;
    const QTransform& device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale || device.m11() != device.m22() || device.m11() <= 0) {
        drawPicture(painter, m_current->pixelBuffer, bounds, m_gravity);
    } else {
        // Scaled once per picture and size; every other draw copies pixels.
        const QRectF target = targetRect(m_current->pixelBuffer.size(), bounds, m_gravity);
        const QSize pixels = QRectF(0, 0, target.width() * device.m11(), target.height() * device.m22())
                                 .toAlignedRect()
                                 .size();
        if (m_scaled.picture != m_enqueued || m_scaled.pixels != pixels) {
            m_scaled.picture = m_enqueued;
            m_scaled.pixels = pixels;
            m_scaled.image = m_current->pixelBuffer.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            m_scaled.image.setDevicePixelRatio(device.m11());
        }
        painter.save();
        painter.setClipRect(bounds);
        painter.drawImage(target.topLeft(), m_scaled.image);
        painter.restore();
    }
    if (m_lastDrawn != m_enqueued) {
        m_lastDrawn = m_enqueued;
        ++m_drawn;
        if (m_current->decodedAt != std::chrono::steady_clock::time_point{})
            m_lastDelay = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now()
                                                                               - m_current->decodedAt);
    }
}

} // namespace platform::media
