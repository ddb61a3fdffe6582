/*
 * Breaks attributed text into lines once, on construction, then draws them and finds the character
 * or link under a point. build() splits the text into paragraphs, lets a QTextLayout break each
 * one it reaches, sets line heights from the paragraph style, shortens the last line when text is
 * cut off, and stacks the lines. Lines and attachments use positions local to their paragraph;
 * adding the paragraph's start gives the position in the whole text. Drawing and hit testing place
 * lines with the same lineX(), so they agree only when given the same rectangle.
 */
#include "platform/ui/view/TextLayout.h"

#include "platform/ui/view/Font.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr QChar kObject(0xFFFC);
// Qt gives the object character no width outside a document, so an inline image is laid
// out as this letter, drawn invisible and spaced out to the image's width.
constexpr QChar kStandIn(u'M');
const QString kEllipsis = QStringLiteral("\u2026");

// Only ever shrinks: a scale of 1 or more returns the font unchanged, and the size asked for stays
// at 1 or above. Size 20 at 0.6 asks for 12.
QFont scaled(const QFont& font, double scale) {
    if (scale >= 1.0)
        return font;
    return Fonts::withSize(font, std::max(1.0, Fonts::size(font) * scale));
}

QTextCharFormat charFormat(const TextAttributes& a, const TextStyle& style) {
    QTextCharFormat f;
    const QFont font = scaled(a.font.value_or(style.font), style.fontScale);
    f.setFont(font, QTextCharFormat::FontPropertiesAll);
    f.setForeground(a.foregroundColor.value_or(style.color));
    if (a.backgroundColor)
        f.setBackground(*a.backgroundColor);
    if (a.kern) {
        f.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        f.setFontLetterSpacing(*a.kern);
    }
    if (a.underline && *a.underline) {
        f.setFontUnderline(true);
        if (a.underlineColor)
            f.setUnderlineColor(*a.underlineColor);
    }
    if (a.strikethrough && *a.strikethrough)
        f.setFontStrikeOut(true);
    if (a.baselineOffset && Fonts::size(font) > 0)
        f.setBaselineOffset(*a.baselineOffset / Fonts::size(font) * 100.0);
    // Comes last because it overrides the colour, kerning and lines set above.
    if (a.attachment) {
        // The stand-in letter is invisible and as wide as the image.
        f.setForeground(Qt::transparent);
        f.setFontUnderline(false);
        f.setFontStrikeOut(false);
        const double advance = QFontMetricsF(font).horizontalAdvance(kStandIn);
        f.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        // Letter spacing is added to the letter's own advance: an image 24 wide over a letter 14
        // wide needs 10. A narrower image gives a negative spacing.
        f.setFontLetterSpacing(a.attachment->bounds.width() - advance);
    }
    return f;
}

std::unique_ptr<QTextLayout> singleLine(const QString& text, const QFont& font,
                                        const QList<QTextLayout::FormatRange>& formats) {
    auto layout = std::make_unique<QTextLayout>(text, font);
    layout->setCacheEnabled(true);
    layout->setFormats(formats);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) {
        line.setLineWidth(1e6);
        line.setPosition(QPointF(0, 0));
    }
    layout->endLayout();
    return layout;
}

// The formats of [from, from + length) moved to start at 0.
QList<QTextLayout::FormatRange> slice(const QList<QTextLayout::FormatRange>& formats, int from, int length) {
    QList<QTextLayout::FormatRange> out;
    for (const auto& r : formats) {
        // A range from 3 to 8 cut at 5 becomes start 0, length 3; ranges wholly outside are
        // dropped.
        const int a = std::max(r.start, from), b = std::min(r.start + r.length, from + length);
        if (b > a)
            out.append({a - from, b - a, r.format});
    }
    return out;
}

} // namespace

struct TextLayout::Paragraph {
    int start = 0;
    QString text;
    ParagraphStyle style;
    QList<QTextLayout::FormatRange> formats;
    QList<QPair<int, TextAttachment>> attachments;  // local index
    std::unique_ptr<QTextLayout> layout;
};

