#pragma once

#include "platform/core/ModelFields.h"

#include <QImage>
#include <QString>
#include <functional>
#include <optional>

inline const QString kLaunchBannerModelKey = QStringLiteral("kLaunchBannerModelKey");
// The address of the launch banner's picture in the image cache.
inline const QString kLaunchBannerImageKey = QStringLiteral("kLaunchBannerImageKey");

// A banner of the server's banner lists: its picture and the router or web address it
// opens. The launch advertisement is the last "START" banner, cached for the next launch.
struct OVRINBannerModelzqv {
    QString img;
    QString link;
    OVRIN_MODEL(OVRINBannerModelzqv, OVRIN_FIELD(img), OVRIN_FIELD(link))

    // The cached launch banner, or none.
    static std::optional<OVRINBannerModelzqv> ovrin_cachedLaunchModel();
    // The cached launch banner's picture, read from the image cache's files; null when
    // none was stored or the file is gone.
    static QImage cachedImage();
    // The same picture through the image loader, never downloaded: `done` (optional) gets it
    // at once when the loader holds it decoded, else once decoded away from the main thread
    // (a launch asks for it as its first screen is made, so it decodes meanwhile); a null picture
    // when none was stored or the file is gone.
    static void loadCachedImage(std::function<void(const QImage& picture)> done);
    // The cached picture as the launch advertisement shows it on this screen: filled into
    // the portrait screen at its pixel ratio, cut to it, kept beside the picture when the
    // banner was cached. It reads back at once, as its first frame is made; null when none
    // was kept for this screen.
    static QImage cachedScreenImage();

    // Caches this banner as the launch advertisement: downloads its picture into the image
    // cache and, once it arrived, stores the banner and the picture's address together
    // (user defaults hold addresses only, never pictures). When the download fails the
    // stored banner stays as it was, picture and link alike, so a link never sits beside
    // another banner's picture. `done` (optional) tells whether it was stored. The picture
    // for this screen (cachedScreenImage) is made from it away from the main thread when
    // none is kept yet.
    void cache(std::function<void(bool stored)> done = {}) const;
};
