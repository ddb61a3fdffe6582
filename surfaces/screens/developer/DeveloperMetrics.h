#pragma once

// Sizes of the developer pages, in points.
namespace developer_metrics {

constexpr int kEditorFont = 16;               // the configuration editor and its rows

} // namespace developer_metrics
