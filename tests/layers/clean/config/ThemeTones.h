#pragma once

#include <QColor>

namespace tone {
inline constexpr QRgb blue50 = 0x006EFF;
inline constexpr QRgb grey242 = 0xF2F2F2;
} // namespace tone
