#include "platform/core/AppPaths.h"
#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/ProgrammerError.h"
#include "platform/core/Reachability.h"
#include "platform/core/UserDefaults.h"
#include "platform/core/WebEngineEnvironment.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <execinfo.h>
#include <memory>
#include <unistd.h>

namespace {

// The test running now, for a crash's report: written before each test, read only by the
// signal handler.
char g_runningTest[512] = "(before the first test)";

void writeAll(const char* text) {
    for (size_t left = std::strlen(text); left > 0;) {
        const ssize_t n = ::write(STDERR_FILENO, text, left);
        if (n <= 0)
            return;
        text += n;
        left -= size_t(n);
    }
}

// A crash names the test it ended and where it happened, then ends the program with the
// same signal, as it would have without the report.
void reportCrash(int signal) {
    writeAll("\n*** crashed with signal ");
    writeAll(signal == SIGSEGV ? "SIGSEGV" : signal == SIGBUS ? "SIGBUS" : signal == SIGFPE ? "SIGFPE" : "SIGABRT");
    writeAll(" in ");
    writeAll(g_runningTest);
    writeAll("\n");
    void* frames[64];
    ::backtrace_symbols_fd(frames, ::backtrace(frames, 64), STDERR_FILENO);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OVRIN_TESTS_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define OVRIN_TESTS_SANITIZED 1
#endif

void reportCrashes() {
#ifdef OVRIN_TESTS_SANITIZED
    return;   // the sanitizer's own report says more
#endif
    void* warmUp[1];
    ::backtrace(warmUp, 1);   // loads what backtrace needs before any crash
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGABRT})
        std::signal(signal, &reportCrash);
}

// A programmer's error (a list asking for a cell kind it never registered, ...) fails the
// running test instead of stopping the whole program.
void failOnProgrammerError(const QString& category, const QString& text) {
    ADD_FAILURE() << "programmer's error in " << category.toStdString() << ": " << text.toStdString();
}

// Every test starts with an empty data folder (user defaults, caches, keychain
// namespace), the real clock, the default device and a reachable network.
class FreshState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& info) override {
        std::snprintf(g_runningTest, sizeof g_runningTest, "%s.%s", info.test_suite_name(), info.name());
        m_dir = std::make_unique<QTemporaryDir>();
        platform::AppPaths::setDataDir(m_dir->path());
        platform::Clock::reset();
        platform::DeviceProfile::setCurrent(platform::DeviceProfile{});
        // The machine's own answer may be "disconnected" (a machine whose only network is
        // loopback); tests start from a reachable network and simulate the rest.
        platform::Reachability::shared().simulate(true);
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        QCoreApplication::processEvents();
        // What the test left unwritten goes to its folder now, not to a folder made again
        // after this one is removed, once the next test's folder is taken.
        platform::UserDefaults::standard().synchronize();
        m_dir.reset();
    }
    std::unique_ptr<QTemporaryDir> m_dir;
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    platform::prepareWebEngineEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ovrin-tests"));
    ::testing::InitGoogleTest(&argc, argv);
    reportCrashes();
    platform::ProgrammerError::setHandler(&failOnProgrammerError);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshState);
    return RUN_ALL_TESTS();
}

#undef OVRIN_TESTS_SANITIZED
