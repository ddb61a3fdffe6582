#pragma once

// Text sizes in a font, for laying out labels by hand: the sizes a label showing the text
// takes (see TextMeasure.h), in whole points.

#include <QFont>
#include <QSizeF>
#include <QString>

// How lines break when a text is measured within a width.
enum class NSLineBreakMode {
    ByWordWrapping = 0,
    ByCharWrapping = 1,
    ByClipping = 2,
    ByTruncatingHead = 3,
    ByTruncatingTail = 4,
    ByTruncatingMiddle = 5,
};

// The size of the text without wrapping (line ends still start lines), width and height
// each rounded up to a whole point.
QSizeF qj_sizeWithFont(const QString& text, const QFont& font);
// The size within the maximum, lines wrapped at word boundaries.
QSizeF qj_sizeWithFont(const QString& text, const QFont& font, const QSizeF& constrainedToSize);
// The same with the given line-break mode: clipping and truncating modes keep every
// paragraph on one line.
QSizeF qj_sizeWithFont(const QString& text, const QFont& font, const QSizeF& constrainedToSize,
                       NSLineBreakMode lineBreakMode);

// Drawing options of a measurement: with the line-fragment origin lines wrap, without it
// the text is measured as one line. The font's leading is always part of a line here.
enum NSStringDrawingOptions : unsigned {
    NSStringDrawingUsesLineFragmentOrigin = 1u << 0,
    NSStringDrawingUsesFontLeading = 1u << 1,
};
QSizeF sizeWithFont(const QString& text, const QFont& font, const QSizeF& constrainedToSize,
                    NSLineBreakMode lineBreakMode, unsigned options);

// The height of `numberOfLine` lines of text in the font (rounded up); 0 for 0 lines.
double qj_heightWithFont(const QFont& font, qint64 numberOfLine);
// The same for a font with extra line spacing (the text attributes).
double qj_heightWithAttribute(const QFont& font, double lineSpacing, qint64 numberOfLine);
// n - 1 carriage returns: a text whose height is that of n lines; "" for n of 1 or less.
QString stringWithNumerOfLine(qint64 numberOfLine);
