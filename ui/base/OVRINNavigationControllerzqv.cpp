#include "ui/base/OVRINNavigationControllerzqv.h"

QList<platform::ViewController::Ptr> OVRINNavigationControllerzqv::popToRootViewController(bool animated) {
    const QList<Ptr> stack = viewControllers();
    if (animated && !stack.isEmpty())
        stack.last()->setHidesBottomBarWhenPushed(false);
    return platform::NavigationController::popToRootViewController(animated);
}
