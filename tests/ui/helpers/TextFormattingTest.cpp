/*
 * Checks the text helpers: masking of names and phone numbers, the {{...}} markup for important
 * phrases, attributed strings, tokenizers, JSON, number formats and Base64 decoding. Most tests
 * are tables of an input and its expected text, or read the attributes at chosen character
 * positions. In the markup tests the positions refer to the text after its markers have been
 * removed. Odd input gives an empty, null or unchanged result, as the cases for each helper show.
 */
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/FutureCommon.h"

#include <QLocale>
#include <gtest/gtest.h>

using platform::AttributedString;
using platform::TextAttributes;

namespace {

struct Case {
    QString input;
    QString expected;
};

TEST(TextMasking, NamesKeepTheFirstCharacterOfEachWord) {
    // Each word keeps its first character and gets one asterisk for each further one, so "Blue"
    // becomes "B***". Outer spaces are trimmed, and a single letter has nothing to hide.
    const Case cases[] = {
        {QStringLiteral("Blue Ocean"), QStringLiteral("B*** O****")},
        {QStringLiteral("  Sky  "), QStringLiteral("S**")},
        {QStringLiteral("A"), QStringLiteral("A")},
        {QString(), QStringLiteral("")},
        {QStringLiteral(""), QStringLiteral("")},
        {QStringLiteral("天地人"), QStringLiteral("天**")},
        // A character made of a base and a combining mark, or of a surrogate pair, is one.
        {QStringLiteral("e\u0301va"), QStringLiteral("e\u0301**")},
        {QStringLiteral("\U0001F600ab"), QStringLiteral("\U0001F600**")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommonKit::ovrin_nameMarkedFormatterWith(c.input), c.expected) << c.input.toStdString();
    EXPECT_EQ(replaceLettersWithAsterisks(QStringLiteral("")), QStringLiteral(""));
}

TEST(TextMasking, PhonesHideTheirMiddle) {
    // Only what follows the last hyphen is kept: "1-2-3456" leaves "3456". Up to six characters
    // stay as they are. Longer numbers show the first three and the last four, or the last three
    // when there are only seven, with four asterisks between them however many characters are
    // hidden: four of 13812345678, but just the 4 of 12345678.
    const Case cases[] = {
        {QStringLiteral("86-13812345678"), QStringLiteral("138****5678")},
        {QStringLiteral("13812345678"), QStringLiteral("138****5678")},
        {QStringLiteral("123456"), QStringLiteral("123456")},
        // Seven characters: the middle one is hidden too, never all shown behind asterisks.
        {QStringLiteral("1234567"), QStringLiteral("123****567")},
        {QStringLiteral("12345678"), QStringLiteral("123****5678")},
        {QStringLiteral("1-2-3456"), QStringLiteral("3456")},
        {QStringLiteral("abc-"), QStringLiteral("")},
        {QStringLiteral(""), QStringLiteral("")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommonKit::ovrin_phoneMarkedFormatterWith(c.input), c.expected) << c.input.toStdString();
}

// A phrase needs at least one character, both of its markers and no line break inside. The match
// is the shortest one, so "{{a}}}}" gives "a" and ignores the spare braces.
TEST(ImportantMarkup, FindsAndRemovesMarkedPhrases) {
    const struct {
        QString text;
        QStringList phrases;
    } finds[] = {
        {QStringLiteral("Pay {{10 USD}} and get {{bonus}}"), {QStringLiteral("10 USD"), QStringLiteral("bonus")}},
        {QStringLiteral("{{}}"), {}},
        {QStringLiteral("{{a}"), {}},
        {QStringLiteral("{{a}}}}"), {QStringLiteral("a")}},
        {QStringLiteral("{{line\nbreak}}"), {}},
        {QStringLiteral("plain"), {}},
    };
    for (const auto& f : finds)
        EXPECT_EQ(CommonKit::ovrin_findImportantTextIn(f.text), f.phrases) << f.text.toStdString();

    // Removal looks at each marker by itself, so an unmatched "}}" or "{{" goes as well.
    EXPECT_EQ(CommonKit::ovrin_removeImportantTagIn(QStringLiteral("a}}b{{c")), QStringLiteral("abc"));
    EXPECT_EQ(CommonKit::ovrin_removeImportantTagIn(QStringLiteral("Read {{terms}} now")), QStringLiteral("Read terms now"));
}

TEST(AttributedTexts, BuildWholeTextsWithTheirAttributes) {
    const TextAttributes red = TextAttributes().withColor(Qt::red);
    const AttributedString text = toAttrWith(QStringLiteral("Hello"), red);
    // One run means that the attributes cover the whole text without a break; position 4 is its
    // last character.
    ASSERT_EQ(text.runs().size(), 1);
    EXPECT_EQ(text.string(), QStringLiteral("Hello"));
    EXPECT_EQ(text.attributesAt(4).foregroundColor, QColor(Qt::red));
    EXPECT_EQ(toAttrMWith(QStringLiteral("Hello")).attributesAt(0), TextAttributes());
}

TEST(AttributedTexts, RestyleTheMarkedOccurrenceOfAPhrase) {
    // The two styles differ in colour and font, so each position shows clearly which of them it
    // received.
    const TextAttributes base = TextAttributes().withColor(Qt::gray);
    const TextAttributes important = TextAttributes().withColor(Qt::blue).withFont(QFont(QStringLiteral("Roboto"), 14));

    // Once the markers are gone, "terms" covers positions 5 to 9. Position 10 is the space after
    // it, which shows that the restyled range ends in the right place.
    AttributedString terms = toAttrMWith(QStringLiteral("Read {{terms}} now"), base, important);
    EXPECT_EQ(terms.string(), QStringLiteral("Read terms now"));
    EXPECT_EQ(terms.attributesAt(0), base);
    for (int i = 5; i < 10; ++i)
        EXPECT_EQ(terms.attributesAt(i), important);
    EXPECT_EQ(terms.attributesAt(10), base);

    // The same words earlier in the text, unmarked, keep the base style.
    AttributedString repeated = toAttrMWith(QStringLiteral("bonus rules: see {{bonus}}"), base, important);
    EXPECT_EQ(repeated.string(), QStringLiteral("bonus rules: see bonus"));
    EXPECT_EQ(repeated.attributesAt(0), base);
    // "bonus rules: see " has 17 characters, so the marked word covers 17 to 21. A plain search
    // for the phrase would have restyled the one at position 0 instead.
    EXPECT_EQ(repeated.attributesAt(17), important);
    EXPECT_EQ(repeated.attributesAt(21), important);

    // A phrase marked twice is restyled at both places.
    AttributedString twice = toAttrMWith(QStringLiteral("{{A}} and {{A}}"), base, important);
    EXPECT_EQ(twice.string(), QStringLiteral("A and A"));
    EXPECT_EQ(twice.attributesAt(0), important);
    EXPECT_EQ(twice.attributesAt(2), base);
    // In "A and A" the second phrase stands at position 6.
    EXPECT_EQ(twice.attributesAt(6), important);

    // Without important attributes the marked phrase carries none at all.
    AttributedString bare = toAttrMWith(QStringLiteral("x {{y}}"), base, TextAttributes());
    EXPECT_EQ(bare.attributesAt(0), base);
    // Empty important attributes replace the base style; they are not merged with it.
    EXPECT_EQ(bare.attributesAt(2), TextAttributes());

    // Unbalanced markers are dropped and do not move the marked range.
    AttributedString stray = toAttrMWith(QStringLiteral("}}a {{b}}"), base, important);
    EXPECT_EQ(stray.string(), QStringLiteral("a b"));
    EXPECT_EQ(stray.attributesAt(0), base);
    // The stray "}}" before the phrase is removed too, so "b" stands at 2 in "a b". An offset
    // counted in the original text would miss it.
    EXPECT_EQ(stray.attributesAt(2), important);

    // No marker: the base style everywhere.
    EXPECT_EQ(toAttrMWith(QStringLiteral("plain"), base, important).attributesAt(4), base);
}

TEST(AttributedTexts, ChangeFirstOrEveryOccurrence) {
    const TextAttributes base = TextAttributes().withColor(Qt::gray);
    const TextAttributes hit = TextAttributes().withColor(Qt::red);

    AttributedString first = toAttrMWith(QStringLiteral("USD and usd and USD"), base);
    // Only the first hit changes: the same word at position 16 keeps the base style.
    ovrin_changeWithText(first, QStringLiteral("USD"), hit);
    EXPECT_EQ(first.attributesAt(0), hit);
    EXPECT_EQ(first.attributesAt(8), base);
    EXPECT_EQ(first.attributesAt(16), base);

    AttributedString all = toAttrMWith(QStringLiteral("USD and usd"), base);
    // The search for "usd" also restyles "USD" at position 0, so case is ignored here; the text
    // between the hits keeps its style.
    ovrin_changeAllWithText(all, QStringLiteral("usd"), hit);
    EXPECT_EQ(all.attributesAt(0), hit);
    EXPECT_EQ(all.attributesAt(4), base);
    EXPECT_EQ(all.attributesAt(8), hit);

    // Hits do not overlap: "aa" in "aaa" is found once.
    AttributedString overlapping = toAttrMWith(QStringLiteral("aaa"), base);
    ovrin_changeAllWithText(overlapping, QStringLiteral("aa"), hit);
    EXPECT_EQ(overlapping.attributesAt(1), hit);
    // After the hit at positions 0 and 1 the search goes on at 2, where a single "a" is left.
    EXPECT_EQ(overlapping.attributesAt(2), base);

    const AttributedString before = toAttrMWith(QStringLiteral("nothing here"), base);
    AttributedString unchanged = before;
    ovrin_changeWithText(unchanged, QStringLiteral("absent"), hit);
    // An empty search text counts as no hit; taken literally, it would match at every position.
    ovrin_changeAllWithText(unchanged, QString(), hit);
    EXPECT_EQ(unchanged, before);
}

TEST(AttributedTexts, InlineImagesAreOneCharacter) {
    AttributedString text = toAttrMWith(QStringLiteral("Rate "));
    ovrin_appendImageWithImageName(text, QStringLiteral("ovrin_image_market"), QRectF(0, -2, 12, 12));
    // "Rate " has five characters and the picture adds one, so its attachment sits at position 5.
    ASSERT_EQ(text.length(), 6);
    const auto attachment = text.attributesAt(5).attachment;
    // Stops the test before the attachment is read through the optional.
    ASSERT_TRUE(attachment.has_value());
    EXPECT_FALSE(attachment->image.isNull());
    EXPECT_EQ(attachment->bounds, QRectF(0, -2, 12, 12));

    AttributedString missing;
    ovrin_appendImageWithImageName(missing, QStringLiteral("no_such_picture"), QRectF(0, 0, 10, 10));
    // A picture that cannot be found still takes up one character; its attachment holds a null
    // image.
    ASSERT_EQ(missing.length(), 1);
    EXPECT_TRUE(missing.attributesAt(0).attachment->image.isNull());

    QImage dot(4, 4, QImage::Format_ARGB32);
    dot.fill(Qt::red);
    const AttributedString image = CommonKit::imageToAttributedStringWithImage(dot, QRectF(0, 0, 4, 4));
    ASSERT_EQ(image.length(), 1);
    EXPECT_EQ(image.attributesAt(0).attachment->image.pixelColor(0, 0), QColor(Qt::red));
}

TEST(Tokenizers, OneWordOrOneCharacterPerLine) {
    EXPECT_EQ(ovrin_tokenizer(QStringLiteral("Terms and Conditions")), QStringLiteral("Terms\nand\nConditions"));
    // Punctuation and spaces only separate words and do not appear in the result.
    EXPECT_EQ(ovrin_tokenizer(QStringLiteral("Hello, world!")), QStringLiteral("Hello\nworld"));
    EXPECT_EQ(ovrin_tokenizer(QStringLiteral("")), QStringLiteral(""));
    EXPECT_EQ(ovrin_tokenizerInChinese(QStringLiteral("条款")), QStringLiteral("条\n款"));
    // This variant splits by character, so the space gets a line of its own.
    EXPECT_EQ(ovrin_tokenizerInChinese(QStringLiteral("a b")), QStringLiteral("a\n \nb"));
    EXPECT_EQ(ovrin_tokenizerInChinese(QStringLiteral("")), QStringLiteral(""));
}

TEST(JsonTexts, ParseOnlyTheExpectedShape) {
    // Valid JSON of another shape is refused just like broken text: an array or a bare string is
    // not a dictionary.
    EXPECT_FALSE(ovrin_toDict(QStringLiteral("[1,2]")).has_value());
    EXPECT_FALSE(ovrin_toDict(QStringLiteral("{broken")).has_value());
    EXPECT_FALSE(ovrin_toDict(QStringLiteral("\"text\"")).has_value());
    const auto dict = ovrin_toDict(QStringLiteral("{\"a\":1}"));
    ASSERT_TRUE(dict.has_value());
    EXPECT_EQ(dict->size(), 1);
    EXPECT_EQ(dict->value(QStringLiteral("a")).toInt(), 1);

    EXPECT_FALSE(ovrin_toArray(QStringLiteral("{}")).has_value());
    const auto array = ovrin_toArray(QStringLiteral("[1,\"x\"]"));
    ASSERT_TRUE(array.has_value());
    EXPECT_EQ(array->size(), 2);

    const QVariantMap map{{QStringLiteral("k"), QStringLiteral("v")}, {QStringLiteral("n"), 2}};
    // The number comes back as a JSON number, perhaps with another C++ type than int; QVariant
    // compares numbers by value, so the maps are still equal.
    EXPECT_EQ(ovrin_toDict(ovrin_jsonString(map)), map);
    // The JSON is written in compact form, on one line.
    EXPECT_FALSE(ovrin_jsonString(map).contains(QLatin1Char('\n')));
    // A QSize has no JSON form, and one such value makes the whole text empty instead of leaving
    // out its key.
    EXPECT_EQ(ovrin_jsonString({{QStringLiteral("k"), QVariant::fromValue(QSize(1, 1))}}), QStringLiteral(""));
}

TEST(NumberTexts, CountsSeparatorsAndDurations) {
    // From 1000 up, the count is written in thousands with one decimal: 1260 is 1.26 thousand and
    // rounds to "1.3k". Smaller numbers, including large negative ones such as -5000, are written
    // in full.
    const struct {
        qint64 number;
        QString text;
    } counts[] = {
        {999, QStringLiteral("999")},     {1000, QStringLiteral("1.0k")},   {15300, QStringLiteral("15.3k")},
        {1260, QStringLiteral("1.3k")},   {-5000, QStringLiteral("-5000")}, {0, QStringLiteral("0")},
    };
    for (const auto& c : counts)
        EXPECT_EQ(CommonKit::number2ThousandsWithNumber(c.number), c.text) << c.number;

    const QLocale us(QLocale::English, QLocale::UnitedStates);
    // The locale is passed in, so the result does not depend on the device's default.
    EXPECT_EQ(CommonKit::number2SeparatorWithNumber(1234567, us), QStringLiteral("1,234,567"));
    EXPECT_EQ(CommonKit::number2SeparatorWithNumber(1234567, QLocale(QLocale::German, QLocale::Germany)),
              QStringLiteral("1.234.567"));
    // The C locale leaves out group separators unless told otherwise; the count keeps them.
    EXPECT_EQ(CommonKit::number2SeparatorWithNumber(1234567, QLocale::c()), QStringLiteral("1,234,567"));

    // Times are in milliseconds and only their difference counts. 3,723,000 ms is 1 h 2 min 3 s,
    // and 999 ms is cut down to zero seconds. Hours do not wrap at 24 and may take more than two
    // digits.
    const struct {
        qint64 from;
        qint64 to;
        QString text;
    } spans[] = {
        {0, (3600 + 2 * 60 + 3) * 1000, QStringLiteral("01:02:03")},
        {0, 999, QStringLiteral("00:00:00")},
        {0, 100LL * 3600 * 1000, QStringLiteral("100:00:00")},
        {5000, 5000 + 59 * 1000, QStringLiteral("00:00:59")},
    };
    for (const auto& s : spans)
        EXPECT_EQ(CommonKit::liveDurationFrom(s.from, s.to), s.text);
}

TEST(EmptinessAndDecoding, Checks) {
    EXPECT_FALSE(ovrin_isNotEmptyWithString(QString()));
    EXPECT_FALSE(ovrin_isNotEmptyWithString(QStringLiteral("")));
    // A space counts as content, since the text is not trimmed first.
    EXPECT_TRUE(ovrin_isNotEmptyWithString(QStringLiteral(" ")));
    EXPECT_TRUE(ovrin_isEmpty(QVariantList()));
    EXPECT_TRUE(ovrin_isNotEmpty(QList<int>{1}));

    // "cba" reversed by characters, the emoji kept whole.
    EXPECT_EQ(base64DecodeThenReversed(QString::fromLatin1(QByteArray("abc").toBase64())), QStringLiteral("cba"));
    const QString mixed = QStringLiteral("a\U0001F600b");
    // The emoji takes two UTF-16 units, and reversing unit by unit would swap them and break the
    // character.
    EXPECT_EQ(base64DecodeThenReversed(QString::fromLatin1(mixed.toUtf8().toBase64())), QStringLiteral("b\U0001F600a"));
    // Decoding is strict: even a line break at the end makes it fail, and the result is then a
    // null string.
    EXPECT_TRUE(base64DecodeThenReversed(QStringLiteral("YWJj\n")).isNull());
    EXPECT_TRUE(base64DecodeThenReversed(QStringLiteral("**==")).isNull());
    // These bytes are valid Base64 but not valid UTF-8, so it is the second decoding step that
    // fails.
    EXPECT_TRUE(base64DecodeThenReversed(QString::fromLatin1(QByteArray("\xff\xfe").toBase64())).isNull());
}

} // namespace
