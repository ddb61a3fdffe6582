/*
 * Checks how text is measured, wrapped, truncated, hit-tested and drawn. Sizes are compared with
 * Qt's metrics for the same font, so the expectations follow the font and hold no fixed glyph
 * widths. Drawing is checked by painting a layout into an image and reading pixels back, after the
 * painter has ended. Most tests build their style through one helper and change a single setting,
 * and a layout width of 0 means the line is not limited.
 */
#include "platform/ui/view/Font.h"
#include "platform/ui/view/TextLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// By default gives one line cut at its tail; a maxLines of 0 allows as many lines as the text
// needs.
TextStyle style(int maxLines = 1, LineBreakMode mode = LineBreakMode::TruncateTail) {
    TextStyle s;
    s.font = Fonts::named(QStringLiteral("Roboto-Regular"), 16);
    s.maxLines = maxLines;
    s.lineBreakMode = mode;
    return s;
}

// Leaves out the font's leading, because the layout stacks its lines by ascent plus descent alone.
double lineHeight(const QFont& font) {
    const QFontMetricsF m(font);
    return m.ascent() + m.descent();
}

const QString kSentence = QStringLiteral("The quick brown fox jumps over the lazy dog");

// How many columns of the image hold a dark pixel.
int inkColumns(const QImage& image) {
    // Ink is judged by alpha, not by colour, so the canvas must start transparent; on an opaque
    // fill all columns would count.
    int n = 0;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qAlpha(image.pixel(x, y)) > 100) {
                ++n;
                break;
            }
        }
    }
    return n;
}

} // namespace

TEST(TextLayout, OneLineMeasuresAsTheFontDoes) {
    const TextStyle s = style();
    const QSizeF size = TextLayout::measure(AttributedString(QStringLiteral("EURUSD 1.08542")), s, 0);
    const QFontMetricsF m(s.font);
    // Sizes are rounded up to whole points. The 0.01 taken off first keeps rounding noise from
    // adding a point: 100.004 becomes 100, not 101.
    EXPECT_EQ(size.width(), std::ceil(m.horizontalAdvance(QStringLiteral("EURUSD 1.08542")) - 0.01));
    EXPECT_EQ(size.height(), std::ceil(lineHeight(s.font) - 0.01));
    // Empty text takes no room at all, not even the height of one line.
    EXPECT_EQ(TextLayout::measure(AttributedString(), s, 100), QSizeF(0, 0));
}

TEST(TextLayout, WrapsAtTheWidthWhenLinesAreAllowed) {
    const TextStyle s = style(0, LineBreakMode::WordWrap);
    const TextLayout layout(AttributedString(kSentence), s, 120);
    EXPECT_GT(layout.lineCount(), 2);
    EXPECT_LE(layout.size().width(), 120);
    EXPECT_FALSE(layout.isTruncated());
    // The allowance of one point covers the rounding up of the total height.
    EXPECT_NEAR(layout.size().height(), layout.lineCount() * lineHeight(s.font), 1.0);
}

TEST(TextLayout, KeepsTheAllowedLinesAndTruncatesTheLast) {
    // The sentence needs more than two lines at this width, as the wrapping test shows, so both
    // limits here must cut it.
    const TextLayout two(AttributedString(kSentence), style(2), 120);
    EXPECT_EQ(two.lineCount(), 2);
    EXPECT_TRUE(two.isTruncated());

    const TextLayout one(AttributedString(kSentence), style(1), 120);
    EXPECT_EQ(one.lineCount(), 1);
    EXPECT_TRUE(one.isTruncated());
    EXPECT_LE(one.size().width(), 120);

    // Text that fits is never truncated.
    const TextLayout fits(AttributedString(QStringLiteral("fox")), style(1), 120);
    EXPECT_FALSE(fits.isTruncated());
}

TEST(TextLayout, TruncationModesKeepDifferentEnds) {
    // Hit-testing the drawn line tells which characters were kept.
    const QString text = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QRectF rect(0, 0, 100, 30);
    const TextLayout tail(AttributedString(text), style(1, LineBreakMode::TruncateTail), 100);
    // A point near the left edge finds the first character, so the cut was made at the other end.
    EXPECT_EQ(tail.characterIndexAt(QPointF(3, 10), rect), 0);  // starts with A
    EXPECT_TRUE(tail.isTruncated());
    const TextLayout clip(AttributedString(text), style(1, LineBreakMode::Clip), 100);
    // Clipping counts as truncation too, although no ellipsis is drawn.
    EXPECT_TRUE(clip.isTruncated());
    EXPECT_EQ(clip.size().width(), 100);  // cut at the width, no ellipsis
}

