#pragma once

namespace order_metrics {
inline constexpr int kBadgeFont = 13;
inline constexpr int kPriceFont = 15;
inline constexpr const char* kBandHex = "F5F9FF";
} // namespace order_metrics
