#pragma once

// The size a plain text takes in one font, the measuring behind the text-size helpers.
// It is the platform's text layout, so that a size measured here is the size a label
// showing the text takes. "\r", "\n" and "\r\n" end lines. Sizes are in points, rounded
// up to whole points as the layout rounds them.

#include <QFont>
#include <QSizeF>
#include <QString>

enum class TextWrap {
    Word,        // at word boundaries; a word wider than the line is broken
    Character,   // anywhere
    None,        // one line per paragraph, cut at the maximum width
};

struct TextMeasureOptions {
    double lineSpacing = 0;   // added between lines
    TextWrap wrap = TextWrap::Word;
    bool singleLine = false;  // the whole text as one line, line ends included
};

// A maximum width or height of 0 or less sets no limit in that direction. Lines below
// the maximum height are not counted; the first line always is. An empty text is one
// empty line high.
QSizeF measureText(const QString& text, const QFont& font, const QSizeF& maxSize, const TextMeasureOptions& options);
