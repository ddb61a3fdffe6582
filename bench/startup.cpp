// Start-up of the app, as a person sees it: from starting the process to the tab bar
// painted on an X display (the app's "start-up: tab bar painted" line), against the local
// back end on free ports. Two kinds of start, each round starting the app afresh and ending
// it:
//   StartToPaintedTabBar       a returning user's: the same data folder every round, with
//                              the first screens' caches a first start has left in it
//   FirstStartToPaintedTabBar  a new user's: a fresh, empty data folder every round (no
//                              caches, no launch advertisement yet)
// Goal: within 1.15x the anchor, a bare Qt Widgets window of the same size with a five-item
// tab bar and a list (bench/anchors/bare_window.cpp), started by the same harness in the same
// run: each round starts the anchor, then the app, and reports the app's time with the
// anchor's ("anchor_ms") and their ratio ("ratio") beside it.
//
// The benchmark starts an X server of its own (Xvfb) and the back end on a thread. Run it
// with a keyring that answers, as the app has on a desktop:
//   dbus-run-session -- scripts/with-keyring build-bench/bench/bin/bench_startup
// OVRIN_STARTUP_APP names another app binary to time.

#include "bench/support/BackEndThread.h"
#include "bench/support/BenchMain.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <optional>

namespace {

constexpr std::chrono::seconds kStartLimit{30};

// An X server on a free display, for the run.
class VirtualDisplay {
public:
    VirtualDisplay() {
        m_server.setProgram(QStringLiteral("Xvfb"));
        // -displayfd: the server picks a free display and writes its number to stdout.
        m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                               QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                               QStringLiteral("tcp"), QStringLiteral("-noreset")});
        m_server.start();
        if (!m_server.waitForStarted())
            return;
        QByteArray number;
        QElapsedTimer clock;
        clock.start();
        while (!number.contains('\n') && clock.elapsed() < 10000) {
            m_server.waitForReadyRead(100);
            number += m_server.readAllStandardOutput();
        }
        if (number.contains('\n'))
            m_display = QStringLiteral(":%1").arg(QString::fromLatin1(number.trimmed()));
    }
    ~VirtualDisplay() {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }
    // ":N", or empty when the server did not start.
    const QString& name() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

QString appBinary() {
    const QString chosen = qEnvironmentVariable("OVRIN_STARTUP_APP");
    return chosen.isEmpty() ? QStringLiteral(OVRIN_BENCH_APP) : chosen;
}

// Starts the app and waits for its tab bar; the time it took, or none when it failed.
// With `keepRunningUntil`, the app runs on after its tab bar until that holds (or the
// start limit passes) before it is ended.
std::optional<double> timeOneStart(const QProcessEnvironment& environment, QString& failure,
                                   const std::function<bool()>& keepRunningUntil = {},
                                   const QString& program = appBinary()) {
    QProcess app;
    app.setProcessEnvironment(environment);
    app.setProgram(program);
    app.setProcessChannelMode(QProcess::MergedChannels);
    QByteArray output;
    std::optional<double> seconds;
    QEventLoop loop;
    QElapsedTimer clock;
    QObject::connect(&app, &QProcess::readyReadStandardOutput, &loop, [&] {
        output += app.readAllStandardOutput();
        if (!seconds && output.contains("tab bar painted")) {
            seconds = double(clock.nsecsElapsed()) / 1e9;
            loop.quit();
        }
    });
    QObject::connect(&app, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(kStartLimit, &loop, &QEventLoop::quit);
    clock.start();
    app.start();
    loop.exec();
    if (seconds && keepRunningUntil) {
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (keepRunningUntil() || clock.elapsed() > kStartLimit.count() * 1000)
                loop.quit();
        });
        poll.start(50);
        loop.exec();
    }
    if (seconds)
        failure.clear();
    else
        failure = QStringLiteral("no painted tab bar; the app said: %1").arg(QString::fromUtf8(output.right(2000)));
    app.kill();
    app.waitForFinished(5000);
    return seconds;
}

