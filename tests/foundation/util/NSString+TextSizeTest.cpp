#include "foundation/util/NSString+Addition.h"
#include "foundation/util/NSString+TextSize.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>
#include <cmath>

namespace {
class TextSize : public ::testing::Test {
protected:
    void SetUp() override {
        font.setPixelSize(14);
        line = QFontMetricsF(font).lineSpacing();
        ASSERT_GT(line, 10);
    }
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
    EXPECT_EQ(qj_heightWithFont(font, 1), std::ceil(line));
    EXPECT_EQ(qj_heightWithFont(font, 3), std::ceil(3 * line));
    EXPECT_EQ(qj_heightWithAttribute(font, 4, 0), 0);
    EXPECT_DOUBLE_EQ(qj_heightWithAttribute(font, 4, 3), 3 * line + 2 * 4);
}

TEST_F(TextSize, SingleLineSizeIsRoundedUp) {
    const QSizeF size = qj_sizeWithFont(sentence, font);
    EXPECT_EQ(size.width(), std::ceil(QFontMetricsF(font).horizontalAdvance(sentence)));
    EXPECT_EQ(size.height(), std::ceil(line));
    // Line ends still start lines.
    EXPECT_EQ(qj_sizeWithFont("a\nb\r\nc", font).height(), std::ceil(3 * line));
}

TEST_F(TextSize, WrapsWithinTheWidthAndStopsAtTheHeight) {
    const double full = QFontMetricsF(font).horizontalAdvance(sentence);
    const QSizeF wrapped = boundingRectWithfont(sentence, font, QSizeF(full / 2.5, 0));
    EXPECT_LE(wrapped.width(), full / 2.5);
    const double lines = std::round(wrapped.height() / line);
    EXPECT_GE(lines, 3);
    EXPECT_DOUBLE_EQ(wrapped.height(), lines * line);

    // Lines below the maximum height are not counted; the first always is.
    EXPECT_DOUBLE_EQ(boundingRectWithfont(sentence, font, QSizeF(full / 2.5, 2.5 * line)).height(), 2 * line);
    EXPECT_DOUBLE_EQ(boundingRectWithfont(sentence, font, QSizeF(full / 2.5, 1)).height(), line);

    // Unlimited: one line as wide as the text.
    const QSizeF one = boundingRectWithfont(sentence, font, QSizeF(0, 0));
    EXPECT_NEAR(one.width(), full, 0.5);
    EXPECT_DOUBLE_EQ(one.height(), line);

    // A word wider than the line is broken rather than overflowing.
    const QSizeF word = boundingRectWithfont("Supercalifragilistic", font, QSizeF(30, 0));
    EXPECT_LE(word.width(), 30);
    EXPECT_GT(word.height(), line);

    // Line spacing goes between lines only.
    const QSizeF spaced = boundingRectWithfont("a\nb\nc", font, QSizeF(200, 0), 6);
    EXPECT_DOUBLE_EQ(spaced.height(), 3 * line + 2 * 6);
}

TEST_F(TextSize, OneLineMeasuresAndBreakModes) {
    const double full = QFontMetricsF(font).horizontalAdvance(sentence);
    const QSizeF leading = boundingFontLeadingRectWithfont(sentence, font, QSizeF(100, 500));
    EXPECT_DOUBLE_EQ(leading.width(), 100);
    EXPECT_DOUBLE_EQ(leading.height(), line);
    EXPECT_DOUBLE_EQ(boundingFontLeadingRectWithfont("a\nb", font, QSizeF(500, 500)).height(), line);

    const QSizeF words = qj_sizeWithFont(sentence, font, QSizeF(full / 2, 0));
    EXPECT_GE(words.height(), 2 * line);
    // Breaking anywhere fills lines at least as well as breaking between words.
    const QSizeF chars = qj_sizeWithFont(sentence, font, QSizeF(full / 2, 0), NSLineBreakMode::ByCharWrapping);
    EXPECT_GE(chars.height(), 2 * line);
    EXPECT_LE(chars.height(), words.height());
    for (NSLineBreakMode mode : {NSLineBreakMode::ByClipping, NSLineBreakMode::ByTruncatingTail,
                                 NSLineBreakMode::ByTruncatingMiddle}) {
        const QSizeF cut = qj_sizeWithFont(sentence, font, QSizeF(full / 2, 0), mode);
        EXPECT_DOUBLE_EQ(cut.height(), line);
        EXPECT_DOUBLE_EQ(cut.width(), full / 2);
        EXPECT_DOUBLE_EQ(qj_sizeWithFont("a\nb", font, QSizeF(full / 2, 0), mode).height(), 2 * line);
    }
    // Without the line-fragment origin the text is one line.
    EXPECT_DOUBLE_EQ(sizeWithFont(sentence, font, QSizeF(full / 2, 0), NSLineBreakMode::ByWordWrapping,
                                  NSStringDrawingUsesFontLeading)
                         .height(),
                     line);
}
