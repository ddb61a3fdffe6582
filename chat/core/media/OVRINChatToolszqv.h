#pragma once

#include <QImage>
#include <QString>
#include <functional>

// The camera permission test and the default group avatar made of two member photos.
class OVRINChatToolszqv {
public:
    // False when the camera is restricted or denied; true when granted or never decided.
    static bool ovrin_hasPermissionToGetCamera();
    // Fetches the photos of the non-empty addresses, then composes them (a failed one
    // counts as missing); the completion runs on the main thread.
    static void ovrin_createDefaultGroupImageWithImageUrl1(const QString& imageUrl1, const QString& imageUrl2,
                                                           std::function<void(const QImage& image)> completion);
    // A 50 x 50 avatar on the theme's background: the first photo at (3, 3), the second at
    // (14, 14) over it, each a 33-point circle with a 1.2-point border in the background
    // colour; a missing photo is the default avatar. Drawn at the screen scale.
    static QImage ovrin_createDefaultGroupImageWithImage1(const QImage& image1, const QImage& image2);
};
