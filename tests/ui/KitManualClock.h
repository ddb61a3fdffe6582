#pragma once

// Runs the kit's timed steps on a frozen clock: steps wait until the test moves the clock
// past their time, so a two-second wait costs nothing.

#include "platform/core/Clock.h"
#include "ui/state/KitDelay.h"

#include <QDateTime>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

namespace kittest {

class KitManualClock {
public:
    KitManualClock() {
        platform::Clock::freeze(QDateTime(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC));
        auto steps = m_steps;
        KitDelay::setScheduler([steps](std::chrono::milliseconds delay, std::function<void()> work, const QObject*) {
            steps->push_back({platform::Clock::nowMs() + delay.count(), std::move(work)});
        });
    }
    ~KitManualClock() {
        KitDelay::setScheduler({});
        platform::Clock::reset();
    }
    // Moves the clock and runs every step that has come due, in time order.
    void advance(int ms) {
        platform::Clock::advance(ms);
        const qint64 now = platform::Clock::nowMs();
        for (;;) {
            auto due = m_steps->end();
            for (auto it = m_steps->begin(); it != m_steps->end(); ++it)
                if (it->at <= now && (due == m_steps->end() || it->at < due->at))
                    due = it;
            if (due == m_steps->end())
                break;
            auto work = std::move(due->work);
            m_steps->erase(due);
            work();
        }
    }
    size_t pending() const { return m_steps->size(); }

private:
    struct Step {
        qint64 at;
        std::function<void()> work;
    };
    std::shared_ptr<std::vector<Step>> m_steps = std::make_shared<std::vector<Step>>();
};

} // namespace kittest
