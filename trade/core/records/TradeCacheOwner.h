#pragma once

#include <QString>

namespace trade_cache {

// Who a trade list is loaded for: the signed-in user and the current trading account
// ("<user id>/<account id>"); empty while either is missing. A list's reply is shown and
// cached only while its owner is still the current one.
QString currentOwner();

} // namespace trade_cache
