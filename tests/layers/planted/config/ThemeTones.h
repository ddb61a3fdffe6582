#pragma once

#include <QColor>

namespace tone {
inline constexpr QRgb blue50 = 0x006EFF;
inline constexpr QRgb grey242 = 0xF2F2F2;
inline constexpr QRgb paleGrey = 0xf2f2f2;
} // namespace tone
