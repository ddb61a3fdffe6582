#pragma once

#include <QString>
#include <functional>

// What the configuration asks of the layers above it: the user session and the short
// notice over the top page. The session and the UI kit install these at start-up; until
// then nobody is signed in and notices go to the log.
struct ConfigHooks {
    std::function<bool()> isLogin;
    std::function<QString()> userId;          // the signed-in user's id; empty when signed out
    std::function<bool()> autoFollowFlag;     // the signed-in user's automatic following
    std::function<void(const QString&)> showMessage;

    static ConfigHooks& shared();

    static bool currentIsLogin();
    static QString currentUserId();
    static bool currentAutoFollowFlag();
    static void showTopMessage(const QString& text);
};
