#pragma once

#include <QString>

// Emoji (and every other character outside 7-bit ASCII) written as backslash escapes for
// transport, and back: "\u" and four hex digits per UTF-16 unit, three octal digits for
// U+0080 to U+00FF, "\\" for a backslash.
QString emojiEncode(const QString& text);
// A null text when the text holds a malformed escape or a character outside ASCII.
QString emojiDecode(const QString& text);
