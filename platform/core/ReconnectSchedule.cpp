/*
 * Times reconnect attempts, with waits that double up to kLongestWait. retryLater() takes the next
 * wait and retryNow() starts the series again; both go through run(), which hands the wait to
 * m_scheduler when there is one and to the single-shot timer otherwise. The app becoming active or
 * reachability changing leads to retryNow(), provided the host can be reached and m_wanted agrees.
 */
#include "platform/core/ReconnectSchedule.h"

#include "platform/core/AppState.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Reachability.h"

#include <QPointer>
#include <limits>

namespace platform {

namespace {

std::chrono::milliseconds g_defaultUnit = ReconnectSchedule::kDefaultUnit;

} // namespace

// A negative unit counts as zero. Each schedule copies the unit when it is made, so existing ones
// keep theirs.
void ReconnectSchedule::setDefaultUnit(std::chrono::milliseconds unit) {
    g_defaultUnit = std::max(std::chrono::milliseconds::zero(), unit);
}

std::chrono::milliseconds ReconnectSchedule::defaultUnit() { return g_defaultUnit; }

ReconnectSchedule::ReconnectSchedule(QString host, std::function<void()> attempt, std::function<bool()> wanted)
    : m_host(std::move(host)), m_attempt(std::move(attempt)), m_wanted(std::move(wanted)), m_unit(g_defaultUnit) {
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, &m_context, [this] {
        if (m_attempt)
            m_attempt();
    });
    Reachability& reachability = Reachability::shared();
    reachability.start();
    auto& center = NotificationCenter::defaultCenter();
    center.addObserver(&m_context, kAppDidBecomeActiveNotification, [this](const Notification&) { onTrigger(); });
    center.addObserver(&m_context, kReachabilityChangedNotification, [this](const Notification& n) {
        if (n.sender == &Reachability::shared())
            onTrigger();
    });
}

ReconnectSchedule::~ReconnectSchedule() { NotificationCenter::defaultCenter().removeObserver(&m_context); }

double ReconnectSchedule::retryLater() {
    m_step = std::min(m_step * 2, kLongestWait);
    const bool reachable = Reachability::shared().reaches(m_host);
    const double wait = reachable ? m_step : kLongestWait;
    run(wait);
    // Doubling zero would stay at zero: from a reset the waits run 0, 2, 4 units. The step grows
    // even while an unreachable host gets the longest wait.
    if (m_step == 0)
        m_step = 1;
    return wait;
}

void ReconnectSchedule::retryNow() {
    reset();
    // Where the host cannot be reached now, the network's coming back will bring the attempt.
    run(Reachability::shared().reaches(m_host) ? 0 : kLongestWait);
    m_step = 1;
}

void ReconnectSchedule::reset() { m_step = 0; }

void ReconnectSchedule::cancel() { m_timer.stop(); }

void ReconnectSchedule::run(double delayUnits) {
    if (m_scheduler) {
        // The scheduler may run its callback after this schedule is destroyed; the pointer is null
        // by then and the members are left alone.
        const QPointer<QObject> alive(&m_context);
        m_scheduler(delayUnits, [this, alive] {
            if (alive && m_attempt)
                m_attempt();
        });
        return;
    }
    // Held to the int range before it becomes a timer interval.
    const double ms = std::min<double>(delayUnits * double(m_unit.count()), std::numeric_limits<int>::max());
    // An attempt already waiting that comes sooner stays.
    if (m_timer.isActive() && m_timer.remainingTime() <= ms)
        return;
    m_timer.start(std::chrono::milliseconds(qint64(ms)));
}

void ReconnectSchedule::onTrigger() {
    // The app in front, or the network changed: worth an attempt now only where the host
    // can be reached.
    if (!Reachability::shared().reaches(m_host) || !m_wanted || !m_wanted())
        return;
    retryNow();
}

} // namespace platform