// One laid-out line. It is drawn from the paragraph's layout by index, or from elided when that is
// set. The top counts from the top of the whole layout, and the available width is what the indent
// leaves.
struct TextLayout::Line {
    int paragraph = 0;
    int index = 0;                        // line of the paragraph's layout
    std::unique_ptr<QTextLayout> elided;  // drawn instead, when truncated
    int textStart = 0;                    // local to the paragraph
    int textLength = 0;
    double top = 0;
    double ascent = 0;                    // space above the baseline, attachments included
    double textAscent = 0;
    double height = 0;
    double indent = 0;
    double naturalWidth = 0;
    double available = 0;
};

TextLayout::TextLayout(const AttributedString& text, const TextStyle& style, double width)
    : m_text(text), m_style(style), m_width(width) {
    build();
}

TextLayout::~TextLayout() = default;

int TextLayout::lineCount() const {
    return int(m_lines.size());
}

// A shortened line gives the characters it held before shortening, without the ellipsis.
QStringList TextLayout::lineTexts() const {
    QStringList texts;
    for (const Line& line : m_lines)
        texts << m_paragraphs[size_t(line.paragraph)]->text.mid(line.textStart, line.textLength);
    return texts;
}

// Tries sizes one point apart, downwards, and returns the first that fits as a fraction of the
// full size. With size 17, minimum scale 0.5 and start 20, the smallest is 9 and the start is
// clamped to 16, so 16, 15 and so on down to 9 are tried. The full size is left out here unless it
// is 1. When nothing fits, the smallest is returned all the same, here 9/17. The 0.001 keeps a
// rounding error from pushing a whole number up by one.
double TextLayout::shrinkScale(double size, double minimumScale, double startPoints,
                               const std::function<bool(double scale)>& fits) {
    size = std::max(1.0, size);
    const double smallest = std::max(1.0, std::ceil(size * minimumScale - 0.001));
    for (double px = std::clamp(startPoints, smallest, std::max(smallest, std::ceil(size) - 1)); px >= smallest; --px) {
        if (fits(px / size))
            return px / size;
    }
    return smallest / size;
}

QSizeF TextLayout::measure(const AttributedString& text, const TextStyle& style, double width) {
    return TextLayout(text, style, width).size();
}

