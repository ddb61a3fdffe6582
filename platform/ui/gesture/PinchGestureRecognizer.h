#pragma once

#include "platform/ui/gesture/GestureRecognizer.h"

#include <QTimer>

namespace platform {

// Two fingers moving apart or together. With a mouse the wheel turned while Control
// (or Command) is held stands in for it: each notch away from the user zooms in by 10 %;
// the gesture ends a moment after the wheel stops. A touchpad's zoom gesture works too.
class PinchGestureRecognizer : public GestureRecognizer {
    Q_OBJECT
public:
    explicit PinchGestureRecognizer(QWidget* view = nullptr);

    // The scale relative to the start of the gesture (1 at its start).
    double scale() const { return m_scale; }
    void setScale(double scale) { m_scale = scale; }
    // Scale change per second.
    double velocity() const { return m_velocity; }

    QString kind() const override { return QStringLiteral("pinch"); }

    static constexpr int kWheelIdleEndMs = 250;

protected:
    void touchBegan(const QPointF&, quint64) override {}
    void touchMoved(const QPointF&, quint64) override {}
    void touchEnded(const QPointF&, quint64) override {}
    bool wheel(const QPointF& global, double angleDelta, Qt::KeyboardModifiers modifiers,
               quint64 time) override;
    bool zoom(const QPointF& global, double delta, ZoomPhase phase, quint64 time) override;
    void reset() override;

private:
    bool apply(const QPointF& global, double factor, quint64 time);

    double m_scale = 1;
    double m_velocity = 0;
    quint64 m_lastTime = 0;
    QTimer m_idle;
};

} // namespace platform
