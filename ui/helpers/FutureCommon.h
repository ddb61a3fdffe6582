#pragma once

// Text helpers every screen uses to turn data into display text: attributed texts and
// restyled phrases, inline images, one word or one character per line, JSON text to and
// from collections, emptiness checks and a stored display-string decoder. The masking,
// important-phrase markup and count texts are class operations of CommonKit.
//
// Lengths, first characters and reversal count user-perceived characters (grapheme
// clusters); attributed-text ranges are UTF-16 positions.

#include "platform/ui/view/AttributedString.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

// The word's first character followed by one "*" for each further character; the empty
// text for an empty word.
QString replaceLettersWithAsterisks(const QString& word);

// ---- attributed texts -------------------------------------------------------------

// The whole text with the attributes (none: plain).
platform::AttributedString toAttrWith(const QString& text, const platform::TextAttributes& attributes = {});
platform::AttributedString toAttrMWith(const QString& text, const platform::TextAttributes& attributes = {});
// The text without its "{{" "}}" markers, in the base attributes, with each marked phrase
// carrying only the important attributes where it was marked.
platform::AttributedString toAttrMWith(const QString& text, const platform::TextAttributes& attributes,
                                       const platform::TextAttributes& importantAttributes);

// Replaces the attributes of the first occurrence of the text (literal, case-sensitive);
// nothing changes when it does not occur.
void ovrin_changeWithText(platform::AttributedString& string, const QString& text,
                          const platform::TextAttributes& attributes = {});
// Replaces the attributes of every occurrence, found case-insensitively without overlaps.
// An empty text finds nothing.
void ovrin_changeAllWithText(platform::AttributedString& string, const QString& text,
                             const platform::TextAttributes& attributes = {});
// Appends the named image of the resources as one inline character (no image when none
// is shipped); a negative bounds.y lowers it below the baseline.
void ovrin_appendImageWithImageName(platform::AttributedString& string, const QString& imageName,
                                    const QRectF& bounds);

// ---- one token per line -------------------------------------------------------------

// The words of the text, one per line (spaces and punctuation dropped).
QString ovrin_tokenizer(const QString& text);
// The characters of the text, one per line (spaces and punctuation included).
QString ovrin_tokenizerInChinese(const QString& text);

// ---- JSON ---------------------------------------------------------------------------

// The object the JSON text holds; none when it holds anything else or does not parse.
std::optional<QVariantMap> ovrin_toDict(const QString& text);
// The array the JSON text holds; none otherwise.
std::optional<QVariantList> ovrin_toArray(const QString& text);
// Compact JSON of the dictionary; the empty text when it holds a value JSON cannot carry.
QString ovrin_jsonString(const QVariantMap& dictionary);

// ---- emptiness ----------------------------------------------------------------------

// False for a missing (null) text and for the empty text.
bool ovrin_isNotEmptyWithString(const QString& text);
template <class List>
bool ovrin_isEmpty(const List& list) {
    return list.size() == 0;
}
template <class List>
bool ovrin_isNotEmpty(const List& list) {
    return !ovrin_isEmpty(list);
}

// The text decoded from standard Base64 (padding required, nothing outside the alphabet)
// as UTF-8, with its characters in reverse order. A text that is not Base64 of UTF-8
// gives a null text.
QString base64DecodeThenReversed(const QString& text);

// The grapheme clusters of the text, in order.
QStringList ovrin_characters(const QString& text);
