#include "app/shell/OVRINBannerModelzqv.h"

#include "platform/core/Log.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/image/ImageLoader.h"

#include <QBuffer>
#include <QUrl>

std::optional<OVRINBannerModelzqv> OVRINBannerModelzqv::ovrin_cachedLaunchModel() {
    const QVariantMap stored = platform::UserDefaults::standard().map(kLaunchBannerModelKey);
    if (stored.isEmpty())
        return std::nullopt;
    OVRINBannerModelzqv model;
    model.img = stored.value(QStringLiteral("img")).toString();
    model.link = stored.value(QStringLiteral("link")).toString();
    return model;
}

QImage OVRINBannerModelzqv::cachedImage() {
    const QByteArray data = platform::UserDefaults::standard().data(kLaunchBannerImageKey);
    if (data.isEmpty())
        return {};
    return QImage::fromData(data);
}

void OVRINBannerModelzqv::cache(std::function<void(bool stored)> done) const {
    const OVRINBannerModelzqv banner = *this;
    const QUrl url(img);
    if (!url.isValid() || url.isEmpty()) {
        if (done)
            done(false);
        return;
    }
    platform::ImageLoader::shared().load(url, [banner, done](const platform::ImageLoadResult& result) {
        QByteArray data;
        if (result.isSuccess()) {
            QBuffer buffer(&data);
            buffer.open(QIODevice::WriteOnly);
            result.image.frames.first().save(&buffer, "PNG");
        }
        if (data.isEmpty()) {
            platform::Log::info(QStringLiteral("launch"), QStringLiteral("launch banner picture not loaded; keeping the stored banner"));
            if (done)
                done(false);
            return;
        }
        auto& defaults = platform::UserDefaults::standard();
        defaults.set(kLaunchBannerImageKey, data);
        defaults.set(kLaunchBannerModelKey, QVariantMap{{QStringLiteral("img"), banner.img},
                                                        {QStringLiteral("link"), banner.link}});
        if (done)
            done(true);
    });
}
