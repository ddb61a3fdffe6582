#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>

namespace platform {

// A one-shot or repeating timer on the main loop that never keeps its target alive:
// once the target is destroyed the timer stops and the callback is never called.
// The timer itself is owned by whoever holds it; destroying it stops it.
class Timer : public QObject {
    Q_OBJECT
public:
    Timer(std::chrono::milliseconds interval, bool repeats, const QObject* target, std::function<void()> fire);

    // Creates and starts a timer.
    static std::unique_ptr<Timer> scheduled(std::chrono::milliseconds interval, bool repeats, const QObject* target,
                                            std::function<void()> fire);

    void start();
    void invalidate();
    // Pausing keeps the time left of the current interval; resuming continues from it.
    void pause();
    void resume();

    bool isValid() const { return m_valid; }
    bool isPaused() const { return m_paused; }
    std::chrono::milliseconds interval() const { return m_interval; }
    void setInterval(std::chrono::milliseconds interval);

private:
    void onTimeout();

    QTimer m_timer;
    std::chrono::milliseconds m_interval;
    bool m_repeats;
    bool m_hasTarget;
    QPointer<const QObject> m_target;
    std::function<void()> m_fire;
    bool m_valid = true;
    bool m_paused = false;
    int m_remainingOnPause = -1;
};

} // namespace platform
