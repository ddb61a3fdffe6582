#pragma once

// Sizes of the kit's cells, in points.
namespace list_metrics {

constexpr double kCellTextFont = 14;          // text cells and the empty cell
constexpr double kSwitchRowFont = 15;         // a switch row's title, medium

} // namespace list_metrics
