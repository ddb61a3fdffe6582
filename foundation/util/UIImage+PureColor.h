#pragma once

#include <QColor>
#include <QImage>
#include <QSizeF>

// An image of 3 x 3 points at the main screen's scale, filled with the colour: the
// backgrounds of bars, buttons and separators.
QImage qj_imageWithPureColor(const QColor& color);
// The same at the given size in points.
QImage qj_imageWithPureColor(const QColor& color, const QSizeF& size);
