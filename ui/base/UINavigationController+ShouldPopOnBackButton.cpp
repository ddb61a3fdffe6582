#include "ui/base/UINavigationController+ShouldPopOnBackButton.h"

#include "platform/ui/controller/NavigationBar.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/view/Animator.h"

void ovrin_installShouldPopOnBackButton() {
    static const bool installed = [] {
        platform::NavigationController::setBackButtonRefusalHandler(&ovrin_restoreNavigationBarAfterRefusedPop);
        return true;
    }();
    (void)installed;
}

void ovrin_restoreNavigationBarAfterRefusedPop(platform::NavigationController& navigation) {
    for (QWidget* subview : navigation.navigationBar()->subviews()) {
        auto* view = qobject_cast<platform::View*>(subview);
        if (!view || view->alpha() <= 0 || view->alpha() >= 1)
            continue;
        platform::Animator::with(kBackRefusalRestoreMs).alpha(view, 1).start();
    }
}
