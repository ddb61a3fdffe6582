#pragma once

// Sizes of the kit's buttons, labels, rows and grid, in points.
namespace controls_metrics {

constexpr double kButtonFont = 16;            // filled and outlined buttons, medium
constexpr double kHelpPillFont = 13;          // the "need help" pill, semibold
constexpr double kBlackHelpPillFont = 14;     // its black form, medium
constexpr double kMarketPillFont = 13;
constexpr double kRowTitleFont = 14;          // title and value rows
// A row's title or value too long for its width draws smaller, down to this share, before it is cut.
constexpr double kRowTextMinimumScale = 0.5;
constexpr double kTagFont = 11;               // inset labels (tags, chips)
constexpr double kGridFont = 12;              // grid form cells

} // namespace controls_metrics
