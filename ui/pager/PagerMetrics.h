#pragma once

// Sizes of the kit's pagers and segment bars, in points.
namespace pager_metrics {

constexpr double kCategoryTitleFont = 15;     // a segment bar's titles unless set
constexpr double kPagerTitleFont = 16;        // the common pager's titles, bold
constexpr double kPeriodFont = 11;            // chart period cells, medium
constexpr double kTitleFadeWidth = 40;        // a segment bar's fade over an end it cuts a title at

} // namespace pager_metrics
