#include "platform/core/AppPaths.h"
#include "platform/core/AppState.h"
#include "platform/core/Keychain.h"
#include "platform/core/UserDefaults.h"
#include "support/TestSupport.h"
#include "tests/platform/core/EarlierDefaultsFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace platform;
using testing_support::readSecret;
using testing_support::removeSecret;
using testing_support::writeSecret;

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

// What the file on disk holds, read as text (another settings object of this process
// would answer from the same memory).
static QByteArray defaultsFile() {
    QFile file(UserDefaults::standard().filePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(UserDefaults, ChangesReachTheFileTogetherAMomentLaterOrAtOnceWhenSynchronized) {
    auto& defaults = UserDefaults::standard();
    defaults.set("kProbeFirst", "one");
    QCoreApplication::processEvents();
    defaults.set("kProbeSecond", "two");
    QCoreApplication::processEvents();
    EXPECT_FALSE(defaultsFile().contains("kProbeFirst")); // not one write per change
    ASSERT_TRUE(testing_support::spinUntil([] { return defaultsFile().contains("kProbeSecond"); }, 5000));
    EXPECT_TRUE(defaultsFile().contains("kProbeFirst=one"));

    defaults.set("kProbeThird", "three");
    defaults.synchronize();
    EXPECT_TRUE(defaultsFile().contains("kProbeThird=three"));
}


TEST(UserDefaults, ReadAheadAnswersWhatTheFileHoldsAndKeepsTheChangesMadeAfter) {
    const QString cache = QStringLiteral("[{\"symbolCode\":\"XAUUSD\",\"name\":\"Gold \u00e9\",\"price\":\"2,034.50\"}]");
    ASSERT_NO_FATAL_FAILURE(leaveEarlierDefaultsFile({{"appLanguage", "pt"}, {"OVRINCacheTypeHomeHotTrades", cache}, {"kRuns", 7}}));
    UserDefaults::readAheadInBackground();

    auto& defaults = UserDefaults::standard();
    EXPECT_EQ(defaults.string("appLanguage"), "pt");
    EXPECT_EQ(defaults.string("OVRINCacheTypeHomeHotTrades"), cache);
    EXPECT_EQ(defaults.integer("kRuns"), 7);
    EXPECT_TRUE(defaults.string("kNeverSet").isNull());

    // Asked again once the store is open, it reads nothing over what the store holds.
    defaults.set("appLanguage", "en");
    UserDefaults::readAheadInBackground();
    EXPECT_EQ(defaults.string("appLanguage"), "en");
    defaults.set("kRuns", 8);
    defaults.synchronize();
    const QByteArray file = defaultsFile();
    EXPECT_TRUE(file.contains("appLanguage=en"));
    EXPECT_TRUE(file.contains("kRuns=8"));
    EXPECT_TRUE(file.contains("XAUUSD"));
}

TEST(UserDefaults, ReadAheadOfAFolderLeftBeforeTheFirstUseIsNotAnswered) {
    ASSERT_NO_FATAL_FAILURE(leaveEarlierDefaultsFile({{"appLanguage", "pt"}}));
    UserDefaults::readAheadInBackground();
    QTemporaryDir other;
    AppPaths::setDataDir(other.path());

    auto& defaults = UserDefaults::standard();
    EXPECT_TRUE(defaults.string("appLanguage").isNull());
    defaults.set("appLanguage", "de");
    defaults.synchronize();
    EXPECT_TRUE(defaultsFile().contains("appLanguage=de"));
}

TEST(Keychain, SecretsRoundTripThroughTheSecretService) {
    // The test run provides a real keyring; an in-memory fallback would hide a broken one.
    const bool keyring = qEnvironmentVariableIsSet("GNOME_KEYRING_CONTROL");
    EXPECT_FALSE(readSecret("device-uuid").has_value());
    EXPECT_EQ(writeSecret("device-uuid", "9F1C-77A0"), keyring);
    EXPECT_EQ(readSecret("device-uuid").value_or(""), "9F1C-77A0");
    EXPECT_EQ(writeSecret("device-uuid", "overwritten"), keyring);
    EXPECT_EQ(readSecret("device-uuid").value_or(""), "overwritten");
    EXPECT_EQ(removeSecret("device-uuid"), keyring);
    EXPECT_FALSE(readSecret("device-uuid").has_value());
    if (keyring) {
        EXPECT_TRUE(Keychain::shared().isPersistent());
    }
}

namespace {

// The module's library and the one it brings.
const std::initializer_list<const char*> kSecretServiceLibraries = {"libovrin_keychain.so", "libqt6keychain.so"};

// Calls made while the first screen is on its way, then the screen shown; 0 when nothing of
// the secret service loaded until the calls went out, and its module answered them.
int loadTheSecretServiceWithTheFirstJob() {
    bool ok = testing_support::areLoadedAs(kSecretServiceLibraries, false, "at the start");
    AppState::shared().awaitFirstFrame();
    bool written = false;
    Keychain::shared().write("module", "loaded", [&](bool) { written = true; });
    std::optional<QByteArray> secret;
    Keychain::shared().read("module", [&](const std::optional<QByteArray>& found) { secret = found; });
    QCoreApplication::processEvents();
    ok = testing_support::areLoadedAs(kSecretServiceLibraries, false, "before the first frame") && !written && !secret && ok;
    AppState::shared().firstFrameShown();
    ok = testing_support::spinUntil([&] { return written && secret; }) && ok;
    ok = secret.value_or("") == "loaded" && ok;
    return testing_support::areLoadedAs(kSecretServiceLibraries, true, "once the jobs were sent") && ok ? 0 : 1;
}

} // namespace

// In a fresh process: calls made while the first screen is on its way load nothing of the
// secret service; the secret service's module, QtKeychain with it, loads once they are sent
// after the screen is shown, and answers them (from the service, or from memory without one).
TEST(KeychainDeathTest, TheSecretServiceModuleLoadsWhenTheFirstJobIsSent) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(loadTheSecretServiceWithTheFirstJob()), ::testing::ExitedWithCode(0), "");
}

