#pragma once

namespace order_metrics {
inline constexpr int kBadgeFont = 13;
inline constexpr int kPriceFont = 15;
} // namespace order_metrics
