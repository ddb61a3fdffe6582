#pragma once

// Sizes of the account cards, the expiry sheet and the lock overlays. Colours come from
// OVRINThemeManagerzqv.
namespace account_card_metrics {

// Card faces.
inline constexpr int kCardInset = 15, kFaceHeight = 154, kFaceRadius = 13, kButtonGap = 16, kWideButtonHeight = 42,
                     kWideButtonRadius = 21;
inline constexpr int kPillLeft = 18, kPillTop = 16, kPillHeight = 18, kPillRadius = 9, kPillIcon = 11,
                     kPillIconRight = 9;
inline constexpr int kSettingSize = 22, kSettingInset = 12, kEquityGap = 15, kEquityHeight = 34, kEyeSize = 17,
                     kEyeLift = 5, kColumnLeft = 20, kColumnTop = 16, kColumnGap = 15;
inline constexpr int kNoticeHeight = 28;

// Live card: the cash-bonus column.
inline constexpr int kBonusIcon = 11, kBonusIconGap = 3, kBonusRight = 10, kLiveBottom = 20, kLiveColumnTop = 20;

// No-account card.
inline constexpr int kNoneImageWidth = 234, kNoneImageHeight = 140, kNoneLiveWidth = 261, kNoneDemoHeight = 24,
                     kNoneOverlap = 15;

// Demo expiry sheet.
inline constexpr int kSheetInset = 15, kSheetTitleTop = 30, kSheetImageWidth = 282, kSheetImageHeight = 153,
                     kSheetGap = 20, kSheetBoxTop = 30, kSheetBoxBottom = 52, kSheetLabelTop = 25,
                     kExtendExtraWidth = 60, kExtendHeight = 35, kExtendBottom = 24, kSheetCorner = 9;

// Lock overlays.
inline constexpr int kLockImage = 232, kLockImageSmall = 60, kLockImageSmallTop = 20, kLockTitleTop = 8,
                     kLockButtonWidth = 250, kLockButtonHeight = 42, kLockButtonBottom = 55;

} // namespace account_card_metrics

// Font sizes of the folder's views.
namespace account_card_metrics {
// DemoAccountExpiredSheetView
inline constexpr int kDemoAccountExpiredSheetViewTitleLabelFont = 16;
inline constexpr int kDemoAccountExpiredSheetViewUnlockAfterDepositFont = 13;
inline constexpr int kDemoAccountExpiredSheetViewTextFont = 16;
// DemoAccountLockedView
inline constexpr int kDemoAccountLockedViewTitleLabelFont = 14;
// TradeAccountView
inline constexpr int kTradeAccountViewNormalLabelFont = 13;
// TradeDemoAccountCard
inline constexpr int kTradeDemoAccountCardOpenLiveButtonFont = 14;
inline constexpr int kTradeDemoAccountCardTitleViewFont = 11;
inline constexpr int kTradeDemoAccountCardTotalEquityLabelFont = 30;
inline constexpr int kTradeDemoAccountCardValueFont = 14;
inline constexpr int kTradeDemoAccountCardProfitViewFont = 12;
inline constexpr int kTradeDemoAccountCardLevelViewFont = 12;
// TradeLiveAccountCard
inline constexpr int kTradeLiveAccountCardCashBonusViewFont = 12;
inline constexpr int kTradeLiveAccountCardCashBonusViewSize13Font = 13;
// TradeNoneAccountCard
inline constexpr int kTradeNoneAccountCardLiveButtonFont = 14;
inline constexpr int kTradeNoneAccountCardDemoButtonFont = 14;
} // namespace account_card_metrics
