#pragma once

#include <QString>

namespace demo_expiry {

// How the demo account's remaining time reads (expiry in ms since 1970, now from the
// app's clock): empty from 15 days on; whole days while more than 2 days remain; whole
// hours (at least 1) down to the end; then the expired text. The short forms are the
// one-line notice's.
QString expiryText(double expireTimeMs, bool shortForm);

} // namespace demo_expiry
