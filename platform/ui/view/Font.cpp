#include "platform/ui/view/Font.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <fontconfig/fontconfig.h>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

namespace {

struct Registry {
    // Name used by the app -> family and style of a loaded font file.
    QHash<QString, QPair<QString, QString>> byName;
    // Whether fontconfig puts the families texts fall back on behind each family asked
    // (then a font names its own family only).
    bool fallbacksInFontconfig = false;
};

const QStringList& systemFamilies() {
    static const QStringList families{QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans CJK SC"),
                                      QStringLiteral("DejaVu Sans")};
    return families;
}

// The colour emoji face, named by every font right after its own family: every emoji a user
// can type is then drawn in colour, in any text and any script around it (DejaVu Sans, a
// fallback, draws some of them in outline, and the system's fallbacks for a script such as
// Devanagari leave the colour face out).
const QString& emojiFamily() {
    static const QString family = QStringLiteral("Noto Color Emoji");
    return family;
}

// File names follow the PostScript names the app asks for: Family-Style.
void enter(Registry& reg, const QString& file, const QString& family) {
    const QString base = QFileInfo(file).completeBaseName();
    const int dash = base.indexOf('-');
    const QString style = dash > 0 ? base.mid(dash + 1) : QStringLiteral("Regular");
    reg.byName.insert(base, {family, style});
}

// The folder's fonts become fontconfig's application fonts, which the font database reads
// with the system's when it is first read. fontconfig keeps what it found in a folder in
// its cache folder, so that a later start reads that cache instead of each font file and
// its character sets. False when fontconfig did not take the folder.
bool addToFontconfig(const QString& dir, Registry& reg) {
    const QByteArray path = QFile::encodeName(QDir(dir).canonicalPath());
    if (path.isEmpty() || !FcConfigAppFontAddDir(nullptr, reinterpret_cast<const FcChar8*>(path.constData())))
        return false;
    FcFontSet* set = FcConfigGetFonts(nullptr, FcSetApplication);
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch
            || FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch)
            continue;
        const QString name = QFile::decodeName(reinterpret_cast<const char*>(file));
        if (QFileInfo(name).absolutePath() == QFile::decodeName(path))
            enter(reg, name, QString::fromUtf8(reinterpret_cast<const char*>(family)));
    }
    return !reg.byName.isEmpty();
}

// False when the font database was read before the folder was added to fontconfig (then
// it does not know the fonts).
bool databaseKnows(const Registry& reg) {
    const QStringList known = QFontDatabase::families();
    for (const auto& [family, style] : std::as_const(reg.byName)) {
        if (!known.contains(family))
            return false;
    }
    return true;
}

// Each file read and added to the font database on its own.
void addEachFile(const QString& dir, Registry& reg) {
    const QStringList files = QDir(dir).entryList({"*.ttf", "*.otf"}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const int id = QFontDatabase::addApplicationFont(QDir(dir).filePath(file));
        if (id < 0) {
            Log::warn(QStringLiteral("ui"), QStringLiteral("could not load font %1").arg(file));
            continue;
        }
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            enter(reg, file, families.first());
    }
}

QStringList familiesOf(const Registry& reg) {
    QStringList families;
    for (const auto& [family, style] : std::as_const(reg.byName)) {
        if (!families.contains(family))
            families.append(family);
    }
    return families;
}

// The families a text falls back on for the characters its own family lacks: the system
// families after a shipped one, the later system families after an earlier one. They are
// fontconfig rules of this process, for patterns whose first family is the one asked, and
// take that family's binding: what fontconfig finds for a text's fallbacks then begins with
// them, as it would with them named in the font. A font that names several families has
// Qt work out the system's fallbacks for each family as its engine is made; a font of one
// family has them worked out only when a text needs a character its family lacks.
bool addFallbackRules(const QStringList& shippedFamilies) {
    QStringList asked = systemFamilies();
    for (const QString& family : shippedFamilies) {
        if (!asked.contains(family))
            asked.append(family);
    }
    QString xml = QStringLiteral("<?xml version=\"1.0\"?><fontconfig>");
    for (const QString& family : std::as_const(asked)) {
        const qsizetype system = systemFamilies().indexOf(family);
        const QStringList after = systemFamilies().mid(system < 0 ? 0 : system + 1);
        if (after.isEmpty())
            continue;
        xml += QStringLiteral("<match target=\"pattern\"><test qual=\"first\" name=\"family\" compare=\"eq\">"
                              "<string>%1</string></test><edit name=\"family\" mode=\"append\" binding=\"same\">")
                   .arg(family.toHtmlEscaped());
        for (const QString& fallback : after)
            xml += QStringLiteral("<string>%1</string>").arg(fallback.toHtmlEscaped());
        xml += QStringLiteral("</edit></match>");
    }
    xml += QStringLiteral("</fontconfig>");
    FcConfig* config = FcConfigReference(nullptr); // the current one, loaded if it is not yet
    if (!config)
        return false;
    const bool added = FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.toUtf8().constData()), FcTrue);
    FcConfigDestroy(config);
    return added;
}

