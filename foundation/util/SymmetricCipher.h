#pragma once

// Block-cipher work of the data helpers on OpenSSL libcrypto (EVP), PKCS#7 padding unless
// the caller pads itself.

#include <QByteArray>

enum class SymmetricAlgorithm { Aes128Ecb, Aes256Ecb, DesCbc, TripleDesEcb };

// The input encrypted or decrypted with a key of exactly the algorithm's key size and,
// for CBC, an 8-byte vector. A null QByteArray when the cipher fails (a wrong key size,
// bad padding on decryption, single DES not available); an empty, non-null one when the
// cipher produced no bytes. Without padding the input must be a whole number of blocks.
QByteArray symmetricCrypt(SymmetricAlgorithm algorithm, bool encrypt, const QByteArray& key,
                          const QByteArray& iv, const QByteArray& input, bool pkcs7Padding = true);

// Key size in bytes of the algorithm.
int symmetricKeySize(SymmetricAlgorithm algorithm);
