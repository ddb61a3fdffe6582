#pragma once

// Finding controllers: the navigation controller of a screen, the screen on top of a
// container, the root of the key window and the top visible screen.

#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/ViewController.h"

// The controller itself when it is a navigation controller; else its navigation
// controller, or null.
platform::NavigationController* qj_navigationController(platform::ViewController* controller);
// A navigation controller's top screen, a tab bar controller's selected screen (each
// narrowed the same way again); any other controller is itself.
platform::ViewController* qj_topViewController(platform::ViewController* controller);
// The top visible screen: the key window's root narrowed as above, then, while it
// presents another controller, that controller narrowed again. Null without a key window.
platform::ViewController* qj_topViewController();
// The root controller of the key window, or null.
platform::ViewController* qj_appRootViewController();
// The selected tab's navigation controller when the root is a tab bar controller whose
// selected screen is one; otherwise null.
platform::NavigationController* qj_appTabSelectNavController();
