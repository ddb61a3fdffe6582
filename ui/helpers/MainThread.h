#pragma once

// The one bridge from other threads to the main thread.

#include <functional>

// Runs the callback on the main thread: at once when called there, otherwise handed to
// the main loop while the calling thread waits until it has run. Never call it from a
// thread the main thread is itself waiting for.
void runMainThreadWithBlock(const std::function<void()>& block);
