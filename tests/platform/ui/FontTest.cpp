#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationBarAppearance.h"
#include "platform/ui/controller/TabBar.h"
#include "platform/core/Resources.h"
#include "platform/ui/view/Font.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>
#include <cstring>
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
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

// The font asked by a shipped file's name is drawn with the face in that file, which the
// font database lists under the family and style the file gives.
TEST(Fonts, EachShippedNameDrawsWithTheFaceOfItsFile) {
    const QDir dir(Resources::pathOf(QStringLiteral("fonts")));
    const QStringList files = dir.entryList({"*.ttf"}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 4);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QFont font = Fonts::named(QFileInfo(file).completeBaseName(), 14);
        const QRawFont drawn = QRawFont::fromFont(font);
        const QRawFont shipped(dir.filePath(file), 14);
        ASSERT_TRUE(drawn.isValid() && shipped.isValid());
        EXPECT_EQ(drawn.familyName(), shipped.familyName());
        EXPECT_EQ(drawn.styleName(), shipped.styleName());
        EXPECT_EQ(QFontInfo(font).styleName(), shipped.styleName());
        const QByteArray head = shipped.fontTable("head");
        EXPECT_FALSE(head.isEmpty());
        EXPECT_EQ(drawn.fontTable("head"), head);
        EXPECT_TRUE(QFontDatabase::styles(shipped.familyName()).contains(shipped.styleName()));
    }
    // What fontconfig read of the folder is in its cache for the next start.
    EXPECT_TRUE(FcDirCacheValid(reinterpret_cast<const FcChar8*>(QFile::encodeName(dir.canonicalPath()).constData())));
}

// Characters the shipped family lacks are drawn by the system fonts listed after it.
TEST(Fonts, TextsAShippedFontLacksFallBackToTheSystemFonts) {
    QTextLayout layout(QString::fromUtf8("Price \u4EF7\u683C 1.08542"), Fonts::named(QStringLiteral("Roboto-Medium"), 14));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QSet<QString> families;
    for (const QGlyphRun& run : layout.glyphRuns())
        families.insert(run.rawFont().familyName());
    EXPECT_EQ(families, (QSet<QString>{QStringLiteral("Roboto"), QStringLiteral("Noto Sans CJK SC")}));
}

namespace {

// What a font makes of a text: the face of each run, its glyphs and where they go, and
// the pixels.
struct Drawn {
    QStringList runs;
    QImage image;
    bool operator==(const Drawn&) const = default;
};

Drawn drawnText(const QFont& font, const QString& text) {
    Drawn drawn;
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        QString glyphs;
        for (const quint32 glyph : run.glyphIndexes())
            glyphs += QString::number(glyph) + u' ';
        for (const QPointF& at : run.positions())
            glyphs += QStringLiteral("%1,%2 ").arg(at.x()).arg(at.y());
        drawn.runs.append(run.rawFont().familyName() + u'/' + run.rawFont().styleName() + QStringLiteral(": ") + glyphs);
    }
    drawn.image = QImage(420, 48, QImage::Format_ARGB32_Premultiplied);
    drawn.image.fill(Qt::white);
    QPainter painter(&drawn.image);
    layout.draw(&painter, QPointF(2, 8));
    return drawn;
}

} // namespace

