#include "foundation/util/UIImage+ChangeColor.h"

#include <cmath>

namespace {
// A component times 255 with the fraction dropped (the tiny allowance keeps 34/255 at 34).
int byteOf(double component) { return int(std::floor(component * 255 + 1e-6)); }
} // namespace

QImage qj_imageWithChangingColor(const QImage& image, const QColor& oldColor, const QColor& newColor) {
    if (image.isNull() || image.hasAlphaChannel())
        return QImage();
    const QColor from = oldColor.toRgb(), to = newColor.toRgb();
    const QRgb target = qRgb(byteOf(from.redF()), byteOf(from.greenF()), byteOf(from.blueF()));
    // The fill shows through where the old colour was masked out; the canvas has no
    // alpha, so a translucent fill lies on black.
    const double a = to.alphaF();
    const QRgb fill = qRgb(int(std::lround(to.red() * a)), int(std::lround(to.green() * a)),
                           int(std::lround(to.blue() * a)));
    QImage out = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((row[x] & 0xffffff) == (target & 0xffffff))
                row[x] = fill;
    }
    out.setDevicePixelRatio(image.devicePixelRatio());
    return out;
}
