#pragma once

// One value per key in the keychain (the platform keychain: the desktop secret service).
// Values are texts, numbers, booleans, maps or lists, kept as an archive readable across
// app starts. Like the platform keychain it never makes the app wait: saving and deleting
// return at once, loading answers on the main thread within the keychain's time limit
// (platform::Keychain::kTimeLimit), and without a usable secret service the values live in
// memory for the rest of the run.

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>

class KeyChainManager {
public:
    // The stored value, or an invalid QVariant when there is none or its archive cannot be
    // read (then "Unarchive of <key> failed: <reason>" goes to the log).
    using LoadHandler = std::function<void(const QVariant& value)>;

    // The attributes of the key's item: a generic password whose service and account are
    // both the key, readable after the first unlock.
    static QVariantMap getKeychainQuery(const QString& key);
    // Replaces any item of the key with the value's archive. Errors are not reported; a
    // load made after it answers with this value.
    static void save(const QString& key, const QVariant& data);
    static void load(const QString& key, LoadHandler done);
    // Deletes the item of the key ("delete" is a reserved word here).
    static void delete_(const QString& key);
};
