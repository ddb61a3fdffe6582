#pragma once

// What a picture draws, apart from its colours: where its light strokes lie, at a size of
// its own. Two icons that draw the same thing in different colours have the same shape.

#include <QImage>

namespace testing_support {

inline QImage lightShapeOf(const QImage& picture, int size = 32) {
    const QImage scaled = picture.convertToFormat(QImage::Format_ARGB32).scaled(size, size, Qt::IgnoreAspectRatio,
                                                                                Qt::SmoothTransformation);
    QImage shape(size, size, QImage::Format_Grayscale8);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QColor colour = scaled.pixelColor(x, y);
            shape.setPixel(x, y, colour.alpha() > 128 && colour.lightness() > 200 ? 0xFFFFFFFF : 0xFF000000);
        }
    return shape;
}

} // namespace testing_support
