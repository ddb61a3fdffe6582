#pragma once

// Everyday text checks and conversions of the screens: empty and blank tests, e-mail,
// phone, nickname, URL and digit checks, display widths of mixed Latin and Chinese text,
// and text sizes in a font. Nothing here fails on bad input: a missing text reads as
// empty. Widths count UTF-16 units, one at a time, as the app counts text.

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QVariant>

// ---- sizes --------------------------------------------------------------------------

// The size of the text laid out in the font within the maximum size, lines wrapped at
// word boundaries (a word wider than the line is broken), in whole points as a label
// takes it. A width or height of 0 or less sets no limit in that direction; lines beyond
// the height are not counted.
QSizeF boundingRectWithfont(const QString& text, const QFont& font, const QSizeF& maxTextSize);
// The same with `lineSpacing` points between the lines.
QSizeF boundingRectWithfont(const QString& text, const QFont& font, const QSizeF& maxTextSize, double lineSpacing);
// The text measured as one line (no wrapping), its width at most the maximum width.
QSizeF boundingFontLeadingRectWithfont(const QString& text, const QFont& font, const QSizeF& maxTextSize);

// ---- empty and blank ----------------------------------------------------------------

// True for a missing value (an invalid QVariant, a null or a null QString) or a text of
// length 0. Blanks are not empty.
bool isNilOrEmptyForString(const QVariant& value);
// "" for a missing value and for a text that is empty once blanks and line breaks at both
// ends are trimmed; otherwise the trimmed text.
QString stringByReplaceNullString(const QVariant& value);
QString stringNotNil(const QString& text);
// True for a missing text and a text of blanks and line breaks only.
bool isBlankString(const QString& text);
// Trims blanks and line breaks at both ends, then turns every "\r" and "\n" into " ".
QString replaceLineFeedCharacter(const QString& text);

// ---- checks -------------------------------------------------------------------------

bool isValidateEmail(const QString& text);
// A valid address without "@" and its domain (the local part); any other text unchanged.
QString removeSufferEmail(const QString& text);
// "1" and exactly ten more digits.
bool isValidatePhoneNum(const QString& text);
// True when the case-insensitive pattern matches anywhere in the text; anchors in the
// pattern decide the rest. An invalid pattern matches nothing.
bool predicate(const QString& pattern, const QString& text);
// One or more ASCII letters, digits, "_" or Chinese characters (U+4E00 to U+9FA5).
bool isValidateNickname(const QString& text);
// Nothing but decimal digits of any script; true for "".
bool isVailidAllNumbers(const QString& text);
// An http or https address; a text starting with "www." is checked as "http://" + text.
bool isValidUrl(const QString& text);

// ---- display widths -----------------------------------------------------------------

// 2 for U+4E01 to U+9FFE, 1 for every other unit.
qint64 numberOfStringInByte(const QString& text);
// Non-ASCII units n, blanks (space, tab) b and other ASCII a: 0 when a and n are both 0,
// otherwise n + ceil((b + a) / 2).
qint64 integerNumberConvertByMixString(const QString& text);
// 1 for ASCII, 2 for every other unit.
qint64 stringCharLength(const QString& text);
// The shortest prefix whose width (1 below U+0100, 2 from U+0100 on) reaches `limit`,
// which may be one unit wider than the limit; a limit of 0 or less gives the first unit.
// A text narrower than the limit comes back whole.
QString subStringByByteWithIndex(const QString& text, qint64 limit);
