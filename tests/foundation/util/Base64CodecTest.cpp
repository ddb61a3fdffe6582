/*
 * Checks the Base64 encoder and decoder against known vectors and Qt's own encoding, then their
 * line breaks, tolerance of stray characters and refusal of short buffers. The two helpers follow
 * the call order the codec expects: estimate the output size, pass a buffer of that size, then cut
 * it to the length reported back.
 */
#include "foundation/util/Base64Codec.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

QByteArray encode(const QByteArray& in) {
    std::size_t length = EstimateBas64EncodedDataSize(std::size_t(in.size()));
    QByteArray out(qsizetype(length), '\0');
    // The length goes in as the capacity and comes back as the bytes written. EXPECT is used
    // because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(Base64EncodeData(in.constData(), std::size_t(in.size()), out.data(), &length));
    out.resize(qsizetype(length));
    return out;
}

QByteArray decode(const QByteArray& in) {
    std::size_t length = EstimateBas64DecodedDataSize(std::size_t(in.size()));
    QByteArray out(qsizetype(length), '\0');
    EXPECT_TRUE(Base64DecodeData(in.constData(), std::size_t(in.size()), out.data(), &length));
    // The estimate is an upper bound: "Zg==" reserves 3 bytes but yields 1.
    out.resize(qsizetype(length));
    return out;
}

} // namespace

// RFC 4648 section 10.
TEST(Base64Codec, EncodesAndDecodesTheRfcVectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, coded] : vectors) {
        EXPECT_EQ(encode(plain), coded) << plain;
        EXPECT_EQ(decode(coded), plain) << coded;
    }
    // Seven bytes with a zero at the front, which must not end the input, and high bytes that must
    // not be treated as negative.
    const QByteArray bytes = QByteArray::fromHex("00ff10fefd7f80");
    EXPECT_EQ(encode(bytes), bytes.toBase64());
    EXPECT_EQ(decode(bytes.toBase64()), bytes);
}

TEST(Base64Codec, EstimatesLeaveRoomForLineBreaks) {
    EXPECT_EQ(EstimateBas64EncodedDataSize(0), 0u);
    EXPECT_EQ(EstimateBas64EncodedDataSize(1), 4u);
    EXPECT_EQ(EstimateBas64EncodedDataSize(51), 68u);
    // 53 bytes give 72 characters, a full line, plus 2 for its break: 74. 51 bytes give 68 and no
    // break; 108 give 144 plus two breaks, 148.
    EXPECT_EQ(EstimateBas64EncodedDataSize(53), 74u);
    EXPECT_EQ(EstimateBas64EncodedDataSize(54), 74u);
    EXPECT_EQ(EstimateBas64EncodedDataSize(55), 78u);
    EXPECT_EQ(EstimateBas64EncodedDataSize(108), 148u);
    EXPECT_EQ(EstimateBas64DecodedDataSize(0), 0u);
    EXPECT_EQ(EstimateBas64DecodedDataSize(4), 3u);
    // A started group of four counts as whole, so 5 characters reserve 2 x 3 bytes.
    EXPECT_EQ(EstimateBas64DecodedDataSize(5), 6u);
}

TEST(Base64Codec, BreaksLinesAfterEverySeventyTwoCharacters) {
    QByteArray data(54, '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i * 7);
    const QByteArray one = encode(data);
    // A full line gets its break even when no data follows.
    ASSERT_EQ(one.size(), 74);
    EXPECT_EQ(one.left(72), data.toBase64());
    EXPECT_EQ(one.right(2), "\r\n");

    // 110 bytes make 148 characters, split 72, 72 and 4; the short last line has no break, so the
    // total is 152.
    const QByteArray longer = encode(data + data + "xy");
    const QByteArray plain = (data + data + "xy").toBase64();
    EXPECT_EQ(longer, plain.left(72) + "\r\n" + plain.mid(72, 72) + "\r\n" + plain.mid(144));
    EXPECT_EQ(qsizetype(EstimateBas64EncodedDataSize(110)), longer.size());
}

TEST(Base64Codec, DecoderSkipsLineBreaksBlanksAndStrayCharacters) {
    QByteArray data(100, '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(255 - i);
    const QByteArray wrapped = encode(data);
    EXPECT_TRUE(wrapped.contains("\r\n"));
    EXPECT_EQ(decode(wrapped), data);
    EXPECT_EQ(decode("Zm9v\tYm\nFy"), "foobar");
    // The "-" is skipped like the other strays, not read as a digit of the URL-safe alphabet.
    EXPECT_EQ(decode("Zm*9v!Y.m-F y"), "foobar");
    EXPECT_EQ(decode("Zm9vYg==Zm9v"), "foob");  // the first "=" ends the input
    EXPECT_EQ(decode("Zm9vY"), "foo");          // a lone last character gives nothing
    // Missing padding is accepted: the last three characters still give two bytes.
    EXPECT_EQ(decode("Zm9vYmE"), "fooba");
}

TEST(Base64Codec, RefusesTooSmallBuffers) {
    char out[8];
    std::size_t length = 7;
    EXPECT_FALSE(Base64EncodeData("abcdef", 6, out, &length));  // needs 8
    // A refused call leaves the length as it was.
    EXPECT_EQ(length, 7u);
    length = 8;
    EXPECT_TRUE(Base64EncodeData("abcdef", 6, out, &length));
    // Eight characters fit a capacity of exactly 8, so no room is asked for a terminating zero.
    EXPECT_EQ(length, 8u);
    length = 2;
    EXPECT_FALSE(Base64DecodeData("Zm9v", 4, out, &length));  // estimate 3
    length = 3;
    EXPECT_TRUE(Base64DecodeData("Zm9v", 4, out, &length));
    EXPECT_EQ(QByteArray(out, qsizetype(length)), "foo");
}
