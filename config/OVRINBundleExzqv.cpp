#include "config/OVRINBundleExzqv.h"

#include "config/OVRINLocalizedzqv.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString kDefaultTable = QStringLiteral("Localizable");

QString tableName(const QString& table) { return table.isEmpty() ? kDefaultTable : table; }
} // namespace

OVRINLanguageBundlezqv::OVRINLanguageBundlezqv(const QString& folder) : m_folder(folder) {}

const QHash<QString, QString>& OVRINLanguageBundlezqv::tableNamed(const QString& table) const {
    auto it = m_tables.constFind(table);
    if (it != m_tables.constEnd())
        return *it;
    // A table is its own file plus one file per area of the app: "Localizable.json",
    // "Localizable-user.json", "Localizable-market.json", ...
    QHash<QString, QString> texts;
    QStringList files{table + QStringLiteral(".json")};
    files += QDir(m_folder).entryList({table + QStringLiteral("-*.json")}, QDir::Files, QDir::Name);
    for (const QString& name : std::as_const(files)) {
        QFile file(m_folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
        if (!doc.isObject()) {
            platform::Log::error(QStringLiteral("language"),
                                 QStringLiteral("%1 is not a JSON object").arg(file.fileName()));
            continue;
        }
        const QJsonObject object = doc.object();
        for (auto e = object.constBegin(); e != object.constEnd(); ++e) {
            if (e.value().isString())
                texts.insert(e.key(), e.value().toString());
        }
    }
    return *m_tables.insert(table, std::move(texts));
}

QString OVRINLanguageBundlezqv::textForKey(const QString& key, const QString& table) const {
    QMutexLocker lock(&m_mutex);
    const QHash<QString, QString>& texts = tableNamed(tableName(table));
    auto it = texts.constFind(key);
    return it == texts.constEnd() ? QString() : *it;
}

QStringList OVRINLanguageBundlezqv::keys(const QString& table) const {
    QMutexLocker lock(&m_mutex);
    return tableNamed(tableName(table)).keys();
}

OVRINBundleExzqv& OVRINBundleExzqv::mainBundle() {
    static OVRINBundleExzqv bundle;
    return bundle;
}

QString OVRINBundleExzqv::normalLanguageCode() {
    return OVRINLocalizedzqv::languageCodeForLocale(QLocale());
}

std::shared_ptr<const OVRINLanguageBundlezqv> OVRINBundleExzqv::normalBundle() const {
    // Follows the device language, so it is looked up again when that changes.
    const QString folder = platform::Resources::root() + QLatin1Char('/') + normalLanguageCode() +
                           QStringLiteral(".lproj");
    if (!m_normal || m_normal->folder() != folder)
        m_normal = std::make_shared<OVRINLanguageBundlezqv>(folder);
    return m_normal;
}

QString OVRINBundleExzqv::localizedStringForKey(const QString& key, const QString& value,
                                                const QString& table) const {
    std::shared_ptr<const OVRINLanguageBundlezqv> bundle;
    {
        QMutexLocker lock(&m_mutex);
        bundle = m_language ? m_language : normalBundle();
    }
    const QString text = bundle->textForKey(key, table);
    if (!text.isNull())
        return text;
    return value.isEmpty() ? key : value;
}

void OVRINBundleExzqv::attachLanguageBundle(std::shared_ptr<const OVRINLanguageBundlezqv> bundle) {
    QMutexLocker lock(&m_mutex);
    m_language = std::move(bundle);
}

std::shared_ptr<const OVRINLanguageBundlezqv> OVRINBundleExzqv::languageBundle() const {
    QMutexLocker lock(&m_mutex);
    return m_language;
}
