#pragma once

#include "config/OVRINBundleExzqv.h"
#include "config/ThemeColourGroups.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Font.h"

#include <QColor>
#include <QRgb>

// Sizes and fixed colours of the chat search pages and the keyword strip.
namespace search_metrics {

constexpr int kStripInset = 15, kFieldHeight = 34, kFieldFont = 14, kIconBox = 42, kIconLeft = 10, kIcon = 20;
constexpr int kRightBox = 27, kClearWidth = 17;
constexpr int kRowHeight = 72, kSeparatorLeft = 72, kSeparatorRight = 12;
constexpr int kHeaderHeight = 43, kHeaderFont = 14, kHeaderLabelLeft = 15, kHeaderLabelTop = 15, kHeaderLabelHeight = 20;
constexpr int kFooterHeight = 40, kFooterInset = 12, kFooterRadius = 8, kFooterFont = 14;
constexpr int kChipHeight = 24, kChipPadding = 20, kChipSpacing = 15, kChipWidthMargin = 50, kChipFont = 14;
constexpr int kHistoryHeaderHeight = 42, kHistoryDelete = 14, kHistoryDeleteRight = 3, kHistoryTitleBottom = 8;
constexpr int kHistoryLimit = 20;
constexpr int kShownHits = 2;
constexpr int kPageSize = 20;
constexpr int kResultIcon = 48, kResultIconLeft = 15, kResultGap = 10, kResultTitleHeight = 20, kResultSubtitleHeight = 18;
constexpr int kResultTitleFont = 16, kResultSubtitleFont = 14, kResultRight = 15, kResultCardInset = 12, kResultRadius = 8;
inline const QRgb kPageColor = MessagesColours().searchPage.rgb();
inline const QRgb kPlaceholderColor = MessagesColours().searchPlaceholder.rgb();
inline const QRgb kHeaderTextColor = MessagesColours().searchHeaderText.rgb();
constexpr int kSearchNavigationStyle = 3;

// "ID/Name/Group" in the placeholder colour.
inline platform::AttributedString placeholderText() {
    return platform::AttributedString(QStringLiteral("ID/Name/Group"),
                                      platform::TextAttributes().withFont(platform::Fonts::system(kFieldFont))
                                          .withColor(QColor(kPlaceholderColor)));
}

} // namespace search_metrics
