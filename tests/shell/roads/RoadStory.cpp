/*
 * Runs named launches of the app in child processes: the parent starts its own test binary again,
 * filtered to the one test at the bottom, which looks the name up in the launch table and calls
 * it. Name, data folder and back-end ports travel to the child through environment variables. The
 * verdict comes back as exit status and printed output, so a launch passes only if both look
 * right. A story has to be started before it runs launches, since the ports come from the running
 * back end.
 */
#include "tests/shell/roads/RoadStory.h"

#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdio>
#include <memory>
#include <vector>
#include <gtest/gtest.h>

namespace roads {

namespace {

// The test at the bottom reads this variable by its literal name, so the two must change together.
const char* const kLaunchVariable = "OVRIN_ROAD_LAUNCH";

QMap<QString, Launch>& launches() {
    // A function-local static, because registrations run during static initialization of other
    // source files and the table must exist by the first of them.
    static QMap<QString, Launch> all;
    return all;
}

} // namespace

bool registerLaunch(const char* name, Launch launch) {
    // A second launch under the same name replaces the first without notice.
    launches().insert(QString::fromLatin1(name), std::move(launch));
    return true;
}

RoadStory::RoadStory(QStringList sandboxArguments) : m_sandbox(std::move(sandboxArguments)) {}

RoadStory::RoadStory(RoadBackEnd backEnd) : m_backEnd(backEnd) {}

bool RoadStory::start() {
    if (!m_data.isValid())
        return false;
    // Here each launch runs its own back end, so only the data folder is needed.
    if (m_backEnd == RoadBackEnd::Launch)
        return true;
    if (!m_sandbox.start(20000)) {
        ADD_FAILURE() << "the back end did not start: " << m_sandbox.errorOutput().toStdString();
        return false;
    }
    return true;
}

// The caller owns the returned process; null means the failure is already recorded.
QProcess* RoadStory::startLaunch(const QString& launch) {
    if (!launches().contains(launch)) {
        ADD_FAILURE() << "no launch " << launch.toStdString();
        return nullptr;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kLaunchVariable), launch);
    environment.insert(QStringLiteral("OVRIN_ROAD_DATA"), m_data.path());
    if (m_backEnd == RoadBackEnd::Story)
        environment.insert(QStringLiteral("OVRIN_SANDBOX_PORTS"), QString::fromUtf8(m_sandbox.portsLine()));
    else
        environment.remove(QStringLiteral("OVRIN_SANDBOX_PORTS"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    auto* process = new QProcess;
    process->setProcessEnvironment(environment);
    // Qt's warnings go to stderr, and finishLaunch searches them together with the test's own
    // output.
    process->setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments{QCoreApplication::applicationFilePath(), QStringLiteral("--gtest_filter=RoadLaunch.Run"),
                          QStringLiteral("--gtest_brief=1")};
    // OVRIN_ROAD_WRAP runs each launch under a tool: "gdb -batch -ex run -ex bt --args" for
    // the stack of a crash.
    const QStringList wrap = qEnvironmentVariable("OVRIN_ROAD_WRAP").split(u' ', Qt::SkipEmptyParts);
    arguments = wrap + arguments;
    // Without a wrapper the first argument is this binary; with one it is the tool, and the binary
    // follows among its arguments.
    process->start(arguments.first(), arguments.mid(1));
    if (!process->waitForStarted(10000)) {
        ADD_FAILURE() << launch.toStdString() << " did not start";
        delete process;
        return nullptr;
    }
    return process;
}

bool RoadStory::finishLaunch(QProcess& process, const QString& launch, int timeoutMs) {
    const bool ended = process.waitForFinished(timeoutMs);
    if (!ended) {
        process.kill();
        process.waitForFinished(5000);
    }
    const QString output = QString::fromUtf8(process.readAll());
    // OVRIN_ROAD_VERBOSE shows every launch's output, not only a failed one's.
    if (qEnvironmentVariableIsSet("OVRIN_ROAD_VERBOSE"))
        std::fprintf(stderr, "---- %s\n%s\n", qPrintable(launch), qPrintable(output));
    // Tested before the crash check, because a killed process may also report a crash exit and
    // would hide the timeout.
    if (!ended) {
        ADD_FAILURE() << launch.toStdString() << " did not end within " << timeoutMs << " ms:\n" << output.toStdString();
        return false;
    }
    if (process.exitStatus() == QProcess::CrashExit) {
        ADD_FAILURE() << launch.toStdString() << " crashed:\n" << output.toStdString();
        return false;
    }
    // Qt's word that a timer was started where no event loop can ever run it: a part of the
    // app outlived the application (a socket left to the end of the process says goodbye to
    // its server after Qt has gone).
    for (const QString& late : {QStringLiteral("Timers can only be used with threads started with QThread"),
                                QStringLiteral("Timers cannot be started from another thread")}) {
        if (output.contains(late)) {
            ADD_FAILURE() << launch.toStdString() << " left a part of the app running past its end (\""
                          << late.toStdString() << "\"):\n" << output.toStdString();
            return false;
        }
    }
    // Exit code 0 is not enough: a skipped test, or a filter that matches none, also exits with 0.
    if (process.exitCode() != 0 || output.contains(QStringLiteral("SKIPPED")) ||
        !output.contains(QStringLiteral("1 test"))) {
        ADD_FAILURE() << launch.toStdString() << " failed (exit code " << process.exitCode() << "):\n"
                      << output.toStdString();
        return false;
    }
    return true;
}

bool RoadStory::run(const QString& launch, int timeoutMs) {
    std::unique_ptr<QProcess> process(startLaunch(launch));
    return process && finishLaunch(*process, launch, timeoutMs);
}

bool RoadStory::runTogether(const QList<QPair<RoadStory*, QString>>& launches, int timeoutMs) {
    std::vector<std::unique_ptr<QProcess>> processes;
    // All processes start before the first wait, which is what makes them run side by side.
    for (const auto& [story, launch] : launches)
        processes.emplace_back(story->startLaunch(launch));
    bool all = true;
    // finishLaunch stands before `all`, so after one failure the remaining launches are still
    // waited for and reported. Each wait has the full timeout, counted from when its turn comes.
    for (size_t i = 0; i < processes.size(); ++i)
        all = processes[i] && finishLaunch(*processes[i], launches[int(i)].second, timeoutMs) && all;
    return all;
}

} // namespace roads

// The launch named in the environment, in this process; skipped when none is named (the
// stories start it).
TEST(RoadLaunch, Run) {
    const QString name = qEnvironmentVariable("OVRIN_ROAD_LAUNCH");
    if (name.isEmpty())
        GTEST_SKIP() << "a launch of a road, run by its story in a process of its own";
    const auto it = roads::launches().constFind(name);
    ASSERT_NE(it, roads::launches().cend()) << name.toStdString();
    (*it)();
}
