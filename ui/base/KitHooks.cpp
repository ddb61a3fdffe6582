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

platform::ViewController::Ptr KitHooks::shareLinkController(const QString& title, const QImage& image,
                                                            const QString& link, std::function<void()> completion) {
    const auto& make = shared().makeShareLinkController;
    if (!make) {
        platform::Log::warn(QStringLiteral("ui"), QStringLiteral("no link-share page to show"));
        return nullptr;
    }
    return make(title, image, link, std::move(completion));
}

platform::ViewController::Ptr KitHooks::shareSnapController(platform::View* snapView, double saveButtonRightMargin) {
    const auto& make = shared().makeShareSnapController;
    if (!make) {
        platform::Log::warn(QStringLiteral("ui"), QStringLiteral("no snapshot-share page to show"));
        return nullptr;
    }
    return make(snapView, saveButtonRightMargin);
}

void KitHooks::startQuickTranscation(const QString& symbolCode, OrderSide side, const QString& lots,
                                     const QString& takeProfit, const QString& stopLoss, bool pending,
                                     const QString& version) {
    const auto& start = shared().quickTranscation;
    if (!start) {
        platform::Log::warn(QStringLiteral("ui"), QStringLiteral("no order entry for %1").arg(symbolCode));
        return;
    }
    start(symbolCode, side, lots, takeProfit, stopLoss, pending, version);
}
