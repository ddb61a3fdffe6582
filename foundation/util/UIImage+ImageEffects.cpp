/*
 * Blurs an image, shifts its saturation and lays a tint over it, all through
 * qj_applyBlurWithRadius; the other effect functions call it with fixed settings. The image is
 * redrawn at screen scale, and two buffers of equal size take turns as source and target of three
 * box passes. The result goes over the unblurred image, cut to the mask if there is one, and the
 * tint covers the whole. boxPass and saturate work on raw memory of four bytes a pixel.
 */
#include "foundation/util/UIImage+ImageEffects.h"

#include "foundation/util/ImageDrawing.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace {
QString describe(const QImage& image) {
    const QSizeF size = imageSize(image);
    return QStringLiteral("<image %1 x %2 @%3x>").arg(size.width()).arg(size.height()).arg(image.devicePixelRatio());
}

// One box pass of k x k pixels, edge pixels extended outward, each channel the rounded
// mean of the box: a horizontal sum, then a vertical sum of those sums.
void boxPass(const QImage& in, QImage& out, int k) {
    // k must be odd: the window runs from -r to r, which is 2r + 1 pixels, and that equals k only
    // when k is odd. With k = 39, r is 19.
    const int w = in.width(), h = in.height(), r = k / 2;
    const qint64 area = qint64(k) * k;
    // Row sums are kept unrounded, so rounding happens once per pass, at the final division by the
    // area.
    std::vector<quint32> rows(std::size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const uchar* src = in.constScanLine(y);
        quint32* dst = rows.data() + std::size_t(y) * w * 4;
        for (int c = 0; c < 4; ++c) {
            // The window for x = 0. Positions left of the image count as its first pixel, so a box
            // wider than the image works too.
            quint32 sum = 0;
            for (int i = -r; i <= r; ++i)
                sum += src[std::clamp(i, 0, w - 1) * 4 + c];
            // Each step adds the pixel entering on the right and drops the one leaving on the
            // left, so the cost per pixel does not grow with k.
            for (int x = 0; x < w; ++x) {
                dst[x * 4 + c] = sum;
                sum += src[std::min(x + r + 1, w - 1) * 4 + c];
                sum -= src[std::max(x - r, 0) * 4 + c];
            }
        }
    }
    // One running vertical sum for each channel of each column, started with the window around row
    // 0.
    std::vector<quint64> column(std::size_t(w) * 4, 0);
    for (int i = -r; i <= r; ++i) {
        const quint32* row = rows.data() + std::size_t(std::clamp(i, 0, h - 1)) * w * 4;
        for (int j = 0; j < w * 4; ++j)
            column[j] += row[j];
    }
    // Adding half the area before dividing rounds to the nearest value: with k = 3 the area is 9,
    // and a sum of 14 gives (14 + 4) / 9 = 2.
    for (int y = 0; y < h; ++y) {
        uchar* dst = out.scanLine(y);
        for (int j = 0; j < w * 4; ++j)
            dst[j] = uchar((column[j] + area / 2) / area);
        const quint32* add = rows.data() + std::size_t(std::min(y + r + 1, h - 1)) * w * 4;
        const quint32* drop = rows.data() + std::size_t(std::max(y - r, 0)) * w * 4;
        // When the entering sum is smaller than the leaving one, the unsigned difference wraps
        // round, and the addition wraps it back to the right total.
        for (int j = 0; j < w * 4; ++j)
            column[j] += add[j] - quint64(drop[j]);
    }
}

// The saturation matrix in 8.8 fixed point over premultiplied pixels; rows give each
// output channel from red, green and blue.
void saturate(QImage& image, double s) {
    // Shares of red, green and blue in the brightness. s = 1 is close to the identity, s = 0 gives
    // grey, and a negative s turns hues towards their opposites.
    const double lr = 0.2126, lg = 0.7152, lb = 0.0722;
    const double weights[3][3] = {
        {lr + 0.7873 * s, lg - lg * s, lb - lb * s},   // red
        {lr - lr * s, lg + (1 - lg) * s, lb - lb * s}, // green
        {lr - lr * s, lg - lg * s, lb + (1 - lb) * s}, // blue
    };
    // For s = 1.8 the red row becomes 417, -146, -15. These add up to 256, so the red of a grey
    // pixel stays as it is.
    qint16 fixed[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            fixed[i][j] = qint16(std::round(weights[i][j] * 256));   // half away from zero
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = row[x];
            const int in[3] = {qRed(p), qGreen(p), qBlue(p)};
            const int a = qAlpha(p);
            int outc[3];
            for (int i = 0; i < 3; ++i) {
                // With s = 1.8, an opaque pixel of red 200 alone gives 417 * 200 / 256 = 325,
                // which is then limited to 255.
                const int sum = fixed[i][0] * in[0] + fixed[i][1] * in[1] + fixed[i][2] * in[2];
                // Limited to 0..255, and to the alpha so that the pixel stays premultiplied.
                outc[i] = std::clamp(sum / 256, 0, a);
            }
            row[x] = qRgba(outc[0], outc[1], outc[2], a);
        }
    }
}

// A separate copy on the screen's pixel grid, which the passes may overwrite without touching the
// caller's image.
QImage upright(const QImage& image, const QSizeF& size, double scale) {
    QImage out = newImageContext(size, scale);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), size), image);
    return out;
}