// A text secret is kept as a text item, which a read finds with its first look-up; a secret
// that is not text is kept as binary data. Whichever was written last is what a read sees.
TEST(Keychain, TextAndBinarySecretsReplaceEachOther) {
    const bool keyring = qEnvironmentVariableIsSet("GNOME_KEYRING_CONTROL");
    const QList<QByteArray> writes = {
        "first text", QByteArray("\x00\xff\x01", 3), "text again", "caf\xc3\xa9", QByteArray("\xfe\xfe", 2),
        QByteArray("nul\x00inside", 10), "",
    };
    for (const QByteArray& secret : writes) {
        EXPECT_EQ(writeSecret("mixed", secret), keyring) << secret.toHex().constData();
        EXPECT_EQ(readSecret("mixed"), std::optional<QByteArray>(secret)) << secret.toHex().constData();
    }
    if (keyring) {
        // Outside the app: the text item, found under the text type.
        ASSERT_TRUE(writeSecret("mixed", "{\"token\":\"9F1C\"}"));
        QProcess lookup;
        lookup.start(QStringLiteral("secret-tool"),
                     {"lookup", "user", "mixed", "server", AppPaths::keychainNamespace(), "type", "plaintext"});
        ASSERT_TRUE(lookup.waitForFinished(10000));
        EXPECT_EQ(lookup.readAllStandardOutput(), QByteArray("{\"token\":\"9F1C\"}"));
    }
    EXPECT_EQ(removeSecret("mixed"), keyring);
    EXPECT_FALSE(readSecret("mixed").has_value());
}

TEST(Keychain, CallsAnswerLaterAndInTheOrderTheyWereMade) {
    auto& keychain = Keychain::shared();
    QStringList answers;
    auto reading = [&](const char* name) {
        return [&answers, name](const std::optional<QByteArray>& secret) {
            answers << QStringLiteral("%1=%2").arg(name, secret ? QString::fromUtf8(*secret) : QStringLiteral("none"));
        };
    };
    keychain.read("order", reading("before"));
    keychain.write("order", "one", [&](bool) { answers << "wrote"; });
    keychain.read("order", reading("after-write"));
    keychain.remove("order", [&](bool) { answers << "removed"; });
    keychain.read("order", reading("after-remove"));
    // Nothing is answered inside a call.
    EXPECT_TRUE(answers.isEmpty());
    ASSERT_TRUE(testing_support::spinUntil([&] { return answers.size() == 5; }));
    EXPECT_EQ(answers, (QStringList{"before=none", "wrote", "after-write=one", "removed", "after-remove=none"}));
}

TEST(Keychain, EntriesAreSeparatedByDataFolder) {
    writeSecret("token", "first-folder");
    const QString dir = AppPaths::dataDir();
    QTemporaryDir other;
    AppPaths::setDataDir(other.path());
    EXPECT_FALSE(readSecret("token").has_value());
    AppPaths::setDataDir(dir);
    EXPECT_EQ(readSecret("token").value_or(""), "first-folder");
    removeSecret("token");
}
