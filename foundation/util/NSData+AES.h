#pragma once

// AES in ECB mode with PKCS#7 padding on a byte buffer. The key is the text's UTF-8
// bytes padded with zero bytes to the key size (32 bytes for AES-256, 16 for AES-128).
// A null QByteArray stands for no result: a failed cipher, or a key text longer than
// the key size.

#include <QByteArray>
#include <QString>

QByteArray qj_AES256EncryptWithKey(const QByteArray& data, const QString& key);
QByteArray qj_AES256DecryptWithKey(const QByteArray& data, const QString& key);
QByteArray qj_AES128EncryptWithKey(const QByteArray& data, const QString& key);
QByteArray qj_AES128DecryptWithKey(const QByteArray& data, const QString& key);
