#pragma once

// The device identifier sent to the server in the device-information header: made once,
// kept in the keychain and read back on every start.

#include <QString>

class UUIDManager {
public:
    // The keychain key: MD5 (32 lower-case hex digits) of the bundle identifier + ".uuid".
    static QString uuidKey();
    static QString zqh_md5String(const QString& text);
    // Stores the id; an empty id is ignored.
    static void saveUUID(const QString& uuid);
    // The device id: 32 upper-case hex digits in groups 8-4-4-4-12 joined by "_". A stored
    // id of the older form (groups joined by "-") is replaced by a new one.
    static QString UUID();
    static void deleteUUID();
};
