#include "ui/helpers/UIViewController+Stack.h"

#include "platform/core/MainQueue.h"

void ovrin_removeCurrentInStack(platform::ViewController* controller) {
    platform::NavigationController* nav = controller ? controller->navigationController() : nullptr;
    if (!nav)
        return;
    QList<platform::ViewController::Ptr> kept;
    platform::ViewController::Ptr removed;
    for (const auto& screen : nav->viewControllers()) {
        if (screen.get() == controller)
            removed = screen;
        else
            kept.append(screen);
    }
    nav->setViewControllers(kept, false);
    // The screen usually removes itself from one of its own handlers: it is let go only
    // once that handler has returned.
    if (removed)
        platform::MainQueue::async([removed] {});
}
