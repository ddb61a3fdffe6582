#pragma once

// Sizes of the kit's pop-ups, in points.
namespace popup_metrics {

constexpr double kTitleFont = 18;             // alert, sheet and toast titles, semibold
constexpr double kSheetTitleFont = 17;        // the bottom action sheet's title, medium
constexpr double kBodyFont = 14;              // messages, contents, sheet rows and captions
constexpr double kFieldFont = 16;             // the alert's text field, icon rows, alert buttons
constexpr double kFieldAlertButtonFont = 15;  // the text-field alert's two buttons, semibold
constexpr double kMenuFont = 15;              // popup menu rows
constexpr double kCompactMenuFont = 12;       // the compact (period) menu rows
constexpr double kRuleTitleFont = 15;         // rule texts: titles bold, subtitles and notes medium
constexpr double kRuleSubtitleFont = 14;
constexpr double kRuleNoteFont = 12;

constexpr int kAlertButtonHeight = 50;        // the buttons of the centred alerts

} // namespace popup_metrics
