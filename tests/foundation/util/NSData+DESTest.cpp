#include "foundation/util/NSData+DES.h"

#include <gtest/gtest.h>

namespace {
// Key 0101010101010101 as text.
const QString kKey = QString(8, QChar(1));
} // namespace

// NIST SP 800-17 variable-plaintext known answers; with a zero vector the first CBC block
// is the plain DES encryption.
TEST(NSDataDES, EncryptsTheNistKnownAnswers) {
    struct Case {
        const char* plain;
        const char* cipher;
    };
    const Case cases[] = {
        {"8000000000000000", "95f8a5e5dd31d900"},
        {"4000000000000000", "dd7f121ca5015619"},
        {"2000000000000000", "2e8653104f3834ea"},
        {"1000000000000000", "4bd388ff6cd81d4f"},
    };
    for (const Case& c : cases) {
        const QByteArray plain = QByteArray::fromHex(c.plain);
        const QByteArray out = qj_DESEncryptWithKey(plain, kKey, QString());
        ASSERT_EQ(out.size(), 16) << c.plain;
        EXPECT_EQ(out.left(8).toHex(), c.cipher) << c.plain;
        EXPECT_EQ(qj_DESDecryptWithKey(out, kKey, QString()), plain);
        // An empty vector is the zero vector too.
        EXPECT_EQ(qj_DESEncryptWithKey(plain, kKey, ""), out);
    }
}

TEST(NSDataDES, VectorTextIsXoredIntoTheFirstBlock) {
    // "@" padded with zeros is 40 00 .. 00; c0 xor 40 = 80 gives the first known answer.
    const QByteArray out = qj_DESEncryptWithKey(QByteArray::fromHex("c000000000000000"), kKey, "@");
    EXPECT_EQ(out.left(8).toHex(), "95f8a5e5dd31d900");
    EXPECT_EQ(qj_DESDecryptWithKey(out, kKey, "@"), QByteArray::fromHex("c000000000000000"));
    // Only the first 8 bytes of a longer vector count.
    EXPECT_EQ(qj_DESEncryptWithKey("some data", "key", "12345678"), qj_DESEncryptWithKey("some data", "key", "12345678zz"));
    EXPECT_NE(qj_DESEncryptWithKey("some data", "key", "12345678"), qj_DESEncryptWithKey("some data", "key", "1234567"));
}

TEST(NSDataDES, CbcChainsBlocksAndRoundTrips) {
    const QByteArray data("Now is the time for all good men");
    const QByteArray out = qj_DESEncryptWithKey(data, "8bytekey", "initvect");
    ASSERT_EQ(out.size(), 40);
    // Identical plain blocks encrypt differently in CBC.
    const QByteArray twice = qj_DESEncryptWithKey(QByteArray(16, 'a'), "8bytekey", "initvect");
    EXPECT_NE(twice.mid(0, 8), twice.mid(8, 8));
    EXPECT_EQ(qj_DESDecryptWithKey(out, "8bytekey", "initvect"), data);
    EXPECT_EQ(qj_DESEncryptWithKey(data, "8byte", "initvect"),
              qj_DESEncryptWithKey(data, "8byte" + QString(3, QChar(0)), "initvect"));
}

TEST(NSDataDES, FailuresGiveNoResult) {
    EXPECT_TRUE(qj_DESEncryptWithKey("data", "ninebytes", QString()).isNull());
    const QByteArray out = qj_DESEncryptWithKey("data", "key", QString());
    EXPECT_TRUE(qj_DESDecryptWithKey(out.left(7), "key", QString()).isNull());
    const QByteArray empty = qj_DESDecryptWithKey(qj_DESEncryptWithKey(QByteArray(), "key", QString()), "key", QString());
    EXPECT_FALSE(empty.isNull());
    EXPECT_TRUE(empty.isEmpty());
}
