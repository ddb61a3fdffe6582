#include "shell/OVRINLoadViewControllerzqv.h"
#include "shell/OVRINRootViewControllerzqv.h"
#include "shell/ShellAppDelegate.h"
#include "foundation/util/KeyChainManager.h"
#include "foundation/util/UUIDManager.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Keychain.h"
#include "platform/core/Log.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/controller/TabBar.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "tests/support/SandboxFixture.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <qt6keychain/keychain.h>

// The app launched against keychains that cannot keep a secret: each case runs this test
// program again, in a D-Bus session of its own where nothing is started on demand, and
// there the launch below meets the keychain's state.

namespace {

const char* const kScenarioVariable = "OVRIN_KEYRING_SCENARIO";
const QString kSecretService = QStringLiteral("org.freedesktop.secrets");

enum class Scenario {
    NoSecretService,   // nobody owns the secret service's name
    NewKeyringPrompt,  // a keyring daemon without a keyring: storing asks for a new one's password
    LockedKeyring,     // a keyring daemon whose keyring is locked: reading asks for its password
};

struct ScenarioName {
    Scenario scenario;
    const char* name;
};
constexpr ScenarioName kScenarios[] = {{Scenario::NoSecretService, "no-secret-service"},
                                       {Scenario::NewKeyringPrompt, "new-keyring-prompt"},
                                       {Scenario::LockedKeyring, "locked-keyring"}};

// A session bus that starts no service on demand: the secret service exists only when a
// case starts its daemon, and no real password prompt can appear.
const char* const kBusConfig = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// The keyring's password prompt, shown to nobody: it takes every call and answers none.
class UnansweredPrompter : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override {
        m_held.append(message);
        return true;
    }
    int calls() const { return int(m_held.size()); }

private:
    QList<QDBusMessage> m_held;
};

QStringList g_logLines;
void captureLog(const QString& line) { g_logLines << line; }

// A keyring daemon of the case's own, ended by its process id.
class KeyringDaemon {
public:
    ~KeyringDaemon() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
    // With a password the daemon makes the login keyring and unlocks it.
    bool start(const QByteArray& password = {}) {
        QStringList arguments = {QStringLiteral("--foreground"), QStringLiteral("--components=secrets")};
        arguments << (password.isEmpty() ? QStringLiteral("--start") : QStringLiteral("--unlock"));
        m_process.start(QStringLiteral("gnome-keyring-daemon"), arguments);
        if (!m_process.waitForStarted(5000))
            return false;
        if (!password.isEmpty())
            m_process.write(password);
        m_process.closeWriteChannel();
        return testing_support::spinUntil([] {
            return QDBusConnection::sessionBus().interface()->isServiceRegistered(kSecretService).value();
        }, 10000);
    }

private:
    QProcess m_process;
};

// Stores a secret straight through the secret service, as an earlier run of the app did.
bool storeAsAnEarlierRun(const QString& key, const QByteArray& secret) {
    auto* job = new QKeychain::WritePasswordJob(platform::AppPaths::keychainNamespace());
    job->setKey(key);
    job->setBinaryData(secret);
    bool finished = false, stored = false;
    QObject::connect(job, &QKeychain::Job::finished, [&](QKeychain::Job* done) {
        finished = true;
        stored = done->error() == QKeychain::NoError;
    });
    job->start();
    return testing_support::spinUntil([&] { return finished; }, 10000) && stored;
}

bool lockLoginKeyring() {
    QDBusMessage lock = QDBusMessage::createMethodCall(kSecretService, QStringLiteral("/org/freedesktop/secrets"),
                                                       QStringLiteral("org.freedesktop.Secret.Service"),
                                                       QStringLiteral("Lock"));
    lock << QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath("/org/freedesktop/secrets/collection/login")});
    return QDBusConnection::sessionBus().call(lock).type() == QDBusMessage::ReplyMessage;
}

} // namespace

TEST(KeyringLaunch, TheWindowShowsAndSecretsStayInMemoryWithoutAUsableKeyring) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString config = dir.filePath("bus.conf");
    {
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kBusConfig);
    }
    // The cases run side by side, each in its own session with its own folders.
    std::vector<std::unique_ptr<QProcess>> runs;
    for (const ScenarioName& scenario : kScenarios) {
        const QString home = dir.filePath(QString::fromLatin1(scenario.name));
        ASSERT_TRUE(QDir().mkpath(home + "/data") && QDir().mkpath(home + "/runtime"));
        QFile::setPermissions(home + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kScenarioVariable, scenario.name);
        environment.insert("XDG_DATA_HOME", home + "/data");
        environment.insert("XDG_RUNTIME_DIR", home + "/runtime");
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "GNOME_KEYRING_CONTROL", "DBUS_SESSION_BUS_ADDRESS"})
            environment.remove(name);
        auto run = std::make_unique<QProcess>();
        run->setProcessEnvironment(environment);
        run->setProcessChannelMode(QProcess::MergedChannels);
        run->start("dbus-run-session", {"--config-file=" + config, "--", QCoreApplication::applicationFilePath(),
                                        "--gtest_filter=KeyringScenario.*", "--gtest_brief=1"});
        ASSERT_TRUE(run->waitForStarted(5000)) << scenario.name;
        runs.push_back(std::move(run));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        QProcess& run = *runs[i];
        ASSERT_TRUE(run.waitForFinished(60000)) << kScenarios[i].name;
        const QString output = QString::fromUtf8(run.readAll());
        EXPECT_EQ(run.exitCode(), 0) << kScenarios[i].name << ":\n" << output.toStdString();
        // The case ran rather than skipped.
        EXPECT_TRUE(output.contains("1 test")) << kScenarios[i].name << ":\n" << output.toStdString();
        EXPECT_FALSE(output.contains("SKIPPED")) << kScenarios[i].name << ":\n" << output.toStdString();
    }
}

