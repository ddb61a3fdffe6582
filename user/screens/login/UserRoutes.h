#pragma once

#include <QString>

// The router links of the sign-in area.
namespace user_routes {
inline const QString kLogin = QStringLiteral("ovrin://qvx/app/login");
inline const QString kRegister = QStringLiteral("ovrin://qvx/app/login/register");
inline const QString kForgetPassword = QStringLiteral("ovrin://qvx/app/login/forget");
inline const QString kSetPassword = QStringLiteral("ovrin://qvx/app/setpwd");
} // namespace user_routes
