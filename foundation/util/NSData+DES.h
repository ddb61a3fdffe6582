#pragma once

// Single DES in CBC mode with PKCS#7 padding on a byte buffer. The key is the text's
// UTF-8 bytes padded with zero bytes to 8; the vector is the vector text's UTF-8 bytes
// padded to 8 (its first 8 when longer), or eight zero bytes for a null or empty vector.
// A null QByteArray stands for no result: a failed cipher, or a key text longer than 8
// bytes.

#include <QByteArray>
#include <QString>

QByteArray qj_DESEncryptWithKey(const QByteArray& data, const QString& key, const QString& initializeVector);
QByteArray qj_DESDecryptWithKey(const QByteArray& data, const QString& key, const QString& initializeVector);
