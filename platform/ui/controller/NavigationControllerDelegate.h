#pragma once

#include <memory>

namespace platform {

class NavigationController;
class TransitionAnimator;
class ViewController;

enum class NavigationOperation { None, Push, Pop };

// Optional answers and notices of a navigation controller's delegate.
class NavigationControllerDelegate {
public:
    virtual ~NavigationControllerDelegate() = default;
    virtual void navigationControllerWillShow(NavigationController& navigation, ViewController* controller,
                                              bool animated) {
        (void)navigation, (void)controller, (void)animated;
    }
    virtual void navigationControllerDidShow(NavigationController& navigation, ViewController* controller,
                                             bool animated) {
        (void)navigation, (void)controller, (void)animated;
    }
    // A custom transition for an animated push or pop; none gives the standard slide.
    virtual std::shared_ptr<TransitionAnimator> animatorForOperation(NavigationController& navigation,
                                                                     NavigationOperation operation,
                                                                     ViewController* from, ViewController* to) {
        (void)navigation, (void)operation, (void)from, (void)to;
        return nullptr;
    }
};

} // namespace platform
