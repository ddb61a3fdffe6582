#pragma once

#include <QString>

// Whether the user hides money figures behind "****": one setting for every capital and
// account card. A change is announced with "kAmountSecurityChangedNotification" (no
// object, no user info); every card follows it.
inline const QString kAmountSecurityKey = QStringLiteral("kAmountSecurityKey");
inline const QString kAmountSecurityChangedNotification = QStringLiteral("kAmountSecurityChangedNotification");
inline const QString kMaskedAmount = QStringLiteral("****");

namespace amount_security {

// A missing setting reads as shown.
bool isHidden();
// Stores the setting and announces it.
void setHidden(bool hidden);

} // namespace amount_security
