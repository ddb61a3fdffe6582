#pragma once

#include <QImage>

// The image with `overlay` drawn over it, stretched to its size. Drawn at the image's own
// scale when that is above 1.5, else at scale 1.
QImage qj_overlayWith(const QImage& image, const QImage& overlay);
