#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>

namespace platform {

// When a lost connection tries again, the one schedule of every connection the app keeps
// up (the sockets, a live room's connection): at once, then after 2, 4, 8 ... units, the
// wait doubling up to kLongestWait units and staying there, and from the start again once a
// connection is made (reset()). While the system calls the network unreachable, an attempt
// to a host off this machine waits kLongestWait units (a host on this machine, loopback, is
// tried whatever the system says). When the app comes to the front, or the network is
// reachable again, the schedule starts again and the attempt runs at once, if the owner
// wants one then. A unit is a second; tests shorten it or run the attempts by hand.
// Main thread only.
class ReconnectSchedule {
public:
    static constexpr std::chrono::milliseconds kDefaultUnit{1000};
    // The longest wait between two attempts, in units.
    static constexpr double kLongestWait = 30;

    // Runs an attempt after the delay, in units (a test's own, instead of the main loop's
    // timer).
    using Scheduler = std::function<void(double delayUnits, std::function<void()> attempt)>;

    // The attempt runs whenever the schedule says. `wanted` is asked on every trigger (the
    // app in front, the network back): whether the owner wants an attempt now (it is not
    // connected, not connecting, and not holding the connection off).
    ReconnectSchedule(QString host, std::function<void()> attempt, std::function<bool()> wanted);
    ~ReconnectSchedule();
    ReconnectSchedule(const ReconnectSchedule&) = delete;
    ReconnectSchedule& operator=(const ReconnectSchedule&) = delete;

    // The next attempt, after the wait of this step of the schedule (an attempt already
    // waiting that comes sooner stays); the wait, in units.
    double retryLater();
    // At once (where the host can be reached, else after kLongestWait units), the schedule
    // from the start again.
    void retryNow();
    // From the start: a connection was made.
    void reset();
    // Drops the attempt waiting, if any.
    void cancel();

    // The step the next retryLater() doubles (0 at the start).
    double step() const { return m_step; }

    std::chrono::milliseconds unit() const { return m_unit; }
    void setUnit(std::chrono::milliseconds unit) { m_unit = std::max(std::chrono::milliseconds::zero(), unit); }
    // An empty scheduler goes back to the main loop's timer.
    void setScheduler(Scheduler scheduler) { m_scheduler = std::move(scheduler); }
    // The unit of schedules made from now on (tests shorten it).
    static void setDefaultUnit(std::chrono::milliseconds unit);
    static std::chrono::milliseconds defaultUnit();

private:
    void run(double delayUnits);
    void onTrigger();

    QString m_host;
    std::function<void()> m_attempt;
    std::function<bool()> m_wanted;
    double m_step = 0;
    std::chrono::milliseconds m_unit;
    Scheduler m_scheduler;
    QTimer m_timer;
    // Observers and the attempts handed to a scheduler end with the schedule.
    QObject m_context;
};

} // namespace platform