void TextLayout::build() {
    const QString& all = m_text.string();
    const QFont baseFont = scaled(m_style.font, m_style.fontScale);
    ParagraphStyle defaultStyle;
    defaultStyle.alignment = m_style.alignment;
    defaultStyle.lineBreakMode = m_style.lineBreakMode;

    // Paragraphs, with their formats.
    int start = 0;
    // Splits at a newline or U+2029, whichever comes first. There is at least one paragraph, and
    // "a\n" gives two, the second empty.
    for (;;) {
        int end = int(all.indexOf(QChar('\n'), start));
        const int alt = int(all.indexOf(QChar(0x2029), start));
        if (alt >= 0 && (end < 0 || alt < end))
            end = alt;
        const int stop = end < 0 ? int(all.size()) : end;
        auto p = std::make_unique<Paragraph>();
        p->start = start;
        p->text = all.mid(start, stop - start);
        p->style = defaultStyle;
        bool styled = false;
        for (const auto& run : m_text.runs()) {
            const int a = std::max(run.start, start), b = std::min(run.start + run.length, stop);
            if (b <= a)
                continue;
            // The first run in the paragraph that has a style decides for all of it, replacing the
            // default alignment and break mode too.
            if (!styled && run.attributes.paragraphStyle) {
                p->style = *run.attributes.paragraphStyle;
                styled = true;
            }
            p->formats.append({a - start, b - a, charFormat(run.attributes, m_style)});
            if (run.attributes.attachment) {
                for (int i = a; i < b; ++i) {
                    if (all.at(i) == kObject) {
                        p->attachments.append({i - start, *run.attributes.attachment});
                        p->text[i - start] = kStandIn;
                    }
                }
            }
        }
        m_paragraphs.push_back(std::move(p));
        if (end < 0)
            break;
        start = end + 1;
    }

    // Leaves a paragraph without a layout but also no lines, and drawing and hit testing reach
    // layouts only through lines.
    if (all.isEmpty()) {
        m_size = QSizeF(0, 0);
        return;
    }
    const int maxLines = m_style.maxLines;
    double y = 0;
    double widest = 0;
    for (size_t pi = 0; pi < m_paragraphs.size(); ++pi) {
        Paragraph& p = *m_paragraphs[pi];
        p.layout = std::make_unique<QTextLayout>(p.text, baseFont);
        p.layout->setCacheEnabled(true);
        p.layout->setFormats(p.formats);
        QTextOption option;
        // Lines break between words (by the Unicode line-break rules, so between the
        // characters of Chinese or Japanese text too); a word is broken only when it alone is
        // wider than the line. Character wrapping is no exception: a reader never meets
        // "market an / alyses" because a label asked for it.
        if (maxLines == 1 || m_width <= 0)
            option.setWrapMode(QTextOption::NoWrap);
        else
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        p.layout->setTextOption(option);

        p.layout->beginLayout();
        bool stopped = false;
        for (int li = 0;; ++li) {
            if (maxLines > 0 && int(m_lines.size()) == maxLines) {
                stopped = true;
                break;
            }
            QTextLine tl = p.layout->createLine();
            if (!tl.isValid())
                break;
            Line line;
            line.paragraph = int(pi);
            line.index = tl.lineNumber();
            line.indent = li == 0 ? p.style.firstLineHeadIndent : p.style.headIndent;
            line.available = m_width > 0 ? std::max(1.0, m_width - line.indent) : 1e6;
            tl.setLineWidth(line.available);
            // Lines stay at the origin of their layout; draw() supplies the whole offset, since
            // the heights worked out below differ from Qt's.
            tl.setPosition(QPointF(0, 0));
            line.textStart = tl.textStart();
            line.textLength = tl.textLength();
            line.naturalWidth = tl.naturalTextWidth();
            line.textAscent = tl.ascent();
            double ascent = tl.ascent(), descent = tl.descent();
            for (const auto& [at, att] : p.attachments) {
                // Bounds are measured upwards from the baseline: y -4 and height 20 need 16 above
                // it and 4 below.
                if (at >= line.textStart && at < line.textStart + line.textLength) {
                    ascent = std::max(ascent, att.bounds.y() + att.bounds.height());
                    descent = std::max(descent, -att.bounds.y());
                }
            }
            double height = ascent + descent;
            // Multiple, minimum and maximum apply in this order, so the maximum wins over the
            // others. The difference goes into the ascent, which keeps the space below the
            // baseline: a height of 20 with multiple 1.5 becomes 30, with 10 more above the text.
            if (p.style.lineHeightMultiple > 0) {
                const double extra = height * (p.style.lineHeightMultiple - 1);
                ascent += extra;
                height += extra;
            }
            if (p.style.minimumLineHeight > 0 && height < p.style.minimumLineHeight) {
                ascent += p.style.minimumLineHeight - height;
                height = p.style.minimumLineHeight;
            }
            if (p.style.maximumLineHeight > 0 && height > p.style.maximumLineHeight) {
                ascent -= height - p.style.maximumLineHeight;
                height = p.style.maximumLineHeight;
            }
            line.ascent = ascent;
            line.height = height;
            m_lines.push_back(std::move(line));
        }
        p.layout->endLayout();

        // Truncation of the last line kept.
        if (!m_lines.empty() && m_lines.back().paragraph == int(pi)) {
            Line& last = m_lines.back();
            // Reaching the line limit sets stopped even when the text ends exactly there, so there
            // must also be text left in this paragraph or another paragraph after it.
            const bool moreText = stopped && (last.textStart + last.textLength < p.text.size()
                                              || pi + 1 < m_paragraphs.size());
            const bool overflow = m_width > 0 && last.naturalWidth > last.available + 0.5;
            const bool isLastAllowed = maxLines > 0 && int(m_lines.size()) == maxLines;
            if ((moreText || (overflow && option.wrapMode() == QTextOption::NoWrap)) && isLastAllowed) {
                m_truncated = true;
                const LineBreakMode mode = p.style.lineBreakMode;
                if (mode == LineBreakMode::TruncateTail || mode == LineBreakMode::TruncateHead
                    || mode == LineBreakMode::TruncateMiddle) {
                    // Given the line's start, not its text, so that the ellipsis can follow words
                    // that had been wrapped onto the next line.
                    last.elided = elidedLine(p, last.textStart);
                    if (last.elided && last.elided->lineCount() > 0)
                        last.naturalWidth = last.elided->lineAt(0).naturalTextWidth();
                }
            }
        }
        if (stopped)
            break;
    }

    // Vertical placement.
    for (size_t i = 0; i < m_lines.size(); ++i) {
        Line& line = m_lines[i];
        line.top = y;
        y += line.height;
        widest = std::max(widest, line.indent + line.naturalWidth);
        if (i + 1 < m_lines.size()) {
            const Paragraph& p = *m_paragraphs[line.paragraph];
            y += p.style.lineSpacing;
            if (m_lines[i + 1].paragraph != line.paragraph)
                y += p.style.paragraphSpacing;
        }
    }
    if (m_width > 0)
        widest = std::min(widest, m_width);
    if (m_lines.empty()) {
        // An empty text takes no room, as an empty label does.
        m_size = QSizeF(0, 0);
        return;
    }
    // Rounds up to whole units but forgives a tiny excess: 100.004 stays 100, while 100.3 becomes
    // 101.
    m_size = QSizeF(std::ceil(widest - 0.01), std::ceil(y - 0.01));
}

