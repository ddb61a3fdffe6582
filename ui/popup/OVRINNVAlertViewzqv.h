#pragma once

// The presenter's stock alert (title, message, its buttons) shown straight from a page,
// outside the app-wide alert group: it fades in centred or rises as a sheet, and a tap
// on the dimmed backdrop closes it. A button closes it first and then runs its handler.

#include "platform/ui/overlay/AlertView.h"
#include "ui/popup/OVRINAlertControllerzqv.h"

namespace platform {
class ViewController;
}

class OVRINNVAlertViewzqv : public platform::AlertView {
    Q_OBJECT
public:
    using platform::AlertView::AlertView;

    // Takes the view out of any parent and presents it, animated, from the controller in
    // the style given (alert: centred, action sheet: along the bottom edge). The
    // presenter owns the view from then on; a page that refuses the presentation (it is
    // presenting already) drops it. Without a controller nothing happens and the view
    // stays the caller's.
    void ovrin_qzr_showInController(platform::ViewController* controller,
                                    platform::AlertPresentationController::Style preferredStyle);
};
