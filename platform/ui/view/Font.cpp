#include "platform/ui/view/Font.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <cmath>
#include <limits>
#include <mutex>
#include <thread>

namespace platform {

namespace {

struct Registry {
    // Name used by the app -> family and style of a loaded font file.
    QHash<QString, QPair<QString, QString>> byName;
};

const Registry& registry() {
    static const Registry r = [] {
        Registry reg;
        const QString dir = Resources::pathOf(QStringLiteral("fonts"));
        if (dir.isEmpty())
            return reg;
        const QStringList files = QDir(dir).entryList({"*.ttf", "*.otf"}, QDir::Files, QDir::Name);
        for (const QString& file : files) {
            const int id = QFontDatabase::addApplicationFont(QDir(dir).filePath(file));
            if (id < 0) {
                Log::warn(QStringLiteral("ui"), QStringLiteral("could not load font %1").arg(file));
                continue;
            }
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (families.isEmpty())
                continue;
            // File names follow the PostScript names the app asks for: Family-Style.
            const QString base = QFileInfo(file).completeBaseName();
            const int dash = base.indexOf('-');
            const QString style = dash > 0 ? base.mid(dash + 1) : QStringLiteral("Regular");
            reg.byName.insert(base, {families.first(), style});
        }
        return reg;
    }();
    return r;
}

const QStringList& systemFamilies() {
    static const QStringList families{QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans CJK SC"),
                                      QStringLiteral("DejaVu Sans")};
    return families;
}

// The weights of a family's upright faces, read once per family.
QList<int> uprightWeights(const QString& family) {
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
    font.setFamilies(families);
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
