#pragma once

// Drawing vocabulary shared by the image helpers. Images carry their scale as the device
// pixel ratio, so an image's size in points is its pixel size divided by it.
//
// Two kinds of canvas stand in for the phone's: an image context (origin top-left, y
// down, in points at a scale) and a bitmap context (in pixels, origin bottom-left, y up).
// drawBitmap() draws an image the way a bitmap draw does in either: the image's top row
// at the rectangle's greatest y of the current coordinates.

#include <QImage>
#include <QPainter>
#include <QSizeF>
#include <QTransform>

// Orientations of an image, numbered as the phone numbers them. Left, right, left
// mirrored and right mirrored are transposed (width and height swap on display).
enum class UIImageOrientation : int {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
    UpMirrored = 4,
    DownMirrored = 5,
    LeftMirrored = 6,
    RightMirrored = 7,
};
bool isTransposed(UIImageOrientation orientation);

// Interpolation when an image is drawn scaled; None keeps sharp pixels.
enum class InterpolationQuality : int { Default = 0, None = 1, Low = 2, High = 3, Medium = 4 };

// The image's size in points.
QSizeF imageSize(const QImage& image);
// The main screen's scale (pixels per point).
double mainScreenScale();

// A clear image context of the size in points at the scale; null for an empty size.
QImage newImageContext(const QSizeF& points, double scale);
// A clear bitmap context of the pixel size; `like` gives the pixel format (alpha or not).
QImage newBitmapContext(const QSize& pixels, const QImage& like);
// The painter's starting coordinates for a bitmap context: y up from the bottom-left.
void useBitmapCoordinates(QPainter& painter, int height);

void drawBitmap(QPainter& painter, const QRectF& rect, const QImage& image);
void setInterpolationQuality(QPainter& painter, InterpolationQuality quality);

// Keeps the image only inside the path (anti-aliased), in the image's own coordinates.
void clipImageToPath(QImage& image, const QPainterPath& path);
