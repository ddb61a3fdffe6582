#include "foundation/util/NSString+Base64.h"
#include "foundation/util/NSString+MD5Hash.h"

#include <gtest/gtest.h>

TEST(StringBase64, EncodesUtf8AndDecodesSkippingStrayCharacters) {
    EXPECT_EQ(qj_base64EncodedString(QStringLiteral("foobar")), "Zm9vYmFy");
    EXPECT_EQ(qj_base64EncodedString(QStringLiteral("fo")), "Zm8=");
    EXPECT_EQ(qj_base64EncodedString(QString::fromUtf8("中")), "5Lit");
    EXPECT_TRUE(qj_base64EncodedString(QStringLiteral("")).isNull());

    EXPECT_EQ(qj_base64DecodedData(QStringLiteral("Zm9v\r\nYmFy")), QByteArray("foobar"));
    EXPECT_EQ(qj_base64DecodedData(QStringLiteral("Zm9v.Ym!Fy")), QByteArray("foobar"));
    EXPECT_EQ(qj_base64DecodedString(QStringLiteral("5Lit")), QString::fromUtf8("中"));
    EXPECT_TRUE(qj_base64DecodedData(QStringLiteral("")).isNull());
    EXPECT_TRUE(qj_base64DecodedData(QStringLiteral("!!!")).isNull());   // nothing decodes
    EXPECT_TRUE(qj_base64DecodedString(QStringLiteral("/w==")).isNull()); // 0xFF is not UTF-8
    // Round trip through both directions.
    const QString text = QString::fromUtf8("Ovrin 交易 €100 ✓");
    EXPECT_EQ(qj_base64DecodedString(qj_base64EncodedString(text)), text);
}

TEST(StringBase64, PercentEncodingOfQueryValues) {
    struct Case {
        QString text;
        const char* encoded;
    };
    const Case cases[] = {
        {"a/b?c", "a/b?c"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a&b=c+d#e f", "a%26b%3Dc%2Bd%23e%20f"},
        {":[]@!$'()*,;", "%3A%5B%5D%40%21%24%27%28%29%2A%2C%3B"},
        {QString::fromUtf8("中é"), "%E4%B8%AD%C3%A9"},
        {QString::fromUtf8("\U0001F600"), "%F0%9F%98%80"},   // a surrogate pair as one character
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.encoded);
        EXPECT_EQ(qj_stringByURLEncode(c.text), QString::fromLatin1(c.encoded));
        EXPECT_EQ(qj_stringByURLDecode(QString::fromLatin1(c.encoded)), c.text);
    }
    // Longer than one piece of 50 units: the result is the encoding of the whole text.
    const QString long_ = QString(49, QLatin1Char('a')) + QString::fromUtf8("\U0001F600") + "b c";
    EXPECT_EQ(qj_stringByURLEncode(long_), QString(49, QLatin1Char('a')) + "%F0%9F%98%80b%20c");
}

TEST(StringBase64, PercentDecoding) {
    EXPECT_EQ(qj_stringByURLDecode("a+b%20c"), "a+b c");     // "+" stays
    EXPECT_EQ(qj_stringByURLDecode(QString::fromUtf8("中%20x")), QString::fromUtf8("中 x"));
    EXPECT_EQ(qj_stringByURLDecode("%e4%b8%ad"), QString::fromUtf8("中"));
    for (const char* bad : {"%", "a%2", "%zz", "%C3", "%FF"}) {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(qj_stringByURLDecode(bad).isNull());
    }
}

TEST(StringMD5, KnownDigests) {
    EXPECT_EQ(qj_md5String(""), "d41d8cd98f00b204e9800998ecf8427e");   // no bytes
    EXPECT_EQ(qj_md5String("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(qj_md5String("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    // Bytes after a zero byte are not part of the digest.
    EXPECT_EQ(qj_md5String(QString("abc") + QChar(0) + "def"), "900150983cd24fb0d6963f7d28e17f72");
    // UTF-8 bytes of non-ASCII text (md5 of e4 b8 ad).
    EXPECT_EQ(qj_md5String(QString::fromUtf8("中")), "aed1dfbc31703955e64806b799b67645");
}
