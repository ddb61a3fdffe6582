/*
 * Turns a text into a QR picture in stages, each handing its image to the next. The text becomes
 * one pixel a module, is enlarged without smoothing, is recoloured unless it is to be plain black
 * on white, and gets the centre picture if one is given. Each stage either passes the completion
 * on or calls it, so a path that returns early must call it too. Rounding an image's corners is
 * separate from this chain.
 */
#include "foundation/util/UIImage+NEAQRCode.h"

#include "foundation/util/UIColor+NEARGB.h"
#include "foundation/util/ImageDrawing.h"
#include "foundation/util/UIImage+Alpha_Resize_RoundedCorner.h"
#include "platform/ui/image/QrCodeModule.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <optional>

namespace {
// One quiet module around the symbol, as the phone's generator gives.
constexpr int kQuietZone = 1;

// Null when there is no encoder or the encoder gives no symbol; the caller then hands a null image
// to the completion.
QImage moduleImage(const QString& message) {
    platform::QrCodeModule* encoder = platform::qrCodeModule();
    if (!encoder)
        return {};
    const std::optional<platform::QrSymbol> symbol = encoder->encode(message.toUtf8());
    if (!symbol)
        return {};
    // A symbol 25 modules wide gives an image of 27 x 27 pixels.
    const int width = symbol->width + 2 * kQuietZone;
    QImage image(width, width, QImage::Format_Grayscale8);
    image.fill(255);
    // The fill has already made the border and the light modules white, so only dark ones are
    // written, shifted by the border.
    for (int y = 0; y < symbol->width; ++y) {
        uchar* row = image.scanLine(y + kQuietZone);
        for (int x = 0; x < symbol->width; ++x)
            if (symbol->dark.at(qsizetype(y) * symbol->width + x))
                row[x + kQuietZone] = 0;
    }
    return image;
}

// Calling an empty std::function throws, so a missing completion is skipped.
void deliver(const NEAQRCodeCompletion& completion, const QImage& image) {
    if (completion)
        completion(image);
}
} // namespace

void gd_QRCodeImageWithQRCodeImageSize(double size, const QColor& qrCodeImageColor, const QColor& qrCodeBgImageColor,
                                       const QImage& centerImage, const QString& codeMessage,
                                       const NEAQRCodeCompletion& completion) {
    const QImage code = moduleImage(codeMessage);
    if (code.isNull()) {
        deliver(completion, QImage());
        return;
    }
    createNonInterpolatedUIImageFormCIImage(code, size, qrCodeImageColor, qrCodeBgImageColor, centerImage, completion);
}

void createNonInterpolatedUIImageFormCIImage(const QImage& code, double size, const QColor& color,
                                             const QColor& bgColor, const QImage& centerImage,
                                             const NEAQRCodeCompletion& completion) {
    if (code.isNull()) {
        deliver(completion, QImage());
        return;
    }
    size = size <= 256 ? 256 : size >= 800 ? 800 : size;
    // The smaller factor wins, so a code that is not square still fits within the size on both
    // sides.
    const double scale = std::min(size / code.width(), size / code.height());
    // Fractions dropped; the small allowance keeps 33 x (256 / 33) at 256.
    const int width = int(std::floor(code.width() * scale + 1e-9));
    const int height = int(std::floor(code.height() * scale + 1e-9));
    const QImage grey = code.convertToFormat(QImage::Format_Grayscale8);
    QImage sharp(width, height, QImage::Format_Grayscale8);
    // Nearest module for every pixel: sharp blocks, no smoothing.
    for (int y = 0; y < height; ++y) {
        // Samples at the pixel's centre. For 33 modules at 256 the scale is about 7.76: row 7
        // reads 7.5 / 7.76, module 0, and row 8 reads module 1. The limit guards the last module
        // against rounding.
        const uchar* src = grey.constScanLine(std::min(grey.height() - 1, int((y + 0.5) / scale)));
        uchar* dst = sharp.scanLine(y);
        for (int x = 0; x < width; ++x)
            dst[x] = src[std::min(grey.width() - 1, int((x + 0.5) / scale))];
    }

    const NEARGBChannels qr = getRGBA(color), bg = getRGBA(bgColor);
    // An invalid colour does not count as black or white here, so it takes the painting path,
    // which puts in the defaults.
    const bool blackOnWhite = color.isValid() && bgColor.isValid() && qr.red == 0 && qr.green == 0 && qr.blue == 0 &&
                              qr.alpha == 255 && bg.red == 255 && bg.green == 255 && bg.blue == 255 && bg.alpha == 255;
    if (!blackOnWhite) {
        imageBlackToTransparent(sharp, color, bgColor, centerImage, completion);
        return;
    }
    if (!centerImage.isNull())
        addSubImage(sharp, centerImage, completion);
    else
        deliver(completion, sharp);
}

void imageBlackToTransparent(const QImage& image, const QColor& color, const QColor& bgColor,
                             const QImage& centerImage, const NEAQRCodeCompletion& completion) {
    const NEARGBChannels qr = getRGBA(color.isValid() ? color : QColor(Qt::black));
    const NEARGBChannels bg = getRGBA(bgColor.isValid() ? bgColor : QColor(Qt::white));
    // Plain values, not premultiplied, as Format_ARGB32 expects.
    const QRgb dark = qRgba(int(qr.red), int(qr.green), int(qr.blue), int(qr.alpha));
    const QRgb light = qRgba(int(bg.red), int(bg.green), int(bg.blue), int(bg.alpha));
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    QImage out(source.size(), QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        // The mask strips the alpha byte, which is 0xff in Format_RGB32 and would put every pixel
        // above the threshold. With equal channels this compares grey levels: 0x989898 (152) is
        // dark, 0x999999 (153) is light.
        for (int x = 0; x < source.width(); ++x)
            dst[x] = (src[x] & 0xffffff) < 0x999999 ? dark : light;
    }
    if (!centerImage.isNull())
        addSubImage(out, centerImage, completion);
    else
        deliver(completion, out);
}

void addSubImage(const QImage& image, const QImage& sub, const NEAQRCodeCompletion& completion) {
    const QSizeF codeSize = imageSize(image), subSize = imageSize(sub);
    const int W = int(codeSize.width()), H = int(codeSize.height());
    const int w = int(subSize.width()), h = int(subSize.height());
    QImage out(W, H, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined memory, which would show through a translucent code.
    out.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is handed over.
        QPainter painter(&out);
        painter.drawImage(QRect(0, 0, W, H), image);
        // A code 256 wide and a picture 60 wide put the left edge at 98. A picture larger than the
        // code gets a negative offset and loses its edges.
        painter.drawImage(QRect((W - w) / 2, (H - h) / 2, w, h), sub);
    }
    deliver(completion, out);
}

QImage roundedCornerImageWithCornerRadius(const QImage& image, double radius) {
    if (image.isNull())
        return {};
    const QSizeF size = imageSize(image);
    const double shorter = std::min(size.width(), size.height());
    if (radius < 0)
        radius = 0;
    else if (radius > shorter)
        radius = shorter / 2;
    // Nothing above half the shorter side gets past this: on 100 x 60, radii of 40 and 80 both end
    // as 30.
    radius = std::min(radius, shorter / 2);
    QImage out = qj_imageWithImage(image, size);
    if (out.isNull())
        return out;
    QPainterPath clip;
    clip.addRoundedRect(QRectF(QPointF(0, 0), size), radius, radius);
    clipImageToPath(out, clip);
    return out;
}
