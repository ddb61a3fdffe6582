/*
 * Turns wheel steps made with Control or Meta held, and touchpad zoom steps, into one continuous
 * gesture. Both inputs meet in apply(), which multiplies each step into the running scale and
 * takes the state from Possible through Began to Changed. Touchpad input ends with its End phase;
 * the wheel has no such signal, so each wheel step restarts a single-shot timer that ends the
 * gesture.
 */
#include "platform/ui/gesture/PinchGestureRecognizer.h"

#include <cmath>

namespace platform {

PinchGestureRecognizer::PinchGestureRecognizer(QWidget* view) : GestureRecognizer(view) {
    m_idle.setSingleShot(true);
    m_idle.setInterval(kWheelIdleEndMs);
    connect(&m_idle, &QTimer::timeout, this, [this] {
        if (state() == State::Began || state() == State::Changed)
            setState(State::Ended);
    });
}

bool PinchGestureRecognizer::apply(const QPointF& global, double factor, quint64 time) {
    setLocation(global);
    if (state() == State::Possible) {
        // The first step replaces whatever scale the last gesture left.
        m_scale = factor;
        m_velocity = 0;
        m_lastTime = time;
        setState(State::Began);
        // setState() may leave a state other than Began; the gesture is then dropped and the event
        // reported as not taken.
        if (state() != State::Began) {
            reset();
            return false;
        }
        return true;
    }
    if (state() != State::Began && state() != State::Changed)
        return false;
    const double before = m_scale;
    m_scale *= factor;
    const double seconds = double(time - m_lastTime) / 1000.0;
    // Steps with equal timestamps keep the last velocity instead of dividing by zero.
    if (seconds > 0)
        m_velocity = (m_scale - before) / seconds;
    m_lastTime = time;
    setState(State::Changed);
    return true;
}

bool PinchGestureRecognizer::wheel(const QPointF& global, double angleDelta,
                                   Qt::KeyboardModifiers modifiers, quint64 time) {
    if (!(modifiers & (Qt::ControlModifier | Qt::MetaModifier)) || angleDelta == 0)
        return false;
    // A delta of 120 gives 1.1 and -120 gives 1/1.1, so turning back undoes a step.
    if (!apply(global, std::pow(1.1, angleDelta / 120.0), time))
        return false;
    m_idle.start();
    return true;
}

bool PinchGestureRecognizer::zoom(const QPointF& global, double delta, ZoomPhase phase, quint64 time) {
    switch (phase) {
    case ZoomPhase::Begin:
        return false;
    case ZoomPhase::Update:
        return apply(global, 1.0 + delta, time);
    case ZoomPhase::End:
        if (state() == State::Began || state() == State::Changed) {
            setState(State::Ended);
            return true;
        }
        return false;
    }
    return false;
}

void PinchGestureRecognizer::reset() {
    GestureRecognizer::reset();
    m_idle.stop();
}

} // namespace platform
