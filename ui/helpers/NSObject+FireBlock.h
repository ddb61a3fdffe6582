#pragma once

// A callback run later by the calling thread's event loop.

#include <functional>

// Runs the callback after the delay in seconds, on the thread that asked, from its event
// loop (so it waits while that loop is busy). The callback is kept until then; it runs
// even when whatever asked for it is gone, so callbacks capture guarded references.
void performAfterDelay(double delay, std::function<void()> block);
// Runs the callback.
void fireBlockAfterDelay(const std::function<void()>& block);
