#pragma once

#include <QColor>
#include <QImage>

// The image with every pixel of exactly `oldColor` (red, green and blue, 0 to 255) painted
// in `newColor`, at the image's scale. Only opaque bitmaps can be colour-masked: an image
// with an alpha channel gives null.
QImage qj_imageWithChangingColor(const QImage& image, const QColor& oldColor, const QColor& newColor);
