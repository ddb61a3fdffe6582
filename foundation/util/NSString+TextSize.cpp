/*
 * Measures texts by translating fonts, limits and line-break modes into options for measureText.
 * The overloads with a maximum size lead to sizeWithFont, while the unlimited one and the two
 * height functions measure without wrapping. Heights of n lines come from measuring a text made
 * only of line ends.
 */
#include "foundation/util/NSString+TextSize.h"

#include "foundation/util/TextMeasure.h"

#include <cmath>

QSizeF qj_sizeWithFont(const QString& text, const QFont& font) {
    // Unlimited: no wrapping, but every line end starts a line.
    TextMeasureOptions options;
    options.wrap = TextWrap::None;
    const QSizeF size = measureText(text, font, QSizeF(), options);
    // Going through float drops tiny residues of the double, so 20.0000000001 stays 20 and is not
    // raised to 21.
    return QSizeF(std::ceil(float(size.width())), std::ceil(float(size.height())));
}

QSizeF qj_sizeWithFont(const QString& text, const QFont& font, const QSizeF& constrainedToSize) {
    return qj_sizeWithFont(text, font, constrainedToSize, NSLineBreakMode::ByWordWrapping);
}

QSizeF qj_sizeWithFont(const QString& text, const QFont& font, const QSizeF& constrainedToSize,
                       NSLineBreakMode lineBreakMode) {
    return sizeWithFont(text, font, constrainedToSize, lineBreakMode, NSStringDrawingUsesLineFragmentOrigin);
}

QSizeF sizeWithFont(const QString& text, const QFont& font, const QSizeF& constrainedToSize,
                    NSLineBreakMode lineBreakMode, unsigned options) {
    TextMeasureOptions measure;
    // Only this bit of the options is read; NSStringDrawingUsesFontLeading changes nothing here.
    measure.singleLine = !(options & NSStringDrawingUsesLineFragmentOrigin);
    measure.wrap = lineBreakMode == NSLineBreakMode::ByWordWrapping   ? TextWrap::Word
                   : lineBreakMode == NSLineBreakMode::ByCharWrapping ? TextWrap::Character
                                                                      : TextWrap::None;
    return measureText(text, font, constrainedToSize, measure);
}

double qj_heightWithFont(const QFont& font, qint64 numberOfLine) {
    // Only 0 gives no height; a negative count is measured like one line.
    if (numberOfLine == 0)
        return 0;
    return qj_sizeWithFont(stringWithNumerOfLine(numberOfLine), font).height();
}

double qj_heightWithAttribute(const QFont& font, double lineSpacing, qint64 numberOfLine) {
    if (numberOfLine == 0)
        return 0;
    TextMeasureOptions options;
    options.lineSpacing = lineSpacing;
    options.wrap = TextWrap::None;
    return measureText(stringWithNumerOfLine(numberOfLine), font, QSizeF(), options).height();
}

QString stringWithNumerOfLine(qint64 numberOfLine) {
    if (numberOfLine <= 1)
        return QStringLiteral("");
    // Each "\r" ends a line and starts another, so two of them make three lines.
    return QString(qsizetype(numberOfLine - 1), QLatin1Char('\r'));
}
