#pragma once

// A drop shadow for a rounded view: a companion view with the host's background colour
// and corner radius sits directly below it, pinned to its edges, and casts the shadow
// (offset (0, 3), radius 5) that the host's own rounded clipping would cut off.

#include "platform/ui/view/View.h"

#include <QColor>

// Nothing happens unless the view has a superview and a background colour and a valid
// colour is given. Every call adds one more companion.
void qj_setCornerAndShadow(platform::View* view, const QColor& color);
// The same with the shadow at the given opacity.
void qj_setCornerAndShadow(platform::View* view, const QColor& color, double opacity);
