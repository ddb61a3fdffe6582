#include "platform/core/AppPaths.h"
#include "platform/core/Keychain.h"
#include "platform/core/UserDefaults.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

TEST(UserDefaults, ValuesOfEveryKindSurviveReopening) {
    auto& defaults = UserDefaults::standard();
    EXPECT_TRUE(defaults.string("appLanguage").isNull());
    EXPECT_FALSE(defaults.boolean("kAccountSwitchStatusKey"));

    defaults.set("appLanguage", "pt");
    defaults.set("kThemeRiseFallDefaultIndex", 2);
    defaults.set("kAccountSwitchStatusKey", true);
    defaults.set("kData", QByteArray("\x00\x01\xff", 3));
    defaults.set("kCache/with/slashes", QVariantMap{{"list", QVariantList{1, "two"}}});
    defaults.synchronize();

    // A second store over the same folder reads what the first wrote.
    const QString dir = AppPaths::dataDir();
    QTemporaryDir other;
    AppPaths::setDataDir(other.path());
    EXPECT_TRUE(defaults.string("appLanguage").isNull());
    AppPaths::setDataDir(dir);

    EXPECT_EQ(defaults.string("appLanguage"), "pt");
    EXPECT_EQ(defaults.integer("kThemeRiseFallDefaultIndex"), 2);
    EXPECT_TRUE(defaults.boolean("kAccountSwitchStatusKey"));
    EXPECT_EQ(defaults.data("kData"), QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(defaults.map("kCache/with/slashes").value("list").toList().value(1).toString(), "two");
    EXPECT_TRUE(defaults.keys().contains("kCache/with/slashes"));

    defaults.remove("appLanguage");
    defaults.set("kThemeRiseFallDefaultIndex", QVariant());
    EXPECT_FALSE(defaults.contains("appLanguage"));
    EXPECT_FALSE(defaults.contains("kThemeRiseFallDefaultIndex"));
}

TEST(Keychain, SecretsRoundTripThroughTheSecretService) {
    auto& keychain = Keychain::shared();
    EXPECT_FALSE(keychain.read("device-uuid").has_value());
    ASSERT_TRUE(keychain.write("device-uuid", "9F1C-77A0"));
    EXPECT_EQ(keychain.read("device-uuid").value_or(""), "9F1C-77A0");
    ASSERT_TRUE(keychain.write("device-uuid", "overwritten"));
    EXPECT_EQ(keychain.read("device-uuid").value_or(""), "overwritten");
    EXPECT_TRUE(keychain.remove("device-uuid"));
    EXPECT_FALSE(keychain.read("device-uuid").has_value());
    // The test run provides a real keyring; an in-memory fallback would hide a broken one.
    if (qEnvironmentVariableIsSet("GNOME_KEYRING_CONTROL")) {
        EXPECT_TRUE(keychain.isPersistent());
    }
}

TEST(Keychain, EntriesAreSeparatedByDataFolder) {
    auto& keychain = Keychain::shared();
    ASSERT_TRUE(keychain.write("token", "first-folder"));
    const QString dir = AppPaths::dataDir();
    QTemporaryDir other;
    AppPaths::setDataDir(other.path());
    EXPECT_FALSE(keychain.read("token").has_value());
    AppPaths::setDataDir(dir);
    EXPECT_EQ(keychain.read("token").value_or(""), "first-folder");
    keychain.remove("token");
}
