#include "config/ConfigHooks.h"

#include "platform/core/Log.h"

ConfigHooks& ConfigHooks::shared() {
    static ConfigHooks hooks;
    return hooks;
}

bool ConfigHooks::currentIsLogin() {
    const auto& h = shared();
    return h.isLogin && h.isLogin();
}

QString ConfigHooks::currentUserId() {
    const auto& h = shared();
    return h.userId ? h.userId() : QString();
}

bool ConfigHooks::currentAutoFollowFlag() {
    const auto& h = shared();
    return currentIsLogin() && h.autoFollowFlag && h.autoFollowFlag();
}

void ConfigHooks::showTopMessage(const QString& text) {
    const auto& h = shared();
    if (h.showMessage)
        h.showMessage(text);
    else
        platform::Log::info(QStringLiteral("config"), text);
}
