/*
 * Answers every request for the time from one shared state: the frozen instant while frozen,
 * otherwise the system time plus an offset.
 */
#include "platform/core/Clock.h"

namespace platform {
namespace {
struct ClockState {
    bool frozen = false;
    qint64 frozenMs = 0;
    qint64 offsetMs = 0;
};
ClockState& clockState() {
    static ClockState s;
    return s;
}
} // namespace

qint64 Clock::nowMs() {
    const ClockState& s = clockState();
    return s.frozen ? s.frozenMs : QDateTime::currentMSecsSinceEpoch() + s.offsetMs;
}

QDateTime Clock::now() { return QDateTime::fromMSecsSinceEpoch(nowMs()); }

void Clock::freeze(const QDateTime& at) {
    clockState().frozen = true;
    clockState().frozenMs = at.toMSecsSinceEpoch();
}

void Clock::advance(qint64 milliseconds) {
    // Frozen at 1000, an advance of 500 reads 1500 and stays there; unfrozen, it adds 500 to a
    // time that keeps running.
    if (clockState().frozen)
        clockState().frozenMs += milliseconds;
    else
        clockState().offsetMs += milliseconds;
}

void Clock::reset() { clockState() = ClockState{}; }

} // namespace platform
