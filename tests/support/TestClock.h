#pragma once

// The app's clock held still for a test: platform::Clock (where the code reads "now")
// frozen at a known time, and the kit's timed steps (KitDelay: a message that hides itself,
// a toast that leaves) kept until the test moves the clock past their time, so that a
// two-second wait costs nothing and a countdown shows what it shows at a known moment.
// The real clock and the main queue come back when it goes.
//
//   testing_support::TestClock clock;           // or TestClock clock(someDateTime)
//   ... clock.advance(2000);                    // runs every step due by then, in time order

#include "platform/core/Clock.h"
#include "ui/state/KitDelay.h"

#include <QDateTime>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

namespace testing_support {

class TestClock {
public:
    // A Monday morning, 2026-01-05 09:00 UTC, unless the test needs another moment.
    explicit TestClock(const QDateTime& at = QDateTime(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC)) {
        platform::Clock::freeze(at);
        auto steps = m_steps;
        KitDelay::setScheduler([steps](std::chrono::milliseconds delay, std::function<void()> work, const QObject* context) {
            steps->push_back({platform::Clock::nowMs() + delay.count(), std::move(work), context, QPointer<const QObject>(context)});
        });
    }
    ~TestClock() {
        KitDelay::setScheduler({});
        platform::Clock::reset();
    }
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    QDateTime now() const { return platform::Clock::now(); }
    // Puts the clock at the moment; steps due by then run.
    void set(const QDateTime& at) {
        platform::Clock::freeze(at);
        runDueSteps();
    }
    // Moves the clock and runs every step that has come due, in time order (a step whose
    // context has gone is dropped, as the main queue drops it).
    void advance(qint64 ms) {
        platform::Clock::advance(ms);
        runDueSteps();
    }
    // The steps still waiting for their time.
    size_t pending() const { return m_steps->size(); }

private:
    struct Step {
        qint64 at;
        std::function<void()> work;
        const QObject* context;
        QPointer<const QObject> alive;
    };

    void runDueSteps() {
        const qint64 now = platform::Clock::nowMs();
        for (;;) {
            auto due = m_steps->end();
            for (auto it = m_steps->begin(); it != m_steps->end(); ++it)
                if (it->at <= now && (due == m_steps->end() || it->at < due->at))
                    due = it;
            if (due == m_steps->end())
                break;
            Step step = std::move(*due);
            m_steps->erase(due);
            if (step.context && !step.alive)
                continue;
            step.work();
        }
    }

    std::shared_ptr<std::vector<Step>> m_steps = std::make_shared<std::vector<Step>>();
};

} // namespace testing_support
