#include "platform/ui/view/Slider.h"

#include "platform/ui/view/Animator.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr int kSliderGlideMs = 200;
constexpr double kSliderDefaultThumb = 28;
constexpr double kSliderTrackHeight = 2;
// A touch this close around the thumb takes hold of it.
constexpr double kSliderGrabMargin = 10;
} // namespace

Slider::Slider(QWidget* parent) : Control(parent) {
    resize(200, intrinsicContentSize().height());
}

double Slider::clamped(double value) const { return std::clamp(value, m_minimum, m_maximum); }

void Slider::setValue(double value, bool animated) {
    m_value = clamped(value);
    Animator::removeAnimations(this);
    if (animated && isVisible())
        Animator::with(kSliderGlideMs).property(this, "shownValue", m_value).curve(QEasingCurve::OutCubic).start();
    else
        setShownValue(m_value);
}

void Slider::setShownValue(double value) {
    m_shown = value;
    update();
}

void Slider::setMinimumValue(double minimum) {
    m_minimum = minimum;
    m_maximum = std::max(m_maximum, minimum);
    setValue(m_value);
}

void Slider::setMaximumValue(double maximum) {
    m_maximum = maximum;
    m_minimum = std::min(m_minimum, maximum);
    setValue(m_value);
}

QImage Slider::thumbImage(ControlState state) const {
    if (state == ControlState::Highlighted && !m_highlightedThumb.isNull())
        return m_highlightedThumb;
    return m_thumb;
}

void Slider::setThumbImage(const QImage& image, ControlState state) {
    (state == ControlState::Highlighted ? m_highlightedThumb : m_thumb) = image;
    update();
}

void Slider::setMinimumTrackTintColor(const QColor& color) {
    m_minimumTint = color;
    update();
}

void Slider::setMaximumTrackTintColor(const QColor& color) {
    m_maximumTint = color;
    update();
}

QSizeF Slider::thumbSize() const {
    const QImage image = thumbImage();
    if (image.isNull())
        return QSizeF(kSliderDefaultThumb, kSliderDefaultThumb);
    return QSizeF(image.size()) / image.devicePixelRatio();
}

double Slider::trackLeft() const { return thumbSize().width() / 2; }

double Slider::trackWidth() const { return std::max(0.0, width() - thumbSize().width()); }

QRectF Slider::thumbRect() const {
    const QSizeF size = thumbSize();
    const double span = m_maximum - m_minimum;
    const double fraction = span > 0 ? (clamped(m_shown) - m_minimum) / span : 0;
    const double centerX = trackLeft() + fraction * trackWidth();
    return QRectF(centerX - size.width() / 2, (height() - size.height()) / 2, size.width(), size.height());
}

double Slider::valueForX(double x) const {
    const double track = trackWidth();
    const double fraction = track > 0 ? std::clamp((x - trackLeft()) / track, 0.0, 1.0) : 0;
    return m_minimum + fraction * (m_maximum - m_minimum);
}

bool Slider::beginTracking(const QPointF& point) {
    const QRectF grab = thumbRect().adjusted(-kSliderGrabMargin, -kSliderGrabMargin, kSliderGrabMargin, kSliderGrabMargin);
    const bool onThumb = grab.contains(point);
    if (!onThumb && !m_jumpsToTouch)
        return false;
    Animator::removeAnimations(this);
    setShownValue(m_value);
    if (onThumb) {
        m_grabOffset = point.x() - thumbRect().center().x();
        return true;
    }
    // The thumb comes under the finger and is held there.
    m_grabOffset = 0;
    const double touched = valueForX(point.x());
    if (touched != m_value) {
        setValue(touched);
        sendActions(ControlEvent::ValueChanged);
    }
    return true;
}

bool Slider::continueTracking(const QPointF& point) {
    const double next = valueForX(point.x() - m_grabOffset);
    if (next != m_value) {
        setValue(next);
        sendActions(ControlEvent::ValueChanged);
    }
    return true;
}

void Slider::drawContent(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF thumb = thumbRect();
    const double y = height() / 2.0 - kSliderTrackHeight / 2;
    const QRectF left(trackLeft() - kSliderTrackHeight / 2, y, thumb.center().x() - trackLeft() + kSliderTrackHeight / 2, kSliderTrackHeight);
    const QRectF right(thumb.center().x(), y, trackLeft() + trackWidth() - thumb.center().x() + kSliderTrackHeight / 2,
                       kSliderTrackHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_maximumTint);
    painter.drawRoundedRect(right, kSliderTrackHeight / 2, kSliderTrackHeight / 2);
    painter.setBrush(isEnabled() ? m_minimumTint : m_maximumTint);
    painter.drawRoundedRect(left, kSliderTrackHeight / 2, kSliderTrackHeight / 2);

    const QImage image = thumbImage(isHighlighted() ? ControlState::Highlighted : ControlState::Normal);
    if (!image.isNull()) {
        painter.drawImage(thumb, image);
        return;
    }
    painter.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(thumb.adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace platform
