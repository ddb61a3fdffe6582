#pragma once

// Sizes and fixed colours of the coupon pages; views only name them.

#include <QColor>

namespace coupon_metrics {
inline const QColor kListBackground{QRgb(0xF7F7F7)};
inline const QColor kStubEnabled{QRgb(0xFF6A3D)};
inline const QColor kStubDisabled{QRgb(0xB4B9C2)};
constexpr double kRowSide = 15, kRowGap = 6, kRowCorner = 9, kAmountColumn = 110;
constexpr int kPageSize = 20;
} // namespace coupon_metrics
