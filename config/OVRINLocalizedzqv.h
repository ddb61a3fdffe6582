#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QVariantMap>

// User-defaults key of the chosen language code.
inline const QString kAppLanguageKey = QStringLiteral("appLanguage");

// The app's language, chosen inside the app and independent of the device language.
// The first launch takes the device language when the app has a table for it.
class OVRINLocalizedzqv {
public:
    static OVRINLocalizedzqv& sharedInstance();

    // The offered languages in order, each {"code", "name"}.
    static QList<QVariantMap> languages();

    // Applies the stored language, or picks one from the device on first launch.
    void initLanguage();
    QString currentLanguage() const;
    void setLanguage(const QString& code);
    void ovrin_resetSystemLanguage();
    QString ovrin_currentLanguageName() const;
    QString ovrin_currentLiveChatGroupId() const;

    // The offered language that best serves a device locale: the same language, with
    // Chinese split by script (Traditional for Hant, Taiwan, Hong Kong and Macau) and
    // Portuguese taking the one Portuguese table; "en" when none fits.
    static QString languageCodeForLocale(const QLocale& locale);
    // The locale that writes dates, times and month names in a language of the list
    // ("de" German in Germany, "zh-Hant-TW" Traditional Chinese in Taiwan, "en" US English).
    static QLocale localeForLanguage(const QString& code);
    // The locale of the language the user chose (US English before any choice).
    static QLocale currentLocale();

private:
    OVRINLocalizedzqv() = default;
};
