/*
 * Keeps the life-cycle state, announces its changes as notifications and holds work back until the
 * first frame. Window-system changes and direct calls go through the same three transition
 * methods, which ignore a call that does not fit the current state. Work handed in early waits in
 * a list until firstFrameShown() passes it to the main queue in the order it came.
 */
#include "platform/core/AppState.h"

#include "platform/core/MainQueue.h"
#include "platform/core/NotificationCenter.h"

#include <QGuiApplication>

namespace platform {

AppState& AppState::shared() {
    // Never deleted, so code running during static destruction can still reach it.
    static AppState* state = new AppState;
    return *state;
}

void AppState::followApplicationState() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // The cast gives null without a GUI application; the flag keeps a second call from connecting
    // twice.
    if (!app || m_following)
        return;
    m_following = true;
    connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        switch (s) {
        case Qt::ApplicationActive: becomeActive(); break;
        case Qt::ApplicationInactive: resignActive(); break;
        case Qt::ApplicationHidden:
        case Qt::ApplicationSuspended: enterBackground(); break;
        }
    });
}

void AppState::setIdleTimerDisabled(bool disabled) {
    m_idleTimerDisabled = disabled;
    emit idleTimerDisabledChanged(disabled);
}

void AppState::afterFirstFrame(std::function<void()> work) {
    if (m_firstFrameShown)
        MainQueue::async(std::move(work));
    else
        m_afterFirstFrame.push_back(std::move(work));
}

void AppState::firstFrameShown() {
    if (m_firstFrameShown)
        return;
    m_firstFrameShown = true;
    for (auto& work : std::exchange(m_afterFirstFrame, {}))
        MainQueue::async(std::move(work));
}

void AppState::finishLaunching() {
    NotificationCenter::defaultCenter().post(kAppDidFinishLaunchingNotification, this);
}

void AppState::becomeActive() {
    if (m_state == State::Active)
        return;
    // Posted while state() still reads Background; a first activation from Inactive skips it.
    if (m_state == State::Background)
        NotificationCenter::defaultCenter().post(kAppWillEnterForegroundNotification, this);
    // The state moves before the post, so observers that ask state() get the new one.
    moveTo(State::Active);
    NotificationCenter::defaultCenter().post(kAppDidBecomeActiveNotification, this);
}

void AppState::resignActive() {
    if (m_state != State::Active)
        return;
    moveTo(State::Inactive);
    NotificationCenter::defaultCenter().post(kAppWillResignActiveNotification, this);
}

void AppState::enterBackground() {
    if (m_state == State::Background)
        return;
    // Active to Background passes through Inactive, so observers get the resign notification first
    // and the background one after it.
    if (m_state == State::Active)
        resignActive();
    moveTo(State::Background);
    NotificationCenter::defaultCenter().post(kAppDidEnterBackgroundNotification, this);
}

void AppState::moveTo(State next) { m_state = next; }

} // namespace platform
