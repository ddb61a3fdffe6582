/*
 * Shows one picture, still or animated, set directly or loaded by address. Each source ends in
 * display(), which resets the frame, the tint cache and the timer together. Animation runs on a
 * single-shot timer: nextFrame() derives the frame from the clock and sets the timer for what is
 * left of it. The timer is started only while the view is visible and animating is wanted.
 * Painting places the current frame by imageRect() and tints it on demand.
 */
#include "platform/ui/image/ImageView.h"

#include "platform/ui/image/Images.h"

#include <QPainter>
#include <cmath>

namespace platform {

ImageView::ImageView(QWidget* parent) : View(parent) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ImageView::nextFrame);
}

ImageView::ImageView(const QImage& image, QWidget* parent) : ImageView(parent) {
    setImage(image);
}

ImageView::~ImageView() {
    // The load's completion captures this view, so it must not run once the view is gone.
    cancelImageLoad();
}

QImage ImageView::image() const {
    return m_image.frames.value(m_frame);
}

void ImageView::setImage(const QImage& image) {
    setAnimatedImage(AnimatedImage::still(image));
}

void ImageView::setAnimatedImage(const AnimatedImage& image) {
    // A load still running would otherwise replace this picture when it completes.
    cancelImageLoad();
    m_url = QUrl();
    display(image);
}

void ImageView::display(const AnimatedImage& image) {
    const QSize before = intrinsicContentSize();
    m_image = image;
    m_frame = 0;
    // The new picture also starts at frame 0, so without this a tinted frame 0 of the old one
    // would be drawn.
    m_tintedIndex = -1;
    m_timer.stop();
    if (m_image.isAnimated() && m_animate && isVisible()) {
        m_clock.start();
        m_timer.start(std::max(1, m_image.durationsMs.value(0)));
    }
    // The layout is only bothered when the size really differs, so pictures of equal size swap
    // without it.
    if (intrinsicContentSize() != before)
        invalidateIntrinsicContentSize();
    update();
}

void ImageView::setImageUrl(const QUrl& url, const QImage& placeholder, LoadCompletion completion) {
    cancelImageLoad();
    m_url = url;
    // An empty address starts no load: the placeholder stays and the completion is not called.
    if (url.isEmpty()) {
        display(AnimatedImage::still(placeholder));
        return;
    }
    const quint64 id = ImageLoader::shared().load(url, [this, url, placeholder, completion](const ImageLoadResult& r) {
        m_load = 0;
        if (m_url != url)
            return;
        display(r.isSuccess() ? r.image : AnimatedImage::still(placeholder));
        if (completion)
            completion(r);
    });
    // A picture in memory has been shown inside the call, without the placeholder.
    if (id != 0) {
        m_load = id;
        display(AnimatedImage::still(placeholder));
    }
}

void ImageView::cancelImageLoad() {
    if (m_load) {
        // m_load is cleared before the call, so no stale id is left behind.
        ImageLoader::shared().cancel(std::exchange(m_load, 0));
    }
}

void ImageView::setContentMode(ContentMode mode) {
    m_mode = mode;
    update();
}

void ImageView::setTintColor(const QColor& color) {
    m_tint = color;
    // The cached frame carries the old colour.
    m_tintedIndex = -1;
    update();
}

void ImageView::startAnimating() {
    m_animate = true;
    if (m_image.isAnimated() && !m_timer.isActive() && isVisible()) {
        m_clock.start();
        m_frame = 0;
        m_timer.start(std::max(1, m_image.durationsMs.value(0)));
    }
}

void ImageView::stopAnimating() {
    m_animate = false;
    m_timer.stop();
}

