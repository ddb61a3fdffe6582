#pragma once

// Rounds chosen corners of a view with a mask. The mask is fixed when set: a view that
// changes size later keeps the old outline until this is called again.

#include "platform/ui/view/View.h"

#include <QRectF>
#include <QSizeF>

// Lays the view out, then masks it with its bounds rounded at the given corners with the
// radii (horizontal, vertical), replacing any earlier mask.
void qj_addRoundedCorners(platform::View* view, platform::Corner corners, const QSizeF& radii);
// The same with the outline built over `viewRect` (view coordinates).
void qj_addRoundedCorners(platform::View* view, platform::Corner corners, const QSizeF& radii, const QRectF& viewRect);

// A rectangle with the given corners rounded (radii limited to half the sides).
QPainterPath roundedCornersPath(const QRectF& rect, platform::Corner corners, const QSizeF& radii);
