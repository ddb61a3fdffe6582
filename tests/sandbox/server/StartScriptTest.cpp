#include "HttpClient.h"

#include "sandbox/server/SandboxOptions.h"
#include "support/SandboxFixture.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <gtest/gtest.h>

// The back end's start as scripts/run does it (scripts/lib/sandbox.bash).

namespace {

const QString kLibrary = testing_support::sourceDir() + QStringLiteral("/scripts/lib/sandbox.bash");

// A shell that starts the back end with the given options, prints its process id, its
// ports line and its control endpoints' address, waits for a line on its input, stops the back end and prints "stopped".
void startScript(QProcess& shell, const QString& binary, const QStringList& options = {}) {
    const QString script = QStringLiteral(R"(. "$1"; binary="$2"; shift 2
start_sandbox "$binary" "$@" || exit 1
printf '%s\n%s\n%s\n' "$sandbox_pid" "$sandbox_ports" "$sandbox_control"
read -r _
stop_sandbox
echo stopped)");
    shell.start(QStringLiteral("bash"), QStringList{QStringLiteral("-c"), script, QStringLiteral("sandbox-start"), kLibrary, binary} + options);
}

QByteArray readLine(QProcess& process) {
    testing_support::spinUntil([&] { return process.canReadLine() || process.state() == QProcess::NotRunning; }, 20000);
    return process.readLine().trimmed();
}

} // namespace

TEST(SandboxStartScript, UsesFreePortsWhenTheDefaultPortIsTaken) {
    // Another program holds the default port (or it is taken already, which is the same).
    QTcpServer holder;
    const bool held = holder.listen(QHostAddress::LocalHost, sandbox::SandboxOptions::kDefaultPort);

    QProcess shell;
    startScript(shell, testing_support::SandboxFixture::binaryPath(), {QStringLiteral("--no-market")});
    const QByteArray pid = readLine(shell);
    const QJsonObject ports = QJsonDocument::fromJson(readLine(shell)).object();
    const QByteArray controlAddress = readLine(shell);
    ASSERT_FALSE(pid.isEmpty()) << shell.readAllStandardError().toStdString();
    const int http = ports.value("http").toInt();
    EXPECT_GT(http, 0);
    EXPECT_NE(http, sandbox::SandboxOptions::kDefaultPort);
    EXPECT_EQ(ports.value("ws").toInt(), http);

    // The back end answers there, and it is the process the script started.
    const int control = ports.value("control").toInt();
    EXPECT_GT(control, 0);
    EXPECT_NE(control, http);
    const sandbox_test::Reply ping = sandbox_test::fetch("GET", QUrl(QStringLiteral("http://127.0.0.1:%1/__sandbox/ping").arg(control)));
    EXPECT_EQ(ping.json().value("data").toObject().value("http").toInt(), http);
    EXPECT_EQ(controlAddress, QStringLiteral("http://127.0.0.1:%1/__sandbox/").arg(control).toUtf8());
    const QString process = QStringLiteral("/proc/%1").arg(QString::fromLatin1(pid));
    EXPECT_TRUE(QFileInfo(process + "/exe").symLinkTarget().endsWith("ovrin-sandbox"));

    // Stopping ends that process and nothing else: the port's holder still listens.
    shell.write("\n");
    shell.closeWriteChannel();
    EXPECT_EQ(readLine(shell), "stopped");
    ASSERT_TRUE(testing_support::spinUntil([&] { return shell.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(shell.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(process));
    EXPECT_EQ(holder.isListening(), held);
}

TEST(SandboxStartScript, ABackEndThatCannotStartStopsTheScriptWithAReason) {
    const struct {
        const char* what;
        QString binary;
        QStringList options;
        const char* reason;
    } cases[] = {
        {"a bad option", testing_support::SandboxFixture::binaryPath(), {QStringLiteral("--seed"), QStringLiteral("x")},
         "did not start (exit status 2)"},
        {"no program", testing_support::binaryDir() + QStringLiteral("/bin/no-such-sandbox"), {}, "was not found"},
        {"a program that prints no ports", QStringLiteral("/bin/echo"), {QStringLiteral("{}")}, "printed no ports"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QProcess shell;
        startScript(shell, c.binary, c.options);
        ASSERT_TRUE(testing_support::spinUntil([&] { return shell.state() == QProcess::NotRunning; }, 20000));
        EXPECT_EQ(shell.exitCode(), 1);
        EXPECT_TRUE(shell.readAllStandardOutput().isEmpty());
        const QString errors = QString::fromUtf8(shell.readAllStandardError());
        EXPECT_TRUE(errors.contains(QLatin1String(c.reason))) << errors.toStdString();
    }
}

TEST(SandboxStartScript, ADataFolderTheBackEndCannotUseStopsItWithTheReason) {
    const QString base = testing_support::testDataDir();
    QFile file(base + QStringLiteral("/a-file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a folder");
    file.close();
    // A folder whose database is a folder cannot hold the database either.
    ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/taken/sandbox.sqlite3")));
    const struct {
        const char* what;
        QString folder;
        const char* reason;
    } cases[] = {
        {"a file", file.fileName(), "it is not a folder"},
        {"a folder below a file", file.fileName() + QStringLiteral("/below"), "it is not a folder"},
        {"a database that is a folder", base + QStringLiteral("/taken"), "unable to open database file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QProcess shell;
        startScript(shell, testing_support::SandboxFixture::binaryPath(), {QStringLiteral("--data-dir"), c.folder});
        ASSERT_TRUE(testing_support::spinUntil([&] { return shell.state() == QProcess::NotRunning; }, 20000));
        EXPECT_EQ(shell.exitCode(), 1);
        EXPECT_TRUE(shell.readAllStandardOutput().isEmpty()) << "no ports: it never listened";
        const QString errors = QString::fromUtf8(shell.readAllStandardError());
        EXPECT_TRUE(errors.contains(QStringLiteral("ovrin-sandbox: cannot use the data folder %1: %2")
                                        .arg(c.folder, QLatin1String(c.reason))))
            << errors.toStdString();
        EXPECT_TRUE(errors.contains(QLatin1String("did not start (exit status 1)"))) << errors.toStdString();
    }
    EXPECT_EQ(QFileInfo(file.fileName()).size(), 12) << "the file is left as it was";
}
