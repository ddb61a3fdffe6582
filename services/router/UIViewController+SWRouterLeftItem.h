#pragma once

namespace platform {
class ViewController;
}

// When the controller's navigation controller is presented, puts a Done item on the left
// of the controller's navigation bar that dismisses the navigation controller, animated;
// otherwise does nothing.
void ovrin_zqh_addLeftCloseBarButtonForPresentinNavigation(platform::ViewController* controller);
