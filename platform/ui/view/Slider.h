#pragma once

#include "platform/ui/view/Control.h"

#include <QColor>
#include <QImage>

namespace platform {

// A horizontal slider: a 2-point track, tinted left of the thumb and grey right of it,
// and a thumb the finger drags from where it touched it (a touch elsewhere does nothing,
// unless the slider jumps to touches: then the thumb comes to the touch on the track and
// follows the finger from there). Dragging sends ValueChanged at every move. Values stay within minimum and maximum;
// setting the value by code sends nothing, and with animated the thumb glides to it while
// value() already answers the new value.
class Slider : public Control {
    Q_OBJECT
    Q_PROPERTY(double shownValue READ shownValue WRITE setShownValue)
public:
    explicit Slider(QWidget* parent = nullptr);

    double value() const { return m_value; }
    void setValue(double value) { setValue(value, false); }
    void setValue(double value, bool animated);
    double minimumValue() const { return m_minimum; }
    // Moves the maximum up to it when needed and holds the value within the range.
    void setMinimumValue(double minimum);
    double maximumValue() const { return m_maximum; }
    // Moves the minimum down to it when needed and holds the value within the range.
    void setMaximumValue(double maximum);

    // The thumb's picture for a state (the normal one stands in for the others); a white
    // disc with a soft edge when none is set.
    QImage thumbImage(ControlState state = ControlState::Normal) const;
    void setThumbImage(const QImage& image, ControlState state = ControlState::Normal);
    QColor minimumTrackTintColor() const { return m_minimumTint; }
    void setMinimumTrackTintColor(const QColor& color);
    QColor maximumTrackTintColor() const { return m_maximumTint; }
    void setMaximumTrackTintColor(const QColor& color);

    // A touch on the track brings the thumb to it (ValueChanged), as a player's bar does.
    bool jumpsToTouch() const { return m_jumpsToTouch; }
    void setJumpsToTouch(bool jumps) { m_jumpsToTouch = jumps; }

    // The thumb follows a sideways drag.
    bool claimsHorizontalPan() const override { return true; }

    // Where the thumb is drawn now, in the slider's coordinates.
    QRectF thumbRect() const;
    // The value a thumb centred at x would stand for.
    double valueForX(double x) const;

    // The value the thumb is drawn at (follows an animated change).
    double shownValue() const { return m_shown; }
    void setShownValue(double value);

    QSize intrinsicContentSize() const override { return QSize(-1, 31); }

protected:
    void drawContent(QPainter& painter) override;
    bool hasContent() const override { return true; }
    bool beginTracking(const QPointF& point) override;
    bool continueTracking(const QPointF& point) override;

private:
    QSizeF thumbSize() const;
    double clamped(double value) const;
    double trackLeft() const;
    double trackWidth() const;

    double m_value = 0;
    double m_shown = 0;
    double m_minimum = 0;
    double m_maximum = 1;
    QImage m_thumb;
    QImage m_highlightedThumb;
    QColor m_minimumTint{0, 122, 255};
    QColor m_maximumTint{120, 120, 128, 80};
    // How far the finger was from the thumb's centre when it took hold of it.
    double m_grabOffset = 0;
    bool m_jumpsToTouch = false;
};

} // namespace platform
