#pragma once

// Text checks and conversions of the forms and lists.

#include <QString>
#include <QVariant>

// True for a text of at least one character that is none of "null", "nil", "NULL" and
// "NSNull" (exact case); false for anything that is not a text.
bool isEffective(const QVariant& value);
// 8 to 24 characters, each a digit, an ASCII letter or one of ~!/@#$%^&*()-_=+|[{}];:'",<.>?
bool isValidPwd(const QString& text);
// Whether the text holds any of the characters [~`!@#$%^&*()_+-=[]|{};':",./<>?]{,}/
bool ovrin_containSpecialCharacters(const QString& text);
// Whether any character (a base character with its marks, or a surrogate pair) is an
// emoji: pictographs and symbols from U+1D000 to U+1FAFF, keycaps and presentation
// sequences, and the single-unit symbols of the dingbat, arrow and CJK-symbol blocks.
bool containEmoji(const QString& text);

// Without white space and line breaks at both ends and without any space inside.
QString trim(const QString& text);
// The text when it holds "-", else "+" and the text.
QString addSymbol(const QString& text);
// The time the text holds (milliseconds since 1970) relative to now: the count of days
// (up to 7), hours or minutes (at least 1) in the app's language, else the date written
// "HH:mm:ss, dd MMM yyyy".
QString timeString(const QString& text);
