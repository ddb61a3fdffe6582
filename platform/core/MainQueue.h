#pragma once

#include <QObject>
#include <chrono>
#include <functional>

namespace platform {

// The main queue: work handed to the main thread's event loop from any thread.
class MainQueue {
public:
    static bool isMainThread();
    // Runs now when called on the main thread, else as soon as the main loop turns.
    static void run(std::function<void()> work);
    // Always runs on a later turn of the main loop, also when called on the main thread.
    static void async(std::function<void()> work);
    // Runs on the main thread after the delay. With a context, the work is dropped
    // when the context is destroyed first.
    static void after(std::chrono::milliseconds delay, std::function<void()> work, const QObject* context = nullptr);
};

} // namespace platform
