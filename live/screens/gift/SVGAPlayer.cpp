/*
 * Steps through the frames of one animation with a timer and paints the current one. setVideoItem
 * hands over the animation, startAnimation starts it from frame 0, and tick advances m_frame and
 * asks for a repaint, which drawContent answers from m_item and m_frame. After the last frame, or
 * on stopAnimation, the animation is let go, so it must be set again before another start.
 */
#include "live/screens/gift/SVGAPlayer.h"

#include <QPainter>
#include <QTimer>

SVGAPlayer::SVGAPlayer() {
    setUserInteractionEnabled(false);
    m_timer = new QTimer(this);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, [this] { tick(); });
}

void SVGAPlayer::setVideoItem(SVGAVideoEntity item) {
    m_timer->stop();
    m_copies.clear();
    m_item = std::move(item);
    m_frame = 0;
    update();
}

bool SVGAPlayer::isAnimating() const { return m_timer->isActive(); }

void SVGAPlayer::startAnimation() {
    if (!m_item)
        return;
    m_frame = 0;
    // The interval is in whole milliseconds: 30 fps gives 33, and a rate above 1000 would give 0,
    // so at least 1 is used.
    m_timer->start(std::max(1, 1000 / m_item->fps));
    update();
}

void SVGAPlayer::stopAnimation() {
    m_timer->stop();
    m_item.reset();
    m_copies.clear();
    update();
}

void SVGAPlayer::stepToFrame(int frame) {
    m_frame = frame;
    update();
}

void SVGAPlayer::tick() {
    if (!m_item)
        return;
    // With 3 frames the ticks lead from 0 to 1 to 2; the next one finds 2 + 1 >= 3 and ends, so
    // the last frame also gets a full interval.
    if (m_frame + 1 >= m_item->frames) {
        // Played once: the last frame goes.
        m_timer->stop();
        m_item.reset();
        m_copies.clear();
        update();
        // Called last, with the player already empty: the callback may set and start the next
        // animation, and nothing after it disturbs that.
        if (finishedBlock)
            finishedBlock();
        return;
    }
    ++m_frame;
    update();
}

void SVGAPlayer::drawContent(QPainter& painter) {
    if (!m_item)
        return;
    const QSizeF box = m_item->videoSize;
    const double scale = std::min(width() / box.width(), height() / box.height());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // From the painter's coordinates to the device's pixels.
    const QTransform toDevice = painter.transform().inverted() * painter.deviceTransform();
    // A 100x100 box in a 200x400 view gets scale 2 and moves down by (400 - 200) / 2 = 100.
    const QTransform fit = QTransform::fromTranslate((width() - box.width() * scale) / 2, (height() - box.height() * scale) / 2)
                               .scale(scale, scale);
    const QTransform base = fit * painter.transform();
    const QRectF bounds(rect());
    for (const SVGASpriteEntity& sprite : m_item->sprites) {
        if (m_frame >= sprite.frames.size())
            continue;
        const SVGAFrameEntity& frame = sprite.frames.at(m_frame);
        const auto image = m_item->images.constFind(sprite.imageKey);
        if (frame.alpha <= 0 || image == m_item->images.cend() || frame.layout.isEmpty())
            continue;
        if (!(frame.transform * fit).mapRect(frame.layout).intersects(bounds))
            continue; // off screen
        painter.setOpacity(frame.alpha);
        if (drawScaledCopy(painter, frame, *image, base * toDevice, toDevice))
            continue;
        painter.setTransform(frame.transform * base);
        painter.drawImage(frame.layout, *image);
    }
    painter.restore();
}

bool SVGAPlayer::drawScaledCopy(QPainter& painter, const SVGAFrameEntity& frame, const QImage& image,
                                const QTransform& baseToDevice, const QTransform& toDevice) {
    // Only scaled and moved, not turned or mirrored: the picture blends as a scaled copy
    // placed on whole device pixels.
    const QTransform full = frame.transform * baseToDevice;
    // A half turn can count as plain scaling by type, but its factors are negative, so the sign
    // test rejects it along with mirroring.
    if (full.type() > QTransform::TxScale || full.m11() <= 0 || full.m22() <= 0)
        return false;
    const QRectF target = full.mapRect(frame.layout);
    const QSize size(qRound(target.width()), qRound(target.height()));
    const QImage copy = m_copies.scaled(image, size);
    if (copy.isNull())
        return size.isEmpty(); // nothing to draw at all, or too large for a copy
    // Cancels the rest of the painter's mapping, so that one drawing unit is one device pixel.
    painter.setTransform(toDevice.inverted());
    painter.drawImage(QPoint(qRound(target.left()), qRound(target.top())), copy);
    return true;
}
