/*
 * Hashes a text the way a zero-terminated string is read: "ab", a zero and "cd" hash like "ab".
 */
#include "foundation/util/NSString+MD5Hash.h"

#include <QCryptographicHash>

QString qj_md5String(const QString& text) {
    QByteArray bytes = text.toUtf8();
    const qsizetype zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}
