/*
 * Encodes bytes as Base64 and optionally breaks the text into lines, the unwrapped form being
 * width 0.
 */
#include "foundation/util/NSData+Base64.h"

QString qj_base64EncodedString(const QByteArray& data) {
    return qj_base64EncodedStringWithWrapWidth(data, 0);
}

QString qj_base64EncodedStringWithWrapWidth(const QByteArray& data, unsigned width) {
    if (data.isEmpty())
        return QString();
    const QString text = QString::fromLatin1(data.toBase64());
    if (width == 0 || qsizetype(width) >= text.size())
        return text;
    // 64 and 76 are multiples of 4, so the platform's own line widths follow the same rule.
    const qsizetype piece = qsizetype(width / 4 * 4);
    // Widths 1 to 3 round down to 0, which would keep the loop below from advancing.
    if (piece == 0)
        return text;
    QString out;
    out.reserve(text.size() + (text.size() / piece) * 2);
    for (qsizetype at = 0; at < text.size(); at += piece) {
        // Writing the break before each later piece leaves none at the end.
        if (at)
            out += QLatin1String("\r\n");
        out += QStringView(text).mid(at, piece);
    }
    return out;
}
