#include "app/shell/OVRINShellHooks.h"

#include "platform/core/Log.h"

OVRINShellHooks& OVRINShellHooks::shared() {
    static OVRINShellHooks hooks;
    return hooks;
}

void OVRINShellHooks::run(const std::function<void()>& hook, const char* what) {
    if (hook)
        hook();
    else
        platform::Log::debug(QStringLiteral("shell"), QStringLiteral("%1: not installed").arg(QLatin1String(what)));
}

bool OVRINShellHooks::signedIn() {
    const auto& h = shared().isLogin;
    return h && h();
}

bool OVRINShellHooks::hasAccount() {
    const auto& h = shared().hasTradeAccount;
    return h && h();
}

std::optional<OVRINCurrentTradeAccount> OVRINShellHooks::currentAccount() {
    const auto& h = shared().currentTradeAccount;
    return h ? h() : std::nullopt;
}

void OVRINShellHooks::observeAccountChanges(QObject* owner, std::function<void()> changed) {
    if (const auto& h = shared().observeCurrentAccount)
        h(owner, std::move(changed));
}
