#pragma once

#include "platform/core/ModelFields.h"

#include <QImage>
#include <QString>
#include <functional>
#include <optional>

inline const QString kLaunchBannerModelKey = QStringLiteral("kLaunchBannerModelKey");
inline const QString kLaunchBannerImageKey = QStringLiteral("kLaunchBannerImageKey");

// A banner of the server's banner lists: its picture and the router or web address it
// opens. The launch advertisement is the last "START" banner, cached for the next launch.
struct OVRINBannerModelzqv {
    QString img;
    QString link;
    OVRIN_MODEL(OVRINBannerModelzqv, OVRIN_FIELD(img), OVRIN_FIELD(link))

    // The cached launch banner, or none.
    static std::optional<OVRINBannerModelzqv> ovrin_cachedLaunchModel();
    // The cached launch banner's picture; null when none was stored.
    static QImage cachedImage();

    // Caches this banner as the launch advertisement: downloads its picture and, once it
    // arrived, stores the banner and the picture together. When the download fails the
    // stored banner stays as it was, picture and link alike, so a link never sits beside
    // another banner's picture. `done` (optional) tells whether it was stored.
    void cache(std::function<void(bool stored)> done = {}) const;
};
