/*
 * Replaces the whole root tab bar with a newly built one when a language or rise/fall colour
 * notification arrives. The new root is made first, with its tab already selected, then handed to
 * a shared delayed step that covers the key window, installs the root and may push the settings
 * page. The language path also resets the configuration before building; the colour path does not.
 * The two follow methods attach their observers once per process.
 */
#include "shell/OVRINAppHandlerzqv.h"

#include "config/OVRINFrontConfigManagerzqv.h"
#include "config/OVRINGeneralConfigSettingzqv.h"
#include "config/OVRINRunInfozqv.h"
#include "shell/OVRINRootViewControllerzqv.h"
#include "market/core/manager/OVRINQuotationManagerzqv.h"
#include "market/screens/quotes/OVRINQuotationSettingViewControllerzqv.h"
#include "rewards/core/bonus/OVRINCommonIntroducerManagerzqv.h"
#include "user/screens/settings/OVRINLanguageSettingViewControllerzqv.h"
#include "platform/core/NotificationCenter.h"
#include "foundation/network/OVRINNetworkConfig.h"
#include "platform/core/MainQueue.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/controller/Window.h"
#include "ui/state/UIView+Hud.h"

#include <QPointer>

namespace {

// Shows the new tab bar after the loading overlay; pushes the settings page over the
// selected tab when asked.
void replaceRootLater(const std::shared_ptr<OVRINRootViewControllerzqv>& root, bool pushSettings) {
    platform::Window* window = platform::Window::keyWindow();
    if (!window)
        return;
    showHUDLoading(window);
    QPointer<platform::Window> target(window);
    // The shared pointer in both lambdas keeps the new root alive until the window takes it. The
    // window is held weakly: if it goes away during the delay, nothing is installed and the root
    // is released.
    platform::MainQueue::async([root, pushSettings, target] {
        platform::MainQueue::after(OVRINAppHandlerzqv::kRebuildDelay, [root, pushSettings, target] {
            if (!target)
                return;
            target->setRootViewController(root);
            if (pushSettings) {
                // The push needs the selected tab to be a navigation controller; with another kind
                // the new tab bar appears without the settings page.
                auto* nav = qobject_cast<platform::NavigationController*>(root->selectedViewController());
                if (nav) {
                    auto settings = OVRINRootViewControllerzqv::pageOfClass(QStringLiteral("OVRINSettingViewControllerzqv"),
                                                                            QStringLiteral("Settings"));
                    settings->setHidesBottomBarWhenPushed(true);
                    if (platform::ViewController* top = nav->topViewController())
                        top->navigationItem()->setTitle(QString());
                    // Pushed without animation and before the overlay is dismissed, so the
                    // settings page is in place when the overlay goes.
                    nav->pushViewController(settings, false);
                }
            }
            dismissHUDLoading(target);
        });
    });
}

} // namespace

void OVRINAppHandlerzqv::reset() {
    OVRINRunInfozqv::sharedManager().reset();
    OVRINGeneralConfigSettingzqv::reset();
    OVRINNetworkConfig::resetGeneralDeviceInfoHeaderFiled();
    OVRINQuotationManagerzqv::sharedInstance().reset();
    // The pages built next register new introducer strips.
    OVRINCommonIntroducerManagerzqv::reset();
}

void OVRINAppHandlerzqv::ovrin_onChangeAppLanguage() {
    // The reset has to precede the new root: the root's pages register their introducer strips as
    // they are built, and a reset after that would act on the new ones.
    reset();
    OVRINFrontConfigManagerzqv::sharedManager().config();
    auto root = std::make_shared<OVRINRootViewControllerzqv>();
    // The last tab is the one the settings page is pushed on; with five tabs this is index 4.
    root->setSelectedIndex(int(root->viewControllers().size()) - 1);
    replaceRootLater(root, true);
}

void OVRINAppHandlerzqv::ovrin_onChangeAppRiseFallColor(bool fromMarkets) {
    auto root = std::make_shared<OVRINRootViewControllerzqv>();
    // One flag decides both the tab and the push: a change made on Markets returns there with
    // nothing pushed, another lands on the Me tab with settings over it.
    root->ovrin_selectWithTabItemTag(fromMarkets ? OVRINRootViewControllerzqv::kTagMarkets
                                                 : OVRINRootViewControllerzqv::kTagMe);
    replaceRootLater(root, !fromMarkets);
}

void OVRINAppHandlerzqv::followLanguageChanges() {
    static bool following = false;
    // A second observer would rebuild the root twice for each change, so repeated calls stop here.
    if (following)
        return;
    following = true;
    platform::NotificationCenter::defaultCenter().addObserver(
        nullptr, kAppLanguageChangedNotification, [](const platform::Notification&) { ovrin_onChangeAppLanguage(); });
}

void OVRINAppHandlerzqv::followRiseFallColorChanges() {
    static bool following = false;
    if (following)
        return;
    following = true;
    platform::NotificationCenter::defaultCenter().addObserver(
        nullptr, kQuotationRiseFallColorChangedNotification, [](const platform::Notification& n) {
        // A notification without "fromMarkets" reads as false and takes the settings route.
        ovrin_onChangeAppRiseFallColor(n.userInfo.value(QStringLiteral("fromMarkets")).toBool());
    });
}
