#include "foundation/util/KeyChainManager.h"
#include "foundation/util/NSString+MD5Hash.h"
#include "foundation/util/UUIDManager.h"
#include "platform/core/AppPaths.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/Keychain.h"
#include "support/TestSupport.h"

#include <QJsonValue>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
// Runs against the session's secret service; the test run provides an unlocked keyring.
class KeychainTest : public ::testing::Test {
protected:
    testing_support::LogCapture logged;
    void TearDown() override {
        if (qEnvironmentVariableIsSet("GNOME_KEYRING_CONTROL")) {
            EXPECT_TRUE(platform::Keychain::shared().isPersistent());
        }
    }
};

// The stored value, waited for.
QVariant loaded(const QString& key) {
    auto answer = std::make_shared<std::optional<QVariant>>();
    KeyChainManager::load(key, [answer](const QVariant& value) { *answer = value; });
    EXPECT_TRUE(testing_support::spinUntil([&] { return answer->has_value(); }, 10000));
    return answer->value_or(QVariant());
}

// The device id of the run, waited for.
QString deviceId() {
    auto answer = std::make_shared<QString>();
    UUIDManager::loadUUID([answer](const QString& id) { *answer = id; });
    EXPECT_TRUE(testing_support::spinUntil([&] { return !answer->isEmpty(); }, 10000));
    return *answer;
}

bool isCurrentForm(const QString& id) {
    static const QRegularExpression form(
        QStringLiteral("^[0-9A-F]{8}_[0-9A-F]{4}_[0-9A-F]{4}_[0-9A-F]{4}_[0-9A-F]{12}$"));
    return form.match(id).hasMatch();
}
} // namespace

TEST_F(KeychainTest, ItemAttributes) {
    const QVariantMap query = KeyChainManager::getKeychainQuery("session.token");
    EXPECT_EQ(query.value("class").toString(), "genericPassword");
    EXPECT_EQ(query.value("service").toString(), "session.token");
    EXPECT_EQ(query.value("account").toString(), "session.token");
    EXPECT_EQ(query.value("accessible").toString(), "afterFirstUnlock");
    EXPECT_FALSE(query.contains("data"));
}

TEST_F(KeychainTest, SavesLoadsReplacesAndDeletesValues) {
    EXPECT_FALSE(loaded("k").isValid());

    const QVariant values[] = {QVariant("A1B2"), QVariant(42), QVariant(true),
                               QVariant(QVariantMap{{"user", "u1"}, {"n", 2}}), QVariant(QVariantList{"a", 1})};
    for (const QVariant& value : values) {
        SCOPED_TRACE(value.typeName());
        KeyChainManager::save("k", value);
        const QVariant value2 = loaded("k");
        EXPECT_EQ(value2.toJsonValue(), value.toJsonValue());
        if (value.typeId() == QMetaType::QString) {
            EXPECT_EQ(value2.typeId(), QMetaType::QString);   // a text stays a text
        }
    }
    // Kept in the platform keychain under the key, readable by a later start.
    EXPECT_TRUE(testing_support::readSecret("k").has_value());

    KeyChainManager::delete_("k");
    EXPECT_FALSE(loaded("k").isValid());
    EXPECT_FALSE(testing_support::readSecret("k").has_value());
    KeyChainManager::delete_("k");   // deleting nothing is harmless
    EXPECT_FALSE(loaded("k").isValid());
}

TEST_F(KeychainTest, UnreadableDataGivesNoneAndALogLine) {
    testing_support::writeSecret("broken", QByteArray("\x01garbage"));
    EXPECT_FALSE(loaded("broken").isValid());
    ASSERT_FALSE(logged.lines().isEmpty());
    EXPECT_TRUE(logged.lines().last().contains("Unarchive of broken failed: "));
    testing_support::removeSecret("broken");
}

TEST_F(KeychainTest, DeviceIdKey) {
    EXPECT_EQ(UUIDManager::uuidKey(), qj_md5String("com.ovrin.app.uuid"));
    EXPECT_EQ(UUIDManager::uuidKey().size(), 32);
    EXPECT_EQ(UUIDManager::zqh_md5String("abc"), "900150983cd24fb0d6963f7d28e17f72");

    platform::DeviceProfile device;
    device.bundleIdentifier = "";
    platform::DeviceProfile::setCurrent(device);
    EXPECT_EQ(UUIDManager::uuidKey(), qj_md5String(".uuid"));
}

TEST_F(KeychainTest, DeviceIdIsMadeOnceAndKept) {
    // Not known before the keychain answered; asking starts the read.
    EXPECT_EQ(UUIDManager::UUID(), "");
    const QString first = deviceId();
    EXPECT_TRUE(isCurrentForm(first)) << first.toStdString();
    EXPECT_EQ(UUIDManager::UUID(), first);
    EXPECT_EQ(deviceId(), first);
    EXPECT_EQ(loaded(UUIDManager::uuidKey()).toString(), first);

    // The id lives in the keychain of this installation, not in the process: a restart
    // (the data folder opened again) reads the same id.
    platform::AppPaths::setDataDir(platform::AppPaths::dataDir());
    EXPECT_EQ(UUIDManager::UUID(), "");
    EXPECT_EQ(deviceId(), first);

    UUIDManager::deleteUUID();
    EXPECT_FALSE(loaded(UUIDManager::uuidKey()).isValid());
    const QString second = deviceId();
    EXPECT_TRUE(isCurrentForm(second));
    EXPECT_NE(second, first);
    UUIDManager::deleteUUID();
}

TEST_F(KeychainTest, WaitersOfOneReadShareItsId) {
    QStringList ids;
    for (int i = 0; i < 3; ++i)
        UUIDManager::loadUUID([&](const QString& id) { ids << id; });
    ASSERT_TRUE(testing_support::spinUntil([&] { return ids.size() == 3; }));
    EXPECT_TRUE(isCurrentForm(ids.first()));
    EXPECT_EQ(ids.count(ids.first()), 3);
    EXPECT_EQ(loaded(UUIDManager::uuidKey()).toString(), ids.first());
    UUIDManager::deleteUUID();
}

TEST_F(KeychainTest, OlderFormIsReplacedOnce) {
    const QString old = "6F9619FF-8B86-D011-B42D-00C04FC964FF";
    KeyChainManager::save(UUIDManager::uuidKey(), old);
    const QString fresh = deviceId();
    EXPECT_TRUE(isCurrentForm(fresh));
    EXPECT_NE(QString(fresh).replace('_', '-'), old);
    EXPECT_EQ(loaded(UUIDManager::uuidKey()).toString(), fresh);   // replaced once, then kept
    platform::AppPaths::setDataDir(platform::AppPaths::dataDir());
    EXPECT_EQ(deviceId(), fresh);
    UUIDManager::deleteUUID();
}

TEST_F(KeychainTest, SavingAnEmptyIdChangesNothing) {
    UUIDManager::saveUUID("");
    EXPECT_FALSE(loaded(UUIDManager::uuidKey()).isValid());
    UUIDManager::saveUUID("AAAA_BBBB");
    UUIDManager::saveUUID("");
    UUIDManager::saveUUID(QString());
    EXPECT_EQ(loaded(UUIDManager::uuidKey()).toString(), "AAAA_BBBB");
    EXPECT_EQ(UUIDManager::UUID(), "AAAA_BBBB");
    UUIDManager::deleteUUID();
}
