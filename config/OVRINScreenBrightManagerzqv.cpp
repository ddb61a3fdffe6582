#include "config/OVRINScreenBrightManagerzqv.h"

#include "platform/core/AppState.h"

#include <QObject>

OVRINScreenBrightManagerzqv& OVRINScreenBrightManagerzqv::sharedManager() {
    static OVRINScreenBrightManagerzqv* manager = new OVRINScreenBrightManagerzqv;
    return *manager;
}

OVRINScreenBrightManagerzqv::~OVRINScreenBrightManagerzqv() {
    endNotifing();
    platform::AppState::shared().setIdleTimerDisabled(false);
}

void OVRINScreenBrightManagerzqv::startNotifing() {
    if (isWatching())
        return;
    auto& app = platform::AppState::shared();
    m_watch = QObject::connect(&app, &platform::AppState::idleTimerDisabledChanged, &app, [](bool disabled) {
        if (!disabled)
            platform::AppState::shared().setIdleTimerDisabled(true);
    });
}

void OVRINScreenBrightManagerzqv::endNotifing() {
    if (!isWatching())
        return;
    QObject::disconnect(m_watch);
    m_watch = {};
}
