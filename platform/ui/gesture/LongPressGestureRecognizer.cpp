/*
 * Uses a single-shot timer to decide when a press has become long: touching down starts it, and
 * moving too far, lifting or cancelling stops it. Once the gesture has begun, moves ask for
 * Changed at any distance and lifting asks for Ended.
 */
#include "platform/ui/gesture/LongPressGestureRecognizer.h"

#include <QLineF>

namespace platform {

LongPressGestureRecognizer::LongPressGestureRecognizer(QWidget* view) : GestureRecognizer(view) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (state() == State::Possible && isTouching()) {
            // A timeout brings no position, so the last touch point serves.
            setLocation(m_last);
            setState(State::Began);
        }
    });
}

void LongPressGestureRecognizer::touchBegan(const QPointF& global, quint64) {
    m_start = m_last = global;
    m_timer.start(m_duration);
}

void LongPressGestureRecognizer::touchMoved(const QPointF& global, quint64) {
    m_last = global;
    if (state() == State::Possible) {
        // Measured from the touch-down point, so slow drift adds up; with the default of 10, an
        // offset of (6, 8) passes and (7, 8) fails.
        if (QLineF(global, m_start).length() > m_allowable) {
            m_timer.stop();
            setState(State::Failed);
        }
        return;
    }
    setState(State::Changed);
}

void LongPressGestureRecognizer::touchEnded(const QPointF& global, quint64) {
    m_timer.stop();
    m_last = global;
    setState(state() == State::Possible ? State::Failed : State::Ended);
}

void LongPressGestureRecognizer::touchCancelled() {
    m_timer.stop();
    GestureRecognizer::touchCancelled();
}

void LongPressGestureRecognizer::reset() {
    GestureRecognizer::reset();
    m_timer.stop();
}

} // namespace platform
