/*
 * Fits the key and vector texts to one 8-byte block each, then runs DES-CBC through
 * symmetricCrypt() in the direction asked.
 */
#include "foundation/util/NSData+DES.h"

#include "foundation/util/SymmetricCipher.h"

namespace {

constexpr int kBlock = 8;

QByteArray des(bool encrypt, const QByteArray& data, const QString& key, const QString& vector) {
    QByteArray keyBytes = key.toUtf8();
    if (keyBytes.size() > kBlock)
        return QByteArray();
    keyBytes.append(kBlock - keyBytes.size(), '\0');
    // Unlike the key, a long vector is cut rather than refused. The cut counts bytes, so it may
    // split a multi-byte character.
    QByteArray iv = vector.toUtf8().left(kBlock);
    iv.append(kBlock - iv.size(), '\0');
    return symmetricCrypt(SymmetricAlgorithm::DesCbc, encrypt, keyBytes, iv, data);
}

} // namespace

QByteArray qj_DESEncryptWithKey(const QByteArray& data, const QString& key, const QString& initializeVector) {
    return des(true, data, key, initializeVector);
}

QByteArray qj_DESDecryptWithKey(const QByteArray& data, const QString& key, const QString& initializeVector) {
    return des(false, data, key, initializeVector);
}
