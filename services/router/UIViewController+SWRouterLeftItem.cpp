/*
 * Gives a presented navigation stack a way out. The check is made once, at the call, so the
 * controller must already sit in its navigation controller, and that one must already be
 * presented.
 */
#include "services/router/UIViewController+SWRouterLeftItem.h"

#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/view/View.h"

#include <QPointer>

void ovrin_zqh_addLeftCloseBarButtonForPresentinNavigation(platform::ViewController* controller) {
    if (!controller)
        return;
    platform::NavigationController* nav = controller->navigationController();
    if (!nav || !nav->presentingViewController())
        return;
    // The guarded pointer turns a tap into nothing if the navigation controller has been destroyed
    // by then.
    QPointer<platform::NavigationController> weakNav(nav);
    controller->navigationItem()->setLeftBarButtonItem(
        new platform::BarButtonItem(platform::BarButtonItem::SystemItem::Done, [weakNav] {
            if (weakNav)
                weakNav->dismissViewController(true);
        }));
}
