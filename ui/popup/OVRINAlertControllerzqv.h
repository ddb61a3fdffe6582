/*
 * Holds a pop-up in portrait by giving the three orientation questions matching answers: no
 * rotation, a portrait mask and portrait at presentation. The presentation itself is inherited;
 * OVRINBaseAlertSheetViewzqv makes a new presenter each time it presents.
 */
#pragma once

// The kit's presenter of pop-ups: the alert presentation, portrait only.

#include "platform/ui/view/View.h"
#include "platform/ui/overlay/AlertPresentationController.h"

class OVRINAlertControllerzqv : public platform::AlertPresentationController {
    Q_OBJECT
public:
    using platform::AlertPresentationController::AlertPresentationController;

    bool shouldAutorotate() const override { return false; }
    int supportedInterfaceOrientations() const override { return platform::OrientationMask::Portrait; }
    platform::InterfaceOrientation preferredInterfaceOrientationForPresentation() const override {
        return platform::InterfaceOrientation::Portrait;
    }
};
