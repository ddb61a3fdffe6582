#pragma once

// Sizes of the kit's input views, in points.
namespace input_metrics {

constexpr double kFieldFont = 16;             // the text field view's field
constexpr double kErrorFont = 10;             // its error line
constexpr double kInputFont = 15;             // labelled and floating-title fields
constexpr double kNameFont = 11;              // a labelled field's name
constexpr double kWarningFont = 9;            // a labelled field's warning
constexpr double kFloatingTitleFont = 14;
constexpr double kPlaceholderFont = 13;       // placeholders of input rows

} // namespace input_metrics
