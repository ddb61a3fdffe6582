#pragma once

// The app's animated loading picture ("loading.gif" of the resources), played over the
// given cycle; no frames when the picture is not shipped.

#include "platform/ui/image/AnimatedImage.h"

platform::AnimatedImage ovrin_loadingPicture(int cycleMs);
