#include "ui/base/KitHooks.h"

#include "platform/core/Log.h"

KitHooks& KitHooks::shared() {
    static KitHooks hooks;
    return hooks;
}

bool KitHooks::openURLString(const QString& url, platform::ViewController* from, const QVariantMap& parms) {
    const auto& open = shared().openURL;
    if (!open) {
        platform::Log::warn(QStringLiteral("ui"), QStringLiteral("no router to open %1").arg(url));
        return false;
    }
    return open(url, from, parms);
}

void KitHooks::presentLiveChat(const QString& info) {
    const auto& show = shared().showLiveChat;
    if (!show) {
        platform::Log::warn(QStringLiteral("ui"), QStringLiteral("no live chat to show"));
        return;
    }
    show(info);
}

platform::ViewController::Ptr KitHooks::loginController(std::function<void()> deallocBlock) {
    const auto& make = shared().makeLoginController;
    if (!make) {
        platform::Log::warn(QStringLiteral("ui"), QStringLiteral("no login page to show"));
        return nullptr;
    }
    return make(std::move(deallocBlock));
}
