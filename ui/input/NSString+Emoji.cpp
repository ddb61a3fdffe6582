#include "ui/input/NSString+Emoji.h"

#include "foundation/util/HexDigit.h"

QString emojiEncode(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const ushort unit = c.unicode();
        if (unit == '\\')
            out += QStringLiteral("\\\\");
        else if (unit < 0x80)
            out += c;
        else if (unit <= 0xFF)
            out += QStringLiteral("\\%1").arg(unit, 3, 8, QLatin1Char('0'));
        else
            out += QStringLiteral("\\u%1").arg(unit, 4, 16, QLatin1Char('0'));
    }
    return out;
}

namespace {

// The value of `count` digits of the base at the position, or -1.
int digits(const QString& text, qsizetype at, int count, int base) {
    if (at + count > text.size())
        return -1;
    int value = 0;
    for (int k = 0; k < count; ++k) {
        const int digit = hexDigitValue(text.at(at + k));
        if (digit < 0 || digit >= base)
            return -1;
        value = value * base + digit;
    }
    return value;
}
} // namespace

QString emojiDecode(const QString& text) {
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const QChar c = text.at(i);
        if (c.unicode() >= 0x80)
            return {};
        if (c != QLatin1Char('\\')) {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 >= n)
            return {};
        const QChar next = text.at(i + 1);
        if (next == QLatin1Char('\\')) {
            out += QLatin1Char('\\');
            i += 2;
        } else if (next == QLatin1Char('u') || next == QLatin1Char('U')) {
            const int unit = digits(text, i + 2, 4, 16);
            if (unit < 0)
                return {};
            out += QChar(char16_t(unit));
            i += 6;
        } else if (next >= QLatin1Char('0') && next <= QLatin1Char('7')) {
            const int value = digits(text, i + 1, 3, 8);
            if (value < 0 || value > 0xFF)
                return {};
            out += QChar(char16_t(value));
            i += 4;
        } else {
            return {};
        }
    }
    return out;
}