std::unique_ptr<QTextLayout> TextLayout::elidedLine(const Paragraph& p, int from) const {
    const Line& last = m_lines.back();
    const double room = last.available;
    const QFont baseFont = scaled(m_style.font, m_style.fontScale);
    const QString rest = p.text.mid(from);
    const LineBreakMode mode = p.style.lineBreakMode;
    if (mode != LineBreakMode::TruncateTail) {
        // Head and middle truncation keep the look of the first run.
        const QTextCharFormat f = p.formats.isEmpty() ? QTextCharFormat() : p.formats.first().format;
        const QFont font = p.formats.isEmpty() ? baseFont : f.font();
        const QString text = QFontMetricsF(font).elidedText(
            rest, mode == LineBreakMode::TruncateHead ? Qt::ElideLeft : Qt::ElideMiddle, room);
        return singleLine(text, font, {{0, int(text.size()), f}});
    }
    const QList<QTextLayout::FormatRange> formats = slice(p.formats, from, int(rest.size()));
    auto build = [&](int keep) {
        QString text = rest.left(keep);
        // Trailing spaces go, so the ellipsis sits right against the last word.
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        auto fs = slice(formats, 0, int(text.size()));
        QTextCharFormat tailFormat;
        if (!fs.isEmpty())
            tailFormat = fs.last().format;
        else if (!formats.isEmpty())
            tailFormat = formats.first().format;
        // The ellipsis takes the look of the text before it, but not its kerning, which would
        // widen it.
        tailFormat.setFontLetterSpacing(0);
        fs.append({int(text.size()), int(kEllipsis.size()), tailFormat});
        return singleLine(text + kEllipsis, baseFont, fs);
    };
    auto width = [](const std::unique_ptr<QTextLayout>& l) {
        return l->lineCount() ? l->lineAt(0).naturalTextWidth() : 0.0;
    };
    int lo = 0, hi = int(rest.size());
    // The longest prefix that fits with the ellipsis.
    while (lo < hi) {
        // Rounds up so that the search moves on: with lo 4 and hi 5 it tries 5, where rounding
        // down would try 4 forever. If not even one character fits, lo stays 0 and the ellipsis
        // stands alone.
        const int mid = (lo + hi + 1) / 2;
        if (width(build(mid)) <= room + 0.5)
            lo = mid;
        else
            hi = mid - 1;
    }
    return build(lo);
}

