/*
 * Counts touches that start and end near the same point until the required number is reached, then
 * reports the place of the first. Between taps the state stays Possible while a timer runs, and
 * its timeout fails an unfinished series.
 */
#include "platform/ui/gesture/TapGestureRecognizer.h"

#include <QLineF>

namespace platform {

TapGestureRecognizer::TapGestureRecognizer(QWidget* view) : GestureRecognizer(view) {
    m_interval.setSingleShot(true);
    m_interval.setInterval(kMaximumTapIntervalMs);
    connect(&m_interval, &QTimer::timeout, this, [this] {
        if (state() == State::Possible && m_taps > 0)
            setState(State::Failed);
    });
}

void TapGestureRecognizer::touchBegan(const QPointF& global, quint64 time) {
    // Stopped first, so that the timeout cannot fail the series while the next finger is down.
    m_interval.stop();
    if (m_taps > 0) {
        // The next tap of a multiple tap: soon enough and near the first one.
        if (time - m_lastUp > quint64(kMaximumTapIntervalMs) || QLineF(global, m_first).length() > 4 * kAllowableMovement) {
            setState(State::Failed);
            return;
        }
    } else {
        // Later taps are all measured from this point, so small shifts cannot add up to a long
        // walk.
        m_first = global;
    }
    m_down = global;
}

void TapGestureRecognizer::touchMoved(const QPointF& global, quint64) {
    if (QLineF(global, m_down).length() > kAllowableMovement)
        setState(State::Failed);
}

void TapGestureRecognizer::touchEnded(const QPointF& global, quint64 time) {
    if (QLineF(global, m_down).length() > kAllowableMovement) {
        setState(State::Failed);
        return;
    }
    ++m_taps;
    m_lastUp = time;
    if (m_taps >= m_required) {
        setLocation(m_first);
        setState(State::Ended);
    } else {
        m_interval.start();
    }
}

void TapGestureRecognizer::reset() {
    GestureRecognizer::reset();
    m_taps = 0;
    m_interval.stop();
}

} // namespace platform
