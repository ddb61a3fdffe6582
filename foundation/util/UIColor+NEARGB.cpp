#include "foundation/util/UIColor+NEARGB.h"

NEARGBChannels getRGBA(const QColor& color) {
    if (!color.isValid())
        return {};
    // 16-bit channel x 255 / 65535 is exact for colours made from bytes.
    const QRgba64 c = color.toRgb().rgba64();
    return {c.red() * 255.0 / 65535.0, c.green() * 255.0 / 65535.0, c.blue() * 255.0 / 65535.0,
            c.alpha() * 255.0 / 65535.0};
}
