#include "support/SandboxFixture.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

// A back end stopped by a signal, as scripts and test fixtures stop it, leaves no temporary
// data behind.
TEST(SandboxShutdown, TerminationSignalsRemoveTheTemporaryDataDirectory) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        QTemporaryDir temp;
        ASSERT_TRUE(temp.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), temp.path());

        QProcess sandbox;
        sandbox.setProcessEnvironment(environment);
        sandbox.start(testing_support::SandboxFixture::binaryPath(),
                      {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--no-market")});
        ASSERT_TRUE(testing_support::spinUntil([&] { return sandbox.canReadLine() || sandbox.state() == QProcess::NotRunning; }, 10000));
        ASSERT_TRUE(sandbox.readLine().contains("\"http\""));
        // Its database lives in a directory of its own under the temporary folder while it runs.
        ASSERT_EQ(QDir(temp.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);

        ::kill(pid_t(sandbox.processId()), signal);
        ASSERT_TRUE(sandbox.waitForFinished(10000));
        EXPECT_EQ(sandbox.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(sandbox.exitCode(), 0);
        EXPECT_TRUE(QDir(temp.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            << QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ').toStdString();
    }
}
