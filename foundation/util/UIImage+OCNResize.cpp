/*
 * Checks the orientation and works out target sizes; the redrawing itself is left to
 * qj_resizedImageToSize.
 */
#include "foundation/util/UIImage+OCNResize.h"

#include "foundation/util/UIImage+Alpha_Resize_RoundedCorner.h"
#include "platform/core/Log.h"

#include <cmath>

QImage ocn_resizedImageToSize(const QImage& image, const QSizeF& size, UIImageOrientation orientation) {
    // A cast can give the enum a value outside its named ones, hence the check on the number.
    const int value = int(orientation);
    if (value < 0 || value > 7) {
        platform::Log::error(QStringLiteral("image"), QStringLiteral("Invalid image orientation"));
        return QImage();
    }
    return qj_resizedImageToSize(image, size, orientation);
}

QImage ocn_resizedImageToFitInSize(const QImage& image, const QSizeF& boundingSize, bool scaleIfSmaller,
                                   UIImageOrientation orientation) {
    const double W = image.width(), H = image.height();
    if (W <= 0 || H <= 0)
        return QImage();
    // Swapped to match the stored, unturned width and height.
    const QSizeF bounds = isTransposed(orientation) ? boundingSize.transposed() : boundingSize;
    const double bw = bounds.width(), bh = bounds.height();
    // 300 x 200 into 150 x 150: the width ratio 0.5 is below 0.75, so the target is 150 x 100.
    QSizeF target;
    if (!scaleIfSmaller && W < bw && H < bh)
        target = QSizeF(W, H);
    else if (bw / W < bh / H)
        target = QSizeF(bw, std::floor(float(H * bw / W)));
    else
        target = QSizeF(std::floor(float(W * bh / H)), bh);
    return ocn_resizedImageToSize(image, target, orientation);
}