// Tells whether this layout, made without a width, can serve for the given one because the text
// would break the same way. With a real width that needs a limit of one line, as other limits
// allow wrapping.
bool TextLayout::fitsWidth(double width) const {
    if (m_width > 0 || m_truncated || (m_style.maxLines != 1 && width > 0))
        return false;
    if (width <= 0)
        return true;
    // A right-to-left line starts from the end of the width it is laid out in.
    for (const auto& p : m_paragraphs) {
        if (p->text.isRightToLeft())
            return false;
    }
    for (const Line& line : m_lines) {
        // Same least width and tolerance as in build(), so both agree on what overflows.
        if (line.naturalWidth > std::max(1.0, width - line.indent) + 0.5)
            return false;
    }
    return true;
}

double TextLayout::lineX(const Line& line, double rectWidth) const {
    const Paragraph& p = *m_paragraphs[line.paragraph];
    const double room = std::max(0.0, rectWidth - line.indent - line.naturalWidth);
    if (p.style.alignment & Qt::AlignRight)
        return line.indent + room;
    if (p.style.alignment & Qt::AlignHCenter)
        return line.indent + room / 2;
    return line.indent;
}

void TextLayout::draw(QPainter& painter, const QRectF& rect) const {
    for (const Line& line : m_lines) {
        const Paragraph& p = *m_paragraphs[line.paragraph];
        const double x = rect.left() + lineX(line, rect.width());
        const double baseline = rect.top() + line.top + line.ascent;
        if (line.elided) {
            const QTextLine tl = line.elided->lineAt(0);
            // Qt draws from the top of its own line, so its ascent is taken off to put the text on
            // the baseline.
            tl.draw(&painter, QPointF(x, baseline - tl.ascent()));
            continue;
        }
        const QTextLine tl = p.layout->lineAt(line.index);
        tl.draw(&painter, QPointF(x, baseline - tl.ascent()));
        for (const auto& [at, att] : p.attachments) {
            if (at < line.textStart || at >= line.textStart + line.textLength)
                continue;
            const double ax = x + tl.cursorToX(at);
            // With the baseline at 30, y -4 and height 20, the image runs from 14 to 34.
            const QRectF target(ax, baseline - att.bounds.y() - att.bounds.height(), att.bounds.width(),
                                att.bounds.height());
            painter.save();
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(target, att.image);
            painter.restore();
        }
    }
}

int TextLayout::characterIndexAt(const QPointF& point, const QRectF& rect) const {
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        const double top = rect.top() + line.top;
        // The spacing below a line counts as part of that line, so a point between two lines hits
        // the upper one.
        const double bottom = i + 1 < m_lines.size() ? rect.top() + m_lines[i + 1].top : top + line.height;
        if (point.y() < top || point.y() >= bottom)
            continue;
        const Paragraph& p = *m_paragraphs[line.paragraph];
        const double x = point.x() - rect.left() - lineX(line, rect.width());
        if (x < 0 || x > line.naturalWidth)
            return -1;
        if (line.elided) {
            const int local = line.elided->lineAt(0).xToCursor(x, QTextLine::CursorOnCharacter);
            return local < line.textLength ? p.start + line.textStart + local : -1;
        }
        const int local = p.layout->lineAt(line.index).xToCursor(x, QTextLine::CursorOnCharacter);
        // At the right edge the cursor can land after the last character; this brings it back onto
        // it.
        return p.start + std::min(local, int(p.text.size()) - 1);
    }
    return -1;
}

QString TextLayout::linkAt(const QPointF& point, const QRectF& rect) const {
    const int index = characterIndexAt(point, rect);
    // A point outside the text gives the same null string as a character without a link.
    if (index < 0)
        return QString();
    return m_text.attributesAt(index).link.value_or(QString());
}

} // namespace platform
