#pragma once

// Drop shadows on any view. The shadow's outline is the view's bounds at the time of the
// call (a plain rectangle), so callers add it once the view has its final size.

#include "platform/ui/view/View.h"

#include <QColor>
#include <QPointF>

// The view stops clipping and casts a shadow of the colour, blur radius, offset and
// opacity (0 to 1) around its current bounds.
void ovrin_makeShadowWithColor(platform::View* view, const QColor& color, double radius, const QPointF& offset,
                               double opacity);
// The same; the second argument is the shadow's blur radius (the outline stays square).
void ovrin_makeShadowWithShadowColor(platform::View* view, const QColor& color, double cornerRadius,
                                     const QPointF& offset, double opacity);
// A new view with the view's frame and background colour, rounded by the radius and
// casting the shadow, placed directly below the view in its superview (when it has one).
// Returns the new view, placed or not; the caller owns it when it was not placed.
platform::View* ovrin_makeBottomShadowWithColor(platform::View* view, const QColor& color, double radius,
                                                const QPointF& offset, double opacity);
