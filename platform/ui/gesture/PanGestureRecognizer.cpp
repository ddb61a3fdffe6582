/*
 * Tracks a drag as the difference between the current point and a movable origin, with a short
 * list of timed samples for the speed. Points and samples are updated before a state is asked for,
 * so translation and velocity are current when it changes.
 */
#include "platform/ui/gesture/PanGestureRecognizer.h"

#include <QLineF>

namespace platform {

namespace {
constexpr quint64 kVelocityWindowMs = 100;
}

PanGestureRecognizer::PanGestureRecognizer(QWidget* view) : GestureRecognizer(view) {}

QPointF PanGestureRecognizer::translation() const {
    return m_current - m_origin;
}

void PanGestureRecognizer::setTranslation(const QPointF& translation) {
    // Shifts the origin: at x 130, setting 20 puts it at 110, and moving on to 140 then gives 30.
    m_origin = m_current - translation;
}

QPointF PanGestureRecognizer::velocity() const {
    if (m_samples.size() < 2)
        return {};
    const Sample& last = m_samples.last();
    const Sample* first = &m_samples.first();
    for (const Sample& s : m_samples) {
        if (last.time - s.time <= kVelocityWindowMs) {
            first = &s;
            break;
        }
    }
    // After a pause only the last sample is inside the window, as with times 0 and 350; the one
    // before it then gives the speed over 350 ms.
    if (first == &last)
        first = &m_samples.at(m_samples.size() - 2);
    const double seconds = double(last.time - first->time) / 1000.0;
    if (seconds <= 0)
        return {};
    return (last.point - first->point) / seconds;
}

void PanGestureRecognizer::addSample(const QPointF& point, quint64 time) {
    m_samples.append({point, time});
    // The first sample goes only when the second is too old as well, so velocity keeps a pair to
    // work with.
    while (m_samples.size() > 2 && m_samples.last().time - m_samples.at(1).time > kVelocityWindowMs)
        m_samples.removeFirst();
}

void PanGestureRecognizer::touchBegan(const QPointF& global, quint64 time) {
    m_origin = m_current = global;
    m_samples.clear();
    addSample(global, time);
}

void PanGestureRecognizer::touchMoved(const QPointF& global, quint64 time) {
    m_current = global;
    addSample(global, time);
    if (state() == State::Possible) {
        if (QLineF(global, m_origin).length() >= kHysteresis)
            setState(State::Began);
        return;
    }
    setState(State::Changed);
}

void PanGestureRecognizer::touchEnded(const QPointF& global, quint64 time) {
    // A lift that repeats the last point and time adds no sample; touchBegan must have stored one
    // before.
    if (global != m_current || time != m_samples.last().time) {
        m_current = global;
        addSample(global, time);
    }
    setState(state() == State::Possible ? State::Failed : State::Ended);
}

void PanGestureRecognizer::touchCancelled() {
    GestureRecognizer::touchCancelled();
}

void PanGestureRecognizer::reset() {
    GestureRecognizer::reset();
    m_samples.clear();
}

} // namespace platform
