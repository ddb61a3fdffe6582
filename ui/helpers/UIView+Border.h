#pragma once

// A dashed outline over the view's bounds at the time of the call: added once the view
// has its final size (a view not laid out yet gets a zero frame that shows nothing).

#include "platform/ui/view/Layer.h"
#include "platform/ui/view/View.h"

#include <QColor>
#include <QList>

// A shape layer beneath everything else in the view: the bounds as a rectangle rounded by
// the radius, stroked in the colour with the width and dash pattern (painted length, gap,
// ...), filled with the fill colour. Each call adds one more layer.
platform::ShapeLayer* makeDashBorder(platform::View* view, const QColor& borderColor, const QColor& fillColor,
                                     double cornerRadius, double borderWidth, const QList<double>& lineDashPattern);
