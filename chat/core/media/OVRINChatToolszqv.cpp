/*
 * Answers whether the camera may be used and draws a group avatar from two member photos. The
 * drawing takes either ready images or web addresses; the address version loads both, counts them
 * down in a shared record and then calls the image version. A photo that is missing or fails to
 * load is replaced by the default avatar, so completion still gets a picture.
 */
#include "chat/core/media/OVRINChatToolszqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/core/DeviceProfile.h"
#include "platform/media/MediaPermissions.h"
#include "platform/ui/image/ImageLoader.h"
#include "platform/ui/image/Images.h"

#include <QPainter>
#include <QPainterPath>
#include <QUrl>
#include <memory>

namespace {

constexpr double kGroupAvatarSide = 50;
constexpr double kGroupPhotoSide = 33;
constexpr double kGroupPhotoBorder = 1.2;

void drawGroupPhoto(QPainter& painter, const QImage& photo, const QPointF& at, const QColor& border) {
    const QRectF frame(at, QSizeF(kGroupPhotoSide, kGroupPhotoSide));
    QPainterPath circle;
    circle.addEllipse(frame);
    // The clip must be undone before the ring is drawn, or the circle's edge would cut into the
    // ring's antialiased rim.
    painter.save();
    painter.setClipPath(circle);
    painter.drawImage(frame, photo.isNull() ? platform::Images::named(QStringLiteral("qzr_avatar_default")) : photo);
    painter.restore();
    QPen pen(border, kGroupPhotoBorder);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A pen paints half its width to each side of the line, so the ellipse is pulled in by 0.6 to
    // keep the 1.2 ring inside the 33 x 33 frame.
    painter.drawEllipse(frame.adjusted(kGroupPhotoBorder / 2, kGroupPhotoBorder / 2, -kGroupPhotoBorder / 2,
                                       -kGroupPhotoBorder / 2));
}

} // namespace

bool OVRINChatToolszqv::ovrin_hasPermissionToGetCamera() {
    const platform::MediaAuthorization state =
        platform::MediaPermissions::authorization(platform::MediaPermissions::Device::Camera);
    // Any state but these two counts as permission, so true does not prove that the user has
    // agreed.
    return state != platform::MediaAuthorization::Denied && state != platform::MediaAuthorization::Restricted;
}

QImage OVRINChatToolszqv::ovrin_createDefaultGroupImageWithImage1(const QImage& image1, const QImage& image2) {
    const double scale = platform::DeviceProfile::current().scale;
    const int pixels = qRound(kGroupAvatarSide * scale);
    QImage canvas(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, the painter works in points: at scale 2 the canvas has 100 pixels a side
    // but is still drawn on as 50 x 50.
    canvas.setDevicePixelRatio(scale);
    const QColor background = OVRINThemeManagerzqv::sharedManager().backgroundColor;
    canvas.fill(background);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    drawGroupPhoto(painter, image1, QPointF(3, 3), background);
    // Drawn second so that it lies over the first, its ring in the background colour parting the
    // two. The photos cover 3 to 36 and 14 to 47, which leaves 3 points free at both ends of the
    // 50.
    drawGroupPhoto(painter, image2, QPointF(14, 14), background);
    return canvas;
}

void OVRINChatToolszqv::ovrin_createDefaultGroupImageWithImageUrl1(const QString& imageUrl1, const QString& imageUrl2,
                                                                   std::function<void(const QImage& image)> completion) {
    // Held by shared pointer because the callbacks can outlive this call. The counter is a plain
    // int, so the loads must report on one thread.
    struct Pending {
        QImage first;
        QImage second;
        int waiting = 0;
        std::function<void(const QImage&)> completion;
    };
    auto pending = std::make_shared<Pending>();
    pending->completion = std::move(completion);
    const auto finishOne = [pending] {
        if (--pending->waiting == 0 && pending->completion)
            pending->completion(ovrin_createDefaultGroupImageWithImage1(pending->first, pending->second));
    };
    const QList<QPair<QString, QImage Pending::*>> fetches{{imageUrl1, &Pending::first}, {imageUrl2, &Pending::second}};
    // Counted in full before the first load starts; a load that answered at once would otherwise
    // bring the counter to zero with the second still to come.
    for (const auto& fetch : fetches)
        if (!fetch.first.isEmpty())
            ++pending->waiting;
    if (pending->waiting == 0) {
        // With no address to load, one pretended load lets finishOne reach zero, and completion
        // runs before this function returns.
        pending->waiting = 1;
        finishOne();
        return;
    }
    for (const auto& fetch : fetches) {
        if (fetch.first.isEmpty())
            continue;
        const auto slot = fetch.second;
        platform::ImageLoader::shared().load(QUrl(fetch.first), [pending, slot, finishOne](const platform::ImageLoadResult& result) {
            // A failed load leaves its image null but is still counted off, so the other photo is
            // not held up.
            if (result.isSuccess())
                (*pending).*slot = result.image.firstFrame();
            finishOne();
        });
    }
}
