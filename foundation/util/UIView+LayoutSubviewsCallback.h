#pragma once

// A per-view function called with the view after each of its layout passes (after its
// constraints are resolved and its subviews placed). Every View runs it; a view without
// one only pays the test for it.

#include "platform/ui/view/View.h"

#include <functional>

using LayoutSubviewsCallback = std::function<void(platform::View*)>;

// The view's callback; empty when it has none.
LayoutSubviewsCallback layoutSubviewsCallback(const platform::View* view);
// Replaces the view's callback (an empty one removes it); it lives with the view.
void setLayoutSubviewsCallback(platform::View* view, LayoutSubviewsCallback callback);
