#pragma once

#include "platform/ui/controller/ViewController.h"
#include "platform/ui/controller/Window.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace uitest {

// Records the life-cycle hooks of the screens of a test, in order.
struct Journal {
    QStringList lines;
    void add(const QString& line) { lines.append(line); }
    QStringList take() { return std::exchange(lines, {}); }
};

// A screen that writes its hooks into a journal as "<name>.<hook>".
class LoggingScreen : public platform::ViewController {
    Q_OBJECT
public:
    LoggingScreen(const QString& name, Journal* journal);
    ~LoggingScreen() override;

    QString name;
    bool allowBackPop = true;

    bool navigationShouldPopOnBackButton() override;
    int supportedInterfaceOrientations() const override { return orientations; }
    platform::InterfaceOrientation preferredInterfaceOrientationForPresentation() const override { return preferred; }
    platform::StatusBarStyle preferredStatusBarStyle() const override { return statusBarStyle; }

    int orientations = platform::OrientationMask::Portrait;
    platform::InterfaceOrientation preferred = platform::InterfaceOrientation::Portrait;
    platform::StatusBarStyle statusBarStyle = platform::StatusBarStyle::Default;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    Journal* m_journal;
};

// A second kind of screen, to find screens by type.
class OtherScreen : public LoggingScreen {
    Q_OBJECT
public:
    using LoggingScreen::LoggingScreen;
};

std::shared_ptr<LoggingScreen> screen(const QString& name, Journal& journal);

// A phone window shown on the offscreen platform, animations off unless a test turns
// them on.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Makes the controller the window's root and shows the window, active (focus and
    // typing go to the active window).
    void showRoot(const platform::ViewController::Ptr& root);
    // Lets deferred deletions and queued calls run.
    static void settle();

    Journal journal;
    std::unique_ptr<platform::Window> window;
};

} // namespace uitest
