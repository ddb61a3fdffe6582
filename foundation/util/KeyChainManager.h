#pragma once

// One value per key in the keychain (the platform keychain: the desktop secret service).
// Values are texts, numbers, booleans, maps or lists, kept as an archive readable across
// app starts.

#include <QString>
#include <QVariant>
#include <QVariantMap>

class KeyChainManager {
public:
    // The attributes of the key's item: a generic password whose service and account are
    // both the key, readable after the first unlock.
    static QVariantMap getKeychainQuery(const QString& key);
    // Replaces any item of the key with the value's archive. Errors are not reported.
    static void save(const QString& key, const QVariant& data);
    // The stored value; an invalid QVariant when there is none or its archive cannot be
    // read (then "Unarchive of <key> failed: <reason>" goes to the log).
    static QVariant load(const QString& key);
    // Deletes the item of the key ("delete" is a reserved word here).
    static void delete_(const QString& key);
};
