#include "platform/ui/view/StarRatingView.h"

#include <QPainter>
#include <algorithm>

namespace platform {

StarRatingView::StarRatingView(QWidget* parent) : View(parent) {}

void StarRatingView::setImages(const QImage& empty, const QImage& full) {
    m_empty = empty;
    m_full = full;
    update();
}

void StarRatingView::setNumberOfStars(int count) {
    m_count = std::max(0, count);
    update();
}

void StarRatingView::setStarSize(double size) {
    m_starSize = std::max(0.0, size);
    update();
}

void StarRatingView::setScore(double score) {
    m_score = std::clamp(score, 0.0, 1.0);
    update();
}

void StarRatingView::drawContent(QPainter& painter) {
    if (m_count <= 0 || m_starSize <= 0)
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double gap = m_count > 1 ? std::max(0.0, (width() - m_count * m_starSize) / (m_count - 1)) : 0;
    const double top = (height() - m_starSize) / 2.0;
    const double lit = litStars();
    for (int i = 0; i < m_count; ++i) {
        const QRectF box(i * (m_starSize + gap), top, m_starSize, m_starSize);
        if (!m_empty.isNull())
            painter.drawImage(box, m_empty);
        const double share = std::clamp(lit - i, 0.0, 1.0);
        if (share <= 0 || m_full.isNull())
            continue;
        painter.save();
        painter.setClipRect(QRectF(box.left(), box.top(), box.width() * share, box.height()));
        painter.drawImage(box, m_full);
        painter.restore();
    }
}

} // namespace platform
