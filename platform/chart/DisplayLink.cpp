/*
 * Turns a number of frames into a QTimer interval and passes each timeout to the stored callback.
 */
#include "platform/chart/DisplayLink.h"

#include <algorithm>
#include <cmath>

namespace platform::chart {

DisplayLink::DisplayLink(std::function<void()> callback, QObject* parent)
    : QObject(parent), m_callback(std::move(callback)) {
    m_timer.setTimerType(Qt::PreciseTimer);
    setFrameInterval(1);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_callback)
            m_callback();
    });
}

void DisplayLink::setFrameInterval(int frames) {
    m_frames = std::max(1, frames);
    // Rounded to whole milliseconds: 1 frame gives 17, 2 frames give 33. Values below 1 count as
    // 1.
    m_timer.setInterval(int(std::lround(1000.0 * m_frames / kFramesPerSecond)));
}

// Resuming a running timer does nothing, so its current countdown is not restarted.
void DisplayLink::setPaused(bool paused) {
    if (paused)
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start();
}

} // namespace platform::chart
