#pragma once

// Text helpers of the chat: emoji characters from their codes, text measuring, the
// time-stamp names of saved pictures and videos, and name splitting.

#include <QFont>
#include <QSizeF>
#include <QString>

// emojiWithStringCode() of the receiver, a hexadecimal code ("0x1f603").
QString emoji(const QString& hexCode);
// Reads the text as a base-16 number (an optional "0x", reading stops at the first other
// character, no digits read as 0) and gives that code's character.
QString emojiWithStringCode(const QString& hexCode);
// The character of a code point from U+10000 to U+3FFFF (four UTF-8 bytes built from its
// bits); below U+10000 the single 16-bit character of the code's low 16 bits.
QString ovrin_emojiWithIntCode(quint32 code);
// The size of the text laid out in lines no wider than the width, unlimited in height.
QSizeF ovrin_sizeWithMaxWidth(const QString& text, double maxWidth, const QFont& font);
// The text without its first "_"-separated part; a text without "_" whole.
QString originName(const QString& text);
// The current local date and time as 14 digits, yyyyMMddHHmmss.
QString currentName();
// The part before the first separator; the whole text without one.
QString ovrin_firstStringSeparatedByString(const QString& text, const QString& separator);
