#pragma once

#include <QColor>
#include <QImage>

// The image's shape in the colour: the colour stays where the image has coverage, in
// proportion to its alpha (icons in a theme colour). At the main screen's scale.
// An invalid colour gives the image itself.
QImage qj_imageTintedWithColor(const QImage& image, const QColor& color);
// With a fraction above 0 the image's own pixels are mixed back in at that opacity.
QImage qj_imageTintedWithColor(const QImage& image, const QColor& color, double fraction);
