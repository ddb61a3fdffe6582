#include "ui/helpers/FutureCommon.h"

#include "foundation/util/NSObject+JSON.h"
#include "platform/ui/image/Images.h"
#include "ui/helpers/ImportantMarkup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <QTextBoundaryFinder>

QStringList ovrin_characters(const QString& text) {
    QStringList out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        out.append(text.mid(start, end - start));
        start = end;
    }
    return out;
}

QString replaceLettersWithAsterisks(const QString& word) {
    const QStringList characters = ovrin_characters(word);
    if (characters.isEmpty())
        return QString(QLatin1String(""));
    return characters.first() + QString(characters.size() - 1, QLatin1Char('*'));
}

// ---- attributed texts -------------------------------------------------------------

platform::AttributedString toAttrWith(const QString& text, const platform::TextAttributes& attributes) {
    return platform::AttributedString(text, attributes);
}

platform::AttributedString toAttrMWith(const QString& text, const platform::TextAttributes& attributes) {
    return platform::AttributedString(text, attributes);
}

platform::AttributedString toAttrMWith(const QString& text, const platform::TextAttributes& attributes,
                                       const platform::TextAttributes& importantAttributes) {
    const QList<important_markup::Range> ranges = important_markup::rangesInStripped(text);
    if (ranges.isEmpty())
        return toAttrMWith(text, attributes);
    platform::AttributedString result = toAttrMWith(important_markup::stripped(text), attributes);
    // Each phrase is restyled where it was marked, not where its text first occurs.
    for (const auto& range : ranges)
        result.setAttributes(importantAttributes, range.start, range.length);
    return result;
}

void ovrin_changeWithText(platform::AttributedString& string, const QString& text,
                          const platform::TextAttributes& attributes) {
    if (text.isEmpty())
        return;
    const qsizetype at = string.string().indexOf(text, 0, Qt::CaseSensitive);
    if (at >= 0)
        string.setAttributes(attributes, int(at), int(text.size()));
}

void ovrin_changeAllWithText(platform::AttributedString& string, const QString& text,
                             const platform::TextAttributes& attributes) {
    if (text.isEmpty())
        return;
    QList<QPair<int, int>> hits;
    const QString& plain = string.string();
    qsizetype from = 0;
    while (true) {
        const qsizetype at = plain.indexOf(text, from, Qt::CaseInsensitive);
        if (at < 0)
            break;
        hits.append({int(at), int(text.size())});
        from = at + text.size();
    }
    for (const auto& hit : hits)
        string.setAttributes(attributes, hit.first, hit.second);
}

void ovrin_appendImageWithImageName(platform::AttributedString& string, const QString& imageName,
                                    const QRectF& bounds) {
    string.append(platform::AttributedString::attachment(platform::Images::named(imageName), bounds));
}

// ---- one token per line -------------------------------------------------------------

QString ovrin_tokenizer(const QString& text) {
    QString out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        const QString token = text.mid(start, end - start);
        start = end;
        // A word holds at least one letter or digit; runs of spaces and punctuation do not.
        const bool isWord = std::any_of(token.cbegin(), token.cend(), [](QChar c) { return c.isLetterOrNumber(); });
        if (isWord)
            out += token + QLatin1Char('\n');
    }
    if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out;
}

QString ovrin_tokenizerInChinese(const QString& text) {
    QString out;
    for (const QString& character : ovrin_characters(text))
        out += character + QLatin1Char('\n');
    if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out;
}

// ---- JSON ---------------------------------------------------------------------------

std::optional<QVariantMap> ovrin_toDict(const QString& text) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object().toVariantMap();
}

std::optional<QVariantList> ovrin_toArray(const QString& text) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    return doc.array().toVariantList();
}

QString ovrin_jsonString(const QVariantMap& dictionary) {
    const QString json = qj_JSONString(QVariant(dictionary));
    return json.isNull() ? QString(QLatin1String("")) : json;
}

// ---- emptiness and decoding -----------------------------------------------------------

bool ovrin_isNotEmptyWithString(const QString& text) {
    return !text.isNull() && !text.isEmpty();
}

QString base64DecodeThenReversed(const QString& text) {
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Only the standard alphabet with its padding; no line breaks or other characters.
    if (!decoded || text.size() % 4 != 0 || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char(' ')))
        return {};
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString plain = utf8(*decoded);
    if (utf8.hasError())
        return {};
    QStringList characters = ovrin_characters(plain);
    std::reverse(characters.begin(), characters.end());
    return characters.join(QString());
}
