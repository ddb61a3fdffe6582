#include "foundation/util/NSString+hx_StringTansformer.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIColor+NEARGB.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {
class HexColour : public ::testing::Test {
protected:
    testing_support::LogCapture logged;
    bool hinted() const {
        return !logged.lines().isEmpty() && logged.lines().last().contains(
            "Please give a hex string in the form \"#ff3cbb\" or \"ff3cbb\", case-insensitive.");
    }
};

struct Rgba {
    int r, g, b, a;
};
Rgba bytes(const QColor& c) { return {c.red(), c.green(), c.blue(), c.alpha()}; }
} // namespace

TEST_F(HexColour, FirstParserReadsSixOrEightDigitsAlphaFirst) {
    struct Case {
        const char* text;
        Rgba expected;
    };
    const Case cases[] = {
        {"ff3cbb", {255, 60, 187, 255}},
        {"#ff3cbb", {255, 60, 187, 255}},
        {"FF3CBB", {255, 60, 187, 255}},
        {"xff3cbb", {255, 60, 187, 255}},   // the first of seven characters is dropped, whatever it is
        {"80ff3cbb", {255, 60, 187, 128}},
        {"#80ff3cbb", {255, 60, 187, 128}},
        {"ff000080", {0, 0, 128, 255}},     // alpha first: ff, then red 00, green 00, blue 80
        {"0x22b759", {0x22, 0xb7, 0x59, 0}}, // eight characters: the alpha byte is 0
        {"GGGGGG", {0, 0, 0, 255}},         // no hex digit reads as 0
        {"22B7zz", {0, 0x22, 0xb7, 255}},   // reading stops at the first non-hex character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QColor colour = colorWithHexString(QString::fromLatin1(c.text));
        ASSERT_TRUE(colour.isValid());
        const Rgba got = bytes(colour);
        EXPECT_EQ(got.r, c.expected.r);
        EXPECT_EQ(got.g, c.expected.g);
        EXPECT_EQ(got.b, c.expected.b);
        EXPECT_EQ(got.a, c.expected.a);
    }
    EXPECT_TRUE(logged.lines().isEmpty());
}

TEST_F(HexColour, FirstParserRejectsOtherLengthsWithTheHint) {
    for (const char* text : {"fff", "#fff", "ff3cbb0000", ""}) {
        SCOPED_TRACE(text);
        logged.clear();
        EXPECT_FALSE(colorWithHexString(QString::fromLatin1(text)).isValid());
        EXPECT_TRUE(hinted());
    }
    logged.clear();
    EXPECT_FALSE(colorWithHexString(QString()).isValid());
    EXPECT_TRUE(logged.lines().isEmpty());   // a missing text is no mistake worth a line
    // Text outside ASCII is refused, never read past its end.
    EXPECT_FALSE(colorWithHexString(QString::fromUtf8("ff3cb\u00e9")).isValid());
    EXPECT_TRUE(hinted());
}

TEST_F(HexColour, SecondParserReadsAlphaLast) {
    const QColor white = colorWithHexString("fff", 0.5);
    EXPECT_EQ(white.rgb(), qRgb(255, 255, 255));
    EXPECT_NEAR(white.alphaF(), 0.5, 1e-4);

    const QColor red = colorWithHexString("f00a", 0.1);   // one alpha digit counts twice: aa
    EXPECT_EQ(red.rgb(), qRgb(255, 0, 0));
    EXPECT_EQ(red.alpha(), 170);

    const QColor halfRed = colorWithHexString("#ff000080", 1.0);
    EXPECT_EQ(halfRed.rgb(), qRgb(255, 0, 0));
    EXPECT_EQ(halfRed.alpha(), 128);

    const QColor green = colorWithHexString("#22B759", 1.0);
    EXPECT_EQ(green.rgb(), qRgb(0x22, 0xb7, 0x59));
    EXPECT_EQ(green.alpha(), 255);

    // A pair that is not hex reads as its digits before the bad character.
    EXPECT_EQ(colorWithHexString("1g0000", 1.0).red(), 1);

    EXPECT_FALSE(colorWithHexString("", 1.0).isValid());
    EXPECT_FALSE(colorWithHexString(QString(), 1.0).isValid());
    EXPECT_FALSE(colorWithHexString("fff00", 1.0).isValid());
    EXPECT_TRUE(logged.lines().isEmpty());
}

