#pragma once

#include <QByteArray>
#include <QString>

namespace sandbox {

// Salted slow hashes of passwords (scrypt, N = 2^14, r = 8, p = 1, 16-byte random salt),
// stored as "scrypt$14$8$1$<salt base64>$<hash base64>". The password itself is never kept.
class PasswordHash {
public:
    // A new hash of the password with a fresh salt; empty when hashing failed.
    static QString make(const QString& password);
    // True when the password matches the stored hash (compared in constant time).
    static bool verify(const QString& password, const QString& stored);
};

} // namespace sandbox
