/*
 * Turns a key text into a key of the exact cipher size and runs AES through symmetricCrypt(). The
 * four public functions differ only in algorithm and direction.
 */
#include "foundation/util/NSData+AES.h"

#include "foundation/util/SymmetricCipher.h"

namespace {

QByteArray aes(SymmetricAlgorithm algorithm, bool encrypt, const QByteArray& data, const QString& key) {
    QByteArray keyBytes = key.toUtf8();
    // Sizes count UTF-8 bytes, not characters, so a non-ASCII key reaches the limit sooner.
    const int size = symmetricKeySize(algorithm);
    // A longer key would not fit; it is refused rather than cut or replaced by zeros.
    if (keyBytes.size() > size)
        return QByteArray();
    // A 5-byte key for AES-128 gains 11 zero bytes; a full-length key gains none.
    keyBytes.append(size - keyBytes.size(), '\0');
    return symmetricCrypt(algorithm, encrypt, keyBytes, QByteArray(), data);
}

} // namespace

QByteArray qj_AES256EncryptWithKey(const QByteArray& data, const QString& key) {
    return aes(SymmetricAlgorithm::Aes256Ecb, true, data, key);
}

QByteArray qj_AES256DecryptWithKey(const QByteArray& data, const QString& key) {
    return aes(SymmetricAlgorithm::Aes256Ecb, false, data, key);
}

QByteArray qj_AES128EncryptWithKey(const QByteArray& data, const QString& key) {
    return aes(SymmetricAlgorithm::Aes128Ecb, true, data, key);
}

QByteArray qj_AES128DecryptWithKey(const QByteArray& data, const QString& key) {
    return aes(SymmetricAlgorithm::Aes128Ecb, false, data, key);
}