// The phone's font configuration: the system's font folders and their caches, outline
// fonts only, drawn with grey antialiasing and slight hinting, and the generic names a text
// may ask for (a family the system lacks falls back on the sans-serif one). The process
// takes it before anything reads a font, instead of the desktop's rule files, which a start
// would otherwise read and apply to every font it sets up. FONTCONFIG_FILE, when set, is
// the configuration taken instead.
void useOwnConfiguration() {
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE"))
        return;
    QByteArray xml = R"(<?xml version="1.0"?>
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <selectfont><rejectfont><pattern><patelt name="scalable"><bool>false</bool></patelt></pattern></rejectfont></selectfont>
  <match target="pattern">
    <edit name="antialias" mode="append"><bool>true</bool></edit>
    <edit name="hintstyle" mode="append"><const>hintslight</const></edit>
    <edit name="lcdfilter" mode="append"><const>lcddefault</const></edit>
  </match>
)";
    auto rule = [&xml](const char* test, const char* edit) {
        xml += "  <match target=\"pattern\">";
        xml += test;
        xml += edit;
        xml += "</match>\n";
    };
    // Other spellings of the generic names.
    for (const auto& [asked, generic] : {std::pair{"sans", "sans-serif"}, {"sans serif", "sans-serif"},
                                         {"system-ui", "sans-serif"}, {"system ui", "sans-serif"}, {"mono", "monospace"}})
        rule(QByteArray("<test qual=\"any\" name=\"family\"><string>") + asked + "</string></test>",
             QByteArray("<edit name=\"family\" mode=\"assign\" binding=\"same\"><string>") + generic + "</string></edit>");
    // The common web families: faces of their metrics, and their kind.
    for (const auto& [web, face, generic] :
         {std::tuple{"Arial", "Nimbus Sans", "sans-serif"}, {"Helvetica", "Nimbus Sans", "sans-serif"},
          {"Times New Roman", "Nimbus Roman", "serif"}, {"Times", "Nimbus Roman", "serif"},
          {"Courier New", "Nimbus Mono PS", "monospace"}, {"Courier", "Nimbus Mono PS", "monospace"}}) {
        xml += QByteArray("  <alias binding=\"same\"><family>") + web + "</family><accept><family>" + face
               + "</family></accept><default><family>" + generic + "</family></default></alias>\n";
    }
    // A family the system lacks falls back on the sans-serif one.
    QByteArray noGeneric;
    for (const char* generic : {"sans-serif", "serif", "monospace"})
        noGeneric += QByteArray("<test qual=\"all\" name=\"family\" compare=\"not_eq\"><string>") + generic + "</string></test>";
    rule(noGeneric, "<edit name=\"family\" mode=\"append_last\"><string>sans-serif</string></edit>");
    // Emoji asked by name are the colour emoji face's language.
    rule("<test name=\"family\"><string>emoji</string></test>", "<edit name=\"lang\" mode=\"prepend\"><string>und-zsye</string></edit>");
    // Chinese, Japanese and Korean texts in the face of their own region.
    const std::pair<const char*, const char*> regions[] = {{"zh-cn", "SC"}, {"zh-sg", "SC"}, {"zh-tw", "TC"},
                                                           {"zh-hk", "HK"}, {"zh-mo", "HK"}, {"ja", "JP"}, {"ko", "KR"}};
    const std::pair<const char*, const char*> cjkOf[] = {{"sans-serif", "Noto Sans CJK "}, {"serif", "Noto Serif CJK "},
                                                         {"monospace", "Noto Sans Mono CJK "}};
    for (const auto& [language, region] : regions) {
        for (const auto& [generic, cjk] : cjkOf)
            rule(QByteArray("<test name=\"lang\" compare=\"contains\"><string>") + language
                     + "</string></test><test qual=\"any\" name=\"family\"><string>" + generic + "</string></test>",
                 QByteArray("<edit name=\"family\" mode=\"prepend\"><string>") + cjk + region + "</string></edit>");
    }
    // The generic families.
    xml += R"(  <alias><family>sans-serif</family><prefer><family>Noto Sans</family><family>DejaVu Sans</family></prefer></alias>
  <alias><family>serif</family><prefer><family>Noto Serif</family><family>DejaVu Serif</family></prefer></alias>
  <alias><family>monospace</family><prefer><family>Noto Sans Mono</family><family>DejaVu Sans Mono</family></prefer></alias>
  <alias><family>emoji</family><prefer><family>Noto Color Emoji</family></prefer></alias>
)";
    xml += "</fontconfig>\n";
    FcConfig* config = FcConfigCreate();
    if (!config)
        return;
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.constData()), FcTrue))
        FcConfigSetCurrent(config); // which holds it from here
    FcConfigDestroy(config);
}

