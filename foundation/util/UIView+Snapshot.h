#pragma once

// Views rendered into images at the main screen's scale, for sharing.

#include <QImage>
#include <QRectF>

class QWidget;

// The view and its subviews over its bounds; an opaque view gives an image without alpha.
QImage qj_snapshot(QWidget* view);
// The part of the view (and its subviews) inside the rectangle of its own coordinates,
// after pending layout is done; null for an empty rectangle.
QImage qj_screenshotWithRect(QWidget* view, const QRectF& rect);
