#pragma once

// Sizes of the views in this folder. Colours come from OVRINThemeManagerzqv.

// Font sizes of the folder's views.
namespace live_cells_metrics {
// LivingQuotationCell
inline constexpr int kLivingQuotationCellViewFont = 14;
inline constexpr int kLivingQuotationCellViewSize12Font = 12;
inline constexpr int kLivingQuotationCellButtonFont = 15;
inline constexpr int kLivingQuotationCellSymbolLFont = 18;
inline constexpr int kLivingQuotationCellSpreadLFont = 11;
} // namespace live_cells_metrics
