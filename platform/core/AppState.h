#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

namespace platform {

// Application life cycle, posted through the notification centre under these names.
inline const QString kAppDidFinishLaunchingNotification = QStringLiteral("UIApplicationDidFinishLaunchingNotification");
inline const QString kAppDidBecomeActiveNotification = QStringLiteral("UIApplicationDidBecomeActiveNotification");
inline const QString kAppWillResignActiveNotification = QStringLiteral("UIApplicationWillResignActiveNotification");
inline const QString kAppDidEnterBackgroundNotification = QStringLiteral("UIApplicationDidEnterBackgroundNotification");
inline const QString kAppWillEnterForegroundNotification = QStringLiteral("UIApplicationWillEnterForegroundNotification");

class AppState : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Active, Background };

    static AppState& shared();

    State state() const { return m_state; }
    bool isActive() const { return m_state == State::Active; }

    // Follows the window system's application state (called once at start-up).
    void followApplicationState();

    // Drive the life cycle; the app shell calls finishLaunching, tests call all of them.
    void finishLaunching();
    void becomeActive();
    void resignActive();
    void enterBackground();

    // Work that can wait until the first screen is on the display: run one turn of the loop
    // after the shell has reported it (at the next turn when it already has). Start-up
    // keeps to what the first screen needs.
    void afterFirstFrame(std::function<void()> work);
    // The shell reports its first screen shown, once.
    void firstFrameShown();
    bool hasShownFirstFrame() const { return m_firstFrameShown; }
    // The shell says, as it starts, that a first screen is on its way: until it is shown,
    // background work can keep out of its way.
    void awaitFirstFrame() { m_awaitingFirstFrame = true; }
    bool isAwaitingFirstFrame() const { return m_awaitingFirstFrame && !m_firstFrameShown; }
    // The shell says that the first screen on its way is covered whole by a view laid over
    // the tab bar's pages (the launch advertisement): what a page would build for it from
    // its caches goes unseen, and can wait until after it.
    void coverFirstFrame() { m_firstFrameCovered = true; }
    bool isFirstFrameCovered() const { return m_firstFrameCovered && isAwaitingFirstFrame(); }

    // While true the phone keeps its screen on (the system's idle timer is off).
    bool isIdleTimerDisabled() const { return m_idleTimerDisabled; }
    // Every set is announced, also one that keeps the value, so watchers can insist.
    void setIdleTimerDisabled(bool disabled);

signals:
    void idleTimerDisabledChanged(bool disabled);

private:
    AppState() = default;
    void moveTo(State next);
    State m_state = State::Inactive;
    bool m_following = false;
    bool m_idleTimerDisabled = false;
    bool m_firstFrameShown = false;
    bool m_awaitingFirstFrame = false;
    bool m_firstFrameCovered = false;
    std::vector<std::function<void()>> m_afterFirstFrame;
};

} // namespace platform
