#pragma once

// Alpha, cropping, resizing, thumbnails and rounded corners. Sizes are in pixels unless
// marked as points; results drawn from the image's own pixels have scale 1 (their size in
// points equals their pixel size). Images here are upright unless an orientation is given:
// `orientation` stands for the orientation the image was taken in.

#include "foundation/util/ImageDrawing.h"

#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QSizeF>

// How an image is scaled into bounds.
enum class ImageContentMode : qint64 { ScaleToFill = 0, ScaleAspectFit = 1, ScaleAspectFill = 2 };

bool qj_hasAlpha(const QImage& image);
// The image itself when it has alpha; otherwise a copy with premultiplied alpha.
QImage qj_imageWithAlpha(const QImage& image);
// That part of the pixels (clipped to the image), upright, scale 1; null when empty.
QImage qj_croppedImage(const QImage& image, const QRect& bounds);
// That part given in points; the image's scale and orientation are kept.
QImage qj_cropImageSupportRetinaWith(const QImage& image, const QRectF& rect);
// The image inside a transparent frame of `borderSize` on every side.
QImage qj_transparentBorderImage(const QImage& image, unsigned borderSize);
// The image clipped to a rounded rectangle inset by `borderSize`, corners of `cornerSize`.
QImage qj_roundedCornerImage(const QImage& image, int cornerSize, int borderSize);
// A square thumbnail: filled into thumbnailSize x thumbnailSize, centred crop, optional
// transparent border, rounded corners.
QImage qj_thumbnailImage(const QImage& image, int thumbnailSize, unsigned borderSize, unsigned cornerRadius,
                         InterpolationQuality quality);
// The image redrawn upright at the new size.
QImage qj_resizedImage(const QImage& image, const QSizeF& newSize, InterpolationQuality quality,
                       UIImageOrientation orientation = UIImageOrientation::Up);
// Scaled to fit (aspect fit) or fill (aspect fill) the bounds (points). Any other mode is
// a mistake of the caller: "Unsupported content mode: <mode>" goes to the log and the
// result is null.
QImage qj_resizedImageWithContentMode(const QImage& image, ImageContentMode contentMode, const QSizeF& bounds,
                                      InterpolationQuality quality,
                                      UIImageOrientation orientation = UIImageOrientation::Up);
// Redrawn into `size` (points) for the given orientation, at the image's scale; the image
// itself when its pixel size already equals `size`. Unknown orientations draw as up.
QImage qj_resizedImageToSize(const QImage& image, const QSizeF& size, UIImageOrientation orientation);
// The image drawn into `size` (points) at the main screen's scale.
QImage qj_imageWithImage(const QImage& image, const QSizeF& size);
// The image drawn into `size` (points) clipped to a rounded rectangle whose corner radius
// is the width, at most half the shorter side: a square size gives a round image.
QImage qj_imageWithCorner(const QImage& image, const QSizeF& size);

// A greyscale mask: black, white inside the rectangle inset by `borderSize`.
QImage newBorderMask(unsigned borderSize, const QSize& size);
// Adds a rounded rectangle whose corners have radius ovalWidth across and ovalHeight up
// and down; a plain rectangle when either is 0.
void addRoundedRectToPath(QPainterPath& path, const QRectF& rect, double ovalWidth, double ovalHeight);
// The common redraw step: a bitmap of `newSize` (made integral), the transform applied,
// the image drawn into the transposed rectangle when `transpose` is set.
QImage resizedImage(const QImage& image, const QSizeF& newSize, const QTransform& transform, bool transpose,
                    InterpolationQuality quality);
// The transform that turns a bitmap of that orientation upright in a canvas of `newSize`.
QTransform transformForOrientation(const QSizeF& newSize, UIImageOrientation orientation);
