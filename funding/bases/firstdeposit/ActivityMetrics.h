#pragma once

// Sizes, fonts and the fixed colours of the deposit activity screens. Every colour comes
// from OVRINThemeManagerzqv; the fixed ones below read the theme's funding group.

#include "config/ThemeColourGroups.h"

#include <chrono>

namespace activity_metrics {

inline constexpr int kSide = 15;
// The tick of the countdowns.
inline constexpr std::chrono::seconds kCountdownTick{1};
inline const QColor kPageBackground = FundingColours().activityPage;

// Activity-mode amount cell.
inline constexpr int kModeTitleTop = 12, kModeFieldHeight = 35, kModeStripGap = 15, kModeStripHeight = 21,
                     kModeStripInset = 60, kModeNameGap = 10, kModeInfoGap = 5, kModeBottom = 10, kModeTagWidth = 130,
                     kModeTagLabelLeft = 10;
inline constexpr double kModeTagLabelWidth = 101.5;
inline constexpr int kModeTitleFont = 15, kModeFieldFont = 18, kModePrefixFont = 20, kModeTagFont = 14,
                     kModeRewardFont = 12, kModeNameFont = 13, kModeInfoFont = 11;
inline const QColor kModeStrip = FundingColours().activityModeStrip;
inline const QColor kModeReward = FundingColours().activityModeReward;

// Leave-activity alert.
inline constexpr int kQuitWidth = 280, kQuitClose = 15, kQuitCloseRight = 15, kQuitCloseTop = 13, kQuitTitleTop = 28,
                     kQuitContentGap = 15, kQuitPictureWidth = 164, kQuitPictureHeight = 95, kQuitPictureGap = 8,
                     kQuitButtonSide = 25, kQuitButtonHeight = 42, kQuitButtonGap = 5, kQuitGiveupGap = 15,
                     kQuitGiveupHeight = 14, kQuitBottom = 25;
inline constexpr int kQuitTitleFont = 18, kQuitContentFont = 14, kQuitGiveupFont = 14;

// Activity page.
inline constexpr int kTitleFont = 16, kSectionTitleFont = 14, kSectionTitleBottom = 15, kQuickHeader = 31,
                     kPayHeader = 51, kTipFont = 11, kTipExtra = 26, kAgreementFont = 13, kAgreementBox = 17,
                     kAgreementTextLeft = 38, kAgreementTop = 8, kEstimatedQuickRow = 170;
inline const QColor kSectionTitle = FundingColours().activitySectionTitle;
inline const QColor kTip = FundingColours().activityTip;
inline const QColor kAgreement = FundingColours().activityAgreement;

// Header.
inline constexpr int kHeaderTipTop = 12, kHeaderTipCorner = 9, kHeaderShield = 16, kHeaderTipInset = 4,
                     kHeaderLogo = 38, kHeaderLogoGap = 38, kHeaderTitleGap = 10, kHeaderGridGap = 20,
                     kHeaderTileHeight = 60, kHeaderTileRowGap = 12, kHeaderInfoGap = 20, kHeaderInfoLeft = 42,
                     kHeaderInfoIcon = 18, kHeaderStripGap = 15, kHeaderStripHeight = 20, kHeaderStripCorner = 13,
                     kHeaderGridCorner = 10;
inline constexpr int kHeaderTipFont = 11, kHeaderTitleFont = 24, kHeaderInfoFont = 13;
inline const QColor kHeaderTip = FundingColours().activityHeaderTip;
inline const QColor kHeaderCountdown = FundingColours().activityHeaderCountdown;

// Ticker cell.
inline constexpr int kTickerHeight = 50, kTickerAvatar = 24, kTickerNameGap = 8, kTickerNameWidth = 70,
                     kTickerMoneyGap = 10, kTickerTimeBottom = 8, kTickerFont = 12;

// Tier tiles.
inline constexpr int kTileAmountLeft = 10, kTileAmountTop = 8, kTileAmountHeight = 25, kTileCashGap = 2,
                     kTileCashHeight = 17, kTileBadgeHeight = 16, kTileCorner = 5, kTileAmountFont = 21,
                     kTileCashFont = 13, kTileBadgeFont = 12;
// The extra bonus line draws smaller, down to this share of its size, rather than cut its words.
inline constexpr double kTileCashMinimumScale = 0.6;
inline const QColor kTile = FundingColours().activityTile;
inline const QColor kTileCash = FundingColours().activityTileCash;
inline const QColor kTileBadge = FundingColours().activityTileBadge;
// The light tile that shows the amount alone.
inline constexpr int kLightTileAmountFont = 18, kLightTileBorder = 1;
inline const QColor kLightTileBorderColour = FundingColours().activityLightTileBorder;

// Footer.
inline constexpr int kFooterHeight = 89, kFooterButtonWidth = 120, kFooterButtonHeight = 48, kFooterAmountTop = 20,
                     kFooterAmountHeight = 26, kFooterTopHeight = 15, kFooterBottomGap = 4, kFooterBottomHeight = 17,
                     kFooterAmountFont = 22, kFooterLineFont = 13, kFooterButtonFont = 16;

// Quick deposit tiers row.
inline constexpr int kQuickTileHeight = 48, kQuickTileGap = 12, kQuickRowGap = 15, kQuickPillHeight = 24,
                     kQuickPillGap = 15, kQuickBandGap = 12, kQuickBandHeight = 8, kQuickIconWidth = 24,
                     kQuickTileFont = 18, kQuickPillFont = 13;
inline const QColor kQuickSelected = FundingColours().activityQuickSelected;
inline const QColor kQuickBand = FundingColours().activityQuickBand;

// Pay-method row.
inline constexpr int kPayRowHeight = 76, kPayLogo = 35, kPayNameGap = 12, kPayNameHeight = 20, kPayLimitGap = 2,
                     kPayCheck = 18, kPayBadgeGap = 8, kPayNameFont = 15, kPayLimitFont = 13, kPayBadgeFont = 10;
inline const QColor kPayBadge = FundingColours().bonusGreen;
inline const QColor kPayRewardBack = FundingColours().rewardStrip;
inline const QColor kPayRewardBorder = FundingColours().rewardStripBorder;
inline const QColor kPayLine = FundingColours().activityPayLine;

// Custom amount.
inline constexpr int kCustomCorner = 4, kCustomIcon = 15, kCustomIconInset = 12, kCustomTextGap = 8,
                     kCustomFieldFont = 17, kCustomPromptFont = 13, kCustomAmountFont = 21, kCustomPreviewFont = 13,
                     kCustomPlaceholderFont = 13, kCustomRefusalFont = 11, kCustomRefusalBottom = 6;
inline const QColor kCustom = FundingColours().activityCustom;
inline const QColor kCustomCursor = FundingColours().amountFieldActive;

} // namespace activity_metrics