TEST_F(HexColour, HexValueAndThreeDigitExpansion) {
    EXPECT_EQ(hx_hexValueToUnsigned("ff"), 255u);
    EXPECT_EQ(hx_hexValueToUnsigned("0x1A"), 26u);
    EXPECT_EQ(hx_hexValueToUnsigned("0X1a"), 26u);
    EXPECT_EQ(hx_hexValueToUnsigned("7fz9"), 127u);
    EXPECT_EQ(hx_hexValueToUnsigned("zz"), 0u);
    EXPECT_EQ(hx_hexValueToUnsigned(""), 0u);
    EXPECT_EQ(hx_hexValueToUnsigned("1ffffffff"), 0xffffffffu);

    EXPECT_EQ(hx_hexStringTransformFromThreeCharacters("#abc"), "#aabbcc");
    EXPECT_EQ(hx_hexStringTransformFromThreeCharacters("#abcd"), "#abcd");
    EXPECT_EQ(hx_hexStringTransformFromThreeCharacters("abc"), "abc");
}

TEST_F(HexColour, ColourBackToText) {
    EXPECT_EQ(hexStringFromColor(QColor::fromRgb(255, 0, 0)), "#ff0000");
    EXPECT_EQ(hexStringFromColor(colorWithHexString("80FF3CBB")), "#ff3cbb");
    // Every byte survives the way in and out.
    for (int v = 0; v < 256; ++v)
        ASSERT_EQ(hexStringFromColor(QColor::fromRgb(v, v, 255 - v)),
                  QString::asprintf("#%02x%02x%02x", v, v, 255 - v));
    EXPECT_EQ(hexStringFromColor(QColor::fromRgbF(0.5f, 0, 0)), "#7f0000");   // fraction dropped
    EXPECT_TRUE(hexStringFromColor(QColor()).isNull());
}

TEST_F(HexColour, LighterAndDarkerKeepHueAndAlpha) {
    const QColor base = QColor::fromHsvF(0.3f, 0.5f, 0.9f, 0.4f);
    const QColor lighter = lighterColor(base);
    EXPECT_NEAR(lighter.valueF(), 1.0, 1e-4);
    EXPECT_NEAR(lighter.hsvHueF(), 0.3, 1e-3);
    EXPECT_NEAR(lighter.hsvSaturationF(), 0.5, 1e-3);
    EXPECT_NEAR(lighter.alphaF(), 0.4, 1e-3);

    const QColor darker = darkerColor(QColor::fromHsvF(0.6f, 0.7f, 0.8f));
    EXPECT_NEAR(darker.valueF(), 0.6, 1e-4);
    EXPECT_NEAR(darker.hsvHueF(), 0.6, 1e-3);
    EXPECT_NEAR(lighterColor(QColor::fromHsvF(0.6f, 0.7f, 0.5f)).valueF(), 0.65, 1e-4);

    EXPECT_FALSE(lighterColor(QColor()).isValid());
    EXPECT_FALSE(darkerColor(QColor()).isValid());
}

TEST_F(HexColour, ChannelsOnTheByteScale) {
    const NEARGBChannels white = getRGBA(QColor(Qt::white));
    EXPECT_EQ(white.red, 255.0);
    EXPECT_EQ(white.green, 255.0);
    EXPECT_EQ(white.blue, 255.0);
    EXPECT_EQ(white.alpha, 255.0);

    const NEARGBChannels c = getRGBA(colorWithHexString("80ff3cbb"));
    EXPECT_EQ(c.red, 255.0);
    EXPECT_EQ(c.green, 60.0);    // exact, so that dropping the fraction gives the byte back
    EXPECT_EQ(c.blue, 187.0);
    EXPECT_EQ(c.alpha, 128.0);
    EXPECT_NEAR(getRGBA(QColor::fromRgbF(0.5f, 0, 0)).red, 127.5, 0.01);   // not rounded

    const NEARGBChannels none = getRGBA(QColor());
    EXPECT_EQ(none.red + none.green + none.blue + none.alpha, 0.0);
}