TEST(TextLayout, LineSpacingAndParagraphSpacingAddRoom) {
    ParagraphStyle p;
    p.lineSpacing = 6;
    p.paragraphSpacing = 10;
    p.lineBreakMode = LineBreakMode::WordWrap;
    const TextStyle s = style(0, LineBreakMode::WordWrap);
    // The line feed separates two paragraphs, and 300 points leave both short texts unwrapped, so
    // there is exactly one gap to measure.
    const AttributedString plain(QStringLiteral("first\nsecond line"));
    const AttributedString spaced(plain.string(), TextAttributes().withParagraph(p));
    const QSizeF a = TextLayout::measure(plain, s, 300);
    const QSizeF b = TextLayout::measure(spaced, s, 300);
    // Two lines: one gap of line spacing plus the paragraph spacing between them.
    EXPECT_NEAR(b.height() - a.height(), 16, 1.0);
}

TEST(TextLayout, MinimumLineHeightRaisesShortLines) {
    ParagraphStyle p;
    p.minimumLineHeight = 40;
    const AttributedString text(QStringLiteral("tall"), TextAttributes().withParagraph(p));
    // The font's own line is far lower than 40, so the minimum alone decides the height.
    EXPECT_EQ(TextLayout::measure(text, style(), 0).height(), 40);
}

