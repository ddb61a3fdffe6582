/*
 * Sends one picture to where a panel tile points, or to the photo album. Platform tiles go
 * straight to SocialShare, the More tile goes through the share sheet on a later turn of the event
 * loop, and saving reports its outcome as a HUD on the page.
 */
#include "surfaces/bases/share/ImageShare.h"

#include "surfaces/bases/share/OVRINShareItemModelzqv.h"
#include "surfaces/bases/share/ShareActivitySheet.h"
#include "config/OVRINBundleExzqv.h"
#include "platform/sdk/SocialShare.h"
#include "platform/ui/controller/ViewController.h"
#include "ui/helpers/CommonKit.h"
#include "ui/state/UIView+Hud.h"

#include <QHash>
#include <QPointer>
#include <QTimer>

namespace image_share {

void shareImage(platform::ViewController* page, unsigned type, const QImage& image) {
    SocialShare::Content content;
    content.type = SocialShare::ContentType::Image;
    switch (OVRINShareType(type)) {
    case OVRINShareType::Facebook:
    case OVRINShareType::Telegram:
    case OVRINShareType::WhatsApp:
    case OVRINShareType::Instagram: {
        // Each case label above has an entry here, so the lookup below finds a platform; a tile
        // added to the cases needs one too, or value() would return a default one.
        static const QHash<unsigned, SocialShare::Platform> platforms{
            {unsigned(OVRINShareType::Facebook), SocialShare::Platform::Facebook},
            {unsigned(OVRINShareType::Telegram), SocialShare::Platform::Telegram},
            {unsigned(OVRINShareType::WhatsApp), SocialShare::Platform::WhatsApp},
            {unsigned(OVRINShareType::Instagram), SocialShare::Platform::Instagram},
        };
        content.image = image;
        SocialShare::shared().share(platforms.value(type), content, {});
        break;
    }
    case OVRINShareType::More: {
        const share_sheet::Items items{CommonKit::ovrin_appName(), QUrl(), image};
        // The zero delay lets the current event finish first. With the page as context the call is
        // dropped if the page is destroyed, and the items are captured by value, so the picture
        // outlives the caller's.
        QTimer::singleShot(0, page, [self = QPointer<platform::ViewController>(page), items] {
            if (self)
                share_sheet::presentActivitySheet(self, items);
        });
        break;
    }
    default:
        break;
    }
}

PhotoAlbumSaveResult saveImage(platform::ViewController* page, const QImage& image) {
    const PhotoAlbumSaveResult saved = photo_album::saveImage(image);
    // On failure the album's own error text is shown as it comes, without a localisation lookup.
    showHUDMessage(page->view(), saved.isSuccess() ? NSLocalizedString(QStringLiteral("Msg_Successful")) : saved.errorDescription);
    return saved;
}

} // namespace image_share
