#include "platform/core/Timer.h"

namespace platform {

Timer::Timer(std::chrono::milliseconds interval, bool repeats, const QObject* target, std::function<void()> fire)
    : m_interval(std::max(std::chrono::milliseconds::zero(), interval)), m_repeats(repeats), m_hasTarget(target != nullptr),
      m_target(target), m_fire(std::move(fire)) {
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Timer::onTimeout);
}

std::unique_ptr<Timer> Timer::scheduled(std::chrono::milliseconds interval, bool repeats, const QObject* target,
                                        std::function<void()> fire) {
    auto timer = std::make_unique<Timer>(interval, repeats, target, std::move(fire));
    timer->start();
    return timer;
}

void Timer::start() {
    if (!m_valid)
        return;
    m_paused = false;
    m_timer.setSingleShot(!m_repeats);
    m_timer.start(m_interval);
}

void Timer::invalidate() {
    m_valid = false;
    m_timer.stop();
}

void Timer::pause() {
    if (!m_valid || m_paused)
        return;
    m_paused = true;
    m_remainingOnPause = m_timer.isActive() ? m_timer.remainingTime() : -1;
    m_timer.stop();
}

void Timer::resume() {
    if (!m_valid || !m_paused)
        return;
    m_paused = false;
    if (m_remainingOnPause < 0)
        return;
    // Finish the interrupted interval once, then continue at the normal interval.
    m_timer.setSingleShot(true);
    m_timer.start(m_remainingOnPause);
    if (m_repeats) {
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            if (m_valid && !m_paused) {
                m_timer.setSingleShot(false);
                m_timer.start(m_interval);
            }
        }, Qt::SingleShotConnection);
    }
}

void Timer::setInterval(std::chrono::milliseconds interval) {
    m_interval = std::max(std::chrono::milliseconds::zero(), interval);
    if (m_timer.isActive())
        m_timer.start(m_interval);
}

void Timer::onTimeout() {
    if (!m_valid)
        return;
    if (m_hasTarget && !m_target) {
        invalidate();
        return;
    }
    if (!m_repeats)
        m_valid = false;
    if (m_fire)
        m_fire();
}

} // namespace platform
