/*
 * Measures, cleans, validates and counts text. The measuring functions only fill in options for
 * measureText, and the validators match regular expressions, some of them compiled once and kept
 * in function statics. The counting functions walk UTF-16 units and weigh wide characters more
 * than narrow ones, each with its own threshold, so their results are not interchangeable.
 */
#include "foundation/util/NSString+Addition.h"

#include "foundation/util/TextMeasure.h"

#include <QRegularExpression>
#include <cmath>

namespace {
bool isMissing(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return true;
    // The text is tested on its own because a variant holding a null QString need not report
    // itself as null.
    return value.typeId() == QMetaType::QString && value.toString().isNull();
}

// The whole text must match.
bool matchesWhole(const QRegularExpression& pattern, const QString& text) {
    // Nothing is anchored here: the caller must pass a pattern built with anchoredPattern, or a
    // partial match would count.
    return pattern.match(text).hasMatch();
}

const QRegularExpression& emailPattern() {
    // Group 2 is the domain, which removeSufferEmail relies on. The leading \b means the address
    // must start with a letter, digit or underscore.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral(R"(\b([a-zA-Z0-9%_.+\-]+)@([a-zA-Z0-9.\-]+?\.[a-zA-Z]{2,6})\b)")));
    return pattern;
}
} // namespace

QSizeF boundingRectWithfont(const QString& text, const QFont& font, const QSizeF& maxTextSize) {
    return measureText(text, font, maxTextSize, TextMeasureOptions{});
}

QSizeF boundingRectWithfont(const QString& text, const QFont& font, const QSizeF& maxTextSize, double lineSpacing) {
    TextMeasureOptions options;
    options.lineSpacing = lineSpacing;
    return measureText(text, font, maxTextSize, options);
}

QSizeF boundingFontLeadingRectWithfont(const QString& text, const QFont& font, const QSizeF& maxTextSize) {
    TextMeasureOptions options;
    options.singleLine = true;
    return measureText(text, font, maxTextSize, options);
}

bool isNilOrEmptyForString(const QVariant& value) {
    // Blanks count as content here, while stringByReplaceNullString trims them away to an empty
    // text.
    return isMissing(value) || value.toString().isEmpty();
}

QString stringByReplaceNullString(const QVariant& value) {
    if (isMissing(value))
        return QStringLiteral("");
    const QString trimmed = value.toString().trimmed();
    return trimmed.isEmpty() ? QStringLiteral("") : trimmed;
}

// The text is wrapped in a QVariant on the way, and it is trimmed too: " a " comes back as "a".
QString stringNotNil(const QString& text) { return stringByReplaceNullString(text); }

bool isBlankString(const QString& text) { return text.trimmed().isEmpty(); }

QString replaceLineFeedCharacter(const QString& text) {
    // Trimming first drops line ends at the edges, so only inner ones become spaces; "\r\n" inside
    // the text leaves two.
    QString out = text.trimmed();
    out.replace(QLatin1Char('\r'), QLatin1Char(' '));
    out.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return out;
}

bool isValidateEmail(const QString& text) { return matchesWhole(emailPattern(), text); }

QString removeSufferEmail(const QString& text) {
    const QRegularExpressionMatch match = emailPattern().match(text);
    if (!match.hasMatch())
        return text;
    QString out = text;
    out.remove(QLatin1Char('@') + match.captured(2));
    return out;
}

bool isValidatePhoneNum(const QString& text) { return predicate(QStringLiteral(R"(^1\d{10}$)"), text); }

// Finds a match anywhere, ignoring case, so a pattern needs its own ^ and $ to cover the whole
// text. A pattern that does not compile gives false.
bool predicate(const QString& pattern, const QString& text) {
    const QRegularExpression expression(pattern, QRegularExpression::CaseInsensitiveOption);
    return expression.isValid() && expression.match(text).hasMatch();
}

bool isValidateNickname(const QString& text) {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral(u"^[a-zA-Z0-9_\u4e00-\u9fa5]+$")));
    return matchesWhole(pattern, text);
}

// Empty text passes. UCS-4 keeps a surrogate pair together as one character, and isDigit also
// accepts decimal digits of other scripts.
bool isVailidAllNumbers(const QString& text) {
    // Trimming digits from both ends leaves nothing exactly when every character is one.
    for (const char32_t c : text.toUcs4())
        if (!QChar::isDigit(c))
            return false;
    return true;
}

bool isValidUrl(const QString& text) {
    if (text.isNull())
        return false;
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral(
        R"(\bhttps?://[a-zA-Z0-9\-.]+(?::(\d+))?(?:(?:/[a-zA-Z0-9\-._?,'+\&%$=~*!():@\\]*)+)?)")));
    const QString candidate =
        text.size() > 4 && text.startsWith(QLatin1String("www.")) ? QStringLiteral("http://") + text : text;
    return matchesWhole(pattern, candidate);
}

// Only units inside the CJK range weigh 2, so "é" counts 1 here but 2 in stringCharLength.
qint64 numberOfStringInByte(const QString& text) {
    qint64 count = 0;
    for (const QChar unit : text)
        count += unit.unicode() > 0x4e00 && unit.unicode() < 0x9fff ? 2 : 1;
    return count;
}

qint64 integerNumberConvertByMixString(const QString& text) {
    qint64 blanks = 0, ascii = 0, other = 0;
    for (const QChar unit : text) {
        if (unit == QLatin1Char(' ') || unit == QLatin1Char('\t'))
            ++blanks;
        else if (unit.unicode() < 0x80)
            ++ascii;
        else
            ++other;
    }
    // Text made of blanks alone counts 0, however long it is.
    if (ascii == 0 && other == 0)
        return 0;
    // Two narrow characters make one wide one, rounded up: "ab 中" is 1 + ceil(3 / 2) = 3.
    return other + qint64(std::ceil(float(blanks + ascii) / 2.0f));
}

qint64 stringCharLength(const QString& text) {
    qint64 count = 0;
    for (const QChar unit : text)
        count += unit.unicode() < 0x80 ? 1 : 2;
    return count;
}

QString subStringByByteWithIndex(const QString& text, qint64 limit) {
    qint64 count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The narrow range reaches 0xFF here, so "é" weighs 1, unlike in stringCharLength.
        count += text.at(i).unicode() < 0x100 ? 1 : 2;
        // The unit that reaches the limit is kept, so the result may weigh one more than the
        // limit: "a中b" with limit 2 counts 1, then 3, and gives "a中".
        if (count >= limit)
            return text.left(i + 1);
    }
    return text;
}
