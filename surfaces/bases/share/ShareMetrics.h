#pragma once

// Sizes of the share panel, the share pages and the logo strip, in points.

namespace share_metrics {

// Panel.
constexpr double kPanelHeight = 154;
constexpr int kHeadingLeft = 20, kHeadingTop = 8;
constexpr int kRowTop = 37, kRowHeight = 64, kRowSideInset = 6;
constexpr int kTileWidth = 68, kTileHeight = 64, kTileIcon = 40;
constexpr int kCancelGap = 15, kCancelHeight = 20;
constexpr double kHeadingFont = 13, kTileFont = 12, kCancelFont = 14;

// Pages.
constexpr int kLinkCardSide = 12, kLinkCardGap = 25;
constexpr int kSnapGap = 60;
constexpr double kDefaultSaveButtonRightMargin = 27;
constexpr int kSaveButtonExtraWidth = 28, kSaveButtonHeight = 24, kSaveButtonGap = 28;
constexpr double kSaveButtonFont = 12, kSaveButtonRadius = 2, kSaveButtonSpacing = 4;

// Link card.
constexpr double kLinkCardRadius = 6, kLinkFont = 13;
constexpr int kCopyIcon = 36, kCopyIconRight = 20, kLinkInset = 15, kLinkLineGap = 5;

// Logo and QR strip.
constexpr double kLogoWidth = 83, kLogoHeight = 26.9;
constexpr int kLogoLeft = 16, kQrSide = 45, kQrRight = 15;
constexpr double kQrTop = 10.5;

} // namespace share_metrics
