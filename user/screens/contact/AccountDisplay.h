#pragma once

#include "user/core/session/OVRINUserNetServicezqv.h"

#include <QString>

namespace account_display {

// A phone or e-mail address as pages show it: a phone "+44 770****0123" (the middle of
// the number hidden), an address as it is.
QString shown(const QString& dest, AccountKind kind);
// Where the user's own codes go (the phone when bound, else the e-mail), as shown.
QString shownOwnCodeDest();

} // namespace account_display
