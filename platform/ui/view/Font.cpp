#include "platform/ui/view/Font.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <cmath>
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

QFont make(const QStringList& families, double size, QFont::Weight weight, bool italic) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(std::max(1, int(std::lround(size))));
    font.setWeight(weight);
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
    font.setWeight(qtWeight(weight));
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
    preparing = new std::thread([] {
        registry();
        QFontDatabase::families();
        // The families each text falls back on are worked out once for the process: a
        // text of letters and one of figures in the fonts most screens show.
        for (const QFont& font : {system(14), named(QStringLiteral("Roboto-Regular"), 14)}) {
            const QFontMetricsF metrics(font);
            metrics.horizontalAdvance(QStringLiteral("Aa"));
            metrics.horizontalAdvance(QStringLiteral("0"));
        }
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
    f.setWeight(qtWeight(weight));
    return f;
}

} // namespace platform
