#pragma once

#include <QVariantMap>

namespace funding_account {

// The parameters with `accountId` of the user's live account in front (the given ones win):
// money is paid into and out of the live account whichever account is current, the demo
// account holding none. Without a live account the parameters go without it and the server
// answers for the user's accounts.
QVariantMap liveAccountWithParms(const QVariantMap& parms);

} // namespace funding_account
