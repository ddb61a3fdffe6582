#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

// The colour of the pixel at the point (pixels, top-left origin, fractions dropped), with
// premultiplication undone; Qt::transparent for a fully transparent pixel; an invalid
// colour outside the bitmap.
QColor colorAtPixel(const QImage& image, const QPointF& point);
