#include "ui/popup/OVRINNVAlertViewzqv.h"

#include "platform/ui/controller/ViewController.h"

#include <memory>

void OVRINNVAlertViewzqv::ovrin_qzr_showInController(platform::ViewController* controller,
                                                     platform::AlertPresentationController::Style preferredStyle) {
    if (!controller)
        return;
    setParent(nullptr);
    auto presenter = std::make_shared<OVRINAlertControllerzqv>(
        this, preferredStyle, platform::AlertPresentationController::TransitionStyle::Fade);
    presenter->setBackgroundTapDismissalEnabled(true);
    // A refused presentation releases the presenter, and this view with it, on return.
    controller->presentViewController(presenter, true);
}
