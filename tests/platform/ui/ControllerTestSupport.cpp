#include "ControllerTestSupport.h"

#include "platform/ui/controller/Animations.h"
#include "support/TestSupport.h"

#include <QCoreApplication>

namespace uitest {

LoggingScreen::LoggingScreen(const QString& n, Journal* journal) : name(n), m_journal(journal) {
    setObjectName(n);
}

LoggingScreen::~LoggingScreen() {
    m_journal->add(name + ".destroyed");
}

bool LoggingScreen::navigationShouldPopOnBackButton() {
    m_journal->add(name + ".askedToPop");
    return allowBackPop;
}

void LoggingScreen::viewDidLoad() { m_journal->add(name + ".didLoad"); }
void LoggingScreen::viewWillAppear(bool) { m_journal->add(name + ".willAppear"); }
void LoggingScreen::viewDidAppear(bool) { m_journal->add(name + ".didAppear"); }
void LoggingScreen::viewWillDisappear(bool) { m_journal->add(name + ".willDisappear"); }
void LoggingScreen::viewDidDisappear(bool) { m_journal->add(name + ".didDisappear"); }

std::shared_ptr<LoggingScreen> screen(const QString& name, Journal& journal) {
    return std::make_shared<LoggingScreen>(name, &journal);
}

void ScreenTest::SetUp() {
    platform::Animations::setEnabled(false);
    window = std::make_unique<platform::Window>();
}

void ScreenTest::TearDown() {
    window.reset();
    settle();
    platform::Animations::setEnabled(true);
}

void ScreenTest::showRoot(const platform::ViewController::Ptr& root) {
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    EXPECT_TRUE(testing_support::spinUntil([this] { return window->isActiveWindow(); }, 2000));
}

void ScreenTest::settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace uitest
