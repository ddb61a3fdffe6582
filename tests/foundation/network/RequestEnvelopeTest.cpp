/*
 * Pins down how a request is put together: the key derived from a table and a stamp, the padded
 * block cipher, the text form of the parameters, the headers and the address. Fixed vectors check
 * the cipher from outside, so an error made the same way in encryption and decryption would still
 * show. The key table, the hooks, the clock and the cached device header are process-wide state;
 * the fixture sets a known table and clears the hooks and the header before a test. Later tests
 * build on the earlier vectors, as the body test does when it expects the cipher text of
 * "a=x%20y".
 */
#include "foundation/network/OVRINDESEncryptorzqv.h"
#include "foundation/network/OVRINNetworkConfig.h"
#include "foundation/network/OVRINNetworkHooks.h"
#include "platform/core/Clock.h"
#include "platform/core/DeploymentConfig.h"
#include "platform/core/NotificationCenter.h"
#include "support/TestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <gtest/gtest.h>

using platform::DeploymentConfig;

namespace {

// A key table of the test's own: "123456789:;<=>?@ABCDEFGH". The vectors below were made
// with the openssl command-line tool (des-ede3, no padding) over the padded text.
const QString kTestKeyTable = QStringLiteral("MTIzNDU2Nzg5Ojs8PT4/QEFCQ0RFRkdI");

// Gives the tests a known key table and no hooks. A test that needs device information installs
// its own hook after SetUp.
class RequestEnvelope : public ::testing::Test {
protected:
    void SetUp() override {
        m_savedTable = DeploymentConfig::value(QStringLiteral("requestKeyTable"));
        DeploymentConfig::set(QStringLiteral("requestKeyTable"), kTestKeyTable);
        OVRINNetworkHooks::shared() = OVRINNetworkHooks{};
        // The device header is cached across calls, so one left from another test would hide the
        // dictionary that a test supplies and upset its count of builds.
        OVRINNetworkConfig::resetGeneralDeviceInfoHeaderFiled();
    }
    void TearDown() override {
        DeploymentConfig::set(QStringLiteral("requestKeyTable"), QVariant());
        OVRINNetworkHooks::shared() = OVRINNetworkHooks{};
        OVRINNetworkConfig::resetGeneralDeviceInfoHeaderFiled();
        // Undoes the freeze made by the body test, which doesn't thaw the clock itself.
        platform::Clock::reset();
    }
    // Opens a body with the stamp it carries. The key depends on the stamp, so the two fields have
    // to come from the same body.
    static QByteArray decrypt(const QVariantMap& body) {
        return OVRINDESEncryptorzqv::decryptPostData(body.value("data").toString().toUtf8(),
                                                     body.value("stamp").toString());
    }
    QVariant m_savedTable;
};

} // namespace

// The operation goes by position modulo 3: AND, OR, XOR. With the first stamp, position 0 gives
// 0x31 & 0x31 = 0x31, position 1 gives 0x32 | 0x37 = 0x37 and position 2 gives 0x33 ^ 0x31 = 0x02,
// the first three bytes expected. At position 13 the stamp starts over: 0x3e | 0x31 = 0x3f.
TEST_F(RequestEnvelope, KeyComesFromTableAndStampByAndOrXorWithTheStampRepeating) {
    const QByteArray table = QByteArray::fromBase64(kTestKeyTable.toLatin1());
    // 13 digits: key positions 13 to 23 use the stamp's bytes 0 to 10 again.
    EXPECT_EQ(OVRINDESEncryptorzqv::keyForStamp(table, "1716191234567").toHex(),
              "31370234350f313a0a303f0a353f0800777301757702777d");
    EXPECT_EQ(OVRINDESEncryptorzqv::keyForStamp(table, "1700000000000").toHex(),
              "313703303506303809303b0c303f08007172007475007778");
}

