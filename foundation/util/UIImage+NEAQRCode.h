#pragma once

// QR code images: a text (invite link, share link, wallet address) as a square code in
// two colours, with an optional picture in its centre. Error correction level M. The
// completion receives the image before the call returns; when the text cannot be encoded
// (an empty text, say) it receives a null image.

#include <QColor>
#include <QImage>
#include <QString>
#include <functional>

using NEAQRCodeCompletion = std::function<void(const QImage&)>;

// `size` is the edge in pixels, kept between 256 and 800. Opaque black on opaque white
// gives the greyscale code itself; any other pair is painted pixel by pixel.
void gd_QRCodeImageWithQRCodeImageSize(double size, const QColor& qrCodeImageColor, const QColor& qrCodeBgImageColor,
                                       const QImage& centerImage, const QString& codeMessage,
                                       const NEAQRCodeCompletion& completion);

// The steps behind it, open to callers that hold a raw code image (one pixel a module,
// dark modules on a light ground).
void createNonInterpolatedUIImageFormCIImage(const QImage& code, double size, const QColor& color,
                                             const QColor& bgColor, const QImage& centerImage,
                                             const NEAQRCodeCompletion& completion);
// Every pixel darker than grey level 153 takes `color` (invalid: black), the others
// `bgColor` (invalid: white).
void imageBlackToTransparent(const QImage& image, const QColor& color, const QColor& bgColor,
                             const QImage& centerImage, const NEAQRCodeCompletion& completion);
// Draws `sub` in the middle of `image` at its own size.
void addSubImage(const QImage& image, const QImage& sub, const NEAQRCodeCompletion& completion);

// A copy clipped to a rounded rectangle at the screen's scale; a radius above the shorter
// side gives a capsule or circle, a negative one square corners.
QImage roundedCornerImageWithCornerRadius(const QImage& image, double radius);
