#pragma once

#include "platform/ui/view/Control.h"

namespace platform {

// An on/off switch, 51 x 31 points: a tap toggles it and sends ValueChanged; dragging
// the knob across and letting go sets the side it was let go on. Setting the value by
// code sends nothing.
class Switch : public Control {
    Q_OBJECT
    Q_PROPERTY(bool on READ isOn WRITE setOn)
    Q_PROPERTY(double knobPosition READ knobPosition WRITE setKnobPosition)
public:
    explicit Switch(QWidget* parent = nullptr);

    bool isOn() const { return m_on; }
    void setOn(bool on) { setOn(on, false); }
    void setOn(bool on, bool animated);

    QColor onTintColor() const { return m_onTint; }
    void setOnTintColor(const QColor& color);
    QColor offTintColor() const { return m_offTint; }
    void setOffTintColor(const QColor& color);
    QColor thumbTintColor() const { return m_thumb; }
    void setThumbTintColor(const QColor& color);

    // 0 off to 1 on; follows the value, animated, and the finger while dragged.
    double knobPosition() const { return m_knob; }
    void setKnobPosition(double position);

    QSize intrinsicContentSize() const override { return QSize(51, 31); }
    // The knob follows a sideways drag.
    bool claimsHorizontalPan() const override { return true; }

protected:
    void drawContent(QPainter& painter) override;
    bool hasContent() const override { return true; }
    bool beginTracking(const QPointF& point) override;
    bool continueTracking(const QPointF& point) override;
    void endTracking(const QPointF& point, bool inside) override;
    void cancelTracking() override;

private:
    void moveKnob(double to, bool animated);

    bool m_on = false;
    double m_knob = 0;
    QColor m_onTint{52, 199, 89};
    QColor m_offTint{120, 120, 128, 41};
    QColor m_thumb = Qt::white;
    QPointF m_pressAt;
    bool m_dragged = false;
};

} // namespace platform