// One case, run by the test above in its own session.
TEST(KeyringScenario, Launch) {
    const QByteArray name = qgetenv(kScenarioVariable);
    if (name.isEmpty())
        GTEST_SKIP() << "run by KeyringLaunch in a session of its own";
    const auto found = std::find_if(std::begin(kScenarios), std::end(kScenarios),
                                    [&](const ScenarioName& s) { return name == s.name; });
    ASSERT_NE(found, std::end(kScenarios)) << name.constData();
    const Scenario scenario = found->scenario;

    UnansweredPrompter prompter;
    KeyringDaemon daemon;
    // Of the form of a device id; stored in the keyring of the locked case.
    const QString earlierDeviceId = QStringLiteral("0A1B2C3D_0000_1111_2222_333344445555");
    if (scenario != Scenario::NoSecretService) {
        auto bus = QDBusConnection::sessionBus();
        ASSERT_TRUE(bus.registerVirtualObject("/", &prompter, QDBusConnection::SubPath));
        ASSERT_TRUE(bus.registerService("org.gnome.keyring.SystemPrompter"));
    }
    if (scenario == Scenario::NewKeyringPrompt) {
        ASSERT_TRUE(daemon.start());
    }
    if (scenario == Scenario::LockedKeyring) {
        ASSERT_TRUE(daemon.start("ovrin-locked"));
        ASSERT_TRUE(storeAsAnEarlierRun(UUIDManager::uuidKey(), R"([")" + earlierDeviceId.toUtf8() + R"("])"));
        ASSERT_TRUE(lockLoginKeyring());
    }

    testing_support::SandboxFixture sandbox;
    ASSERT_TRUE(sandbox.start());
    sandbox.useForDeployment();
    platform::Log::setSink(&captureLog);
    platform::Animations::setEnabled(false);
    auto delegate = std::make_unique<ShellAppDelegate>();
    auto rootOf = [&] { return dynamic_cast<OVRINRootViewControllerzqv*>(delegate->window()->rootViewController().get()); };

    // The window shows the tab bar at once; the start services follow the keychain's
    // answer, within its time limit.
    ASSERT_TRUE(delegate->didFinishLaunchingWithOptions({}));
    EXPECT_TRUE(delegate->window()->isVisible());
    EXPECT_NE(rootOf(), nullptr);
    const int limit = int(platform::Keychain::kTimeLimit.count() + platform::Keychain::kFirstFrameWait.count());
    ASSERT_TRUE(testing_support::spinUntil([&] { return delegate->isRunning(); },
                                           2 * limit));

    // Whatever the keychain did, the device id is known and the server hears of the start.
    EXPECT_EQ(UUIDManager::UUID().size(), earlierDeviceId.size()) << UUIDManager::UUID().toStdString();
    EXPECT_NE(UUIDManager::UUID(), earlierDeviceId);   // a locked keyring's id cannot be read
    EXPECT_TRUE(testing_support::spinUntil([&] {
        return sandbox.control("GET", "api/common").toObject().value("starts").toInt() >= 1;
    }));

    // The secret service gave up, said so once, and secrets live in memory for this run.
    ASSERT_TRUE(testing_support::spinUntil([] { return !platform::Keychain::shared().isPersistent(); }, 2 * limit));
    KeyChainManager::save("session.token", "token-of-this-run");
    QVariant token;
    KeyChainManager::load("session.token", [&](const QVariant& value) { token = value; });
    ASSERT_TRUE(testing_support::spinUntil([&] { return token.isValid(); }));
    EXPECT_EQ(token.toString(), "token-of-this-run");
    EXPECT_EQ(g_logLines.filter("secrets kept in memory").size(), 1) << g_logLines.join('\n').toStdString();
    if (scenario != Scenario::NoSecretService) {
        // The keyring asked for a password that nobody gave.
        EXPECT_GT(prompter.calls(), 0);
    }

    // The app answers: another tab opens.
    platform::ScreenDriver driver(delegate->window());
    driver.tap(rootOf()->tabBar()->buttonAt(1));
    EXPECT_EQ(rootOf()->selectedIndex(), 1);

    delegate.reset();
    platform::Log::setSink(nullptr);
    platform::Animations::setEnabled(true);
}
