#include "foundation/util/TextMeasure.h"

#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/TextLayout.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
QString withLineFeeds(const QString& text) {
    QString unified = text;
    unified.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    unified.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return unified;
}

// Empty lines hold a zero-width space, so that they are a line high and keep the
// paragraph's spacing like any other line.
QString withEmptyLinesHeld(const QString& text) {
    const QChar zeroWidth(0x200B);
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.isEmpty())
            line = zeroWidth;
    return lines.join(QLatin1Char('\n'));
}
} // namespace

QSizeF measureText(const QString& text, const QFont& font, const QSizeF& maxSize, const TextMeasureOptions& options) {
    const double maxWidth = maxSize.width() > 0 ? maxSize.width() : 0;
    const QFontMetricsF metrics(font);
    const double lineHeight = metrics.ascent() + metrics.descent();

    platform::TextStyle style;
    style.font = font;
    style.maxLines = 0;
    platform::ParagraphStyle paragraph;
    paragraph.lineSpacing = options.lineSpacing;
    paragraph.lineBreakMode =
        options.wrap == TextWrap::Character ? platform::LineBreakMode::CharWrap : platform::LineBreakMode::WordWrap;
    style.lineBreakMode = paragraph.lineBreakMode;

    QString shown = withLineFeeds(text);
    double width = options.wrap == TextWrap::None ? 0 : maxWidth;
    if (options.singleLine) {
        shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
        style.maxLines = 1;
        width = 0;
    } else if (maxSize.height() > 0) {
        // Lines are equally high in one font: as many as fit, at least one.
        // A height more lines high than a count holds (an unbounded one) limits nothing.
        const double step = lineHeight + options.lineSpacing;
        const double fit = step > 0 ? std::floor((maxSize.height() + options.lineSpacing) / step + 1e-9) : 1;
        style.maxLines = fit < double(std::numeric_limits<int>::max()) ? std::max(1, int(fit)) : 0;
    }
    shown = withEmptyLinesHeld(shown);

    platform::TextAttributes attributes;
    attributes.paragraphStyle = paragraph;
    QSizeF size = platform::TextLayout::measure(platform::AttributedString(shown, attributes), style, width);
    if (maxWidth > 0)
        size.setWidth(std::min(size.width(), std::ceil(maxWidth - 0.01)));
    return size;
}
