#pragma once

// What a symbol page does about the floating price windows it can be parked in: coming
// into view it drops the other parked pages from its stack and shows the hidden windows;
// going away it shows them again; and its back button shrinks it into its own window.

#include "market/core/model/OVRINSymbolModelzqv.h"

#include <QString>
#include <functional>

namespace platform {
class ViewController;
}

namespace floating_target {

void pageDidAppear(platform::ViewController& page);
void pageDidDisappear();
// False when the page was shrunk into its window instead of popped.
bool pageShouldPopOnBack(platform::ViewController& page, const QString& symbolCode);

// The floating-window action of a symbol page: parks the page in a new window of the
// symbol (signed-in users only; `signIn` runs otherwise), or closes the symbol's window;
// either way the page shrinks out of its stack into the window.
void toggleWindow(platform::ViewController& page, const OVRINSymbolModelzqv& symbol, bool signedIn,
                  const std::function<void()>& signIn);

} // namespace floating_target
