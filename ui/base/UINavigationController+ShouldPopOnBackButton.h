#pragma once

// The back-button veto of every navigation controller of the app. A screen keeps itself
// on a tap of the back button by answering false from navigationShouldPopOnBackButton()
// and then does its own leave logic (a web page goes back in its history, a form asks
// before leaving); a screen that does not answer is popped, animated, as usual. Popping
// by code never asks. After a refusal, bar subviews left partly transparent come back to
// full opacity.

namespace platform {
class NavigationController;
}

// How long the bar's subviews take to return to full opacity.
inline constexpr int kBackRefusalRestoreMs = 250;

// Installs the handling for all navigation controllers; later calls change nothing.
void ovrin_installShouldPopOnBackButton();
// What follows a refused back-button tap: every subview of the bar whose alpha lies
// strictly between 0 and 1 is animated back to 1.
void ovrin_restoreNavigationBarAfterRefusedPop(platform::NavigationController& navigation);