// A font names its own family only, and fontconfig puts the families it falls back on
// behind that family. Every script then draws as it does with those families named in the
// font, Chinese in the Simplified Chinese face whatever the locale prefers.
TEST(Fonts, TextsFallBackAsIfTheFontNamedItsFallbacks) {
    // The colour emoji face comes right after the font's own family.
    const QStringList system{QStringLiteral("Noto Sans"), QStringLiteral("Noto Color Emoji"),
                             QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans")};
    const QStringList shipped{QStringLiteral("Roboto"),           QStringLiteral("Noto Color Emoji"),
                              QStringLiteral("Noto Sans"),        QStringLiteral("Noto Sans CJK SC"),
                              QStringLiteral("DejaVu Sans")};
    const struct {
        QFont font;
        QStringList named;
    } cases[] = {
        {Fonts::system(14), system},
        {Fonts::system(17, FontWeight::Bold), system},
        {Fonts::italic(13), system},
        {Fonts::named(QStringLiteral("Roboto-Medium"), 14), shipped},
        {Fonts::named(QStringLiteral("Roboto-Regular"), 10), shipped},
        {Fonts::named(QStringLiteral("Roboto-BoldItalic"), 16), shipped},
    };
    const char* texts[] = {
        "Price 1.08542 \u2192 \u25B2\u25BC \u20AC\u20B9 \u2026",
        "\u4EF7\u683C \u9AA8 \u76F4 \u4ECA\u65E5\u884C\u60C5", // 骨 and 直 differ between the SC and JP faces
        "\u3072\u3089\u304C\u306A \u30AB\u30BF\u30AB\u30CA",
        "\uD55C\uAD6D\uC5B4",
        "\u0E23\u0E32\u0E04\u0E32",
        "\u092E\u0942\u0932\u094D\u092F",
        "\u0627\u0644\u0633\u0639\u0631",
        "\u0426\u0435\u043D\u0430 \u03A4\u03B9\u03BC\u03AE",
        "Mixed \u4EF7 \u0E23 \u092E \U0001F600",
    };
    for (const auto& c : cases) {
        QFont named = c.font;
        named.setFamilies(c.named);
        for (const char* text : texts) {
            SCOPED_TRACE(c.named.first().toStdString() + " " + text);
            const Drawn drawn = drawnText(c.font, QString::fromUtf8(text));
            EXPECT_EQ(drawn.runs, drawnText(named, QString::fromUtf8(text)).runs);
            EXPECT_TRUE(drawn == drawnText(named, QString::fromUtf8(text)));
        }
    }
    const Drawn chinese = drawnText(Fonts::system(14), QString::fromUtf8("\u9AA8\u76F4"));
    ASSERT_EQ(chinese.runs.size(), 1);
    EXPECT_TRUE(chinese.runs.first().startsWith(QStringLiteral("Noto Sans CJK SC/"))) << chinese.runs.first().toStdString();
}

// A font engine is set up from the match of a pattern naming its font's family, file, face
// and size. That match is the match among all fonts: the same font with the same settings
// and bindings, for every face of every file (collections and the named instances of
// variable fonts among them), as is the match of a pattern naming a family only, or a file
// no font has.
TEST(Fonts, AMatchOfAFileIsTheMatchAmongAllFonts) {
    Fonts::system(14); // the shipped fonts are added
    Dl_info where{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&FcFontMatch), &where), 0);
    EXPECT_EQ(QString::fromLocal8Bit(where.dli_fname).indexOf(QStringLiteral("libfontconfig")), -1)
        << where.dli_fname;
    FcFontSet* sets[2] = {FcConfigGetFonts(nullptr, FcSetSystem), FcConfigGetFonts(nullptr, FcSetApplication)};
    ASSERT_TRUE(sets[0] && sets[1]);
    ASSERT_GT(sets[1]->nfont, 0);
    const auto matchesAsAmongAll = [&](FcPattern* pattern, const std::string& what) {
        SCOPED_TRACE(what);
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult asked = FcResultNoMatch;
        FcResult amongAll = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, pattern, &asked);
        FcPattern* expected = FcFontSetMatch(nullptr, sets, 2, pattern, &amongAll);
        EXPECT_EQ(asked, amongAll);
        ASSERT_TRUE(match && expected);
        EXPECT_TRUE(FcPatternEqual(match, expected));
        FcPatternDestroy(match);
        FcPatternDestroy(expected);
        FcPatternDestroy(pattern);
    };
    int files = 0;
    for (FcFontSet* set : sets) {
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8* family = nullptr;
            FcChar8* file = nullptr;
            int index = 0;
            ASSERT_EQ(FcPatternGetString(set->fonts[i], FC_FILE, 0, &file), FcResultMatch);
            if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch)
                continue;
            FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
            FcPattern* pattern = FcPatternCreate();
            FcPatternAddString(pattern, FC_FAMILY, family);
            FcPatternAddString(pattern, FC_FILE, file);
            FcPatternAddInteger(pattern, FC_INDEX, index);
            FcPatternAddDouble(pattern, FC_PIXEL_SIZE, 13 + i % 5);
            matchesAsAmongAll(pattern, reinterpret_cast<const char*>(file) + std::string(" ") + std::to_string(index));
            ++files;
        }
    }
    EXPECT_GT(files, sets[1]->nfont);
    for (const char* family : {"Roboto", "Noto Sans CJK SC", "sans-serif", "No Such Family"}) {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        matchesAsAmongAll(pattern, family);
    }
    FcPattern* elsewhere = FcPatternCreate();
    FcPatternAddString(elsewhere, FC_FAMILY, reinterpret_cast<const FcChar8*>("Roboto"));
    FcPatternAddString(elsewhere, FC_FILE, reinterpret_cast<const FcChar8*>("/nowhere/Roboto-Regular.ttf"));
    matchesAsAmongAll(elsewhere, "a file no font has");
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
    const QFont base = Fonts::system(15, FontWeight::Bold);
    EXPECT_EQ(Fonts::size(base), 15);
    EXPECT_EQ(base.weight(), QFont::Bold);
    const QFont bigger = Fonts::withSize(base, 20);
    EXPECT_EQ(Fonts::size(bigger), 20);
    EXPECT_EQ(bigger.weight(), QFont::Bold);
    EXPECT_EQ(Fonts::withWeight(base, FontWeight::Regular).weight(), QFont::Normal);
    EXPECT_EQ(Fonts::withWeight(base, FontWeight::Medium), Fonts::system(15, FontWeight::Medium));
    EXPECT_EQ(Fonts::size(base), 15);
    EXPECT_EQ(base.weight(), QFont::Bold);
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

