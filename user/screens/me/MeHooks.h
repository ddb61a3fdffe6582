#pragma once

// What the Me page needs of the trading screens, which the shell installs: the
// trading-account card at the top of the signed-in list.

#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/View.h"

#include <functional>

struct MeHooks {
    // A new account card pushing on the stack; it calls heightChanged after it has rebuilt
    // and resized itself. None until installed: the list then has no card.
    std::function<platform::View*(platform::NavigationController* nav, std::function<void()> heightChanged)>
        makeAccountCard;

    static MeHooks& shared() {
        static MeHooks hooks;
        return hooks;
    }
};
