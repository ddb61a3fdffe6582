#pragma once

// What the live manager asks the live screens to show. The live screens install theirs at
// start-up (ovrin_installLiveHooks); until one is installed nothing shows.

#include "foundation/util/InstalledPresenter.h"

#include <QString>

namespace platform {
class ViewController;
}

class LivePresenter : public InstalledPresenter<LivePresenter> {
public:
    virtual ~LivePresenter() = default;

    // A spinner over the page while a request runs, and its end.
    virtual void showLoading(platform::ViewController* on) = 0;
    virtual void dismissLoading(platform::ViewController* on) = 0;
    // A text over the top-most screen that hides itself.
    virtual void showMessage(const QString& message) = 0;
    // The tip after a column was subscribed to.
    virtual void showSubscribedTip(platform::ViewController* on) = 0;
};
