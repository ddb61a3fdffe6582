#include "config/OVRINLocalizedzqv.h"

#include "config/NSBundle+Language.h"
#include "platform/core/UserDefaults.h"
#include "platform/network/HttpClient.h"

namespace {
struct Language {
    const char* code;
    const char* name;
};
// Names are written in their own language.
const Language kLanguages[] = {
    {"en", "English"},
    {"zh-Hans", "简体中文"},
    {"zh-Hant-TW", "繁體中文"},
    {"vi", "Tiếng Việt"},
    {"ja", "日本語"},
    {"th", "ไทย"},
    {"de", "Deutsch"},
    {"it", "Italiano"},
    {"es", "Español"},
    {"hi", "हिंदी"},
    {"ms", "Melayu"},
    {"ko", "한국어"},
    {"pt-PT", "Português"},
};
} // namespace

OVRINLocalizedzqv& OVRINLocalizedzqv::sharedInstance() {
    static OVRINLocalizedzqv* instance = [] {
        auto* created = new OVRINLocalizedzqv;
        created->initLanguage();
        return created;
    }();
    return *instance;
}

QList<QVariantMap> OVRINLocalizedzqv::languages() {
    QList<QVariantMap> list;
    for (const Language& l : kLanguages)
        list.append({{QStringLiteral("code"), QString::fromUtf8(l.code)},
                     {QStringLiteral("name"), QString::fromUtf8(l.name)}});
    return list;
}

namespace {
// The chosen language takes the app's texts and comes first among the languages the app
// tells the servers it prefers.
void applyLanguage(const QString& code) {
    ::setLanguage(code);
    platform::HttpClient::setAppLanguage(code);
}
} // namespace

void OVRINLocalizedzqv::initLanguage() {
    const QString current = currentLanguage();
    if (!current.isEmpty())
        applyLanguage(current);
    else
        ovrin_resetSystemLanguage();
}

QString OVRINLocalizedzqv::currentLanguage() const {
    return platform::UserDefaults::standard().string(kAppLanguageKey);
}

void OVRINLocalizedzqv::setLanguage(const QString& code) {
    if (code == currentLanguage())
        return;
    applyLanguage(code);
    auto& defaults = platform::UserDefaults::standard();
    defaults.set(kAppLanguageKey, code);
    defaults.synchronize();
}

QString OVRINLocalizedzqv::languageCodeForLocale(const QLocale& locale) {
    const QString bare = QLocale::languageToCode(locale.language());
    if (bare == QLatin1String("zh")) {
        const bool traditional = locale.script() == QLocale::TraditionalChineseScript ||
                                 locale.territory() == QLocale::Taiwan ||
                                 locale.territory() == QLocale::HongKong ||
                                 locale.territory() == QLocale::Macau;
        // With no script given, Taiwan, Hong Kong and Macau read Traditional; a locale
        // that names Simplified script keeps it.
        if (traditional && locale.script() != QLocale::SimplifiedChineseScript)
            return QStringLiteral("zh-Hant-TW");
        return QStringLiteral("zh-Hans");
    }
    for (const Language& l : kLanguages) {
        if (bare == QLatin1String(l.code))
            return bare;
    }
    for (const Language& l : kLanguages) {
        const QString code = QString::fromUtf8(l.code);
        if (code.section(QLatin1Char('-'), 0, 0) == bare)
            return code;
    }
    return QStringLiteral("en");
}

QLocale OVRINLocalizedzqv::localeForLanguage(const QString& code) {
    if (code == QLatin1String("zh-Hans"))
        return QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
    if (code == QLatin1String("zh-Hant-TW"))
        return QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan);
    if (code == QLatin1String("pt-PT"))
        return QLocale(QLocale::Portuguese, QLocale::Portugal);
    const QLocale::Language language = QLocale::codeToLanguage(code);
    if (code.isEmpty() || code == QLatin1String("en") || language == QLocale::AnyLanguage)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return QLocale(language);
}

QLocale OVRINLocalizedzqv::currentLocale() {
    return localeForLanguage(platform::UserDefaults::standard().string(kAppLanguageKey));
}

void OVRINLocalizedzqv::ovrin_resetSystemLanguage() {
    // The device's current locale; QLocale::setDefault stands in for changing it.
    setLanguage(languageCodeForLocale(QLocale()));
}

QString OVRINLocalizedzqv::ovrin_currentLanguageName() const {
    const QString current = currentLanguage();
    for (const Language& l : kLanguages) {
        if (current == QLatin1String(l.code))
            return QString::fromUtf8(l.name);
    }
    return QStringLiteral("");
}

QString OVRINLocalizedzqv::ovrin_currentLiveChatGroupId() const {
    const QString current = currentLanguage();
    if (current.startsWith(QLatin1String("vi")))
        return QStringLiteral("2");
    if (current.startsWith(QLatin1String("ja")))
        return QStringLiteral("3");
    if (current.startsWith(QLatin1String("th")))
        return QStringLiteral("4");
    if (current.startsWith(QLatin1String("zh")))
        return QStringLiteral("5");
    return QStringLiteral("1");
}
