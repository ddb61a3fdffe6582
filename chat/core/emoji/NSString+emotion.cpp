#include "chat/core/emoji/NSString+emotion.h"

#include "platform/core/Clock.h"
#include "platform/ui/view/TextLayout.h"

#include <QDateTime>
#include <QStringList>

QString emoji(const QString& hexCode) { return emojiWithStringCode(hexCode); }

QString emojiWithStringCode(const QString& hexCode) {
    QStringView digits(hexCode);
    digits = digits.trimmed();
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        digits = digits.mid(2);
    quint64 code = 0;
    for (const QChar c : digits) {
        int value = -1;
        if (c >= u'0' && c <= u'9')
            value = c.unicode() - u'0';
        else if (c >= u'a' && c <= u'f')
            value = c.unicode() - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            value = c.unicode() - u'A' + 10;
        if (value < 0)
            break;
        code = (code << 4) | quint64(value);
        if (code > 0xFFFFFFFFull)
            code &= 0xFFFFFFFFull;
    }
    return ovrin_emojiWithIntCode(quint32(code));
}

QString ovrin_emojiWithIntCode(quint32 code) {
    const char bytes[4] = {char(0xF0), char(0x80 + ((code >> 12) & 0x3F)), char(0x80 + ((code >> 6) & 0x3F)),
                           char(0x80 + (code & 0x3F))};
    if (code >= 0x10000 && code <= 0x3FFFF)
        return QString::fromUtf8(bytes, 4);
    return QString(QChar(char16_t(code & 0xFFFF)));
}

QSizeF ovrin_sizeWithMaxWidth(const QString& text, double maxWidth, const QFont& font) {
    platform::TextStyle style;
    style.font = font;
    style.maxLines = 0;
    style.lineBreakMode = platform::LineBreakMode::WordWrap;
    return platform::TextLayout::measure(platform::AttributedString(text), style, maxWidth);
}

QString originName(const QString& text) {
    const QStringList parts = text.split(u'_');
    if (parts.size() < 2)
        return text;
    return parts.mid(1).join(u'_');
}

QString currentName() {
    return QDateTime::fromMSecsSinceEpoch(platform::Clock::nowMs()).toLocalTime().toString(QStringLiteral("yyyyMMddHHmmss"));
}

QString ovrin_firstStringSeparatedByString(const QString& text, const QString& separator) {
    if (separator.isEmpty())
        return text;
    const qsizetype at = text.indexOf(separator);
    return at < 0 ? text : text.left(at);
}
