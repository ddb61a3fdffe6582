#include "platform/core/Clock.h"

namespace platform {
namespace {
struct ClockState {
    bool frozen = false;
    qint64 frozenMs = 0;
    qint64 offsetMs = 0;
};
ClockState& state() {
    static ClockState s;
    return s;
}
} // namespace

qint64 Clock::nowMs() {
    const ClockState& s = state();
    return s.frozen ? s.frozenMs : QDateTime::currentMSecsSinceEpoch() + s.offsetMs;
}

QDateTime Clock::now() { return QDateTime::fromMSecsSinceEpoch(nowMs()); }

void Clock::freeze(const QDateTime& at) {
    state().frozen = true;
    state().frozenMs = at.toMSecsSinceEpoch();
}

void Clock::advance(qint64 milliseconds) {
    if (state().frozen)
        state().frozenMs += milliseconds;
    else
        state().offsetMs += milliseconds;
}

void Clock::reset() { state() = ClockState{}; }

} // namespace platform
