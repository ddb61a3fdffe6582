#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace platform::chart {

// A frame timer in step with a 60 Hz display: calls its callback every `frameInterval`
// frames while it runs. It is made paused, keeps firing while lists scroll (it is a
// plain timer of the main loop) and stops with its owner.
class DisplayLink : public QObject {
    Q_OBJECT
public:
    static constexpr double kFramesPerSecond = 60.0;

    DisplayLink(std::function<void()> callback, QObject* parent = nullptr);

    int frameInterval() const { return m_frames; }
    void setFrameInterval(int frames);
    bool isPaused() const { return !m_timer.isActive(); }
    void setPaused(bool paused);
    // The time between two calls, in milliseconds.
    int intervalMs() const { return m_timer.interval(); }

private:
    QTimer m_timer;
    int m_frames = 1;
    std::function<void()> m_callback;
};

} // namespace platform::chart
