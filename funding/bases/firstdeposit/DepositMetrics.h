#pragma once

// Sizes, fonts and the fixed colours of the deposit screens. Every colour comes from
// OVRINThemeManagerzqv; the fixed ones below read the theme's funding group.

#include "config/ThemeColourGroups.h"

#include <chrono>

namespace deposit_metrics {

// Shared.
// The tick of the reward countdowns.
inline constexpr std::chrono::seconds kCountdownTick{1};
inline constexpr int kSide = 15;
inline constexpr int kCardCorner = 8;
inline const QColor kNeutralBorder = FundingColours().amountFieldBorder;

// Channel list and amount page.
inline constexpr int kNextHeight = 44, kNextSide = 25, kNextBottom = 34, kNextCorner = 4, kListNextGap = 5,
                     kListBottomInset = 48, kEstimatedChannelRow = 120, kRecordGap = 12, kRecordFont = 13,
                     kSafeStripBottom = 27;

// Channel row.
inline constexpr int kRowSide = 12, kRowTop = 10, kRowLogo = 36, kRowTitleGap = 10, kRowTagGap = 5, kRowTagWidth = 10,
                     kRowTagHeight = 12, kRowInner = 15, kRowRaise = 10, kRowStripHeight = 15, kRowStripBottom = 2,
                     kRowBadgeHeight = 18, kRowLineGap = 10, kRowLimitGap = 10, kRowRemarkGap = 6, kRowBottom = 15;
inline constexpr int kRowTitleFont = 16, kRowFeeFont = 13, kRowLimitFont = 12, kRowStripFont = 10, kRowBadgeFont = 10;
inline const QColor kRowStrip = FundingColours().rewardStrip;
inline const QColor kRowStripBorderColour = FundingColours().rewardStripBorder;
inline const QColor kRowBonus = FundingColours().bonusGreen;
inline const QColor kRowCashback = FundingColours().channelCashback;
inline const QColor kRowOpenTime = FundingColours().channelOpenTime;
inline constexpr double kRowStripBorder = 0.5, kRowStripCorner = 2, kRowSelectedBorder = 1, kRowPlainBorder = 0.5;

// Channel switch sheet.
inline constexpr int kSheetCorner = 16, kSheetClose = 20, kSheetCloseRight = 20, kSheetCloseTop = 13,
                     kSheetTableGap = 4, kSheetFooter = 84, kSheetButtonSide = 25, kSheetButtonTop = 8,
                     kSheetButtonHeight = 42, kSheetTableBottomInset = 15, kSheetTitleFont = 17;

// Payment-way row.
inline constexpr int kWayTitleTop = 13, kWayLogo = 30, kWayLogoGap = 18, kWayNameGap = 8, kWayNameHeight = 19,
                     kWayNameRaise = 3, kWayLimitGap = 2, kWayLimitHeight = 16, kWayBottom = 18;
inline constexpr int kWayTitleFont = 13, kWayNameFont = 15, kWayLimitFont = 12;

// Capital row.
inline constexpr int kCapitalSide = 13, kCapitalVertical = 5, kCapitalCorner = 6, kCapitalInner = 15,
                     kCapitalBadge = 16, kCapitalBadgePadding = 5, kCapitalGap = 10, kCapitalValuesGap = 20,
                     kCapitalValues = 35;
inline constexpr int kCapitalTitleFont = 16, kCapitalBadgeFont = 12, kCapitalValueFont = 14, kCapitalCaptionFont = 11;

// Coin tutorial card.
inline constexpr int kCoinIcon = 40, kCoinInner = 13, kCoinTitleGap = 4, kCoinButtonExtra = 20, kCoinButtonHeight = 25,
                     kCoinVideoHeight = 36, kCoinVideoGap = 10, kCoinSeparatorGap = 8;
inline constexpr int kCoinTitleFont = 13, kCoinDescFont = 12, kCoinButtonFont = 13;
inline const QColor kCoinBackground = FundingColours().coinBackground;
inline const QColor kCoinBorder = FundingColours().coinBorder;
inline const QColor kCoinButton = FundingColours().coinButton;

// Trading safety sheet and strip.
inline constexpr int kSafeCorner = 9, kSafeTitleLeft = 18, kSafeTitleRight = 104, kSafeTitleVertical = 25,
                     kSafeShieldWidth = 62, kSafeShieldHeight = 71, kSafeShieldRight = 25, kSafeShieldBottom = 4,
                     kSafeItemsTop = 16, kSafeItemIcon = 24, kSafeItemIconLeft = 20, kSafeItemTop = 10,
                     kSafeItemTextLeft = 55, kSafeItemTextRight = 20, kSafeItemGap = 6, kSafeButtonsTop = 52,
                     kSafeButtonHeight = 42, kSafeButtonsBottom = 38, kSafeButtonSide = 16, kSafeButtonGap = 8;
inline constexpr int kSafeHeadingFont = 18, kSafeTitleFont = 13, kSafeItemTitleFont = 14, kSafeItemTextFont = 13,
                     kSafeButtonFont = 16, kSafeStripFont = 12, kSafeStripIcon = 14, kSafeStripHeight = 24;

// Web payment result question.
inline constexpr double kQuestionDim = 0.4, kQuestionWidthShare = 0.8, kQuestionScale = 0.1;
inline constexpr int kQuestionCorner = 6, kQuestionButtonHeight = 36, kQuestionButtonFont = 13,
                     kQuestionMessageFont = 15, kQuestionAnimationMs = 300;

// Deposit-arrived alert.
inline constexpr int kArrivedWidth = 280, kArrivedImage = 127, kArrivedClose = 15, kArrivedCloseInset = 16,
                     kArrivedTitleTop = 42, kArrivedCaptionGap = 16, kArrivedLinesGap = 32, kArrivedLinesSide = 20,
                     kArrivedButtonGap = 36, kArrivedButtonHeight = 38, kArrivedButtonSide = 25, kArrivedBottom = 24,
                     kArrivedIcon = 25, kArrivedIconDrop = 8;
inline constexpr int kArrivedTitleFont = 20, kArrivedCaptionFont = 13, kArrivedLinesFont = 15;
inline constexpr double kArrivedCaptionPadding = 5, kArrivedHairline = 0.5;

// Amount entry cell.
inline constexpr int kAmountTitleTop = 10, kAmountTitleHeight = 20, kAmountGridGap = 12, kAmountInputGap = 15,
                     kAmountInputHeight = 45, kAmountBottom = 20, kAmountTileHeight = 50, kAmountTileGap = 15,
                     kAmountRowPitch = 71, kAmountFirstRow = 56, kAmountNameGap = 10, kAmountNameHeight = 17,
                     kAmountBreakdownGap = 5, kAmountBreakdownBottom = 8, kAmountRightInset = 20,
                     kAmountMeasureInset = 56;
inline constexpr int kAmountTitleFont = 13, kAmountTileFont = 16, kAmountUsdFont = 13, kAmountValueFont = 13,
                     kAmountNameFont = 12, kAmountInfoFont = 12, kAmountRightFont = 13;
inline constexpr double kAmountLineSpacing = 8;

// Custom-amount input cell.
inline constexpr int kInputLeftPad = 15, kInputFont = 20, kInputPlaceholderFont = 13, kInputButtonFont = 14,
                     kInputImageLeft = 15, kInputTitleLeft = 25, kInputAmountFont = 15, kInputCorner = 5;
inline constexpr double kInputBorder = 0.5;
inline const QColor kInputPassBack = FundingColours().amountPassBackground;
inline const QColor kInputPass = FundingColours().amountPass;
inline const QColor kInputFailBack = FundingColours().amountFailBackground;
inline const QColor kInputFail = FundingColours().amountFail;
inline const QColor kInputCommitted = FundingColours().amountFieldActive;
inline const QColor kInputAmount = FundingColours().amountText;
inline const QColor kInputPlaceholder = FundingColours().amountPlaceholder;

// Payment problem form.
inline constexpr int kProblemTitleTop = 18, kProblemGridGap = 12, kProblemTitleTipGap = 4, kProblemDescriptionGap = 30,
                     kProblemTextHeight = 105, kProblemTipGap = 18, kProblemButtonGap = 30, kProblemBottom = 25;
inline constexpr int kProblemTitleFont = 14, kProblemTipFont = 12, kProblemTextFont = 13;
inline constexpr double kProblemTextCorner = 3, kProblemTextInsetSide = 10, kProblemTextInsetVertical = 12;

} // namespace deposit_metrics