namespace {

// The pixels a font draws a line of letters and figures in.
QImage drawnBy(const QFont& font) {
    QImage image(240, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Hamburgefonstiv 0123,45"));
    return image;
}

// The font as asked, before any choice of the weight it is asked in.
QFont asAsked(const QFont& font, FontWeight weight) {
    QFont asked = font;
    asked.setWeight(Fonts::qtWeight(weight));
    return asked;
}

QList<int> uprightFaceWeights(const QString& family) {
    QList<int> weights;
    for (const QString& style : QFontDatabase::styles(family)) {
        if (!QFontDatabase::italic(family, style))
            weights.append(QFontDatabase::weight(family, style));
    }
    return weights;
}

} // namespace

// A weight the family has no face of is asked as the face that draws it, so that texts one
// face draws share one font; what shows is the same as for the weight asked.
TEST(Fonts, AWeightIsAskedAsTheFaceThatDrawsItAndDrawsTheSame) {
    const FontWeight weights[] = {FontWeight::UltraLight, FontWeight::Thin,  FontWeight::Light,
                                  FontWeight::Regular,    FontWeight::Medium, FontWeight::Semibold,
                                  FontWeight::Bold,       FontWeight::Heavy, FontWeight::Black};
    const QList<int> faces = uprightFaceWeights(Fonts::system(14).families().first());
    for (const double size : {10.0, 13.0, 17.0, 24.0}) {
        for (const FontWeight weight : weights) {
            SCOPED_TRACE(testing::Message() << "size " << size << " weight " << int(Fonts::qtWeight(weight)));
            const QFont font = Fonts::system(size, weight);
            const QFont asked = asAsked(font, weight);
            EXPECT_TRUE(font.weight() == asked.weight() || faces.contains(font.weight()));
            EXPECT_EQ(drawnBy(font), drawnBy(asked));
            EXPECT_EQ(QFontMetricsF(font).horizontalAdvance(QStringLiteral("Hamburgefonstiv")),
                      QFontMetricsF(asked).horizontalAdvance(QStringLiteral("Hamburgefonstiv")));
            const QFont shipped = Fonts::monospacedDigits(size, weight);
            EXPECT_EQ(drawnBy(shipped), drawnBy(asAsked(shipped, weight)));
        }
    }
    // Never lighter than bold for a bold weight, nor chosen for a slanted font.
    EXPECT_GE(Fonts::system(14, FontWeight::Heavy).weight(), QFont::Bold);
    EXPECT_EQ(Fonts::italic(14, FontWeight::Medium).weight(), QFont::Medium);
}

TEST(Fonts, WeightsOneFaceDrawsAreOneFont) {
    const QList<int> faces = uprightFaceWeights(Fonts::system(14).families().first());
    if (!faces.contains(QFont::Normal) || faces.contains(QFont::Medium) || faces.contains(QFont::DemiBold)
        || !faces.contains(QFont::Bold))
        GTEST_SKIP() << "the system family has faces of other weights";
    EXPECT_EQ(Fonts::system(14, FontWeight::Medium), Fonts::system(14, FontWeight::Regular));
    EXPECT_EQ(Fonts::system(14, FontWeight::Semibold), Fonts::system(14, FontWeight::Bold));
    EXPECT_EQ(Fonts::withWeight(Fonts::system(12), FontWeight::Medium), Fonts::system(12));
    EXPECT_NE(Fonts::system(14, FontWeight::Medium), Fonts::system(14, FontWeight::Bold));
    // The shipped family has a face of each of its three weights.
    EXPECT_EQ(Fonts::named(QStringLiteral("Roboto-Medium"), 14).weight(), QFont::Medium);
    EXPECT_EQ(Fonts::monospacedDigits(14, FontWeight::Medium).weight(), QFont::Medium);
}

// The process reads no rule file of the desktop's fontconfig: it has the phone's own
// configuration, whose matches are those a text and a web page need.
TEST(Fonts, TheProcessHasThePhonesFontConfiguration) {
    Fonts::system(14); // the configuration is taken before the first font
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE"))
        GTEST_SKIP() << "FONTCONFIG_FILE names the configuration";
    FcStrList* files = FcConfigGetConfigFiles(nullptr);
    ASSERT_NE(files, nullptr);
    const FcChar8* file = FcStrListNext(files);
    EXPECT_EQ(file, nullptr) << reinterpret_cast<const char*>(file);
    FcStrListDone(files);
    const struct {
        const char* asked;
        const char* family;
    } cases[] = {
        {"sans-serif", "Noto Sans"},
        {"Sans Serif", "Noto Sans"},
        {"No Such Family", "Noto Sans"},
        {"serif", "Noto Serif"},
        {"monospace", "Noto Sans Mono"},
        {"emoji", "Noto Color Emoji"}, // its pictures are drawn as they are, unsmoothed
        {"sans-serif:lang=zh-cn", "Noto Sans CJK SC"},
        {"sans-serif:lang=zh-tw", "Noto Sans CJK TC"},
        {"sans-serif:lang=ja", "Noto Sans CJK JP"},
        {"sans-serif:lang=ko", "Noto Sans CJK KR"},
        {"serif:lang=ja", "Noto Serif CJK JP"},
        {"Noto Sans:lang=th", "Noto Sans"},
        {"Arial", "Nimbus Sans"},
        {"Times New Roman", "Nimbus Roman"},
        {"Courier New", "Nimbus Mono PS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(c.asked));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        ASSERT_NE(match, nullptr);
        FcChar8* family = nullptr;
        FcBool antialias = FcFalse;
        int hintStyle = -1;
        ASSERT_EQ(FcPatternGetString(match, FC_FAMILY, 0, &family), FcResultMatch);
        EXPECT_STREQ(reinterpret_cast<const char*>(family), c.family);
        EXPECT_EQ(FcPatternGetBool(match, FC_ANTIALIAS, 0, &antialias), FcResultMatch);
        EXPECT_EQ(bool(antialias), std::strcmp(c.family, "Noto Color Emoji") != 0);
        EXPECT_EQ(FcPatternGetInteger(match, FC_HINT_STYLE, 0, &hintStyle), FcResultMatch);
        EXPECT_EQ(hintStyle, FC_HINT_SLIGHT);
        FcPatternDestroy(match);
        FcPatternDestroy(pattern);
    }
    // Outline fonts only.
    FcFontSet* system = FcConfigGetFonts(nullptr, FcSetSystem);
    ASSERT_NE(system, nullptr);
    ASSERT_GT(system->nfont, 0);
    for (int i = 0; i < system->nfont; ++i) {
        FcBool scalable = FcFalse;
        FcPatternGetBool(system->fonts[i], FC_SCALABLE, 0, &scalable);
        EXPECT_TRUE(scalable) << reinterpret_cast<const char*>(FcNameUnparse(system->fonts[i]));
    }
}
