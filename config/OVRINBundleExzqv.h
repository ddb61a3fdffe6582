#pragma once

// String tables: resources/<code>.lproj/<table>.json, one JSON object of key -> text per
// language folder ("Localizable" by default). Each area of the app may add its texts to a
// table in a file of its own, <table>-<area>.json, read together with the table
// (strings::StringTable).

#include "config/StringTable.h"

#include <QHash>
#include <QMutex>
#include <QString>
#include <memory>

// One language folder's string tables, read from disk on first use of each table.
class OVRINLanguageBundlezqv {
public:
    explicit OVRINLanguageBundlezqv(const QString& folder);

    QString folder() const { return m_folder; }
    // The text of the key, or null when the table has no such key.
    QString textForKey(const QString& key, const QString& table) const;
    QStringList keys(const QString& table) const;

private:
    const strings::StringTable& tableNamed(const QString& table) const;

    QString m_folder;
    mutable QMutex m_mutex;
    mutable QHash<QString, strings::StringTable> m_tables;
};

// The main bundle's string lookup. With a language bundle attached (the language the user
// chose), texts come from it; without one, from the device language's folder or English.
class OVRINBundleExzqv {
public:
    static OVRINBundleExzqv& mainBundle();

    // A missing key gives `value` when that is non-empty, else the key itself.
    QString localizedStringForKey(const QString& key, const QString& value = QString(),
                                  const QString& table = QString()) const;

    // Null detaches the language bundle and returns the lookup to the normal one.
    void attachLanguageBundle(std::shared_ptr<const OVRINLanguageBundlezqv> bundle);
    std::shared_ptr<const OVRINLanguageBundlezqv> languageBundle() const;

    // Language folder of the normal lookup: the device locale's table, else English.
    static QString normalLanguageCode();

private:
    OVRINBundleExzqv() = default;
    std::shared_ptr<const OVRINLanguageBundlezqv> normalBundle() const;

    mutable QMutex m_mutex;
    std::shared_ptr<const OVRINLanguageBundlezqv> m_language;
    mutable std::shared_ptr<const OVRINLanguageBundlezqv> m_normal;
};

// The localized text of a key in the app's chosen language.
inline QString NSLocalizedString(const QString& key) {
    return OVRINBundleExzqv::mainBundle().localizedStringForKey(key);
}
