#include "live/gift/SVGAPlayer.h"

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
    m_item = std::move(item);
    m_frame = 0;
    update();
}

bool SVGAPlayer::isAnimating() const { return m_timer->isActive(); }

void SVGAPlayer::startAnimation() {
    if (!m_item)
        return;
    m_frame = 0;
    m_timer->start(std::max(1, 1000 / m_item->fps));
    update();
}

void SVGAPlayer::stopAnimation() {
    m_timer->stop();
    m_item.reset();
    update();
}

void SVGAPlayer::stepToFrame(int frame) {
    m_frame = frame;
    update();
}

void SVGAPlayer::tick() {
    if (!m_item)
        return;
    if (m_frame + 1 >= m_item->frames) {
        // Played once: the last frame goes.
        m_timer->stop();
        m_item.reset();
        update();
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
    painter.translate((width() - box.width() * scale) / 2, (height() - box.height() * scale) / 2);
    painter.scale(scale, scale);
    const QTransform base = painter.transform();
    for (const SVGASpriteEntity& sprite : m_item->sprites) {
        if (m_frame >= sprite.frames.size())
            continue;
        const SVGAFrameEntity& frame = sprite.frames.at(m_frame);
        const auto image = m_item->images.constFind(sprite.imageKey);
        if (frame.alpha <= 0 || image == m_item->images.cend() || frame.layout.isEmpty())
            continue;
        painter.setTransform(frame.transform * base);
        painter.setOpacity(frame.alpha);
        painter.drawImage(frame.layout, *image);
    }
    painter.restore();
}
