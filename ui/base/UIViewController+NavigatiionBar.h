#pragma once

// A screen's own navigation bar inside its view. Setting a bar puts it into the
// controller's view (the caller lays it out) and takes the bar set before away; setting
// the same bar again changes nothing.

#include "ui/base/OVRINRMNavigationBarzqv.h"

namespace platform {
class ViewController;
}

void setRm_navgationBar(platform::ViewController* controller, OVRINRMNavigationBarzqv* bar);
// The bar last set, or null.
OVRINRMNavigationBarzqv* rm_navgationBar(const platform::ViewController* controller);
