#pragma once

// How any screen opens the app's standard destinations without knowing how they are
// built: the in-app web page, the customer service, the live customer chat and the login
// page. They go through the router and the hooks of KitHooks.

#include "platform/ui/controller/ViewController.h"
#include "platform/ui/view/View.h"

#include <functional>

// Opens the in-app browser route from the screen with the address and title, each
// percent-encoded ("" when missing).
void ovrin_gotoWebViewController(platform::ViewController* controller, const QString& url, const QString& title);
// Opens the customer-service page from the top screen.
void ovrin_gotoDefaultCustomServiceController(platform::ViewController* controller);
// Opens the live customer chat with the service entry of type 8; before the service list
// has arrived it only asks for the list again.
void gotoLiveChat(platform::ViewController* controller);
// Pushes, animated, a login page that runs the callback once it has been closed.
void ovrin_jumpToLoginControllerAndCloseBlock(platform::ViewController* controller, std::function<void()> closeBlock);

namespace kit {
// Hands the app link to the app on the device that takes it, else the web link to what takes
// that; when nothing does, tells the user over the screen (or the top screen) that the app of
// the name is not installed. True when a link was opened.
bool openAppOrWebLink(const QString& appLink, const QString& webLink, const QString& name,
                      platform::ViewController* controller);
} // namespace kit
