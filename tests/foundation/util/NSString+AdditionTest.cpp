#include "foundation/util/NSString+Addition.h"

#include <gtest/gtest.h>

TEST(StringAddition, EmptyBlankAndNullValues) {
    EXPECT_TRUE(isNilOrEmptyForString(QVariant()));
    EXPECT_TRUE(isNilOrEmptyForString(QVariant::fromValue(nullptr)));
    EXPECT_TRUE(isNilOrEmptyForString(QString()));
    EXPECT_TRUE(isNilOrEmptyForString(QStringLiteral("")));
    EXPECT_FALSE(isNilOrEmptyForString(QStringLiteral(" ")));
    EXPECT_FALSE(isNilOrEmptyForString(QStringLiteral("a")));

    EXPECT_TRUE(isBlankString(QString()));
    EXPECT_TRUE(isBlankString(" "));
    EXPECT_TRUE(isBlankString("\n"));
    EXPECT_TRUE(isBlankString(" \t\r\n "));
    EXPECT_FALSE(isBlankString(" x "));

    EXPECT_EQ(stringByReplaceNullString(QStringLiteral("  a b  \n")), "a b");
    for (const QVariant& none : {QVariant(), QVariant::fromValue(nullptr), QVariant(QString()), QVariant(" \n ")}) {
        const QString out = stringByReplaceNullString(none);
        EXPECT_TRUE(out.isEmpty());
        EXPECT_FALSE(out.isNull());   // always a text, never none
    }
    EXPECT_EQ(stringByReplaceNullString(QVariant(12)), "12");
    EXPECT_EQ(stringNotNil(QString()), "");
    EXPECT_FALSE(stringNotNil(QString()).isNull());
    EXPECT_EQ(stringNotNil(" x "), "x");

    EXPECT_EQ(replaceLineFeedCharacter("\n a\r\nb\rc \n"), "a  b c");
}

TEST(StringAddition, Email) {
    struct Case {
        const char* text;
        bool valid;
        const char* local;
    };
    const Case cases[] = {
        {"ann.lee+fx@mail.example.com", true, "ann.lee+fx"},
        {"a_b%c@x-y.io", true, "a_b%c"},
        {"ann@example", false, "ann@example"},            // no top-level domain
        {"ann@example.c", false, "ann@example.c"},        // one letter is too short
        {"ann@example.company", false, "ann@example.company"},  // seven letters too long
        {"ann example@mail.com", false, "ann example@mail.com"},
        {"@mail.com", false, "@mail.com"},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(isValidateEmail(c.text), c.valid);
        EXPECT_EQ(removeSufferEmail(c.text), QString::fromUtf8(c.local));
    }
}

TEST(StringAddition, PhoneNicknameDigitsAndPredicate) {
    EXPECT_TRUE(isValidatePhoneNum("13812345678"));
    EXPECT_FALSE(isValidatePhoneNum("138123456789"));   // twelve digits
    EXPECT_FALSE(isValidatePhoneNum("23812345678"));    // starts with 2
    EXPECT_FALSE(isValidatePhoneNum("1381234567a"));
    EXPECT_FALSE(isValidatePhoneNum(""));

    EXPECT_TRUE(predicate("abc", "xxABCxx"));            // case-insensitive, anywhere
    EXPECT_FALSE(predicate("^abc$", "xxABCxx"));
    EXPECT_FALSE(predicate("([", "(["));                 // an invalid pattern matches nothing

    EXPECT_TRUE(isValidateNickname("Trader_01"));
    EXPECT_TRUE(isValidateNickname(QString::fromUtf8("交易员7")));
    EXPECT_TRUE(isValidateNickname(QString(QChar(0x4e00)) + QChar(0x9fa5)));
    EXPECT_FALSE(isValidateNickname(QString(QChar(0x9fa6))));
    EXPECT_FALSE(isValidateNickname("Trader 01"));
    EXPECT_FALSE(isValidateNickname(QString::fromUtf8("hi\U0001F600")));
    EXPECT_FALSE(isValidateNickname(""));
    EXPECT_FALSE(isValidateNickname("name\n"));

    EXPECT_TRUE(isVailidAllNumbers(""));
    EXPECT_TRUE(isVailidAllNumbers("0123456789"));
    EXPECT_TRUE(isVailidAllNumbers(QString::fromUtf8("١٢٣")));   // Arabic-Indic digits
    EXPECT_FALSE(isVailidAllNumbers("12a3"));
    EXPECT_FALSE(isVailidAllNumbers("1.5"));
    EXPECT_FALSE(isVailidAllNumbers(" 12"));
}

TEST(StringAddition, Urls) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"https://www.example.com/path/to?x=1&y=2", true},
        {"http://10.0.0.1:8080/a", true},
        {"www.example.com", true},
        {"www.example.com/news?id=3", true},
        {"ftp://example.com", false},
        {"example.com", false},
        {"www.", false},
        {"https://exa mple.com", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(isValidUrl(c.text), c.valid);
    }
    EXPECT_FALSE(isValidUrl(QString()));
}

TEST(StringAddition, DisplayWidths) {
    const QString u4e00(QChar(0x4e00)), u4e01(QChar(0x4e01)), u9ffe(QChar(0x9ffe)), u9fff(QChar(0x9fff));
    EXPECT_EQ(numberOfStringInByte(u4e00), 1);
    EXPECT_EQ(numberOfStringInByte(u4e01), 2);
    EXPECT_EQ(numberOfStringInByte(u9ffe), 2);
    EXPECT_EQ(numberOfStringInByte(u9fff), 1);
    EXPECT_EQ(numberOfStringInByte("ab" + u4e01), 4);
    EXPECT_EQ(stringCharLength(u4e00), 2);
    EXPECT_EQ(stringCharLength(u4e01), 2);
    EXPECT_EQ(stringCharLength(QString::fromUtf8("aé")), 3);
    EXPECT_EQ(stringCharLength(""), 0);

    struct Case {
        QString text;
        qint64 width;
    };
    const Case mixed[] = {
        {"   ", 0},
        {"", 0},
        {"a", 1},
        {QString::fromUtf8("中文a"), 3},
        {"ab c", 2},
        {"abc", 2},
        {QString::fromUtf8("中 "), 2},   // one non-ASCII unit, one blank rounded up
    };
    for (const Case& c : mixed) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(integerNumberConvertByMixString(c.text), c.width);
    }
}

TEST(StringAddition, CutByWidth) {
    const QString zhong = QString::fromUtf8("中");
    struct Case {
        QString text;
        qint64 limit;
        QString expected;
    };
    const Case cases[] = {
        {"abcdef", 3, "abc"},
        {"ab" + zhong + "cd", 3, "ab" + zhong},        // reaches 4 at the wide unit: one wider than asked
        {zhong + zhong + "a", 2, zhong},
        {"abcdef", 0, "a"},                             // nothing allowed still gives the first unit
        {"abcdef", -3, "a"},
        {QString::fromUtf8("éa"), 1, QString::fromUtf8("é")},  // below U+0100 counts 1
        {"abc", 3, "abc"},
        // A text narrower than the limit comes back whole, not empty.
        {"abc", 10, "abc"},
        {"ab" + zhong, 9, "ab" + zhong},
        {"", 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " / " + std::to_string(c.limit));
        EXPECT_EQ(subStringByByteWithIndex(c.text, c.limit), c.expected);
    }
}