TEST(TextLayout, AnInlineImageTakesItsRoomInTheLine) {
    QImage icon(30, 30, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::red);
    const TextStyle s = style();
    AttributedString text(QStringLiteral("Gold "));
    const double before = TextLayout::measure(text, s, 0).width();
    // The rectangle is placed relative to the baseline with y pointing up: from -5 and 30 high, it
    // reaches 5 below and 25 above.
    text.append(AttributedString::attachment(icon, QRectF(0, -5, 30, 30)));
    const QSizeF size = TextLayout::measure(text, s, 0);
    EXPECT_NEAR(size.width(), before + 30, 2.0);
    // 25 points above the baseline and 5 below.
    const QFontMetricsF m(s.font);
    // The line is as high as the larger of image and font on either side of the baseline, each
    // side taken by itself.
    EXPECT_NEAR(size.height(), std::max(25.0, m.ascent()) + std::max(5.0, m.descent()), 1.0);

    // The image is drawn where the character stands.
    QImage canvas(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    TextLayout(text, s, 0).draw(painter, QRectF(QPointF(0, 0), size));
    painter.end();
    // The image starts where the plain text ended, so 15 further on is the middle of its 30
    // points.
    EXPECT_EQ(canvas.pixelColor(int(before) + 15, 5), QColor(Qt::red));
}

TEST(TextLayout, FindsTheLinkUnderAPoint) {
    AttributedString text(QStringLiteral("Read the "));
    // The width of the text before the link gives the x at which the link starts, so 5 points
    // further lies inside "terms".
    const double start = TextLayout::measure(text, style(), 0).width();
    text.append(QStringLiteral("terms"), TextAttributes().withLink(QStringLiteral("https://example.test/terms")));
    const TextLayout layout(text, style(), 0);
    const QRectF rect(QPointF(0, 0), layout.size());
    EXPECT_EQ(layout.linkAt(QPointF(start + 5, rect.center().y()), rect), QStringLiteral("https://example.test/terms"));
    EXPECT_TRUE(layout.linkAt(QPointF(5, rect.center().y()), rect).isEmpty());
    // A point under the text but below its rectangle finds nothing; the nearest character must not
    // be taken instead.
    EXPECT_TRUE(layout.linkAt(QPointF(start + 5, rect.bottom() + 10), rect).isEmpty());
}

TEST(TextLayout, AlignmentPlacesTheLineInTheRectangle) {
    TextStyle s = style();
    const AttributedString text(QStringLiteral("Hi"));
    const double w = TextLayout::measure(text, s, 0).width();
    const struct {
        Qt::Alignment align;
        // Where the first drawn column is expected. If the text were 14 wide, that would be 0, 93
        // and 186 on the 200 wide canvas.
        double firstInk;
    } cases[] = {{Qt::AlignLeft, 0}, {Qt::AlignHCenter, (200 - w) / 2}, {Qt::AlignRight, 200 - w}};
    for (const auto& c : cases) {
        s.alignment = c.align;
        QImage canvas(200, 30, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        // The layout gets the full 200 points as its width, which leaves spare room for the
        // alignment to distribute.
        TextLayout(text, s, 200).draw(painter, QRectF(0, 0, 200, 30));
        painter.end();
        int first = -1;
        for (int x = 0; x < 200 && first < 0; ++x) {
            for (int y = 0; y < 30; ++y) {
                if (qAlpha(canvas.pixel(x, y)) > 100) {
                    first = x;
                    break;
                }
            }
        }
        // A glyph's ink need not start right at its origin, hence the allowance of three pixels.
        EXPECT_NEAR(first, c.firstInk, 3.0) << int(c.align);
    }
}

TEST(TextLayout, AScaledFontDrawsSmaller) {
    TextStyle s = style();
    const AttributedString text(QStringLiteral("Shrink me to fit"));
    const double full = TextLayout::measure(text, s, 0).width();
    // Only the scale changes and the style's font stays as it is, so the layout has to apply the
    // scale itself.
    s.fontScale = 0.5;
    const double half = TextLayout::measure(text, s, 0).width();
    // Glyph widths need not halve exactly at the smaller size, so 8% of the full width is allowed.
    EXPECT_NEAR(half, full / 2, full * 0.08);

    QImage canvas(int(full) + 4, 30, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    TextLayout(text, s, 0).draw(painter, QRectF(0, 0, full, 30));
    painter.end();
    // Measuring half the width is not enough: the ink must fit it too, which fails if drawing
    // ignores the scale.
    EXPECT_LE(inkColumns(canvas), int(half) + 2);
}

TEST(TextLayout, RunsDrawTheirColoursAndBackgrounds) {
    TextAttributes marked;
    marked.foregroundColor = QColor(Qt::blue);
    marked.backgroundColor = QColor(Qt::yellow);
    // Underscores keep their ink near the bottom, so background and foreground can be looked for
    // at different heights of one column.
    const AttributedString text(QStringLiteral("____"), marked);
    const TextStyle s = style();
    const QSizeF size = TextLayout::measure(text, s, 0);
    QImage canvas(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    TextLayout(text, s, 0).draw(painter, QRectF(QPointF(0, 0), size));
    painter.end();
    // Above the underscores only the background shows.
    EXPECT_EQ(canvas.pixelColor(int(size.width() / 2), 3), QColor(Qt::yellow));
    bool blue = false;
    // Searches the whole middle column, since the exact height of the underscore depends on the
    // font.
    for (int y = 0; y < canvas.height(); ++y)
        blue = blue || canvas.pixelColor(int(size.width() / 2), y) == QColor(Qt::blue);
    EXPECT_TRUE(blue);
}

TEST(TextLayout, LinesBreakOnlyBetweenWordsUnlessOneWordAloneIsWiderThanTheLine) {
    // Texts readers met cut inside a word ("market an / alyses", "100 US / D"), each laid
    // out at every width from its widest word to its whole length, wrapping as words and as
    // characters, through the style and through a paragraph style (rich text).
    const QStringList texts{
        QStringLiteral("You will receive the latest market analyses of Gold as soon as they are published."),
        QStringLiteral("Every lot traded on your live account this month unlocks 100 USD"),
        QStringLiteral("2 to 24 characters: letters, digits and spaces; no punctuation or emoji."),
        QStringLiteral("EURUSD fell by 3.2% as the group shows, before the start"),
    };
    const TextStyle base = style(0, LineBreakMode::WordWrap);
    const QFontMetricsF metrics(base.font);
    for (const QString& text : texts) {
        const QStringList words = text.split(QLatin1Char(' '));
        double widest = 0;
        // Splitting at spaces leaves punctuation on its word, so "published." is measured with its
        // full stop, just as it must fit on a line.
        for (const QString& word : words)
            widest = std::max(widest, metrics.horizontalAdvance(word));
        const double whole = metrics.horizontalAdvance(text);
        for (const LineBreakMode mode : {LineBreakMode::WordWrap, LineBreakMode::CharWrap}) {
            // Plain text takes the mode from the style. Rich text takes it from the paragraph
            // while the style stays at word wrapping, so with CharWrap the two differ and the
            // lines must still end between words.
            for (const bool rich : {false, true}) {
                TextStyle s = base;
                AttributedString attributed(text);
                if (rich) {
                    ParagraphStyle paragraph;
                    paragraph.lineBreakMode = mode;
                    paragraph.lineSpacing = 3;
                    attributed = AttributedString(text, TextAttributes().withParagraph(paragraph));
                } else {
                    s.lineBreakMode = mode;
                }
                // Starts just above the widest word, so no word has to be broken, and stays below
                // the whole length, so at least one line break is needed. Widths go up in steps of
                // 3.
                for (double width = std::ceil(widest) + 1; width < whole; width += 3) {
                    const TextLayout layout(attributed, s, width);
                    const QStringList lines = layout.lineTexts();
                    ASSERT_GE(lines.size(), 2);
                    // The lines put together must give the text back exactly: a break drops no
                    // space and adds no character.
                    EXPECT_EQ(lines.join(QString()), text);
                    for (int i = 0; i + 1 < lines.size(); ++i) {
                        // Since the space at a break stays on the line before it, a line other
                        // than the last that ends in anything else was cut inside a word.
                        EXPECT_TRUE(lines[i].endsWith(QLatin1Char(' ')))
                            << "width " << width << (rich ? " rich" : " plain") << ": \"" << lines[i].toStdString()
                            << "\" / \"" << lines[i + 1].toStdString() << "\"";
                    }
                }
            }
        }
    }
    // A word wider than the line alone is the one place a word breaks.
    const QString word = QStringLiteral("Supercalifragilistic");
    // Half the word's width cannot hold it, so at least two lines are needed, and joining them
    // must give the word without an added hyphen.
    const TextLayout narrow(AttributedString(word), style(0, LineBreakMode::WordWrap),
                            std::floor(metrics.horizontalAdvance(word) / 2));
    EXPECT_GE(narrow.lineCount(), 2);
    EXPECT_EQ(narrow.lineTexts().join(QString()), word);
}
