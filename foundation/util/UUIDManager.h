#pragma once

// The device identifier sent to the server in the device-information header: made once,
// kept in the keychain and read back on every start. Reading it never makes the app wait:
// loadUUID() asks the keychain and answers within its time limit; UUID() gives what this
// run knows. Main thread only.

#include <QString>
#include <functional>

class UUIDManager {
public:
    // The keychain key: MD5 (32 lower-case hex digits) of the bundle identifier + ".uuid".
    static QString uuidKey();
    static QString zqh_md5String(const QString& text);
    // Stores the id and makes it this run's id; an empty id is ignored.
    static void saveUUID(const QString& uuid);
    // Reads the device id from the keychain, or makes and stores a new one when none is
    // stored (or one of the older form, groups joined by "-"), and keeps it for the run.
    // `done` gets it on the main thread; when the keychain cannot be read it gets a new id.
    static void loadUUID(std::function<void(const QString& uuid)> done = {});
    // This run's device id: 32 upper-case hex digits in groups 8-4-4-4-12 joined by "_".
    // Empty until loadUUID() has answered (asking starts it).
    static QString UUID();
    // Deletes the stored id; the next load makes a new one.
    static void deleteUUID();
};
