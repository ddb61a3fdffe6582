/*
 * Judges a stroke while the finger still moves, by its offset from the first touch and the time
 * since then. The first accepted direction that fits ends the gesture successfully; too much time
 * or a wrong heading fails it early.
 */
#include "platform/ui/gesture/SwipeGestureRecognizer.h"

#include <QLineF>
#include <cmath>

namespace platform {

SwipeGestureRecognizer::SwipeGestureRecognizer(QWidget* view, int directions)
    : GestureRecognizer(view), m_directions(directions) {}

void SwipeGestureRecognizer::touchBegan(const QPointF& global, quint64 time) {
    m_start = global;
    m_startTime = time;
}

void SwipeGestureRecognizer::touchMoved(const QPointF& global, quint64 time) {
    if (time - m_startTime > quint64(kMaximumDurationMs)) {
        setState(State::Failed);
        return;
    }
    const QPointF d = global - m_start;
    const struct {
        Direction direction;
        double along;
        double across;
    } candidates[] = {
        {Right, d.x(), std::abs(d.y())},
        {Left, -d.x(), std::abs(d.y())},
        {Down, d.y(), std::abs(d.x())},
        {Up, -d.y(), std::abs(d.x())},
    };
    for (const auto& c : candidates) {
        // Drift is limited to 0.6 of the stroke: 50 right with 20 down passes, with 35 down it
        // does not yet.
        if ((m_directions & c.direction) && c.along >= kMinimumDistance && c.across <= c.along * 0.6) {
            m_recognized = c.direction;
            setLocation(m_start);
            setState(State::Ended);
            return;
        }
    }
    // Clearly heading somewhere it does not accept.
    if (QLineF(QPointF(), d).length() >= kMinimumDistance / 2) {
        bool allowed = false;
        // With only Right accepted, 5 right and 25 down fails here, as does an exact diagonal.
        for (const auto& c : candidates)
            allowed = allowed || ((m_directions & c.direction) && c.along > c.across);
        if (!allowed)
            setState(State::Failed);
    }
}

void SwipeGestureRecognizer::touchEnded(const QPointF&, quint64) {
    // Recognition happens in touchMoved(), so lifting the finger can only fail the gesture.
    setState(State::Failed);
}

void SwipeGestureRecognizer::reset() {
    GestureRecognizer::reset();
}

} // namespace platform