// Padding brings the text to whole 8-byte blocks. "a=x%20y" has 7 bytes and gets one pad byte, so
// 8 bytes of cipher make 12 Base64 characters; "12345678" already has 8 and grows to 16, which
// make 24.
TEST_F(RequestEnvelope, CipherMatchesKnownVectorsAndDecryptsBack) {
    struct Case {
        QByteArray plain;
        QString stamp;
        QByteArray base64;
    };
    const QList<Case> cases{
        {"a=x%20y", "1716191234567", "zYtNh/z4Mpo="},
        // No parameters: one whole block of padding, 12 Base64 characters.
        {"", "1716191234567", "gHZxvuwuvqw="},
        {"token=abc&name=%E4%BD%A0%E5%A5%BD", "1700000000000", "s5/z2VhZ27flkZcAcHVnRPv30UeF6qd61C03PPSnoLeUsZXtvZ3z/w=="},
        // A text that fills its block gets a further block of padding.
        {"12345678", "1700000000000", "XpQ1aY1n49Z/9BgPMHAdWg=="},
    };
    for (const Case& c : cases) {
        // Encryption is compared with the fixed vector first; the round trip alone would also pass
        // if both directions shared a mistake.
        const QByteArray cipher = OVRINDESEncryptorzqv::encyptPostData(c.plain, c.stamp);
        EXPECT_EQ(cipher, c.base64) << c.plain.constData();
        EXPECT_EQ(OVRINDESEncryptorzqv::decryptPostData(cipher, c.stamp), c.plain) << c.plain.constData();
    }
    // The wrong stamp gives other bytes, never the text.
    EXPECT_NE(OVRINDESEncryptorzqv::decryptPostData("zYtNh/z4Mpo=", "1716191234568"), QByteArray("a=x%20y"));
}

TEST_F(RequestEnvelope, DecryptionOfBrokenInputGivesEmptyData) {
    EXPECT_TRUE(OVRINDESEncryptorzqv::decryptPostData("", "1").isEmpty());
    EXPECT_TRUE(OVRINDESEncryptorzqv::decryptPostData("abc", "1").isEmpty()); // not whole blocks
    // ECB encrypts blocks on their own: the first block of "1234567\xff" + padding, alone,
    // decrypts to a text whose last byte claims 255 bytes of padding.
    const QByteArray cipher = QByteArray::fromBase64(OVRINDESEncryptorzqv::encyptPostData("1234567\xff", "9"));
    // The 8 text bytes fill one block and the padding makes a second. The test needs both, because
    // it cuts the cipher text between them.
    ASSERT_EQ(cipher.size(), 16);
    EXPECT_TRUE(OVRINDESEncryptorzqv::decryptPostData(cipher.left(8).toBase64(), "9").isEmpty());
    // The uncut text still decrypts: its last byte 0xff is data here, since the real padding
    // stands in the block after it.
    EXPECT_EQ(OVRINDESEncryptorzqv::decryptPostData(cipher.toBase64(), "9"), QByteArray("1234567\xff"));
}

