#pragma once

// Colours from hex texts, the one parser every screen uses, and back to text.
// An invalid QColor stands for "no colour".

#include <QColor>
#include <QString>

// "ff3cbb", "#ff3cbb" (opaque) or "80ff3cbb", "#80ff3cbb" (alpha first, AARRGGBB).
// Any other length gives an invalid colour and a format hint in the log.
QColor colorWithHexString(const QString& hex);

// "fff", "f00a", "ff3cbb", "ff000080" with or without "#", alpha last (RGBA, RRGGBBAA).
// Alpha digits in the text replace `alpha` (0 to 1).
QColor colorWithHexString(const QString& hex, double alpha);

// Channels 0 to 255, alpha 0 to 1.
QColor hx_colorWith8BitRed(int red, int green, int blue, double alpha);

// The hex number at the start of the text ("0x" or "0X" allowed); 0 when there is none.
quint32 hx_hexValueToUnsigned(const QString& text);

// "#rrggbb" in lower case without alpha; a null text for an invalid colour.
QString hexStringFromColor(const QColor& color);

// Same hue, saturation and alpha; brightness x 1.3 (at most 1) or x 0.75.
QColor lighterColor(const QColor& color);
QColor darkerColor(const QColor& color);
