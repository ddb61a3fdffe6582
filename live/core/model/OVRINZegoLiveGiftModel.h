#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>
#include <optional>

// How a gift's full-screen animation is laid over the room.
struct OVRINZegoLiveGiftStyleModel : OVRINBaseModelzqv {
    // Decimal text 0 to 1: the black backdrop's opacity while the animation plays; null
    // for no backdrop.
    QString blackTransparency;

    OVRIN_MODEL(OVRINZegoLiveGiftStyleModel, OVRIN_FIELD(blackTransparency))

    // The backdrop's opacity, clamped to 0 to 1; none without a readable value.
    std::optional<double> backdropOpacity() const;
};

// A gift of the room's gift list.
struct OVRINZegoLiveGiftModel : OVRINBaseModelzqv {
    qint64 id = 0;
    QString name;
    QString icon;      // image address
    QString amount;    // price of one gift, decimal text
    QString type;      // the key "GIFT" messages name the gift by
    bool animation = false;
    QString fileUrl;   // animation file address
    qint64 displayTime = 0; // seconds a banner stays
    std::optional<OVRINZegoLiveGiftStyleModel> style;

    OVRIN_MODEL(OVRINZegoLiveGiftModel, OVRIN_FIELD(id), OVRIN_FIELD(name), OVRIN_FIELD(icon), OVRIN_FIELD(amount),
                OVRIN_FIELD(type), OVRIN_FIELD(animation), OVRIN_FIELD(fileUrl), OVRIN_FIELD(displayTime),
                OVRIN_FIELD(style))

    // The gift plays a full-screen animation when received.
    bool playsAnimation() const { return animation && !fileUrl.isEmpty(); }
    std::optional<double> backdropOpacity() const { return style ? style->backdropOpacity() : std::nullopt; }
};