// Called before anything here reads the font database, so that the database, read once,
// has the shipped fonts with the system's.
const Registry& registry() {
    static const Registry r = [] {
        Registry reg;
        useOwnConfiguration();
        const QString dir = Resources::pathOf(QStringLiteral("fonts"));
        const bool added = !dir.isEmpty() && addToFontconfig(dir, reg);
        // The rules go in before the font database is read, and with it the first font
        // engines made.
        const QStringList ruled = familiesOf(reg);
        reg.fallbacksInFontconfig = addFallbackRules(ruled);
        if (!dir.isEmpty() && !(added && databaseKnows(reg))) {
            reg.byName.clear();
            addEachFile(dir, reg);
            for (const QString& family : familiesOf(reg))
                reg.fallbacksInFontconfig = reg.fallbacksInFontconfig && ruled.contains(family);
        }
        if (!reg.fallbacksInFontconfig)
            Log::info(QStringLiteral("ui"), QStringLiteral("fonts name the families they fall back on"));
        return reg;
    }();
    return r;
}

// The weights of a family's upright faces, read once per family.
QList<int> uprightWeights(const QString& family) {
    registry(); // the shipped fonts are added before the database is first read
    static std::mutex mutex;
    static QHash<QString, QList<int>> weights;
    const std::lock_guard lock(mutex);
    const auto known = weights.constFind(family);
    if (known != weights.cend())
        return *known;
    QList<int> found;
    for (const QString& style : QFontDatabase::styles(family)) {
        if (!QFontDatabase::italic(family, style))
            found.append(QFontDatabase::weight(family, style));
    }
    weights.insert(family, found);
    return found;
}

// The weight asked of a font: that of the face the family draws `weight` with, where the
// family has no face of that weight and one face is nearer to it than any other (Noto Sans
// draws a medium text with its regular face and a semibold one with its bold face). Texts
// of one size that one face draws are then one font to the font engine, which otherwise
// loads and sets up a font per weight asked. Never below bold for a weight of bold or
// more: a family without a bold face draws those emboldened.
QFont::Weight drawnWeight(const QStringList& families, QFont::Weight weight, bool italic) {
    if (italic || families.isEmpty())
        return weight;
    const QList<int> faces = uprightWeights(families.first());
    if (faces.isEmpty() || faces.contains(int(weight)))
        return weight;
    int nearest = faces.first();
    for (const int face : faces) {
        if (std::abs(face - int(weight)) < std::abs(nearest - int(weight)))
            nearest = face;
    }
    const int mirror = 2 * int(weight) - nearest; // as near on the other side
    const bool tie = mirror != nearest && faces.contains(mirror);
    if (tie || (weight >= QFont::Bold && nearest < QFont::Bold))
        return weight;
    return QFont::Weight(nearest);
}

void setDrawnWeight(QFont& font, QFont::Weight weight) {
    font.setWeight(drawnWeight(font.families(), weight, font.italic()));
}

