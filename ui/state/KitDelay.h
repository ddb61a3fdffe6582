#pragma once

// The kit's timed steps (a message that hides itself, a toast that leaves) run through one
// scheduler, the main queue by default. Tests put a manual one in its place and run the
// due steps as they move the clock.

#include <QObject>
#include <chrono>
#include <functional>

class KitDelay {
public:
    using Scheduler = std::function<void(std::chrono::milliseconds delay, std::function<void()> work, const QObject* context)>;

    // Runs the work on the main thread after the delay; dropped when the context is
    // destroyed first.
    static void after(std::chrono::milliseconds delay, std::function<void()> work, const QObject* context);
    // An empty scheduler restores the main queue.
    static void setScheduler(Scheduler scheduler);
};
