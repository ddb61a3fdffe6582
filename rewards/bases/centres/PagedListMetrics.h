#pragma once

// Sizes of the rewards pages' paged list, in points.
namespace paged_list_metrics {
// The empty list's tip.
inline constexpr int kEmptyTipFont = 14;
} // namespace paged_list_metrics
