#pragma once

#include <QString>

// Posted by the user session at sign-in and sign-out; the configuration reloads on it.
inline const QString kUserLoginStateChangeNotification = QStringLiteral("kUserLoginStateChangeNotification");
// Posted by the user session whenever the current user's information is replaced (sign-in,
// refresh, sign-out); the market socket's per-user topic follows it.
inline const QString kUserInfoChangeNotification = QStringLiteral("kUserInfoChangeNotification");
