#pragma once

// A button that shows a grey spinner in place of its content while it is disabled, when
// asked to. Buttons not asked to are enabled and disabled as usual.

#include "platform/ui/view/Button.h"

namespace platform {
class ActivityIndicator;
}

// With true, a button disabled now shows the spinner at once, an enabled one from its
// next disabling. The spinner is made on first need and reused; its disabled look (no
// title, clear image and background image) stays on the button.
void setShowLoadingWhenDisabled(platform::Button* button, bool show);
bool isShowLoadingWhenDisabled(const platform::Button* button);
// The button's spinner, once made.
platform::ActivityIndicator* loadingIndicatorOf(const platform::Button* button);
