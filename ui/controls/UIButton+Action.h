#pragma once

// A button's one callback for its control events; the callback receives the button.

#include "platform/ui/view/Button.h"

#include <functional>

using ButtonBlock = std::function<void(platform::Button* button)>;

// Keeps the callback as the button's one callback (replacing an earlier one) and makes
// the events run it. Events added by earlier calls run the new callback too.
void addEvents(platform::Button* button, platform::ControlEvents events, ButtonBlock block);
// Runs the button's callback with the sender, if it has one.
void invoke(platform::Button* button, platform::Button* sender);
ButtonBlock btn_block(const platform::Button* button);