void ImageView::nextFrame() {
    if (!m_image.isAnimated())
        return;
    const qint64 elapsed = m_clock.elapsed();
    // Taken from the elapsed time, not counted up, so a late timer skips frames instead of slowing
    // the animation down.
    const int frame = m_image.frameIndexAt(elapsed);
    if (frame != m_frame) {
        m_frame = frame;
        update();
    }
    const int total = m_image.totalDurationMs();
    // All loops are done: the last frame stays and the timer is not set again.
    if (m_image.loopCount > 0 && elapsed >= qint64(total) * m_image.loopCount)
        return;
    // Time left in the frame shown.
    qint64 t = total > 0 ? elapsed % total : 0;
    int left = 1;
    for (int i = 0; i < m_image.durationsMs.size(); ++i) {
        if (t < m_image.durationsMs[i]) {
            // With durations 100 and 50 and 270 ms elapsed, t is 120; less the first 100 it is 20,
            // so frame 1 has 30 ms left.
            left = int(m_image.durationsMs[i] - t);
            break;
        }
        t -= m_image.durationsMs[i];
    }
    m_timer.start(std::max(1, left));
}

void ImageView::showEvent(QShowEvent* event) {
    View::showEvent(event);
    // hideEvent() stopped the timer, so an animation starts over from its first frame when shown
    // again.
    if (m_animate && m_image.isAnimated() && !m_timer.isActive()) {
        m_clock.start();
        m_frame = 0;
        m_timer.start(std::max(1, m_image.durationsMs.value(0)));
    }
}

void ImageView::hideEvent(QHideEvent* event) {
    m_timer.stop();
    View::hideEvent(event);
}

QSize ImageView::intrinsicContentSize() const {
    if (m_image.isNull())
        return QSize(-1, -1);
    const QSizeF s = m_image.firstFrame().deviceIndependentSize();
    // Rounds up so nothing is cut: 67 pixels at ratio 2 are 33.5 and give 34. The 0.001 keeps a
    // tiny floating-point excess from adding a whole unit.
    return QSize(int(std::ceil(s.width() - 0.001)), int(std::ceil(s.height() - 0.001)));
}

QRectF ImageView::imageRect() const {
    const QRectF bounds = rect();
    if (m_image.isNull())
        return QRectF();
    const QSizeF natural = m_image.frames.value(m_frame).deviceIndependentSize();
    if (natural.isEmpty())
        return QRectF();
    QSizeF size = natural;
    // The first switch settles the size, the second moves the centred rectangle to an edge or
    // corner. In a 100 by 100 view, a 200 by 100 picture is fitted to 100 by 50 at y 25, while
    // filling keeps 200 by 100 at x -50.
    switch (m_mode) {
    case ContentMode::ScaleToFill:
        return bounds;
    case ContentMode::ScaleAspectFit:
        size = natural.scaled(bounds.size(), Qt::KeepAspectRatio);
        break;
    case ContentMode::ScaleAspectFill:
        size = natural.scaled(bounds.size(), Qt::KeepAspectRatioByExpanding);
        break;
    default:
        break;
    }
    double x = bounds.left() + (bounds.width() - size.width()) / 2;
    double y = bounds.top() + (bounds.height() - size.height()) / 2;
    switch (m_mode) {
    case ContentMode::Top: y = bounds.top(); break;
    case ContentMode::Bottom: y = bounds.bottom() - size.height(); break;
    case ContentMode::Left: x = bounds.left(); break;
    case ContentMode::Right: x = bounds.right() - size.width(); break;
    case ContentMode::TopLeft: x = bounds.left(); y = bounds.top(); break;
    case ContentMode::TopRight: x = bounds.right() - size.width(); y = bounds.top(); break;
    case ContentMode::BottomLeft: x = bounds.left(); y = bounds.bottom() - size.height(); break;
    case ContentMode::BottomRight: x = bounds.right() - size.width(); y = bounds.bottom() - size.height(); break;
    default: break;
    }
    return QRectF(x, y, size.width(), size.height());
}

void ImageView::drawContent(QPainter& painter) {
    QImage frame = m_image.frames.value(m_frame);
    if (frame.isNull())
        return;
    if (m_tint.isValid()) {
        // Tinted once per frame change, not per repaint; a still picture is tinted again only
        // after a new colour or picture.
        if (m_tintedIndex != m_frame) {
            m_tintedFrame = Images::tinted(frame, m_tint);
            m_tintedIndex = m_frame;
        }
        frame = m_tintedFrame;
    }
    const QRectF target = imageRect();
    // A widget paints inside its bounds only: an aspect-filled picture is cut at them.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, frame);
    painter.restore();
}

} // namespace platform
