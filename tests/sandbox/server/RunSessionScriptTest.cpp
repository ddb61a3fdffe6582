#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

// The app's D-Bus session and keyring as scripts/run sets them up (scripts/lib/session.bash).

namespace {

const QString kSessionLibrary = testing_support::sourceDir() + QStringLiteral("/scripts/lib/session.bash");

// Whether a process runs (a zombie waiting for its parent does not).
const char* kAliveHelper = R"SH(alive() { [ -e "/proc/$1" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null; }
)SH";

// Runs a script with the library loaded ($1) and the given arguments, without a desktop
// session bus; returns its "key=value" lines.
QMap<QString, QString> runSessionScript(const QString& body, const QStringList& arguments, QString* errors) {
    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    shell.setProcessEnvironment(environment);
    const QString script = QStringLiteral(". \"$1\"; shift\n") + QLatin1String(kAliveHelper) + body;
    shell.start(QStringLiteral("bash"), QStringList{QStringLiteral("-c"), script, QStringLiteral("session"), kSessionLibrary} + arguments);
    EXPECT_TRUE(testing_support::spinUntil([&] { return shell.state() == QProcess::NotRunning; }, 60000));
    *errors = QString::fromUtf8(shell.readAllStandardError());
    QMap<QString, QString> values;
    for (const QByteArray& line : shell.readAllStandardOutput().split('\n')) {
        const int equals = line.indexOf('=');
        if (equals > 0)
            values.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
    }
    values.insert(QStringLiteral("status"), QString::number(shell.exitCode()));
    return values;
}

} // namespace

TEST(RunSessionScript, WithoutADesktopKeyringTheAppGetsItsOwnWhichKeepsItsSecretsAndEndsWithTheRun) {
    const QString data = testing_support::testDataDir() + QStringLiteral("/sandbox");
    QString errors;
    const QMap<QString, QString> values = runSessionScript(QStringLiteral(R"SH(data="$1"
start_app_session "$data" || exit 1
echo "own=$app_session_own"
echo "bus=${DBUS_SESSION_BUS_ADDRESS:-}"
# Stands for a program the bus started for the app (the accessibility bus, ...).
OVRIN_APP_SESSION="$app_session_mark" sleep 600 &
helper=$!
printf '%s' "token-of-the-run" | timeout 10 secret-tool store --label=ovrin service ovrin-run-test account user
echo "stored=$?"
started="$app_session_bus_pid $app_session_keyring_pid $helper"
stop_app_session
for pid in $started; do alive "$pid" && echo "left=$pid"; done
# The next run finds what the first one kept, again without a dialog.
start_app_session "$data" || exit 1
echo "again=$(timeout 10 secret-tool lookup service ovrin-run-test account user)"
again_bus="$app_session_bus_pid"
stop_app_session
alive "$again_bus" && echo "left=$again_bus"
exit 0
)SH"),
                                                           {data}, &errors);
    EXPECT_EQ(values.value("status"), "0") << errors.toStdString();
    EXPECT_EQ(values.value("own"), "1");
    EXPECT_TRUE(values.value("bus").startsWith(QLatin1String("unix:"))) << values.value("bus").toStdString();
    EXPECT_EQ(values.value("stored"), "0") << "the keyring took the secret without asking for a password";
    EXPECT_FALSE(values.contains("left")) << "still running: " << values.value("left").toStdString();
    EXPECT_EQ(values.value("again"), "token-of-the-run");
    // The keyring lies in the data folder, with its key readable by the user only.
    EXPECT_TRUE(QFileInfo::exists(data + QStringLiteral("/keyring/keyrings/login.keyring")));
    const QFileInfo key(data + QStringLiteral("/keyring/unlock-key"));
    ASSERT_TRUE(key.exists());
    EXPECT_EQ(key.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFileDevice::Permissions());
    EXPECT_GE(key.size(), 32);
}

TEST(RunSessionScript, ADesktopKeyringThatAnswersIsKeptAndOneThatDoesNotIsReplaced) {
    const QString data = testing_support::testDataDir() + QStringLiteral("/sandbox");
    QString errors;
    const QMap<QString, QString> values = runSessionScript(QStringLiteral(R"SH(data="$1"
# A desktop session: a bus, at first without a keyring.
desktop_started="$(dbus-daemon --session --fork --print-address=1 --print-pid=1)" || exit 1
export DBUS_SESSION_BUS_ADDRESS="$(printf '%s\n' "$desktop_started" | sed -n 1p)"
desktop_bus="$DBUS_SESSION_BUS_ADDRESS"
desktop_bus_pid="$(printf '%s\n' "$desktop_started" | sed -n 2p)"
start_app_session "$data" || exit 1
echo "without_keyring_own=$app_session_own"
[ "$DBUS_SESSION_BUS_ADDRESS" != "$desktop_bus" ] && echo "without_keyring_bus=other"
stop_app_session
export DBUS_SESSION_BUS_ADDRESS="$desktop_bus"
# The desktop's keyring starts, unlocked.
home="$(mktemp -d)"; runtime="$(mktemp -d)"; chmod 700 "$runtime"
printf 'desktop' | XDG_DATA_HOME="$home" XDG_RUNTIME_DIR="$runtime" gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
desktop_keyring=$!
for i in $(seq 100); do app_session_desktop_keyring_usable && break; sleep 0.1; done
start_app_session "$data" || exit 1
echo "with_keyring_own=$app_session_own"
[ "$DBUS_SESSION_BUS_ADDRESS" = "$desktop_bus" ] && echo "with_keyring_bus=desktop"
stop_app_session
alive "$desktop_keyring" && echo "desktop_keyring=running"
alive "$desktop_bus_pid" && echo "desktop_bus=running"
kill "$desktop_keyring" "$desktop_bus_pid"
wait "$desktop_keyring" 2>/dev/null
rm -rf "$home" "$runtime"
exit 0
)SH"),
                                                           {data}, &errors);
    EXPECT_EQ(values.value("status"), "0") << errors.toStdString();
    EXPECT_EQ(values.value("without_keyring_own"), "1");
    EXPECT_EQ(values.value("without_keyring_bus"), "other");
    EXPECT_EQ(values.value("with_keyring_own"), "0");
    EXPECT_EQ(values.value("with_keyring_bus"), "desktop");
    EXPECT_EQ(values.value("desktop_keyring"), "running") << "the desktop's own programs are left alone";
    EXPECT_EQ(values.value("desktop_bus"), "running");
}
