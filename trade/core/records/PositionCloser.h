#pragma once

// Closing an open position as other subsystems' screens ask for it (the watch list's
// position rows): the trade screens give their close at start-up, the one that checks the
// session and the account, shows the loading indicator, logs the close and may show the
// profit alert; before that nothing is closed.

#include "foundation/network/OVRINResponseResultzqv.h"
#include "trade/core/records/OVRINTradePositionModelzqv.h"

#include <QString>
#include <functional>

namespace platform {
class ViewController;
}

namespace position_closer {

using Completion = std::function<void(const OVRINResponseResultzqv& result)>;
// Closes `lots` of the position (empty: all of it) from the controller (none: the top
// screen); answers whether the request went out, and only then calls the completion.
using Closer = std::function<bool(const OVRINTradePositionModelPtr& position, const QString& lots,
                                  platform::ViewController* controller, Completion completion)>;

void setCloser(Closer closer);

// False, with nothing sent, while no close is given or when the close refused before
// sending (signed out: the sign-in page opened; no usable account).
bool close(const OVRINTradePositionModelPtr& position, const QString& lots, platform::ViewController* controller,
           Completion completion);

} // namespace position_closer
