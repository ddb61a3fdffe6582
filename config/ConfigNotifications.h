#pragma once

#include <QString>

// Posted by the user session at sign-in and sign-out; the configuration reloads on it.
inline const QString kUserLoginStateChangeNotification = QStringLiteral("kUserLoginStateChangeNotification");
