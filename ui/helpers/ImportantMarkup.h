#pragma once

// The "{{phrase}}" markup of localised and server texts, shared by the kit's helpers.

#include <QList>
#include <QRegularExpression>
#include <QString>

namespace important_markup {

// A marked phrase: the shortest run of at least one character (no line break) between
// "{{" and "}}".
const QRegularExpression& pattern();

// The text with every "{{" removed, then every "}}" (literal, left to right).
QString stripped(const QString& text);

// Where each marked phrase lies in the stripped text (UTF-16 start and length), in order.
struct Range {
    int start = 0;
    int length = 0;
};
QList<Range> rangesInStripped(const QString& text);

} // namespace important_markup
