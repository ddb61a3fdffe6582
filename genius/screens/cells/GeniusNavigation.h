#pragma once

// Pages the copy-trading screens open beyond their own.

#include <QString>

namespace platform {
class NavigationController;
class ViewController;
} // namespace platform

namespace genius_navigation {

// Pushes the genius's profile page (registered by the genius profile screens; nothing
// happens while none is registered), the tab bar hidden.
void pushGeniusProfile(platform::NavigationController* navigation, const QString& geniusId);
// The navigation controller a page pushes on: that of its host when it has one, else its
// own.
platform::NavigationController* navigationOf(platform::ViewController* host, platform::ViewController* page);

} // namespace genius_navigation
