#pragma once

// Edits of the navigation stack a screen is in, made without animation.

#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/View.h"

// Takes the screen out of its navigation stack.
void ovrin_removeCurrentInStack(platform::ViewController* controller);

// Takes every other screen that is a T (or derives from it) out of the screen's stack.
template <class T>
void ovrin_removeClassInStackExceptSelfWithCls(platform::ViewController* controller) {
    platform::NavigationController* nav = controller ? controller->navigationController() : nullptr;
    if (!nav)
        return;
    QList<platform::ViewController::Ptr> kept;
    for (const auto& screen : nav->viewControllers()) {
        if (screen.get() != controller && qobject_cast<T*>(screen.get()))
            continue;
        kept.append(screen);
    }
    nav->setViewControllers(kept, false);
}
