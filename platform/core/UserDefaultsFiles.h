#pragma once

#include <QString>
#include <QVariant>

namespace platform {

// The user defaults' values too large to be read with the rest at every start (the
// first-screen caches, downloaded pictures): each in a file of its own in a folder beside
// the defaults file, read when first asked for. A file is named by a safe encoding of its
// key (letters, digits, '-' and '_' as they are, every other byte of the key's UTF-8 as
// %XX, a long key shortened and told apart by its hash), so any key names a file inside
// the folder. Files are replaced whole, never left half written.
class UserDefaultsFiles {
public:
    explicit UserDefaultsFiles(QString folder);

    // Whether a value goes to a file of its own: its text is longer than a few kilobytes.
    static bool isLarge(const QVariant& value);
    static QString fileName(const QString& key);
    QString path(const QString& key) const;

    // The key's value; an invalid one when its file is missing or not one this class wrote.
    QVariant read(const QString& key) const;
    [[nodiscard]] bool write(const QString& key, const QVariant& value) const;
    void remove(const QString& key) const;

private:
    QString m_folder;
};

} // namespace platform
