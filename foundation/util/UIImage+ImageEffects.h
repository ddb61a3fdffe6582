#pragma once

// Frosted-glass effects: a blur (three box passes, close to a gaussian), a saturation
// change and a tint on top, at the main screen's scale.

#include <QColor>
#include <QImage>
#include <optional>

QImage qj_applyLightEffect(const QImage& image);        // radius 17, white 0.3 at 0.5, saturation 1.8
QImage qj_applyExtraLightEffect(const QImage& image);   // radius 20, white 0.97 at 0.82, saturation 1.8
QImage qj_applyDarkEffect(const QImage& image);         // radius 20, white 0.11 at 0.73, saturation 1.8
QImage qj_applyBlurEffectWithColor(const QImage& image, const QColor& tintColor);   // radius 15, saturation 1.8
// Radius 10, the colour at alpha 0.6, saturation -1.
QImage qj_applyTintEffectWithColor(const QImage& image, const QColor& tintColor);

// Blur radius in points; an invalid tint colour is none; a mask's grey levels (or its
// alpha, when it has one) decide where the blurred image shows. Null, with a line in the
// log, for an image smaller than 1 x 1 point, a null image or a null mask.
QImage qj_applyBlurWithRadius(const QImage& image, double blurRadius, const QColor& tintColor,
                              double saturationDeltaFactor, const std::optional<QImage>& maskImage);

// The box width of the blur for a radius in points at a scale: always odd.
int qj_blurBoxSize(double blurRadius, double scale);
