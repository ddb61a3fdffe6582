#pragma once

// The panel that tells a user without a live account that a feature unlocks with one, with
// the button that starts opening it, as other subsystems' screens show it (the AI tracking
// lists): made by its registered name (the account screens register it at start-up)
// through the type registry. The panel sizes itself, screen-wide.

#include "platform/ui/view/View.h"

#include <QString>

inline const QString kDemoAccountLockedViewClassName = QStringLiteral("OVRINDemoAccountLockedView");

namespace demo_account_locked {

// A new blurred lock panel, owned by the caller; none while its class is not registered.
platform::View* make();

} // namespace demo_account_locked
