#include "platform/core/UserDefaults.h"

#include "platform/core/AppPaths.h"

namespace platform {
namespace {
// QSettings treats '/' and '\' in keys as groups; keys are stored escaped so any text is a key.
QString storedKey(const QString& key) {
    QString k = key;
    k.replace(QLatin1Char('%'), QLatin1String("%25"));
    k.replace(QLatin1Char('/'), QLatin1String("%2F"));
    k.replace(QLatin1Char('\\'), QLatin1String("%5C"));
    return k;
}
QString plainKey(const QString& stored) {
    QString k = stored;
    k.replace(QLatin1String("%2F"), QLatin1String("/"));
    k.replace(QLatin1String("%5C"), QLatin1String("\\"));
    k.replace(QLatin1String("%25"), QLatin1String("%"));
    return k;
}
} // namespace

UserDefaults& UserDefaults::standard() {
    static UserDefaults defaults;
    return defaults;
}

QSettings& UserDefaults::settings() const {
    if (!m_settings || m_generation != AppPaths::generation()) {
        if (m_settings)
            m_settings->sync();
        m_generation = AppPaths::generation();
        m_settings = std::make_unique<QSettings>(AppPaths::dataDir() + QStringLiteral("/defaults.ini"),
                                                 QSettings::IniFormat);
    }
    return *m_settings;
}

QString UserDefaults::filePath() const { return settings().fileName(); }

QVariant UserDefaults::object(const QString& key) const { return settings().value(storedKey(key)); }
bool UserDefaults::contains(const QString& key) const { return settings().contains(storedKey(key)); }

QString UserDefaults::string(const QString& key) const {
    const QVariant v = object(key);
    return v.isValid() ? v.toString() : QString();
}
qint64 UserDefaults::integer(const QString& key) const { return object(key).toLongLong(); }
double UserDefaults::number(const QString& key) const { return object(key).toDouble(); }
bool UserDefaults::boolean(const QString& key) const {
    const QVariant v = object(key);
    if (v.typeId() == QMetaType::QString)
        return v.toString() == QLatin1String("true") || v.toString().toLongLong() != 0;
    return v.toBool();
}
QByteArray UserDefaults::data(const QString& key) const { return object(key).toByteArray(); }
QVariantMap UserDefaults::map(const QString& key) const { return object(key).toMap(); }
QVariantList UserDefaults::list(const QString& key) const { return object(key).toList(); }

void UserDefaults::set(const QString& key, const QVariant& value) {
    if (!value.isValid())
        remove(key);
    else
        settings().setValue(storedKey(key), value);
}

void UserDefaults::remove(const QString& key) { settings().remove(storedKey(key)); }
void UserDefaults::synchronize() { settings().sync(); }

QStringList UserDefaults::keys() const {
    QStringList out;
    for (const QString& k : settings().allKeys())
        out.append(plainKey(k));
    return out;
}

} // namespace platform
