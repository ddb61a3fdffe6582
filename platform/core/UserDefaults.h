#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>
#include <memory>

namespace platform {

// The persistent key-value store of the app (strings, numbers, bools, data, maps, lists),
// kept in the data folder, a large value in a file of its own (UserDefaultsFiles) read at
// its first ask. Keys are used exactly as given. Changes are written together, a second
// after the first one not yet written (and at background or quit); synchronize() at once,
// or, while the app's first screen is on its way, right after that screen is shown.
class UserDefaults {
public:
    static UserDefaults& standard();
    // Reads the file of the data folder on a thread of its own from now on: the first use
    // waits only for what is not read yet. Main thread, before the first use; later calls
    // change nothing.
    static void readAheadInBackground();

    QVariant object(const QString& key) const;
    bool contains(const QString& key) const;
    QString string(const QString& key) const;          // null when absent
    qint64 integer(const QString& key) const;          // 0 when absent
    double number(const QString& key) const;           // 0 when absent
    bool boolean(const QString& key) const;            // false when absent
    QByteArray data(const QString& key) const;
    QVariantMap map(const QString& key) const;
    QVariantList list(const QString& key) const;

    void set(const QString& key, const QVariant& value);  // an invalid value removes the key
    void remove(const QString& key);
    void synchronize();
    QStringList keys() const;

    QString filePath() const;

private:
    UserDefaults() = default;
    QSettings& settings() const;

    mutable std::unique_ptr<QSettings> m_settings;
    // Writes the changes a moment after they are made; keeps the large values' files.
    mutable std::unique_ptr<QObject> m_writer;
    // A synchronize() asked for before the first screen, waiting for it.
    bool m_writeAfterFirstFrame = false;
    mutable int m_generation = -1;
};

} // namespace platform
