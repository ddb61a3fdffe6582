#include "foundation/util/NSString+Addition.h"
#include "foundation/util/NSString+TextSize.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/TextLayout.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {
class TextSize : public ::testing::Test {
protected:
    void SetUp() override {
        font = platform::Fonts::system(14);
        const QFontMetricsF metrics(font);
        line = metrics.ascent() + metrics.descent();
        ASSERT_GT(line, 10);
    }
    // The height of n lines with the spacing between them, in whole points.
    double lines(int n, double spacing = 0) const { return std::ceil(n * line + (n - 1) * spacing - 0.01); }
    double advance(const QString& text) const { return QFontMetricsF(font).horizontalAdvance(text); }

    QFont font;
    double line = 0;
    const QString sentence = QStringLiteral("Stop loss and take profit move with the price");
};
} // namespace

TEST_F(TextSize, LinesOfNumberOfLines) {
    EXPECT_EQ(stringWithNumerOfLine(3), "\r\r");
    EXPECT_EQ(stringWithNumerOfLine(1), "");
    EXPECT_EQ(stringWithNumerOfLine(0), "");
    EXPECT_EQ(stringWithNumerOfLine(-2), "");

    EXPECT_EQ(qj_heightWithFont(font, 0), 0);
    EXPECT_EQ(qj_heightWithFont(font, 1), lines(1));   // an empty text is one line high
    EXPECT_EQ(qj_heightWithFont(font, 3), lines(3));
    EXPECT_EQ(qj_heightWithAttribute(font, 4, 0), 0);
    EXPECT_EQ(qj_heightWithAttribute(font, 4, 3), lines(3, 4));
}

TEST_F(TextSize, SizesAreWhatALabelTakes) {
    // The same measure as the platform's text layout, which labels draw with.
    platform::TextStyle style;
    style.font = font;
    style.maxLines = 0;
    EXPECT_EQ(qj_sizeWithFont(sentence, font), platform::TextLayout::measure(sentence, style, 0));
    EXPECT_EQ(qj_sizeWithFont(sentence, font).width(), std::ceil(advance(sentence) - 0.01));
    EXPECT_EQ(qj_sizeWithFont(sentence, font).height(), lines(1));
    // Every kind of line end starts a line.
    EXPECT_EQ(qj_sizeWithFont("a\nb\r\nc\rd", font).height(), lines(4));
}

TEST_F(TextSize, WrapsWithinTheWidthAndStopsAtTheHeight) {
    const double full = advance(sentence);
    const double narrow = std::floor(full / 2.5);
    const QSizeF wrapped = boundingRectWithfont(sentence, font, QSizeF(narrow, 0));
    EXPECT_LE(wrapped.width(), narrow);
    int count = 0;
    for (int n = 1; n < 10; ++n)
        if (wrapped.height() == lines(n))
            count = n;
    EXPECT_GE(count, 3);

    // Lines below the maximum height are not counted; the first always is.
    EXPECT_EQ(boundingRectWithfont(sentence, font, QSizeF(narrow, 2.5 * line)).height(), lines(2));
    EXPECT_EQ(boundingRectWithfont(sentence, font, QSizeF(narrow, 1)).height(), lines(1));

    // Unlimited: one line as wide as the text.
    const QSizeF one = boundingRectWithfont(sentence, font, QSizeF(0, 0));
    EXPECT_EQ(one.width(), std::ceil(full - 0.01));
    EXPECT_EQ(one.height(), lines(1));

    // A word wider than the line is broken rather than overflowing.
    const QSizeF word = boundingRectWithfont("Supercalifragilistic", font, QSizeF(30, 0));
    EXPECT_LE(word.width(), 30);
    EXPECT_GT(word.height(), lines(1));

    // Line spacing goes between lines only, and counts against the height.
    EXPECT_EQ(boundingRectWithfont("a\nb\nc", font, QSizeF(200, 0), 6).height(), lines(3, 6));
    EXPECT_EQ(boundingRectWithfont("a\nb\nc", font, QSizeF(200, 2 * line + 6), 6).height(), lines(2, 6));
}

// A height no count of lines reaches (an unbounded one, as a label asks for its whole text)
// limits nothing: every wrapped line is measured, as with no height at all.
TEST_F(TextSize, AHeightBeyondEveryLineLimitsNothing) {
    const double narrow = std::floor(advance(sentence) / 2.5);
    const double unlimited = boundingRectWithfont(sentence, font, QSizeF(narrow, 0)).height();
    ASSERT_GE(unlimited, lines(3));
    const double heights[] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity(),
                              1e12 * line, 100 * line};
    for (double height : heights) {
        SCOPED_TRACE(height);
        EXPECT_EQ(boundingRectWithfont(sentence, font, QSizeF(narrow, height)).height(), unlimited);
        EXPECT_EQ(boundingRectWithfont("a\nb\nc", font, QSizeF(200, height), 6).height(), lines(3, 6));
    }
    // Unbounded both ways: one line as wide as the text, each paragraph a line.
    const double most = std::numeric_limits<double>::max();
    EXPECT_EQ(boundingRectWithfont(sentence, font, QSizeF(most, most)).height(), lines(1));
    EXPECT_EQ(boundingRectWithfont("a\nb\nc\nd", font, QSizeF(most, most)).height(), lines(4));
}

TEST_F(TextSize, OneLineMeasuresAndBreakModes) {
    const double full = advance(sentence);
    const QSizeF leading = boundingFontLeadingRectWithfont(sentence, font, QSizeF(100, 500));
    EXPECT_EQ(leading.width(), 100);
    EXPECT_EQ(leading.height(), lines(1));
    EXPECT_EQ(boundingFontLeadingRectWithfont("a\nb", font, QSizeF(500, 500)).height(), lines(1));

    const double half = std::floor(full / 2);
    const QSizeF words = qj_sizeWithFont(sentence, font, QSizeF(half, 0));
    EXPECT_GE(words.height(), lines(2));
    // Breaking anywhere fills lines at least as well as breaking between words.
    const QSizeF chars = qj_sizeWithFont(sentence, font, QSizeF(half, 0), NSLineBreakMode::ByCharWrapping);
    EXPECT_GE(chars.height(), lines(2));
    EXPECT_LE(chars.height(), words.height());
    // Clipping and truncating keep each paragraph on one line, cut at the width.
    for (NSLineBreakMode mode : {NSLineBreakMode::ByClipping, NSLineBreakMode::ByTruncatingTail,
                                 NSLineBreakMode::ByTruncatingMiddle}) {
        const QSizeF cut = qj_sizeWithFont(sentence, font, QSizeF(half, 0), mode);
        EXPECT_EQ(cut.height(), lines(1));
        EXPECT_EQ(cut.width(), half);
        EXPECT_EQ(qj_sizeWithFont("a\nb", font, QSizeF(half, 0), mode).height(), lines(2));
    }
    // Without the line-fragment origin the text is one line.
    EXPECT_EQ(sizeWithFont(sentence, font, QSizeF(half, 0), NSLineBreakMode::ByWordWrapping,
                           NSStringDrawingUsesFontLeading)
                  .height(),
              lines(1));
}
