#pragma once

// Picture helpers of the chat: screen-fitted pictures, the bubble outline and bubble-shaped
// pictures, centred overlays and the first frame of a video.

#include <QImage>
#include <QPainterPath>
#include <QSizeF>
#include <QString>
#include <optional>

// The size simpleImage() redraws a picture to: a landscape picture (wider than high) gets
// the screen's shorter side as width, any other the screen's longer side as height, the
// other side scaled to match.
QSizeF handleImage(const QSizeF& size);
// The picture redrawn at handleImage() of its size into an opaque bitmap at the screen scale.
QImage simpleImage(const QImage& image);
// The chat bubble's outline for a picture of the size: a rounded rectangle (radius 6) 6
// narrower than the size and an arrow on the sender's side (right for the sender), its tip
// at y 18; filled with the even-odd rule.
QPainterPath getBezierPath(bool isSender, const QSizeF& imageSize);
// The picture stretched to the size, drawn into a transparent bitmap at the screen scale
// and clipped by the bubble outline.
QImage ovrin_makeArrowImageWithSize(const QSizeF& size, const QImage& image, bool isSender);
// A bitmap of the background's size (scale 1): the background, the overlay at its own size
// centred on it.
QImage addImage(const QImage& overlay, const QImage& background);
// The same with the overlay drawn at a quarter of the background's width and height.
QImage addImage2(const QImage& overlay, const QImage& background);
// The first frame of the video at the path with its extension replaced by "mp4"; none when
// no frame can be read.
std::optional<QImage> ovrin_videoFramerateWithPath(const QString& path);
