#pragma once

#include "foundation/network/OVRINResponseResultzqv.h"

#include <functional>

namespace platform {
class ViewController;
}

// What the leverage screens share when the user changes the leverage.
namespace leverage_change {

// A refused change: code 634 as an alert with the server's message, any other failure as
// the server's message over the page.
void showRefusal(platform::ViewController& page, const OVRINResponseResultzqv& result);
// Asks for the current account's open positions (the page's loading indicator is up) and
// takes the indicator away on the answer: with a position open, the warning that offers
// the Trade tab; with none, proceed; a failed answer ends silently.
void checkNoOpenPositions(platform::ViewController& page, std::function<void()> proceed);

} // namespace leverage_change
