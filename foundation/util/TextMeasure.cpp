#include "foundation/util/TextMeasure.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>
#include <limits>

namespace {
constexpr double kUnlimited = std::numeric_limits<double>::max() / 4;

double limitOf(double value) { return value > 0 ? value : kUnlimited; }

QStringList paragraphsOf(const QString& text) {
    QString unified = text;
    unified.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    unified.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return unified.split(QLatin1Char('\n'));
}
} // namespace

QSizeF measureText(const QString& text, const QFont& font, const QSizeF& maxSize, const TextMeasureOptions& options) {
    const double maxWidth = limitOf(maxSize.width());
    const double maxHeight = limitOf(maxSize.height());
    const double lineHeight = QFontMetricsF(font).lineSpacing();

    if (options.singleLine) {
        QString flat = text;
        flat.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        return QSizeF(std::min(maxWidth, QFontMetricsF(font).horizontalAdvance(flat)), lineHeight);
    }

    QTextOption textOption;
    textOption.setWrapMode(options.wrap == TextWrap::Word        ? QTextOption::WrapAtWordBoundaryOrAnywhere
                           : options.wrap == TextWrap::Character ? QTextOption::WrapAnywhere
                                                                 : QTextOption::NoWrap);
    double width = 0, height = 0;
    int lines = 0;
    bool full = false;
    for (const QString& paragraph : paragraphsOf(text)) {
        if (full)
            break;
        QTextLayout layout(paragraph, font);
        layout.setTextOption(textOption);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(options.wrap == TextWrap::None ? kUnlimited : maxWidth);
            const double top = lines == 0 ? 0 : height + options.lineSpacing;
            if (lines > 0 && top + lineHeight > maxHeight + 1e-9) {
                full = true;
                break;
            }
            width = std::max(width, std::min(maxWidth, line.naturalTextWidth()));
            height = top + lineHeight;
            ++lines;
        }
        layout.endLayout();
    }
    return QSizeF(width, height);
}
