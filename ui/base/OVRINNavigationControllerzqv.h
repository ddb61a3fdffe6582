#pragma once

// The navigation controller of each root tab and of a few presented pages: portrait only;
// an animated pop to the root lets a tab bar hidden by the top screen come back with it.

#include "platform/ui/view/View.h"
#include "platform/ui/controller/NavigationController.h"

class OVRINNavigationControllerzqv : public platform::NavigationController {
    Q_OBJECT
public:
    using platform::NavigationController::NavigationController;

    QList<Ptr> popToRootViewController(bool animated) override;
};
