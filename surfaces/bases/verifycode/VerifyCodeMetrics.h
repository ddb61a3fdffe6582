#pragma once

#include <chrono>

// Timing of the code send buttons.
namespace verify_code_metrics {
constexpr int kCountdownSeconds = 60;   // between two codes
constexpr std::chrono::milliseconds kCountdownStep{1000};
} // namespace verify_code_metrics