QFont make(const QStringList& families, double size, QFont::Weight weight, bool italic) {
    QFont font;
    QStringList named = registry().fallbacksInFontconfig ? families.mid(0, 1) : families;
    named.insert(std::min<qsizetype>(1, named.size()), emojiFamily());
    font.setFamilies(named);
    font.setPixelSize(std::max(1, int(std::lround(size))));
    font.setWeight(drawnWeight(families, weight, italic));
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

QFont::Weight Fonts::qtWeight(FontWeight weight) {
    switch (weight) {
    case FontWeight::UltraLight: return QFont::ExtraLight;
    case FontWeight::Thin: return QFont::Thin;
    case FontWeight::Light: return QFont::Light;
    case FontWeight::Regular: return QFont::Normal;
    case FontWeight::Medium: return QFont::Medium;
    case FontWeight::Semibold: return QFont::DemiBold;
    case FontWeight::Bold: return QFont::Bold;
    case FontWeight::Heavy: return QFont::ExtraBold;
    case FontWeight::Black: return QFont::Black;
    }
    return QFont::Normal;
}

FontWeight Fonts::weightOfName(const QString& name) {
    const QString n = name.toLower();
    static const QList<QPair<QString, FontWeight>> table{
        {"ultralight", FontWeight::UltraLight}, {"extralight", FontWeight::UltraLight},
        {"thin", FontWeight::Thin},             {"light", FontWeight::Light},
        {"semibold", FontWeight::Semibold},     {"demibold", FontWeight::Semibold},
        {"medium", FontWeight::Medium},         {"extrabold", FontWeight::Heavy},
        {"heavy", FontWeight::Heavy},           {"black", FontWeight::Black},
        {"bold", FontWeight::Bold},
    };
    for (const auto& [key, weight] : table) {
        if (n.contains(key))
            return weight;
    }
    return FontWeight::Regular;
}

QFont Fonts::system(double size, FontWeight weight) {
    return make(systemFamilies(), size, qtWeight(weight), false);
}

QFont Fonts::italic(double size, FontWeight weight) {
    return make(systemFamilies(), size, qtWeight(weight), true);
}

QFont Fonts::monospacedDigits(double size, FontWeight weight) {
    // Roboto's figures are all of one width; the system font is the fallback.
    if (!isAvailable(QStringLiteral("Roboto-Regular")))
        return system(size, weight);
    QFont font = named(QStringLiteral("Roboto-Regular"), size);
    setDrawnWeight(font, qtWeight(weight));
    return font;
}

QFont Fonts::named(const QString& name, double size) {
    const auto it = registry().byName.constFind(name);
    const bool italic = name.contains(QLatin1String("Italic"), Qt::CaseInsensitive);
    const QFont::Weight weight = qtWeight(weightOfName(name));
    if (it != registry().byName.cend()) {
        QStringList families{it->first};
        families += systemFamilies();
        return make(families, size, weight, italic);
    }
    // Not shipped: the system font of the same weight and slant.
    return make(systemFamilies(), size, weight, italic);
}

void Fonts::prepareInBackground() {
    // Never destroyed: a process that ends without leaving its event loop does not wait.
    static std::thread* preparing = nullptr;
    if (preparing || !QCoreApplication::instance())
        return;
    // The resources' folder is found here, on the main thread: the thread only reads it.
    Resources::root();
    // Only what all threads share is read here: the font database and the shipped fonts.
    // Font engines are kept per thread, so an engine made here (to have the families texts
    // fall back on worked out early) would be made again by the main thread; on one core
    // that costs the start more than working the families out where they are first needed.
    preparing = new std::thread([] {
        registry();
        QFontDatabase::families();
    });
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] {
        if (preparing->joinable())
            preparing->join();
    });
}

bool Fonts::isAvailable(const QString& name) {
    return registry().byName.contains(name);
}

double Fonts::size(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

QFont Fonts::withSize(const QFont& font, double size) {
    QFont f = font;
    f.setPixelSize(std::max(1, int(std::lround(size))));
    return f;
}

QFont Fonts::withWeight(const QFont& font, FontWeight weight) {
    QFont f = font;
    setDrawnWeight(f, qtWeight(weight));
    return f;
}

} // namespace platform

namespace {

// The fonts of the match's sets by file, in the sets' order, made once for the sets as they
// are: a match of a pattern naming a file then takes that file's fonts without reading
// every font of the system again. A font without a file, or with one that is not text,
// goes with every file (the match ranks those no lower than the file named). The index
// holds the configuration and every font it lists, so none of them is freed while it
// stands: a set whose fonts are still those listed is the set the index was made of.
class FontsByFile {
public:
    // The fonts a match of `file` may pick, in the sets' order; empty when only fonts of
    // no file may.
    std::vector<FcPattern*> of(FcConfig* config, FcFontSet* const* sets, int count, const char* file) {
        const std::lock_guard lock(m_mutex);
        if (!isOf(config, sets, count))
            build(config, sets, count);
        const auto found = m_byFile.find(file);
        return found != m_byFile.end() ? found->second : m_ofAnyFile;
    }

private:
    bool isOf(FcConfig* config, FcFontSet* const* sets, int count) const {
        if (config != m_config || count != int(m_sets.size()))
            return false;
        for (int s = 0; s < count; ++s) {
            const std::vector<FcPattern*>& listed = m_sets[size_t(s)];
            if (size_t(sets[s]->nfont) != listed.size()
                || !std::equal(listed.begin(), listed.end(), sets[s]->fonts))
                return false;
        }
        return true;
    }

