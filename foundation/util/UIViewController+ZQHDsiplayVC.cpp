#include "foundation/util/UIViewController+ZQHDsiplayVC.h"

#include "platform/ui/controller/TabBarController.h"
#include "platform/ui/controller/Window.h"

using platform::NavigationController;
using platform::TabBarController;
using platform::ViewController;

NavigationController* qj_navigationController(ViewController* controller) {
    if (!controller)
        return nullptr;
    if (auto* navigation = qobject_cast<NavigationController*>(controller))
        return navigation;
    return controller->navigationController();
}

ViewController* qj_topViewController(ViewController* controller) {
    if (auto* navigation = qobject_cast<NavigationController*>(controller))
        return qj_topViewController(navigation->topViewController());
    if (auto* tabs = qobject_cast<TabBarController*>(controller))
        return qj_topViewController(tabs->selectedViewController());
    return controller;
}

ViewController* qj_topViewController() {
    ViewController* controller = qj_topViewController(qj_appRootViewController());
    while (controller) {
        ViewController* presented = controller->presentedViewController();
        if (!presented)
            break;
        controller = qj_topViewController(presented);
    }
    return controller;
}

ViewController* qj_appRootViewController() {
    platform::Window* window = platform::Window::keyWindow();
    return window ? window->rootViewController().get() : nullptr;
}

NavigationController* qj_appTabSelectNavController() {
    auto* tabs = qobject_cast<TabBarController*>(qj_appRootViewController());
    return tabs ? qobject_cast<NavigationController*>(tabs->selectedViewController()) : nullptr;
}
