#pragma once

#include <QString>

// The key, "_" and the signed-in user's id ("UNLOGIN" when nobody is signed in): user
// defaults kept per user.
QString appendUserID(const QString& key);