    void build(FcConfig* config, FcFontSet* const* sets, int count) {
        release();
        m_config = FcConfigReference(config);
        for (int s = 0; s < count; ++s) {
            std::vector<FcPattern*>& listed = m_sets.emplace_back(sets[s]->fonts, sets[s]->fonts + sets[s]->nfont);
            for (FcPattern* font : listed) {
                FcPatternReference(font);
                std::vector<std::string> files;
                if (!filesOf(font, files)) {
                    // Of every file: after those listed so far, and in each one listed later.
                    m_ofAnyFile.push_back(font);
                    for (auto& [name, fonts] : m_byFile)
                        fonts.push_back(font);
                    continue;
                }
                for (std::string& name : files) {
                    auto [entry, added] = m_byFile.try_emplace(std::move(name), m_ofAnyFile);
                    if (entry->second.empty() || entry->second.back() != font)
                        entry->second.push_back(font);
                }
            }
        }
    }

    void release() {
        for (const std::vector<FcPattern*>& listed : m_sets) {
            for (FcPattern* font : listed)
                FcPatternDestroy(font);
        }
        m_sets.clear();
        m_byFile.clear();
        m_ofAnyFile.clear();
        if (m_config)
            FcConfigDestroy(m_config);
        m_config = nullptr;
    }

    // The files a font names; false when it may be of any file.
    static bool filesOf(FcPattern* font, std::vector<std::string>& files) {
        FcPatternIter iter;
        if (!FcPatternFindIter(font, &iter, FC_FILE))
            return false;
        const int count = FcPatternIterValueCount(font, &iter);
        for (int n = 0; n < count; ++n) {
            FcValue value;
            if (FcPatternIterGetValue(font, &iter, n, &value, nullptr) != FcResultMatch || value.type != FcTypeString)
                return false;
            files.emplace_back(reinterpret_cast<const char*>(value.u.s));
        }
        return count > 0;
    }

    std::mutex m_mutex;
    FcConfig* m_config = nullptr;
    std::vector<std::vector<FcPattern*>> m_sets; // the fonts of each set, as listed
    std::unordered_map<std::string, std::vector<FcPattern*>> m_byFile;
    std::vector<FcPattern*> m_ofAnyFile;
};

FontsByFile& fontsByFile() {
    static FontsByFile* index = new FontsByFile; // never destroyed: matches may come while the process ends
    return *index;
}

} // namespace

// The process's fontconfig match. A font engine is set up from the match of a pattern
// naming the engine's file, and a match ranks the file above everything else it weighs: a
// font with another file loses to one with the file named, whatever the rest of the
// pattern. Such a match is then made among the fonts of that file (the faces and named
// instances in it) instead of all the system's, in their order, which leaves the winner,
// its ties and its score as they were. Every other pattern is matched among all fonts.
extern "C" __attribute__((visibility("default"))) FcPattern* FcFontMatch(FcConfig* config, FcPattern* pattern,
                                                                         FcResult* result) {
    *result = FcResultNoMatch;
    config = FcConfigReference(config);
    if (!config)
        return nullptr;
    FcFontSet* sets[2];
    int count = 0;
    for (const FcSetName name : {FcSetSystem, FcSetApplication}) {
        if (FcFontSet* set = FcConfigGetFonts(config, name))
            sets[count++] = set;
    }
    FcChar8* file = nullptr;
    FcValue second;
    std::vector<FcPattern*> ofFile;
    FcFontSet subset{};
    if (FcPatternGetString(pattern, FC_FILE, 0, &file) == FcResultMatch
        && FcPatternGet(pattern, FC_FILE, 1, &second) != FcResultMatch) {
        ofFile = fontsByFile().of(config, sets, count, reinterpret_cast<const char*>(file));
        subset = {int(ofFile.size()), int(ofFile.size()), ofFile.data()};
    }
    FcFontSet* ofFileSet = &subset;
    FcPattern* match = subset.nfont > 0 ? FcFontSetMatch(config, &ofFileSet, 1, pattern, result)
                                        : FcFontSetMatch(config, sets, count, pattern, result);
    FcConfigDestroy(config);
    return match;
}
