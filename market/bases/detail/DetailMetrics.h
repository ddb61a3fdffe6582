#pragma once

// Sizes and fonts of the symbol detail page's views.
namespace detail_metrics {

// Category chip of the symbol switcher.
inline constexpr int kChipHeight = 24, kChipFont = 13, kChipDot = 4, kChipExtraWidth = 1;

} // namespace detail_metrics

// Font sizes of the folder's views.
namespace detail_metrics {
// SymbolInfoPage
inline constexpr int kSymbolInfoPageCellFont = 14;
inline constexpr int kSymbolInfoPageCellSize11Font = 11;
inline constexpr int kSymbolInfoPageValueFont = 14;
} // namespace detail_metrics
