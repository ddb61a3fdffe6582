/*
 * Appends JSON text to a string the caller owns: quoted and escaped strings, numbers, and whole
 * JSON values. Nothing already in the string is changed, so a caller can build one document from
 * several calls, adding its own brackets and commas. Strings and numbers are formatted here
 * directly, while appendJsonValue has QJsonDocument write the value and copies the result.
 */
#include "platform/core/ModelJsonText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <cmath>

namespace platform::model_text {

namespace {

constexpr char kJsonHexDigits[] = "0123456789abcdef";

void appendUnicodeEscape(QString& out, char16_t u) {
    const char16_t escape[] = {u'\\', u'u', char16_t(kJsonHexDigits[(u >> 12) & 0xf]),
                               char16_t(kJsonHexDigits[(u >> 8) & 0xf]), char16_t(kJsonHexDigits[(u >> 4) & 0xf]),
                               char16_t(kJsonHexDigits[u & 0xf])};
    out.append(QStringView(escape, 6));
}

} // namespace

void appendString(QString& out, QStringView text) {
    out += u'"';
    const char16_t* s = text.utf16();
    const qsizetype n = text.size();
    qsizetype plain = 0; // start of the run of characters taken as they are
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = s[i];
        if (u >= 0x20 && u != u'"' && u != u'\\' && (u < 0xd800 || u > 0xdfff))
            continue;
        // The bounds test comes first, so a high surrogate that ends the text is not looked past
        // and gets escaped.
        if (u >= 0xd800 && u <= 0xdbff && i + 1 < n && s[i + 1] >= 0xdc00 && s[i + 1] <= 0xdfff) {
            ++i; // a whole pair stays as it is
            continue;
        }
        // The pending run goes out before the escape. For a"b that is a, then the escaped quote,
        // and b is left for the append after the loop.
        out.append(QStringView(s + plain, i - plain));
        plain = i + 1;
        switch (u) {
        case u'"': out += QLatin1String("\\\""); break;
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\b': out += QLatin1String("\\b"); break;
        case u'\f': out += QLatin1String("\\f"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        case u'\t': out += QLatin1String("\\t"); break;
        default: appendUnicodeEscape(out, u); break; // controls and unpaired surrogates
        }
    }
    out.append(QStringView(s + plain, n - plain));
    out += u'"';
}

void appendNumber(QString& out, double value) {
    if (!std::isfinite(value)) {
        out += QLatin1String("null");
        return;
    }
    // Shortest digits that read back as the same double: 0.1 stays 0.1.
    out += QLatin1String(QByteArray::number(value, 'g', QLocale::FloatingPointShortest));
}

void appendNumber(QString& out, qint64 value) {
    char digits[24];
    char* end = digits + sizeof digits;
    char* p = end;
    // Negated as unsigned because the lowest qint64, -9223372036854775808, has no positive
    // counterpart in qint64.
    quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    // The body runs at least once, so zero still writes its digit.
    do {
        *--p = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (value < 0)
        *--p = '-';
    out += QLatin1String(p, end - p);
}

void appendJsonValue(QString& out, const QJsonValue& value) {
    if (value.isObject()) {
        out += QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
        return;
    }
    if (value.isArray()) {
        out += QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
        return;
    }
    // A value alone is written as the one element of an array ("[...]").
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // Drops the two brackets: [true] is 6 bytes, of which 4 are taken.
    out += QString::fromUtf8(text.constData() + 1, text.size() - 2);
}

} // namespace platform::model_text