// Whether a first start has left what a returning user has: the launch advertisement, which
// the next start lays over its first frame, and the caches the Home tab builds its first
// screen from (hot trades, feed, banners and menu; without all of them it shows a blank page
// with placeholders). The pictures they name, and the advertisement's picture made for the
// screen, are stored as they arrive, so the folder must also have been left alone for a
// moment. A start timed on a folder without them would time another first screen.
bool holdsReturningUsersCaches(const QString& folder) {
    QFile file(folder + QStringLiteral("/defaults.ini"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray defaults = file.readAll();
    for (const char* cache : {"kLaunchBannerImageKey", "OVRINCacheTypeHomeHotTrades",
                              "OVRINCacheTypeHomeFollowList", "OVRINCacheTypeHomeBanner", "OVRINCacheTypeHomeMenu"}) {
        if (!defaults.contains(cache))
            return false;
    }
    constexpr qint64 kQuietMs = 1000;
    QDateTime newest;
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QDateTime modified = files.nextFileInfo().lastModified();
        if (!newest.isValid() || modified > newest)
            newest = modified;
    }
    return newest.isValid() && newest.msecsTo(QDateTime::currentDateTime()) > kQuietMs;
}

// What every round shares: the display, the back end and the app's data folder, made once
// for the program; the first start makes the data folder and fills the system's caches.
struct StartupStage {
    VirtualDisplay display;
    benchsupport::BackEndThread backEnd;
    QTemporaryDir data;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString failure;

    StartupStage() {
        if (display.name().isEmpty()) {
            failure = QStringLiteral("Xvfb did not start (scripts/install-deps installs it)");
            return;
        }
        if (backEnd.ports().isEmpty()) {
            failure = QStringLiteral("the back end did not start");
            return;
        }
        environment.insert(QStringLiteral("DISPLAY"), display.name());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("OVRIN_SANDBOX_PORTS"), QString::fromLatin1(backEnd.ports()));
        environment.insert(QStringLiteral("OVRIN_DATA_DIR"), data.path());
        environment.insert(QStringLiteral("OVRIN_LOG_LEVEL"), QStringLiteral("info"));
        environment.insert(QStringLiteral("OVRIN_RTC_OUTPUT"), QStringLiteral("none"));
        // The first start fills the data folder as a returning user has it: it runs until
        // the next start's first screens are all stored.
        const QString folder = data.path();
        bool filled = false;
        timeOneStart(environment, failure, [folder, &filled] { return filled = holdsReturningUsersCaches(folder); });
        if (failure.isEmpty() && !filled)
            failure = QStringLiteral(
                "the first start did not store the launch advertisement and the Home tab's first-screen caches");
        // And the anchor's first start, which fills the system's caches for it.
        if (failure.isEmpty())
            timeOneStart(environment, failure, {}, QStringLiteral(OVRIN_BENCH_ANCHOR));
    }
};

StartupStage* g_stage = nullptr;

// One round after another: the anchor's start, then the app's. `freshFolder`: the app starts
// on a new, empty data folder each round, as a new user's first start does.
void timeStarts(benchmark::State& state, bool freshFolder) {
    if (!g_stage->failure.isEmpty()) {
        state.SkipWithError(g_stage->failure.toStdString().c_str());
        return;
    }
    QString failure;
    double anchorSeconds = 0;
    double appSeconds = 0;
    for (auto _ : state) {
        QProcessEnvironment environment = g_stage->environment;
        std::optional<QTemporaryDir> fresh;
        if (freshFolder) {
            fresh.emplace();
            environment.insert(QStringLiteral("OVRIN_DATA_DIR"), fresh->path());
        }
        const std::optional<double> anchor = timeOneStart(environment, failure, {}, QStringLiteral(OVRIN_BENCH_ANCHOR));
        const std::optional<double> seconds = anchor ? timeOneStart(environment, failure) : std::nullopt;
        if (!seconds) {
            state.SkipWithError(failure.toStdString().c_str());
            return;
        }
        anchorSeconds = *anchor;
        appSeconds = *seconds;
        state.SetIterationTime(*seconds);
    }
    state.counters["anchor_ms"] = anchorSeconds * 1000;
    state.counters["ratio"] = anchorSeconds > 0 ? appSeconds / anchorSeconds : 0;
}

void returningStart(benchmark::State& state) { timeStarts(state, false); }
void firstStart(benchmark::State& state) { timeStarts(state, true); }

} // namespace

BENCHMARK(returningStart)
    ->Name("StartToPaintedTabBar")
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(firstStart)
    ->Name("FirstStartToPaintedTabBar")
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(false)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return benchsupport::runWithBench<StartupStage>(argc, argv, g_stage);
}