// The last pad byte gives the length, which must be 1 to 8, and that many bytes at the end must
// all have this value. In the row that passes, 03 03 03 takes 3 bytes off 8 and leaves "abcde"; 01
// 02 03 claims the same length but its bytes differ, so it is refused.
TEST_F(RequestEnvelope, DecryptionRefusesPaddingOtherThanPkcs7) {
    // Cipher texts made with the openssl tool (des-ede3, no padding, the key of stamp
    // "1700000000000") over texts whose last block ends as named.
    struct Case {
        const char* what;
        QByteArray base64;
        QByteArray plain; // empty: refused
    };
    const QList<Case> cases{
        {"a pad of 0", "3lGD0fDCqGs=", {}},
        {"a whole block of zeros", "XK6gn7HVAyLn/idCAeTmCg==", {}},
        {"pad bytes 01 02 03", "TCq+6HI+f/Q=", {}},
        {"a pad of 9, longer than a block", "XpQ1aY1n49ZI1/WKzJ+yCg==", {}},
        {"pad bytes 03 03 03", "a4hz7ND8QNs=", "abcde"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OVRINDESEncryptorzqv::decryptPostData(c.base64, "1700000000000"), c.plain) << c.what;
}

// A missing key table shows as an empty "data" field beside a stamp that is still filled in, so a
// caller can't tell from the stamp that encryption took place.
TEST_F(RequestEnvelope, WithoutAKeyTableNothingIsEncryptedAndNothingCrashes) {
    DeploymentConfig::set(QStringLiteral("requestKeyTable"), QString());
    EXPECT_TRUE(OVRINDESEncryptorzqv::encyptPostData("a=1", "1").isNull());
    const QVariantMap body = OVRINNetworkConfig::encryptRequestArgument({{"a", "1"}});
    EXPECT_EQ(body.value("data").toString(), QString());
    EXPECT_FALSE(body.value("stamp").toString().isEmpty());
}

// QVariantMap keeps its keys sorted, which fixes the order of the pairs: f, n, p, t, whatever
// order they were inserted in. Values are percent-encoded as UTF-8, with "/" and "?" left alone,
// while keys are not encoded at all. The empty key sorts first, so the pair after it takes its
// place; with no pair after it, the bare "=" remains.
TEST_F(RequestEnvelope, FormTextOfTheParameters) {
    struct Case {
        const char* name;
        QVariantMap parms;
        QString text;
    };
    const QList<Case> cases{
        {"space in a value", {{"a", "x y"}}, "a=x%20y"},
        {"reserved characters and non-ASCII", {{"q", QString::fromUtf8("a&b=c+d#/?中")}},
         "q=a%26b%3Dc%2Bd%23/?%E4%B8%AD"},
        {"numbers and flags as decimal text", {{"n", 5}, {"p", 1.25}, {"t", true}, {"f", false}}, "f=0&n=5&p=1.25&t=1"},
        {"keys as they are", {{"a b", "1"}}, "a b=1"},
        {"no parameters", {}, ""},
        {"an empty pair is replaced by the next one", {{"", ""}, {"b", "1"}}, "b=1"},
        {"an empty pair alone", {{"", ""}}, "="},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OVRINNetworkConfig::requestArgumentText(c.parms, OVRINEncryptMethod::Form), c.text) << c.name;

    // JSON keeps the list as an array and the numbers as numbers, with no spaces between tokens.
    EXPECT_EQ(OVRINNetworkConfig::requestArgumentText({{"ids", QVariantList{1, 2}}, {"name", "x"}}, OVRINEncryptMethod::Json),
              R"({"ids":[1,2],"name":"x"})");
    EXPECT_EQ(OVRINNetworkConfig::requestArgumentText({{"a", "1"}}, OVRINEncryptMethod::None), "");
}

TEST_F(RequestEnvelope, EncryptedBodyCarriesTheTimeAsStampAndDecryptsToTheParameterText) {
    // Freezing the clock makes the stamp, and with it the key and the cipher text, predictable.
    // The stamp is the time in milliseconds as decimal text.
    platform::Clock::freeze(QDateTime::fromMSecsSinceEpoch(1716191234567, Qt::UTC));
    const QVariantMap body = OVRINNetworkConfig::encryptRequestArgument({{"a", "x y"}});
    EXPECT_EQ(body.keys(), (QStringList{"data", "stamp"}));
    EXPECT_EQ(body.value("stamp").toString(), "1716191234567");
    // {"a", "x y"} becomes "a=x%20y", so this is the same cipher text as the first vector of the
    // cipher test for the same stamp.
    EXPECT_EQ(body.value("data").toString(), "zYtNh/z4Mpo=");

    const QVariantMap json = OVRINNetworkConfig::encryptRequestArgument({{"a", "x y"}}, OVRINEncryptMethod::Json);
    EXPECT_EQ(decrypt(json), QByteArray(R"({"a":"x y"})"));
    // A string given directly is not form-encoded: its space comes back as a space, not as "%20".
    EXPECT_EQ(decrypt(OVRINNetworkConfig::encryptRequestArgumentString("raw text")), QByteArray("raw text"));
}

TEST_F(RequestEnvelope, AuthorizationHeaderIsAlwaysThere) {
    EXPECT_EQ(OVRINNetworkConfig::requestAppAccountHeaderFiled("tok"), (ZQHHeaderDic{{"Authorization", "Bearer tok"}}));
    // Without a token the header keeps its name with an empty value, and the "Bearer " prefix is
    // left out as well.
    EXPECT_EQ(OVRINNetworkConfig::requestAppAccountHeaderFiled(""), (ZQHHeaderDic{{"Authorization", ""}}));
    EXPECT_EQ(OVRINNetworkConfig::requestAppAccountHeaderFiled(QString()), (ZQHHeaderDic{{"Authorization", ""}}));
}

TEST_F(RequestEnvelope, AddressJoinsDomainAndPath) {
    struct Case {
        QString domain, path, url;
    };
    const QList<Case> cases{
        {"http://h", "/a/b", "http://h/a/b"},
        {"http://h", "a/b", "http://h/a/b"},
        {"http://h/", "/a", "http://h//a"}, // plain concatenation
        {"", "/a", QString()},
        {"http://h", "", QString()},
    };
    for (const Case& c : cases) {
        const QString url = OVRINNetworkConfig::urlWithDomian(c.domain, c.path);
        EXPECT_EQ(url, c.url) << c.domain.toStdString() << " " << c.path.toStdString();
        // QString compares null and empty as equal, so the comparison above can't tell them apart.
        // An empty domain or path must give a null address.
        EXPECT_EQ(url.isNull(), c.url.isNull());
    }
}

TEST_F(RequestEnvelope, DeviceHeaderIsBuiltOnceUntilTheIdentifierChanges) {
    int builds = 0;
    QString idfa = "first";
    // Captures by reference, so a later change of idfa is what the next build sees, and builds
    // counts how often the dictionary was really asked for.
    OVRINNetworkHooks::shared().deviceInfoConfig = [&] {
        ++builds;
        return QVariantMap{{"appType", "OVRIN"}, {"idfa", idfa}, {"zoneOffset", 5.8}};
    };
    const ZQHHeaderDic header = OVRINNetworkConfig::requestGeneralDeviceInfoHeaderFiled();
    ASSERT_EQ(header.keys(), QStringList{"GeneralParam"});
    const QString json = header.value("GeneralParam");
    EXPECT_FALSE(json.contains(' ')); // compact
    EXPECT_EQ(QJsonDocument::fromJson(json.toUtf8()).object(),
              (QJsonObject{{"appType", "OVRIN"}, {"idfa", "first"}, {"zoneOffset", 5.8}}));

    // The new value alone must not show: until the cache is dropped the old header is returned and
    // the hook isn't called again.
    idfa = "second";
    EXPECT_EQ(OVRINNetworkConfig::requestGeneralDeviceInfoHeaderFiled(), header);
    EXPECT_EQ(builds, 1);

    // The notice may come from a worker thread; it reaches the cache through the main loop.
    QThread* poster = QThread::create([] {
        platform::NotificationCenter::defaultCenter().post(QStringLiteral("kIDFADidChangeNotification"));
    });
    poster->start();
    // This blocks the main thread until the post is done, so the main loop can take up the notice
    // only in the spin below.
    poster->wait();
    delete poster;
    ASSERT_TRUE(testing_support::spinUntil([] {
        return OVRINNetworkConfig::requestGeneralDeviceInfoHeaderFiled().value("GeneralParam").contains("second");
    }));
    // The spin may ask for the header many times, yet dropping the cache once costs one rebuild,
    // which makes two in all.
    EXPECT_EQ(builds, 2);

    idfa = "third";
    // A direct reset works at once, so the next line needs no spin of the main loop.
    OVRINNetworkConfig::resetGeneralDeviceInfoHeaderFiled();
    EXPECT_TRUE(OVRINNetworkConfig::requestGeneralDeviceInfoHeaderFiled().value("GeneralParam").contains("third"));
}

TEST_F(RequestEnvelope, RandomStampAndHexText) {
    // The stamp is random, so one draw would prove little; fifty make a wrong length or letter
    // likely to show.
    for (int i = 0; i < 50; ++i) {
        const QString stamp = OVRINDESEncryptorzqv::generateStamp();
        ASSERT_GE(stamp.size(), 8);
        ASSERT_LE(stamp.size(), 20);
        for (const QChar c : stamp)
            ASSERT_TRUE(c >= u'a' && c <= u'z') << stamp.toStdString();
    }
    EXPECT_EQ(OVRINDESEncryptorzqv::ToHex(0), "0x0");
    EXPECT_EQ(OVRINDESEncryptorzqv::ToHex(255), "0xff");
    // The largest value written is 36 bits wide, nine hex digits; one more gives an empty string.
    // The cast comes before the shift because an int can't be shifted by 36.
    EXPECT_EQ(OVRINDESEncryptorzqv::ToHex((quint64(1) << 36) - 1), "0xfffffffff");
    EXPECT_EQ(OVRINDESEncryptorzqv::ToHex(quint64(1) << 36), "");
}
