#pragma once

#include <QColor>

// Sizes and colours the centred alert views share.
namespace alert_metrics {
constexpr int kButtonHeight = 50;
// The hairline above the buttons and between them.
inline const QColor kDivider{0, 0, 0, 26};
} // namespace alert_metrics
