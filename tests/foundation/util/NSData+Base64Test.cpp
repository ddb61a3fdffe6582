#include "foundation/util/NSData+Base64.h"

#include <gtest/gtest.h>

TEST(NSDataBase64, OneLineByDefaultAndNoTextForNoBytes) {
    EXPECT_EQ(qj_base64EncodedString("foobar"), "Zm9vYmFy");
    EXPECT_EQ(qj_base64EncodedString("fooba"), "Zm9vYmE=");
    EXPECT_TRUE(qj_base64EncodedString(QByteArray()).isNull());
    EXPECT_TRUE(qj_base64EncodedString(QByteArray("", 0)).isNull());
    EXPECT_TRUE(qj_base64EncodedStringWithWrapWidth(QByteArray(), 64).isNull());
    const QByteArray big(300, 'z');
    EXPECT_FALSE(qj_base64EncodedString(big).contains(u'\r'));
}

TEST(NSDataBase64, WrapsAtTheRoundedWidth) {
    const QByteArray fifteen("abcdefghijklmno");  // 20 characters of Base64
    const QString plain = qj_base64EncodedString(fifteen);
    ASSERT_EQ(plain.size(), 20);
    EXPECT_EQ(qj_base64EncodedStringWithWrapWidth(fifteen, 10),
              plain.mid(0, 8) + "\r\n" + plain.mid(8, 8) + "\r\n" + plain.mid(16));
    EXPECT_EQ(qj_base64EncodedStringWithWrapWidth(fifteen, 2), plain);   // rounds to 0
    EXPECT_EQ(qj_base64EncodedStringWithWrapWidth(fifteen, 20), plain);  // not longer than the width
    EXPECT_EQ(qj_base64EncodedStringWithWrapWidth(fifteen, 19),
              plain.mid(0, 16) + "\r\n" + plain.mid(16));
}

TEST(NSDataBase64, PlatformLineWidthsEndLinesWithCrLfButTheLast) {
    const QByteArray data(100, '\x5a');  // 136 characters
    const QString plain = qj_base64EncodedString(data);
    EXPECT_EQ(qj_base64EncodedStringWithWrapWidth(data, 64),
              plain.mid(0, 64) + "\r\n" + plain.mid(64, 64) + "\r\n" + plain.mid(128));
    EXPECT_EQ(qj_base64EncodedStringWithWrapWidth(data, 76), plain.mid(0, 76) + "\r\n" + plain.mid(76));
    // Exactly one full line: no line end at all.
    const QByteArray fortyEight(48, 'q');
    EXPECT_EQ(qj_base64EncodedStringWithWrapWidth(fortyEight, 64), qj_base64EncodedString(fortyEight));
}
