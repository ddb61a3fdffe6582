#pragma once

// Linear gradients beneath everything else in a view, at a fixed frame. Every gradient
// starts at the frame's top-left corner; the style gives the direction:
//   1  top to bottom
//   2  top-left to bottom-right
//   any other value  left to right
// Each call adds one more layer; it does not follow later size changes.

#include "platform/ui/view/Layer.h"
#include "platform/ui/view/View.h"

#include <QColor>
#include <QList>
#include <QRectF>

// From the first colour to the second, stops at 0 and 1.
platform::GradientLayer* addGradientLayerWithFrame(platform::View* view, const QRectF& frame, qint64 style,
                                                   const QColor& color1, const QColor& color2);
// With the given stop locations (0 to 1) and colours.
platform::GradientLayer* addGradientLayerWithFrame(platform::View* view, const QRectF& frame, qint64 style,
                                                   const QList<double>& locations, const QList<QColor>& colors);
