#include "ui/base/UIViewController+Jump.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINRunInfozqv.h"
#include "platform/core/ExternalApps.h"
#include "platform/ui/controller/NavigationController.h"
#include "ui/base/KitHooks.h"
#include "ui/helpers/CommonKit.h"
#include "ui/popup/OVRINAlertViewzqv.h"

#include <QUrl>

namespace {
// The type of the live customer chat in the customer-service list.
constexpr qint64 kLiveChatServiceType = 8;

// The router percent-encodes what it joins into the link; values go to it as they are.
QString orEmpty(const QString& value) { return value.isNull() ? QString(QLatin1String("")) : value; }
} // namespace

void ovrin_gotoWebViewController(platform::ViewController* controller, const QString& url, const QString& title) {
    const QString link = QStringLiteral("tradix") + QStringLiteral("://") + QStringLiteral("qvx") +
                         QStringLiteral("/app/browser");
    KitHooks::openURLString(link, controller, {{QStringLiteral("url"), orEmpty(url)},
                                               {QStringLiteral("title"), orEmpty(title)}});
}

void ovrin_gotoDefaultCustomServiceController(platform::ViewController* controller) {
    Q_UNUSED(controller);
    KitHooks::openURLString(QStringLiteral("ovrin://qvx/app/service"), nullptr);
}

void gotoLiveChat(platform::ViewController* controller) {
    Q_UNUSED(controller);
    auto& runInfo = OVRINRunInfozqv::sharedManager();
    if (const auto service = runInfo.ovrin_serviceModelWithType(kLiveChatServiceType)) {
        KitHooks::presentLiveChat(service->info);
        return;
    }
    runInfo.syncServiceList();
}

void ovrin_jumpToLoginControllerAndCloseBlock(platform::ViewController* controller, std::function<void()> closeBlock) {
    platform::ViewController::Ptr login = KitHooks::loginController(std::move(closeBlock));
    platform::NavigationController* nav = controller ? controller->navigationController() : nullptr;
    // Without a stack to push on, the page is let go at once and its callback runs.
    if (login && nav)
        nav->pushViewController(login, true);
}

bool kit::openAppOrWebLink(const QString& appLink, const QString& webLink, const QString& name,
                           platform::ViewController* controller) {
    auto& apps = platform::ExternalApps::shared();
    for (const QString& link : {appLink, webLink}) {
        const QUrl url(link);
        if (!link.isEmpty() && apps.canOpenURL(url) && apps.openURL(url))
            return true;
    }
    auto* alert = OVRINAlertViewzqv::viewWithTitle(
        QString(), QString(NSLocalizedString(QStringLiteral("Service_App_Missing"))).replace(QStringLiteral("%@"), name),
        {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_IKnow")), 1)});
    alert->showAlertViewStyleOnParentController(controller ? controller : CommonKit::currentViewController());
    return false;
}
