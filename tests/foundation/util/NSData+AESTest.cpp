#include "foundation/util/NSData+AES.h"

#include <gtest/gtest.h>

namespace {

// A key text whose UTF-8 bytes are the given bytes (all below 0x80).
QString keyText(const QByteArray& bytes) { return QString::fromLatin1(bytes); }

const QByteArray kPlain = QByteArray::fromHex("00112233445566778899aabbccddeeff");

} // namespace

// FIPS-197 appendix C: the first block is the known answer, the second is the padding.
TEST(NSDataAES, EncryptsTheFipsVectorsAndPadsAFullBlock) {
    const QByteArray key128 = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
    const QByteArray key256 = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");

    const QByteArray c128 = qj_AES128EncryptWithKey(kPlain, keyText(key128));
    ASSERT_EQ(c128.size(), 32);
    EXPECT_EQ(c128.left(16).toHex(), "69c4e0d86a7b0430d8cdb78070b4c55a");
    EXPECT_EQ(qj_AES128DecryptWithKey(c128, keyText(key128)), kPlain);

    const QByteArray c256 = qj_AES256EncryptWithKey(kPlain, keyText(key256));
    ASSERT_EQ(c256.size(), 32);
    EXPECT_EQ(c256.left(16).toHex(), "8ea2b7ca516745bfeafc49904b496089");
    EXPECT_EQ(qj_AES256DecryptWithKey(c256, keyText(key256)), kPlain);
}

TEST(NSDataAES, KeyTextIsZeroPaddedToTheKeySize) {
    const QByteArray data("price=1.08345&lots=0.01");
    EXPECT_EQ(qj_AES128EncryptWithKey(data, "secret"), qj_AES128EncryptWithKey(data, "secret" + QString(10, QChar(0))));
    EXPECT_EQ(qj_AES256EncryptWithKey(data, "secret"), qj_AES256EncryptWithKey(data, "secret" + QString(26, QChar(0))));
    EXPECT_NE(qj_AES128EncryptWithKey(data, "secret"), qj_AES128EncryptWithKey(data, "secreu"));
    // Multi-byte characters count in UTF-8 bytes.
    const QString wide = QString::fromUtf8("密钥");  // 6 bytes
    EXPECT_EQ(qj_AES128EncryptWithKey(data, wide), qj_AES128EncryptWithKey(data, wide + QString(10, QChar(0))));
}

TEST(NSDataAES, RoundTripsAnyLengthWithPkcs7Padding) {
    for (int n : {0, 1, 15, 16, 17, 100}) {
        const QByteArray data(n, 'x');
        const QByteArray c = qj_AES256EncryptWithKey(data, "k");
        EXPECT_EQ(c.size(), (n / 16 + 1) * 16) << n;
        const QByteArray back = qj_AES256DecryptWithKey(c, "k");
        EXPECT_FALSE(back.isNull()) << n;
        EXPECT_EQ(back, data) << n;
    }
}

TEST(NSDataAES, FailuresGiveNoResult) {
    const QByteArray c = qj_AES128EncryptWithKey("hello", "right");
    EXPECT_NE(qj_AES128DecryptWithKey(c, "wrong"), "hello");
    EXPECT_TRUE(qj_AES128DecryptWithKey(c.left(15), "right").isNull());  // not whole blocks
    EXPECT_TRUE(qj_AES128DecryptWithKey(QByteArray(), "right").isNull());
    // A key text longer than the key is refused, not cut or replaced by zeros.
    EXPECT_TRUE(qj_AES128EncryptWithKey("hello", QString(17, u'k')).isNull());
    EXPECT_TRUE(qj_AES256EncryptWithKey("hello", QString(33, u'k')).isNull());
    EXPECT_FALSE(qj_AES256EncryptWithKey("hello", QString(32, u'k')).isNull());
}
