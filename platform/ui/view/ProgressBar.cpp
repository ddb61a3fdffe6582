/*
 * Paints a rounded track with the progress filled over it. Both setters end in the clamping
 * setProgress(double), which the animation reaches through the progress property.
 */
#include "platform/ui/view/ProgressBar.h"

#include "platform/ui/view/Animator.h"

#include <QPainter>
#include <QPainterPath>

namespace platform {

ProgressBar::ProgressBar(QWidget* parent) : View(parent) {
    setUserInteractionEnabled(false);
}

void ProgressBar::setProgress(double progress) {
    m_progress = std::clamp(progress, 0.0, 1.0);
    update();
}

void ProgressBar::setProgress(double progress, bool animated) {
    // A running animation is stopped first, or its next step would overwrite the new value.
    Animator::removeAnimations(this);
    if (animated && isVisible())
        Animator::with(250).property(this, "progress", std::clamp(progress, 0.0, 1.0)).start();
    else
        setProgress(progress);
}

void ProgressBar::setProgressTintColor(const QColor& color) {
    m_tint = color;
    update();
}

void ProgressBar::setTrackTintColor(const QColor& color) {
    m_track = color;
    update();
}

void ProgressBar::drawContent(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = rect();
    const double radius = track.height() / 2;
    QPainterPath whole;
    whole.addRoundedRect(track, radius, radius);
    painter.fillPath(whole, m_track);
    if (m_progress <= 0)
        return;
    QPainterPath filled;
    filled.addRoundedRect(QRectF(track.left(), track.top(), track.width() * m_progress, track.height()), radius, radius);
    // At 0.02 of a 100 by 4 bar the fill is 2 wide, too narrow for the track's corner radius of 2;
    // the intersection keeps it inside the rounded end.
    painter.fillPath(filled.intersected(whole), m_tint);
}

} // namespace platform
