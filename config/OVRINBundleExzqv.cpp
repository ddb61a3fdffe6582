#include "config/OVRINBundleExzqv.h"

#include "config/OVRINLocalizedzqv.h"
#include "platform/core/Resources.h"

namespace {
const QString kDefaultTable = QStringLiteral("Localizable");

QString tableName(const QString& table) { return table.isEmpty() ? kDefaultTable : table; }
} // namespace

OVRINLanguageBundlezqv::OVRINLanguageBundlezqv(const QString& folder) : m_folder(folder) {}

const strings::StringTable& OVRINLanguageBundlezqv::tableNamed(const QString& table) const {
    auto it = m_tables.constFind(table);
    if (it != m_tables.constEnd())
        return *it;
    return *m_tables.insert(table, strings::StringTable::read(m_folder, table));
}

QString OVRINLanguageBundlezqv::textForKey(const QString& key, const QString& table) const {
    QMutexLocker lock(&m_mutex);
    return tableNamed(tableName(table)).text(key);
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
