#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationBarAppearance.h"
#include "platform/ui/controller/TabBar.h"
#include "platform/ui/view/Font.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <gtest/gtest.h>

using namespace platform;

TEST(Fonts, ShippedFontsAreFoundByTheirNames) {
    for (const char* name : {"Roboto-Regular", "Roboto-Medium", "Roboto-Bold", "Roboto-BoldItalic"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Fonts::isAvailable(QString::fromLatin1(name)));
        const QFont font = Fonts::named(QString::fromLatin1(name), 14);
        EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Roboto"));
        EXPECT_EQ(Fonts::size(font), 14);
    }
    EXPECT_EQ(Fonts::named(QStringLiteral("Roboto-Bold"), 12).weight(), QFont::Bold);
    EXPECT_TRUE(Fonts::named(QStringLiteral("Roboto-BoldItalic"), 12).italic());
    EXPECT_EQ(Fonts::named(QStringLiteral("Roboto-Medium"), 12).weight(), QFont::Medium);
}

TEST(Fonts, AnUnknownNameFallsBackToTheSystemFontOfItsWeight) {
    EXPECT_FALSE(Fonts::isAvailable(QStringLiteral("DINAlternate-Bold")));
    const QFont font = Fonts::named(QStringLiteral("DINAlternate-Bold"), 16);
    EXPECT_EQ(QFontInfo(font).family(), QFontInfo(Fonts::system(16)).family());
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_EQ(Fonts::size(font), 16);
}

TEST(Fonts, WeightsFollowTheirNames) {
    const struct {
        const char* name;
        FontWeight weight;
    } cases[] = {
        {"PingFangSC-Semibold", FontWeight::Semibold}, {"Roboto-Medium", FontWeight::Medium},
        {"HelveticaNeue-Light", FontWeight::Light},    {"Roboto-Bold", FontWeight::Bold},
        {"Roboto-Regular", FontWeight::Regular},       {"Avenir-Heavy", FontWeight::Heavy},
        {"SomeFont-ExtraBold", FontWeight::Heavy},     {"Roboto-Thin", FontWeight::Thin},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fonts::weightOfName(QString::fromLatin1(c.name)), c.weight) << c.name;
}

TEST(Fonts, SizesAndWeightsChangeOnCopies) {
    const QFont base = Fonts::system(15, FontWeight::Medium);
    EXPECT_EQ(Fonts::size(base), 15);
    EXPECT_EQ(base.weight(), QFont::Medium);
    const QFont bigger = Fonts::withSize(base, 20);
    EXPECT_EQ(Fonts::size(bigger), 20);
    EXPECT_EQ(bigger.weight(), QFont::Medium);
    EXPECT_EQ(Fonts::withWeight(base, FontWeight::Bold).weight(), QFont::Bold);
    EXPECT_EQ(Fonts::size(base), 15);
    // Sizes are whole points, never below one.
    EXPECT_EQ(Fonts::size(Fonts::system(0.2)), 1);
}

TEST(Fonts, DigitsOfThePriceFontAreOfEqualWidth) {
    const QFontMetricsF m(Fonts::monospacedDigits(17));
    const double one = m.horizontalAdvance(QStringLiteral("1111"));
    EXPECT_DOUBLE_EQ(one, m.horizontalAdvance(QStringLiteral("8888")));
    EXPECT_DOUBLE_EQ(one, m.horizontalAdvance(QStringLiteral("0470")));
}

// The bars' own texts are in the system font the app's other texts are in, so that a bar's
// title of a size and weight another text has shares that text's font (and the glyphs and
// fallbacks the text has loaded) instead of loading another through the default family.
TEST(Fonts, TheBarsDefaultTitlesAreInTheSystemFont) {
    const struct {
        const char* bar;
        QFont font;
        double size;
        FontWeight weight;
    } cases[] = {
        {"navigation bar title", NavigationBarAppearance::defaultTitleFont(), 17, FontWeight::Semibold},
        {"tab bar title", TabBarAppearance::defaultTitleFont(), 10, FontWeight::Medium},
        {"bar button title", BarButtonItem::defaultTitleFont(), 16, FontWeight::Regular},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bar);
        EXPECT_EQ(c.font, Fonts::system(c.size, c.weight));
        EXPECT_EQ(c.font.families(), Fonts::system(c.size).families());
        EXPECT_EQ(c.font.hintingPreference(), Fonts::system(c.size).hintingPreference());
    }
}
