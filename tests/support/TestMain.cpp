#include "platform/core/AppPaths.h"
#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/ProgrammerError.h"
#include "platform/core/Reachability.h"
#include "platform/core/WebEngineEnvironment.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A programmer's error (a list asking for a cell kind it never registered, ...) fails the
// running test instead of stopping the whole program.
void failOnProgrammerError(const QString& category, const QString& text) {
    ADD_FAILURE() << "programmer's error in " << category.toStdString() << ": " << text.toStdString();
}

// Every test starts with an empty data folder (user defaults, caches, keychain
// namespace), the real clock, the default device and a reachable network.
class FreshState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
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
    platform::ProgrammerError::setHandler(&failOnProgrammerError);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshState);
    return RUN_ALL_TESTS();
}
