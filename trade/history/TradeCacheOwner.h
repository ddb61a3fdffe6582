#pragma once

#include <QString>

namespace trade_cache {

// Whose trade lists the first-screen caches hold: the signed-in user and the current
// trading account ("<user id>/<account id>"); empty while either is missing.
QString currentOwner();

} // namespace trade_cache
