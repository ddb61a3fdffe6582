#pragma once

#include <chrono>

// Sizes of the Trade tab: its header, the capital card, the demo/live switcher and the
// signed-out page. Colours come from OVRINThemeManagerzqv.
namespace trade_tab_metrics {

// Trade tab page and its pinned header.
inline constexpr int kHeaderTop = 20, kTitleBarGap = 2, kTitleBarHeight = 40, kNavigationHeight = 44, kStripHeight = 8,
                     kToggleRight = 15, kToggleGap = 10, kCoverTop = 64;
inline constexpr int kSelectedTitleSize = 20, kTitleSize = 15;
// The titles shrink together down to this share of their size where a language's words
// are too wide for the bar beside the demo/live tag.
inline constexpr double kTitleMinimumScale = 0.7;
inline constexpr std::chrono::milliseconds kCoverAnimation{250};

// Capital card.
inline constexpr int kCardHeight = 160, kFaceSide = 10, kFaceBottom = 5, kCardPadding = 20, kCaptionHeight = 16,
                     kInfoIcon = 11, kInfoGap = 3, kEquityHeight = 34, kEyeSize = 17, kEyeGap = 10, kRuleGap = 15,
                     kColumnGap = 10, kValueGap = 2;
inline constexpr int kEquityFontSize = 25, kCaptionFontSize = 12, kValueFontSize = 13, kProfitFontSize = 16;

// Demo/live tag and account list.
inline constexpr int kTagHeight = 18, kTagInset = 8, kTagArrowGap = 4, kTagRadius = 2, kTagFontSize = 10;
inline constexpr int kListHeader = 15, kListFooter = 25, kRowHeight = 62, kRowInset = 15, kRowRadius = 3,
                     kRowButtonWidth = 92, kRowButtonHeight = 30, kNoteSide = 30, kNoteTop = 8, kNoteBottom = 20;

// Signed-out page.
inline constexpr int kUnloginImageHeight = 270, kPanelOverlap = 32, kPanelBottom = 32, kPanelCorner = 9,
                     kUnloginPadding = 20, kDescriptionTop = 30, kFirstButtonGap = 32, kSecondButtonGap = 20,
                     kUnloginButtonHeight = 46, kUnloginBottomInset = 49, kNeedHelpBottom = 84,
                     kIdentityStatusTop = 12;

} // namespace trade_tab_metrics

// Font sizes of the folder's views.
namespace trade_tab_metrics {
// DemoLiveToggleAccountNormalCell
inline constexpr int kDemoLiveToggleAccountNormalCellTitleLabelFont = 16;
inline constexpr int kDemoLiveToggleAccountNormalCellSubtitleLabelFont = 14;
// DemoLiveToggleAccountView
inline constexpr int kDemoLiveToggleAccountViewToggleNoteFont = 13;
// TradeUnloginView
inline constexpr int kTradeUnloginViewDescriptionLabelFont = 23;
inline constexpr int kTradeUnloginViewButtonFont = 16;
inline constexpr int kTradeUnloginViewIdentityStatusFont = 15;
} // namespace trade_tab_metrics
