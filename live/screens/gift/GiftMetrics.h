#pragma once

// Sizes of the views in this folder. Colours come from OVRINThemeManagerzqv.

// Font sizes of the folder's views.
namespace live_gift_metrics {
// ZegoLiveGiftCell
inline constexpr int kZegoLiveGiftCellNameLabelFont = 13;
inline constexpr int kZegoLiveGiftCellPriceLabelFont = 12;
inline constexpr int kZegoLiveGiftCellSendButtonFont = 12;
// ZegoLiveGiftDisplayItemView
inline constexpr int kZegoLiveGiftDisplayItemViewGiftTitleFont = 14;
inline constexpr int kZegoLiveGiftDisplayItemViewGiftSubtitleFont = 12;
// ZegoLiveGiftRulesAlert
inline constexpr int kZegoLiveGiftRulesAlertLivingGiftTipsFont = 14;
inline constexpr int kZegoLiveGiftRulesAlertCheckLabelFont = 14;
inline constexpr int kZegoLiveGiftRulesAlertButtonFont = 16;
// ZegoLiveGiftSheet
inline constexpr int kZegoLiveGiftSheetBalanceLabelFont = 16;
inline constexpr int kZegoLiveGiftSheetDepositButtonFont = 12;
} // namespace live_gift_metrics
