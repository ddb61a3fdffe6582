#pragma once

// The cipher of the request envelope: Triple DES (three keys) in ECB mode over the
// parameter text padded to whole blocks, with a key derived from the deployment's 24-byte
// key table and the request's stamp. Base64 carries the cipher text.

#include <QByteArray>
#include <QString>
#include <cstddef>

// Derives `tableLength` key bytes from the key table and the stamp: position i combines
// table[i] with stamp[i mod stampLength] by AND, OR and XOR in turn (i mod 3 = 0, 1, 2).
// An empty stamp leaves the table bytes as they are.
void generateKey(const unsigned char* table, std::size_t tableLength, const unsigned char* stamp,
                 std::size_t stampLength, unsigned char* output);
// Fills `length` bytes with random lowercase letters.
void generateStamp(char* output, std::size_t length);

class OVRINDESEncryptorzqv {
public:
    // The UTF-8 bytes of the Base64 text of the cipher text, or a null QByteArray when the
    // cipher fails (a key table that is not 24 bytes, say).
    static QByteArray encyptPostData(const QByteArray& data, const QString& stamp);
    // The plain bytes; empty when the text does not decrypt: not Base64, not whole blocks,
    // or a padding other than 1 to 8 bytes each holding its length (PKCS#7).
    static QByteArray decryptPostData(const QByteArray& data, const QString& stamp);
    // A random text of 8 to 20 lowercase letters.
    static QString generateStamp();
    // "0x" and the lowercase hexadecimal digits of a value below 16^9 ("0x0" for 0); the
    // empty text for a larger value.
    static QString ToHex(quint64 value);

    // The key table of the deployment ("requestKeyTable", Base64 in the configuration).
    static QByteArray keyTable();
    // The per-request key: 24 bytes from the key table and the stamp.
    static QByteArray keyForStamp(const QByteArray& table, const QByteArray& stamp);
};