// The mask's grey levels, or its alpha when it has one, as the alpha of a mask image.
QImage alphaMask(const QImage& mask, const QSize& pixels) {
    // Stretched to exactly the blurred image's pixels, whatever the mask's proportions, so the two
    // line up one to one.
    const QImage scaled = mask.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage out(pixels, QImage::Format_ARGB32_Premultiplied);
    const bool useAlpha = scaled.hasAlphaChannel();
    // Just one of the two conversions is made; the other image stays null and is not read.
    const QImage grey = useAlpha ? QImage() : scaled.convertToFormat(QImage::Format_Grayscale8);
    const QImage argb = useAlpha ? scaled.convertToFormat(QImage::Format_ARGB32) : QImage();
    for (int y = 0; y < pixels.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const int level = useAlpha ? qAlpha(reinterpret_cast<const QRgb*>(argb.constScanLine(y))[x])
                                       : grey.constScanLine(y)[x];
            row[x] = qRgba(0, 0, 0, level);   // black: the same premultiplied or not
        }
    }
    return out;
}

QColor grey(double white, double alpha) { return QColor::fromRgbF(float(white), float(white), float(white), float(alpha)); }
} // namespace

int qj_blurBoxSize(double blurRadius, double scale) {
    // Radius 10 at scale 2 gives floor(37.6 + 0.5) = 38, which is even and becomes 39, so that the
    // box has a centre pixel.
    int k = int(std::floor(blurRadius * scale * 3.0 * std::sqrt(2 * M_PI) / 4 + 0.5));
    if (k % 2 == 0)
        ++k;
    return k;
}

QImage qj_applyLightEffect(const QImage& image) { return qj_applyBlurWithRadius(image, 17, grey(0.3, 0.5), 1.8, {}); }
QImage qj_applyExtraLightEffect(const QImage& image) {
    return qj_applyBlurWithRadius(image, 20, grey(0.97, 0.82), 1.8, {});
}
QImage qj_applyDarkEffect(const QImage& image) { return qj_applyBlurWithRadius(image, 20, grey(0.11, 0.73), 1.8, {}); }
QImage qj_applyBlurEffectWithColor(const QImage& image, const QColor& tintColor) {
    return qj_applyBlurWithRadius(image, 15, tintColor, 1.8, {});
}
QImage qj_applyTintEffectWithColor(const QImage& image, const QColor& tintColor) {
    // The colour's own alpha is replaced, not multiplied. An invalid colour is passed on as it is,
    // and the tint is then left out.
    QColor effect = tintColor;
    if (effect.isValid())
        effect.setAlphaF(0.6f);
    return qj_applyBlurWithRadius(image, 10, effect, -1.0, {});
}

QImage qj_applyBlurWithRadius(const QImage& image, double blurRadius, const QColor& tintColor,
                              double saturationDeltaFactor, const std::optional<QImage>& maskImage) {
    const QSizeF size = imageSize(image);
    if (image.isNull()) {
        platform::Log::error(QStringLiteral("image"),
                             QStringLiteral("*** error: image must be backed by a CGImage: %1").arg(describe(image)));
        return QImage();
    }
    if (size.width() < 1 || size.height() < 1) {
        platform::Log::error(QStringLiteral("image"),
                             QStringLiteral("*** error: invalid size: (%1 x %2). Both dimensions must be >= 1: %3")
                                 .arg(size.width(), 0, 'f', 2)
                                 .arg(size.height(), 0, 'f', 2)
                                 .arg(describe(image)));
        return QImage();
    }
    // No mask and a null mask differ: the first lets the blur show everywhere, the second is an
    // error.
    if (maskImage && maskImage->isNull()) {
        platform::Log::error(QStringLiteral("image"), QStringLiteral("*** error: maskImage must be backed by a CGImage: %1")
                                                          .arg(describe(*maskImage)));
        return QImage();
    }
    const double scale = mainScreenScale();
    const bool hasBlur = blurRadius > FLT_EPSILON;
    const bool hasSaturationChange = std::fabs(saturationDeltaFactor - 1.0) > FLT_EPSILON;

    QImage effect;
    if (hasBlur) {
        QImage input = upright(image, size, scale);
        QImage output(input.size(), QImage::Format_ARGB32_Premultiplied);
        output.setDevicePixelRatio(scale);
        const int k = qj_blurBoxSize(blurRadius, scale);
        // The odd number of passes leaves the result in output; after the first pass, input is
        // only scratch space.
        boxPass(input, output, k);
        boxPass(output, input, k);
        boxPass(input, output, k);
        if (hasSaturationChange)
            saturate(output, saturationDeltaFactor);
        effect = output;
    }

    QImage out = newImageContext(size, scale);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF rect(QPointF(0, 0), size);
    // The sharp image goes first, so it shows through wherever the mask holds the blur back.
    painter.drawImage(rect, image);
    if (hasBlur) {
        if (maskImage) {
            QImage masked = effect;
            QPainter maskPainter(&masked);
            // Multiplies the blur by the mask's alpha: 255 keeps it, 0 removes it, 128 leaves
            // about half.
            maskPainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            maskPainter.drawImage(QPointF(0, 0), [&] {
                QImage m = alphaMask(*maskImage, effect.size());
                // The mask needs the same pixel ratio as the buffer it is drawn on, or it would
                // cover a different area.
                m.setDevicePixelRatio(scale);
                return m;
            }());
            // Painting has to be finished before this image serves as a source itself.
            maskPainter.end();
            painter.drawImage(rect, masked);
        } else {
            painter.drawImage(rect, effect);
        }
    }
    if (tintColor.isValid())
        painter.fillRect(rect, tintColor);
    return out;
}
