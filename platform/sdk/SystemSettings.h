#pragma once

#include <functional>

// The app's page of the phone's Settings app, opened through the platform's open-settings
// address: here a page over the app with the notification permission's switch, which
// changes LocalNotifier's authorization as the user's choice there would.
class SystemSettings {
public:
    // Whether the open-settings address can be opened: yes while a window shows.
    static bool canOpenAppSettings();
    // Shows the page over the top screen; nothing when it cannot be opened.
    static void openAppSettings();
    // What opening does instead of the page (tests); an empty one restores the page.
    static void setOpener(std::function<void()> opener);
};
