#pragma once

// Resizing that honours the orientation the image was taken in (see ImageDrawing.h).

#include "foundation/util/ImageDrawing.h"

#include <QImage>
#include <QSizeF>

// Redrawn upright into `size` (points) at the image's scale; the image itself when its
// pixel size already equals `size`. An orientation outside the eight is a mistake of the
// caller: "Invalid image orientation" goes to the log and the result is null.
QImage ocn_resizedImageToSize(const QImage& image, const QSizeF& size,
                              UIImageOrientation orientation = UIImageOrientation::Up);
// Fitted into the bounding size, keeping the aspect ratio; never enlarged unless
// `scaleIfSmaller` is set.
QImage ocn_resizedImageToFitInSize(const QImage& image, const QSizeF& boundingSize, bool scaleIfSmaller,
                                   UIImageOrientation orientation = UIImageOrientation::Up);
