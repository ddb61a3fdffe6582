#pragma once

// What the UI kit asks of the layers above it, which the app installs at start-up: the
// router, the live customer chat and the login page. Until installed, links are refused
// (logged, answered false), the chat is only logged and no login page is made.

#include "platform/ui/controller/ViewController.h"
#include "platform/ui/view/View.h"

#include <QString>
#include <QVariantMap>
#include <functional>

struct KitHooks {
    // Opens a router link from the controller (none: the top screen) with the parameters
    // as its query; true when a route was found.
    std::function<bool(const QString& url, platform::ViewController* from, const QVariantMap& parms)> openURL;
    // Presents the live customer chat started with the customer-service entry's info.
    std::function<void(const QString& info)> showLiveChat;
    // A new login page that runs the callback when it is destroyed (after it was closed).
    std::function<platform::ViewController::Ptr(std::function<void()> deallocBlock)> makeLoginController;

    static KitHooks& shared();

    static bool openURLString(const QString& url, platform::ViewController* from, const QVariantMap& parms = {});
    static void presentLiveChat(const QString& info);
    static platform::ViewController::Ptr loginController(std::function<void()> deallocBlock);
};
