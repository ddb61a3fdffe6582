#pragma once

// The fixed colours of the indicator lines, bars and marks.

#include <QColor>
#include <array>

namespace indicator_palette {

// The line palette, in order: the settings store colours line i with kLines[i % 4], and
// the layers with built-in keys use the same order.
inline const std::array<QColor, 4> kLines = {QColor(0xD7, 0xA1, 0x68), QColor(0x73, 0xBE, 0xDE),
                                             QColor(0x3E, 0x79, 0xCA), QColor(0x6E, 0xE2, 0x79)};
inline const QColor kCyan(0x76, 0xFB, 0xFD);
inline const QColor kGrey(0x80, 0x80, 0x80);
// Bars and marks of rising values, and of falling ones.
inline const QColor kRise(0xEA, 0x52, 0x53);
inline const QColor kFall(0x4D, 0xA6, 0x49);

} // namespace indicator_palette
