/*
 * Carries texts to Base64 or percent escapes and back by way of their UTF-8 bytes. Both text
 * decoders gather all raw bytes first and read them as UTF-8 in one step at the end, so a
 * character spread over several escapes comes out whole. That last step also decides between a
 * text and a null result.
 */
#include "foundation/util/NSString+Base64.h"

#include "foundation/util/Base64Codec.h"
#include "foundation/util/HexDigit.h"
#include "foundation/util/NSData+Base64.h"

#include <QStringDecoder>

namespace {
QString strictUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion runs when the decoder's result is assigned to a QString, so hasError() must
    // be asked after this line. Stateless makes a sequence cut off at the end an error instead of
    // leaving it pending.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return QString();
    // Null means failure to the callers, so empty input has to come back as "".
    return text.isNull() ? QStringLiteral("") : text;
}

bool keptInQuery(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/' || c == '?';
}

} // namespace

QString qj_base64EncodedString(const QString& text) {
    if (text.isEmpty())
        return QString();
    return qj_base64EncodedString(text.toUtf8());
}

QByteArray qj_base64DecodedData(const QString& text) {
    if (text.isEmpty())
        return QByteArray();
    const QByteArray input = text.toLatin1();
    std::size_t length = EstimateBas64DecodedDataSize(std::size_t(input.size()));
    // `length` goes in as the room in the buffer and comes back as the number of bytes written.
    QByteArray output(qsizetype(length), '\0');
    if (!Base64DecodeData(input.constData(), std::size_t(input.size()), output.data(), &length) || length == 0)
        return QByteArray();
    output.truncate(qsizetype(length));
    return output;
}

QString qj_base64DecodedString(const QString& text) {
    const QByteArray bytes = qj_base64DecodedData(text);
    if (bytes.isEmpty())
        return QString();
    return strictUtf8(bytes);
}

QString qj_stringByURLEncode(const QString& text) {
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray bytes = text.toUtf8();
    QString out;
    out.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        if (keptInQuery(c)) {
            out += QLatin1Char(c);
        } else {
            // Unsigned, because a negative char would index before the table: byte 0xE4 gives
            // hex[14] and hex[4], "%E4".
            const auto b = static_cast<unsigned char>(c);
            out += QLatin1Char('%');
            out += QLatin1Char(hex[b >> 4]);
            out += QLatin1Char(hex[b & 15]);
        }
    }
    return out;
}

QString qj_stringByURLDecode(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('%')) {
            // A run of plain characters passes as its UTF-8 bytes.
            qsizetype end = i + 1;
            while (end < text.size() && text.at(end) != QLatin1Char('%'))
                ++end;
            bytes += text.mid(i, end - i).toUtf8();
            // The loop's own ++i then lands on the "%" or the end.
            i = end - 1;
            continue;
        }
        if (i + 2 >= text.size())
            return QString();
        const int high = hexDigitValue(text.at(i + 1)), low = hexDigitValue(text.at(i + 2));
        if (high < 0 || low < 0)
            return QString();
        bytes += char(high * 16 + low);
        i += 2;
    }
    return strictUtf8(bytes);
}
