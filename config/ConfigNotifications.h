#pragma once

#include <QString>

// Posted by the user session at sign-in and sign-out; the configuration reloads on it.
inline const QString kUserLoginStateChangeNotification = QStringLiteral("kUserLoginStateChangeNotification");
// Posted by the user session whenever the signed-in user's information changes; the
// first-screen caches follow the signed-in user on it.
inline const QString kUserInfoChangeNotification = QStringLiteral("kUserInfoChangeNotification");
